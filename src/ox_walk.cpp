/*
 * Turns a request node and its schema row into calls of the row's mapper, and supplies the steps
 * that the container and list walks build on. walk() picks the path by row type: leaves are mapped
 * here, inner nodes go to walk_container or walk_list_entry. When a node stands for its whole
 * subtree, select_all_below hands that same node to the rows of the children and drops their
 * results. The steps share the request's walk_flags, filter_bits and select_all, so what one sets
 * there the later ones see until it is cleared.
 */
#include "src/guards.h"
#include "src/ox_steps.h"

namespace oczeq::ox {
namespace {

// Clears the bits that one container gathers; those of the whole request stay.
constexpr uint32_t filter_bits_kept = 0x11111110;

// Shows a delete as a remove: of the many nodes that it stands for, most do not exist.
class delete_as_remove {
 public:
  // Decided once, before the operation changes, so the destructor restores exactly what the
  // constructor altered; a node that already says remove stays as it is.
  explicit delete_as_remove(tree_node& node)
      : node_(node), changed_(is_deleted(node) && node.operation == KZV_MAP_OP_DELETE) {
    if (changed_) set_operation(node_, KZV_MAP_OP_REMOVE);
  }
  ~delete_as_remove() {
    if (changed_) set_operation(node_, KZV_MAP_OP_DELETE);
  }
  delete_as_remove(const delete_as_remove&) = delete;

