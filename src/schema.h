// The rows that the generator writes: one for each node that a walker knows.
#pragma once

#include <algorithm>
#include <span>

#include "src/records.h"

namespace oczeq {

enum class node_type { container, list, key, leaf, leaf_list };

struct schema_node {
  const char* tag = nullptr;
  const char* walker = nullptr;  // the name that the node's trace lines carry
  node_type type = node_type::container;
  const char* ns = nullptr;
  bool state_only = false;  // known only to a read that covers state

  container_mapper_fn* container_mapper = nullptr;
  mapper_fn* mapper = nullptr;  // of a list or a leaf
  mapper_fn* hook = nullptr;    // takes the children of other modules
  mapper_fn* finish = nullptr;  // has the last word once an edit has written the node

  const schema_node* first_child = nullptr;
  size_t child_count = 0;

  // Lists only.
  std::span<const char* const> keys = {};
  const char* key_names = nullptr;     // the error path of a key error
  const char* list_path = nullptr;     // with the prefix of an augmented module
  const char* leafref_path = nullptr;  // without prefixes

  std::span<const schema_node> children() const { return {first_child, child_count}; }

  bool is_known_to(const kzv_map_ctx* ctx) const { return !state_only || reads_state(ctx); }

  // The name decides, whatever the child's namespace. Null for an unknown child.
  const schema_node* row_of(const kzv_map_ctx* ctx, const tree_node& child) const {
    for (const schema_node& row : children()) {
      if (is_named(child, row.tag) && row.is_known_to(ctx)) return &row;
    }
    return nullptr;
  }

  bool has_key(const tree_node& child) const {
    return std::ranges::any_of(keys, [&](const char* key) { return is_named(child, key); });
  }
};

// Keeps a node on the framework's node hierarchy. A null node stays off it.
class in_hierarchy {
 public:
  in_hierarchy(kzv_map_ctx* ctx, tree_node* node, uint32_t level) : ctx_(ctx), node_(node) {
    if (node_) kzv_map_add_to_node_hierarchy(ctx_, node_, level);
  }
  ~in_hierarchy() {
    if (node_) kzv_map_remove_from_node_hierarchy(ctx_, node_);
  }
  in_hierarchy(const in_hierarchy&) = delete;

 private:
  kzv_map_ctx* ctx_;
  tree_node* node_;
};

}  // namespace oczeq
