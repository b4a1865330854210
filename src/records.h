// Questions to, and small changes of, the framework's records.
#pragma once

#include <span>

#include "src/log.h"

namespace oczeq {

// ---- The request

inline uint32_t request_kind(const kzv_map_ctx* ctx) { return ctx->request->msg->kind; }

inline bool reads_state(const kzv_map_ctx* ctx) { return request_kind(ctx) == KZV_MAP_KIND_GET; }

inline bool is_read(const kzv_map_ctx* ctx) {
  return reads_state(ctx) || request_kind(ctx) == KZV_MAP_KIND_GET_CONFIG;
}

inline bool needs_key_values(const kzv_map_ctx* ctx) {
  const uint32_t kind = request_kind(ctx);
  return kind == KZV_MAP_KIND_EDIT || kind == KZV_MAP_KIND_WRITE_8 || kind == KZV_MAP_KIND_WRITE_15;
}

inline bool selects_all(const kzv_map_ctx* ctx) { return ctx->request->select_all == 1; }

// The get-operation skip test: the read wants list keys only, so no text is parsed.
bool get_operation_skipped(const kzv_map_ctx* ctx);

// ---- Nodes

inline bool is_named(const tree_node& node, const char* name) {
  return kzv_map_do_these_match(node.name, name);
}

inline bool in_namespace(const tree_node& node, const char* ns) {
  return kzv_map_do_these_match(ns, node.ns);
}

inline bool is_deleted(const tree_node& node) { return kzv_map_is_request_delete(&node); }

inline bool has_value(const tree_node& node) { return node.present_flags & KZV_MAP_HAS_VALUE; }

inline bool of_third_module(const tree_node& node) {
  return !in_namespace(node, KZV_NS_ROUTING_POLICY) && !in_namespace(node, KZV_NS_BGP_POLICY);
}

// The children of a request are matched by name alone. But a container or an entry of a third
// module that is deleted or replaced must remove nothing of ours, so it is foreign by any name.
inline bool is_foreign_removal(const tree_node& node) {
  const bool removes = is_deleted(node) || node.operation == KZV_MAP_OP_REPLACE;
  return removes && !has_value(node) && of_third_module(node);
}

// The node of a request is taken for our node `name`.
inline bool stands_for(const tree_node& node, const char* name) {
  return is_named(node, name) && !is_foreign_removal(node);
}

inline bool announces_children(const tree_node& node) {
  return node.present_flags & KZV_MAP_HAS_CHILDREN;
}

// The node counts children that are not there.
inline bool lost_children(const tree_node& node) {
  return announces_children(node) && node.num_subtrees != 0 && !node.subtrees;
}

inline std::span<tree_node> children(const tree_node& node) {
  if (!announces_children(node) || !node.subtrees) return {};
  return {node.subtrees, node.num_subtrees};
}

status check_children(const log_site& site, const tree_node& node);
status check_name(const log_site& site, const tree_node& node);

// The first child that stands for `name`, or null.
tree_node* find_child(const tree_node& parent, const char* name);

inline void set_operation(tree_node& node, uint32_t operation) {
  node.operation = operation;
  node.present_flags |= KZV_MAP_HAS_OPERATION;
}

inline void mark_as_key(tree_node& leaf) {
  leaf.key_mark = 1;
  leaf.node_marks |= KZV_MAP_NODE_KEY;
}

// Names the module of the identity that `leaf` holds. A failed copy leaves the leaf as it was.
status attach_data_ns(tree_node& leaf, const char* ns, const char* tag);

}  // namespace oczeq