 private:
  tree_node& node_;
  bool changed_;
};

void set_walk_mark(tree_node& node, uint32_t mark) {
  node.walk_mark = mark;
  node.walk_mark_flags |= KZV_MAP_HAS_WALK_MARK;
}

// Tells the leaf's container whether the filter selects the leaf or matches on its value.
void note_filter_leaf(const call& call) {
  if (has_value(*call.node)) {
    call.request().filter_bits |= KZV_MAP_FILTER_CONTENT_MATCH | KZV_MAP_FILTER_ANY_CONTENT_MATCH;
    set_walk_mark(*call.node, KZV_MAP_MARK_CONTENT_MATCH);
  } else {
    call.request().filter_bits |= KZV_MAP_FILTER_SELECTION;
  }
}

status walk_leaf(const call& call, const schema_node& row) {
  return checked(call, [&] {
    // The result is held while the marks are set, so a leaf is marked even when its mapper fails.
    // A key gets the plain leaf mark but leaves filter_bits alone.
    const status result = row.mapper(call.ctx, call.node, call.out);
    if (!walks_named_node(call)) return result;
    set_walk_mark(*call.node,
                  row.type == node_type::leaf_list ? KZV_MAP_MARK_LEAF_LIST : KZV_MAP_MARK_LEAF);
    if (row.type == node_type::leaf && is_read(call.ctx)) note_filter_leaf(call);
    return result;
  });
}

status unsupported_tag(const call& call, const tree_node& node) {
  ZEQ_ERR(call, "Unsupported tag is specified in the request.");
  if (is_read(call.ctx)) return MAP_STATUS_OK;
  return report_at(call.ctx, node.name, MAP_STATUS_UNSUPPORTED_TAG);
}

void select_children(const call& call, const schema_node& row, bool state_only) {
  for (const schema_node& child : row.children()) {
    if (child.state_only == state_only) walk(child, call.ctx, call.node, call.out);
  }
}

status dispatch_augmentation(const call& call, const schema_node& top, mapper_fn* hook) {
  // The order matters: our own top node first, then other names in its namespace, and only what is
  // left reaches the hook. So a third module's removal can go to the hook even if its node shares
  // the name of `top`.
  if (stands_for(*call.node, top.tag)) return walk(top, call.ctx, call.node, call.out);
  if (in_namespace(*call.node, top.ns)) return unsupported_tag(call, *call.node);
  return hook(call.ctx, call.node, call.out);
}

bool stands_for_augmentation(const call& call, const schema_node& top) {
  const tree_node& node = *call.node;
  const bool ours =
      selects_all(call.ctx) || stands_for(node, top.tag) || in_namespace(node, top.ns);
  return ours && children(node).empty() && reads_or_deletes(call);
}

}  // namespace

status walk(const schema_node& row, kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  const call call{ctx, row.walker, node, out};
  if (row.type == node_type::container) return walk_container(call, row);
  if (row.type == node_type::list) return walk_list_entry(call, row);
  return walk_leaf(call, row);
}

status enter_augmentation(const call& call, const schema_node& top, mapper_fn* hook) {
  return checked(call, [&] {
    ZEQ_TRY(check_children(call, *call.node));
    ZEQ_TRY(check_name(call, *call.node));
    ZEQ_TRC(call, "Processing tag '%s'", call.node->name);
    ZEQ_TRY(dispatch_augmentation(call, top, hook));
    if (stands_for_augmentation(call, top)) {
      {
        // The block ends the disguise before the hook runs, so the hook sees the delete as the
        // request wrote it.
        const delete_as_remove removal{*call.node};
        walk(top, call.ctx, call.node, call.out);
      }
      hook(call.ctx, call.node, call.out);
    }
    return MAP_STATUS_OK;
  });
}

const schema_node* row_of_child(const call& call, const schema_node& parent,
                                const tree_node& child) {
  const schema_node* row = parent.row_of(call.ctx, child);
  // Only inner rows are screened for foreign removals. A leaf that is deleted without a value
  // could meet the same test, yet it is still matched by name alone.
  const bool inner = row && (row->type == node_type::container || row->type == node_type::list);
  return inner && is_foreign_removal(child) ? nullptr : row;
}

status check_inner_node(const call& call) {
  ZEQ_TRY(check_children(call, *call.node));
  if (!has_value(*call.node)) return MAP_STATUS_OK;
  ZEQ_ERR(call, "A value is specified for a node that is not a leaf.");
  return report_at(call.ctx, call.node->name, MAP_STATUS_INVALID_ARGS);
}

void begin_remove_pass(const call& call) {
  set_operation(*call.node, KZV_MAP_OP_REMOVE);
  call.request().walk_flags |= KZV_MAP_WALK_REMOVE_PASS;
}

void begin_merge_pass(const call& call, uint32_t merge_flag) {
  set_operation(*call.node, KZV_MAP_OP_MERGE);
  call.request().walk_flags &= ~KZV_MAP_WALK_REMOVE_PASS;
  call.request().walk_flags |= merge_flag;
}

void end_replace(const call& call) {
  call.request().walk_flags &= ~(KZV_MAP_WALK_REMOVE_PASS | KZV_MAP_WALK_MERGE_PASS);
}

in_hierarchy enter(const call& call, uint32_t level, uint32_t mark) {
  // With a null node in_hierarchy neither pushes nor pops, so the ancestor's entry survives. The
  // caller must hold the result while the children are walked, since its destructor takes the node
  // off again.
  if (selects_all(call.ctx)) return {call.ctx, nullptr, level};
  set_walk_mark(*call.node, mark);
  // Bits left by an earlier sibling must not count for this container, so they go before its
  // children are walked.
  if (is_read(call.ctx)) clear_filter(call);
  return {call.ctx, call.node, level};
}

void clear_filter(const call& call) { call.request().filter_bits &= filter_bits_kept; }

status walk_unknown_child(const call& call, const schema_node& row, tree_node& child) {
  if (in_namespace(child, row.ns)) return unsupported_tag(call, child);
  return row.hook(call.ctx, &child, call.out);
}

void select_all_below(const call& call, const schema_node& row) {
  const scoped_mode selecting{call.request().select_all, 1U};
  {
    const delete_as_remove removal{*call.node};
    select_children(call, row, false);
  }
  if (reads_state(call.ctx)) select_children(call, row, true);
  row.hook(call.ctx, call.node, call.out);
}

}  // namespace oczeq::ox
