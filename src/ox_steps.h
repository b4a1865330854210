// The steps that the container walk and the list walk have in common.
#pragma once

#include "src/ox_walk.h"

namespace oczeq::ox {

status walk_container(const call& call, const schema_node& row);
status walk_list_entry(const call& call, const schema_node& row);

// Neither a select-all walk nor a delete mode is on: the node is one that the request names.
inline bool walks_named_node(const call& call) {
  return !selects_all(call.ctx) && call.request().delete_mode == KZV_MAP_DELETE_NONE;
}

inline bool in_remove_pass(const call& call) {
  return call.request().walk_flags & KZV_MAP_WALK_REMOVE_PASS;
}

// Null for a child that `parent` does not know.
const schema_node* row_of_child(const call& call, const schema_node& parent,
                                const tree_node& child);

// A container or an entry with a value would pass for an empty one, and its value for a key.
status check_inner_node(const call& call);

// Runs after the node's children, so that their own refusals come first.
inline status finish(const call& call, const schema_node& row) {
  if (!row.finish || reads_or_deletes(call)) return MAP_STATUS_OK;
  return row.finish(call.ctx, call.node, call.out);
}

// The two passes of a replace. `merge_flag` is what walk_flags shows during the second.
void begin_remove_pass(const call& call);
void begin_merge_pass(const call& call, uint32_t merge_flag);
void end_replace(const call& call);

// Pushes and marks the call's node, unless it is an ancestor's, handed down by a select-all walk.
[[nodiscard]] in_hierarchy enter(const call& call, uint32_t level, uint32_t mark);

void clear_filter(const call& call);

// A child that `row` does not know: refused or skipped if it is of the row's module, else the
// hook's business.
status walk_unknown_child(const call& call, const schema_node& row, tree_node& child);

// The select-all walk below `row`: configuration first, then state, then the hook.
void select_all_below(const call& call, const schema_node& row);

// Hides a node's children.
class detached_children {
 public:
  explicit detached_children(tree_node& node)
      : node_(node), subtrees_(node.subtrees), count_(node.num_subtrees) {
    node_.subtrees = nullptr;
    node_.num_subtrees = 0;
    node_.present_flags &= ~KZV_MAP_HAS_CHILDREN;
  }
  ~detached_children() {
    node_.subtrees = subtrees_;
    node_.num_subtrees = count_;
    node_.present_flags |= KZV_MAP_HAS_CHILDREN;
  }
  detached_children(const detached_children&) = delete;

 private:
  tree_node& node_;
  tree_node* subtrees_;
  uint32_t count_;
};

}  // namespace oczeq::ox
