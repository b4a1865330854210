/*
 * Walks native nodes depth first, calling a known node's mapper before those of its children.
 * walk() picks the step by row type, and walk_child comes back to it for a child that the row
 * knows. Containers and list entries stay on the framework's hierarchy while their children are
 * walked, and the first failing child ends the walk of its parent.
 */
#include "src/xo_walk.h"

#include "src/call.h"

namespace oczeq::xo {
namespace {

status walk_child(const call& call, const schema_node& parent, tree_node& child) {
  ZEQ_TRY(check_name(call, child));
  if (const schema_node* row = parent.row_of(call.ctx, child)) {
    if (row->type == node_type::key) mark_as_key(child);
    return walk(*row, call.ctx, &child, call.out);
  }
  // Unknown children of another module belong to the hook; those of the row's own module are
  // skipped without an error.
  if (!in_namespace(child, parent.ns)) return parent.hook(call.ctx, &child, call.out);
  ZEQ_TRC(call, "Unsupported tag. Ignoring.");
  return MAP_STATUS_OK;
}

status walk_children(const call& call, const schema_node& row) {
  for (tree_node& child : children(*call.node)) ZEQ_TRY(walk_child(call, row, child));
  return MAP_STATUS_OK;
}

status walk_container(const call& call, const schema_node& row) {
  ZEQ_TRY(check_children(call, *call.node));
  const in_hierarchy entered{call.ctx, call.node, KZV_MAP_LEVEL_CONTAINER};
  const auto count = static_cast<uint32_t>(children(*call.node).size());
  ZEQ_TRY(row.container_mapper(call.ctx, call.node, count, call.out));
  return walk_children(call, row);
}

// `opened` tells whether the entry has deepened the output list.
status map_list_entry(const call& call, const schema_node& row, bool& opened) {
  const in_hierarchy entered{call.ctx, call.node, KZV_MAP_LEVEL_LIST_ENTRY};
  status result = kzv_map_update_current_list_node(call.ctx, row.list_path);
  if (result == MAP_STATUS_OK) {
    // The entry's mapper runs before the children are walked, so the keys must carry their mark by
    // now.
    for (tree_node& child : children(*call.node)) {
      if (row.has_key(child)) mark_as_key(child);
    }
    result = row.mapper(call.ctx, call.node, call.out);
    // Returns before the output list is touched, so `opened` stays false; the caller turns the
    // skip into OK and the siblings go on.
    if (result == MAP_STATUS_SKIP_ENTRY) return result;
  }
  // Only a greater depth proves that the call added a level: 2 to 3 must be undone by the caller,
  // 2 to 2 must not. Other mapper failures get here too, but their children are not walked.
  const uint8_t depth = call.request().output_list_depth;
  kzv_add_to_output_list_ctx(call.ctx, call.node, call.out);
  opened = call.request().output_list_depth > depth;
  return result == MAP_STATUS_OK ? walk_children(call, row) : result;
}

status walk_list_entry(const call& call, const schema_node& row) {
  ZEQ_TRY(check_children(call, *call.node));
  // Logged only; the entry is still mapped.
  if (children(*call.node).empty()) ZEQ_ERR(call, "No keys specified with a list node.");
  bool opened = false;
  const status result = map_list_entry(call, row, opened);
  if (opened) kzv_remove_from_output_list_ctx(call.ctx, call.node, call.out);
  return result == MAP_STATUS_SKIP_ENTRY ? MAP_STATUS_OK : result;
}

status walk_leaf(const call& call, const schema_node& row) {
  const tree_node& leaf = *call.node;
  if ((leaf.node_marks & KZV_MAP_NODE_XPATH_ERROR) && leaf.node_kind == KZV_MAP_NODE_KIND_ERROR) {
    ZEQ_TRC(call, "got xpath error node ");
    call.request().walk_flags |= KZV_MAP_WALK_XPATH_ERROR;
  }
  return row.mapper(call.ctx, call.node, call.out);
}

}  // namespace

status walk(const schema_node& row, kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  const call call{ctx, row.walker, node, out};
  return checked(call, [&] {
    if (row.type == node_type::container) return walk_container(call, row);
    if (row.type == node_type::list) return walk_list_entry(call, row);
    return walk_leaf(call, row);
  });
}

}  // namespace oczeq::xo
