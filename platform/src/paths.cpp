// Adding to an output tree by paths, and taking entries out of it again.
#include <algorithm>

#include "platform/src/request.h"
#include "platform/src/schema.h"

namespace kzv {
namespace {

// Takes the next step off the front of a path.
std::string_view take_step(std::string_view& path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::string_view step = path.substr(0, path.find('/'));
  path.remove_prefix(step.size());
  return step;
}

std::string_view element_name(std::string_view element) { return take_step(element); }

// Builds below the nodes it is given, in one module. Null answers mean that memory has run out.
struct builder {
  request& owner;
  const char* ns;

  // Where a child of `parent` really goes: a deleted entry keeps only the keys that name it.
  node& holder(node& parent, std::string_view name, bool has_value) const {
    const bool closed = parent.withdrawn || (kzv_map_is_request_delete(&parent) &&
                                             !(has_value && is_key(parent, name)));
    return closed ? owner.discarded : parent;
  }

  node* append(node& parent, std::string_view name) const {
    return append_child(parent, owner.intern(name), child_namespace(parent, name, ns));
  }

  node* descend(node& parent, std::string_view name) const {
    node& from = holder(parent, name, false);
    node* child = last_child(from, name);
    return child ? child : append(from, name);
  }

  // The node that the final step of a path stands for.
  node* settle(node& parent, std::string_view name, const char* value, bool new_instance) const {
    node& from = holder(parent, name, value != nullptr);
    node* child = last_child(from, name);
    const bool revived = child && value && kzv_map_is_request_delete(child);
    if (!child || (new_instance && !revived)) child = append(from, name);
    if (!child || !value) return child;
    child->operation = KZV_MAP_OP_MERGE;
    return set_value(*child, value) ? child : nullptr;
  }

  // A new entry of the list `name`, with the keys that are found among `model`.
  node* add_entry(node& parent, std::string_view name, std::span<node> model) const {
    node* entry = append(parent, name);
    if (!entry) return nullptr;
    for (const char* key : keys_of(*entry)) {
      const node* leaf = first_named(model, key);
      if (leaf && !settle(*entry, key, leaf->value, false)) return nullptr;
    }
    return entry;
  }

  // Each request entry has one counterpart, and so has a list that a container selects whole.
  node* mirror_entry(node& parent, std::string_view name) const {
    request::ancestor* entry = owner.walked_entry(name);
    auto& mirrored = (entry ? *entry : owner.hierarchy.back()).mirrored_lists;
    if (std::ranges::count(mirrored, name) != 0) return descend(parent, name);
    mirrored.push_back(name);
    return add_entry(parent, name, owner.children_of(entry));
  }
};

uint32_t added(const node* result) { return result ? MAP_STATUS_OK : MAP_STATUS_NO_MEMORY; }

// The key of the entry whose walk is under way.
std::string walked_key(const request& owner) {
  if (owner.hierarchy.empty()) return {};
  for (const node& leaf : children(*owner.hierarchy.back().where)) {
    if (leaf.key_mark && leaf.value) return leaf.value;
  }
  return {};
}

}  // namespace
}  // namespace kzv

using kzv::node;
using kzv::request;

uint32_t kzv_map_datatree_add_path(kzv_map_ctx* ctx, node* parent, const char* path, const char* ns,
                                   const char* value, const node* source, node** created,
                                   uint32_t new_instance) {
  const kzv::builder build{request::of(ctx), ns};
  std::string_view rest = path;
  std::string_view step = kzv::take_step(rest);
  for (; parent && !rest.empty(); step = kzv::take_step(rest)) {
    parent = build.descend(*parent, step);
  }
  node* result = parent ? build.settle(*parent, step, value, new_instance != 0) : nullptr;
  if (!result) return MAP_STATUS_NO_MEMORY;

  if (!value && source && kzv_map_is_request_delete(source) && !kzv::is_key(*parent, step)) {
    kzv::set_operation(*result, source->operation);
  }
  if (created) *created = result;
  return MAP_STATUS_OK;
}

// The table of augmentation roots says what the augment flag would.
uint32_t kzv_map_datatree_add_path_flagged(kzv_map_ctx* ctx, node* parent, const char* path,
                                           const char* ns, const char* value, const node* source,
                                           node** created, uint32_t new_instance, uint32_t) {
  return kzv_map_datatree_add_path(ctx, parent, path, ns, value, source, created, new_instance);
}

uint32_t kzv_map_add_leaf_from_xpath(kzv_map_ctx* ctx, const node* leaf, node* out, const char*,
                                     const char* ns, const char* const* elements, uint32_t count) {
  const kzv::builder build{request::of(ctx), ns};
  if (build.owner.hierarchy.empty()) return MAP_STATUS_INVALID_ARGS;
  for (const char* element : std::span{elements, count - 1}) {
    const std::string_view name = kzv::element_name(element);
    out = kzv::is_list(name) ? build.mirror_entry(*out, name) : build.descend(*out, name);
    if (!out) return MAP_STATUS_NO_MEMORY;
  }
  // A filter may match several values of one leaf-list.
  const std::string_view name = kzv::element_name(elements[count - 1]);
  const node* earlier = kzv::last_child(*out, name);
  return kzv::added(
      build.settle(*out, name, leaf->value, leaf->value && earlier && earlier->value));
}

uint32_t kzv_map_auto_stitch_list_to_list(kzv_map_ctx* ctx, const node* entry, node* out,
                                          const char* ns, const char* const* elements,
                                          uint32_t count) {
  const kzv::builder build{request::of(ctx), ns};
  for (const char* element : std::span{elements, count - 1}) {
    out = build.descend(*out, kzv::element_name(element));
    if (!out) return MAP_STATUS_NO_MEMORY;
  }
  return kzv::added(
      build.add_entry(*out, kzv::element_name(elements[count - 1]), kzv::children(*entry)));
}

uint32_t kzv_map_datatree_add_data_ns(kzv_map_ctx*, node* leaf, const char* leaf_path,
                                      const char* ns) {
  std::string_view rest = leaf_path;
  if (kzv::take_step(rest) != leaf->name) return MAP_STATUS_NO_SUBTREE;
  while (leaf && !rest.empty()) leaf = kzv::last_child(*leaf, kzv::take_step(rest));
  if (!leaf) return MAP_STATUS_NO_SUBTREE;
  char* copy = kzv_strdup(ns, "data tree");
  if (!copy) return MAP_STATUS_NO_MEMORY;
  wvo_named_free(leaf->data_ns);
  leaf->data_ns = copy;
  leaf->node_marks |= KZV_MAP_NODE_DATA_NS;
  return MAP_STATUS_OK;
}

// The emptied entry keeps its place until the request ends, so that paths still stop at it.
uint32_t kzv_map_datatree_remove_last_subtree(kzv_map_ctx* ctx, node* entry) {
  if (!entry || entry->withdrawn) return MAP_STATUS_INVALID_ARGS;
  kzv::clear(*entry);
  entry->withdrawn = true;
  request& owner = request::of(ctx);
  owner.withdrawn_keys.push_back(kzv::walked_key(owner));
  return MAP_STATUS_OK;
}

// A deleted entry would have had no content anyway.
uint32_t kzv_map_report_incomplete_entry(kzv_map_ctx* ctx) {
  request& owner = request::of(ctx);
  if (owner.hierarchy.empty()) return MAP_STATUS_INVALID_ARGS;
  const node* entry = owner.hierarchy.back().where;
  if (!kzv_map_is_request_delete(entry)) {
    owner.incomplete_entries.push_back({entry->name, kzv::walked_key(owner)});
  }
  return MAP_STATUS_OK;
}
