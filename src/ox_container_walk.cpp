#include "src/ox_steps.h"

namespace oczeq::ox {
namespace {

struct container_walk : call {
  const schema_node& row;
  status result = MAP_STATUS_OK;
  bool skipped = false;  // by the mapper, in the latest pass
};

status walk_children(const container_walk& container, std::span<tree_node> nodes) {
  for (tree_node& child : nodes) {
    ZEQ_TRY(check_name(container, child));
    const schema_node* row = row_of_child(container, container.row, child);
    ZEQ_TRY(row ? walk(*row, container.ctx, &child, container.out)
                : walk_unknown_child(container, container.row, child));
  }
  return MAP_STATUS_OK;
}

// A filter that only matches on values asks for the whole container.
void evaluate_filter(uint32_t& bits) {
  constexpr uint32_t leaves_seen = KZV_MAP_FILTER_SELECTION | KZV_MAP_FILTER_CONTENT_MATCH;
  if ((bits & leaves_seen) == KZV_MAP_FILTER_CONTENT_MATCH) {
    bits = (bits & ~leaves_seen) | KZV_MAP_FILTER_WHOLE;
  }
}

bool selected_whole(const call& call) { return call.request().filter_bits & KZV_MAP_FILTER_WHOLE; }

bool deletes_configuration(const container_walk& container) {
  return !container.row.state_only && is_deleted(*container.node);
}

void walk_pass(container_walk& container, std::span<tree_node> nodes) {
  if (container.result == MAP_STATUS_OK) {
    const status answer = container.row.container_mapper(
        container.ctx, container.node, static_cast<uint32_t>(nodes.size()), container.out);
    container.skipped = answer == MAP_STATUS_SKIP_ENTRY;
    if (container.skipped) return;
    container.result = answer == MAP_STATUS_OK ? walk_children(container, nodes) : answer;
  }
  if (container.result == MAP_STATUS_OK) container.result = finish(container, container.row);
  evaluate_filter(container.request().filter_bits);
  const bool whole = nodes.empty() || selected_whole(container);
  if (whole && (is_read(container.ctx) || deletes_configuration(container))) {
    select_all_below(container, container.row);
    clear_filter(container);
  }
}

// Removes all that the schema has below the container, then merges what the request has.
void walk_replace(container_walk& container, std::span<tree_node> nodes) {
  begin_remove_pass(container);
  {
    const detached_children detached{*container.node};
    walk_pass(container, {});
  }
  begin_merge_pass(container, KZV_MAP_WALK_MERGE_PASS);
  walk_pass(container, nodes);
  end_replace(container);
}

}  // namespace

status walk_container(const call& call, const schema_node& row) {
  trace_scope trace{call.ctx, call.name};
  if (!call.node || !call.out) return trace.refuse_arguments();
  ZEQ_TRY(check_inner_node(call));

  container_walk container{call, row};
  std::span<tree_node> nodes = children(*call.node);
  if (selects_all(call.ctx) && selected_whole(call)) nodes = {};
  if (walks_named_node(call) && !nodes.empty() && deletes_configuration(container)) {
    ZEQ_TRC(call, "Delete request with subtree present");
    return MAP_STATUS_INVALID_ARGS;
  }

  const in_hierarchy entered = enter(call, KZV_MAP_LEVEL_CONTAINER, KZV_MAP_MARK_CONTAINER);
  if (call.node->operation == KZV_MAP_OP_REPLACE) {
    walk_replace(container, nodes);
  } else {
    walk_pass(container, nodes);
  }
  if (container.skipped && !in_remove_pass(call)) trace.omit_end();
  return container.result;
}

}  // namespace oczeq::ox
