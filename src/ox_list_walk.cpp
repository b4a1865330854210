#include "src/guards.h"
#include "src/ox_steps.h"

namespace oczeq::ox {
namespace {

struct entry_walk : call {
  const schema_node& row;
  status result = MAP_STATUS_OK;

  size_t keys = 0;
  size_t keys_with_value = 0;
  bool key_without_value = false;
  bool other_child = false;
  bool deleted = false;  // the mapper has removed the native entry

  // Instances that the framework stacked up while the mapper ran, to walk in the entry's place.
  kzv_map_itree_frame frame = {};
};

// ---- Keys

status check_leafref(const entry_walk& entry, const tree_node& key) {
  const status result =
      kzv_map_check_oc_leafref(entry.ctx, entry.row.leafref_path, "config", key.name, entry.node);
  return ZEQ_LOG_FAILURE(entry, result, "leafref value check fail");
}

status scan_keys(entry_walk& entry) {
  for (tree_node& child : children(*entry.node)) {
    if (!entry.row.has_key(child)) {
      entry.other_child = true;
      continue;
    }
    // Surplus keys are a key error anyway; checking each of them would take quadratic time.
    const bool surplus = ++entry.keys > entry.row.keys.size();
    if (needs_key_values(entry.ctx) && !surplus) ZEQ_TRY(check_leafref(entry, child));
    mark_as_key(child);
    entry.keys_with_value += has_value(child);
    entry.key_without_value |= !has_value(child);
  }
  return MAP_STATUS_OK;
}

void check_key_count(entry_walk& entry) {
  const auto all_or_none = [&](size_t count) {
    return count == 0 || count == entry.row.keys.size();
  };
  const bool values_missing = needs_key_values(entry.ctx) && entry.keys_with_value == 0;
  if (!values_missing && all_or_none(entry.keys) && all_or_none(entry.keys_with_value)) return;
  ZEQ_ERR(entry, "List key node error.");
  entry.result = report_at(entry.ctx, entry.row.key_names, MAP_STATUS_KEY_ERROR);
}

status walk_key(entry_walk& entry, const schema_node& row, tree_node& key) {
  if (needs_key_values(entry.ctx) && !has_value(key)) {
    ZEQ_ERR(entry, "Empty list key specified.");
    return report_at(entry.ctx, key.name, MAP_STATUS_KEY_ERROR);
  }
  if (is_deleted(key)) {
    ZEQ_ERR(entry, "The key node should not have delete operation.");
    return report(entry.ctx, MAP_STATUS_KEY_DELETE);
  }
  const status result = walk(row, entry.ctx, &key, entry.out);
  if (has_value(key)) entry.keys = 1;
  mark_as_key(key);
  return result;
}

// A read that names only other children still gets the keys back.
status complete_read_keys(const entry_walk& entry) {
  if (!is_read(entry.ctx) || selects_all(entry.ctx) || entry.keys > 0 || !entry.other_child) {
    return MAP_STATUS_OK;
  }
  for (const char* name : entry.row.keys) {
    tree_node* key = nullptr;
    ZEQ_TRY(kzv_map_datatree_add_path_flagged(entry.ctx, entry.node, name, entry.node->ns, nullptr,
                                              nullptr, &key, KZV_MAP_SAME_INSTANCE, 0));
    mark_as_key(*key);
  }
  return MAP_STATUS_OK;
}

// ---- Content

status walk_child(entry_walk& entry, tree_node& child) {
  ZEQ_TRY(check_name(entry, child));
  const schema_node* row = row_of_child(entry, entry.row, child);
  if (row && row->type == node_type::key) return walk_key(entry, *row, child);
  if (in_remove_pass(entry)) return MAP_STATUS_OK;
  if (row || !in_namespace(child, entry.row.ns)) entry.other_child = true;
  return row ? walk(*row, entry.ctx, &child, entry.out)
             : walk_unknown_child(entry, entry.row, child);
}

// An entry named by its keys alone stands for all its content.
void select_content(const entry_walk& entry, tree_node& instance) {
  kzv_map_req& request = entry.request();
  const scoped_mode selecting{request.select_all, 1U};
  const scoped_mode deleting{request.delete_mode,
                             entry.deleted ? KZV_MAP_DELETE_SUBTREE : request.delete_mode};
  if (is_deleted(*entry.node)) set_operation(instance, KZV_MAP_OP_REMOVE);

  kzv_map_util_itree_stack_push(entry.ctx, instance.subtrees, instance.num_subtrees, nullptr);
  const at_exit pop{[&] { kzv_map_util_itree_stack_pop(entry.ctx); }};
  const detached_children detached{instance};
  for (const schema_node& row : entry.row.children()) {
    if (row.type != node_type::key && row.is_known_to(entry.ctx)) {
      walk(row, entry.ctx, &instance, entry.out);
    }
  }
  entry.row.hook(entry.ctx, &instance, entry.out);
}

// An entry without children stands for the whole list. A delete mode of its own ends here.
void select_list(const entry_walk& entry) {
  uint32_t& mode = entry.request().delete_mode;
  const bool owns_mode = is_deleted(*entry.node) && (entry.deleted || mode == KZV_MAP_DELETE_NONE);
  if (owns_mode) mode = KZV_MAP_DELETE_SUBTREE;
  select_all_below(entry, entry.row);
  if (owns_mode) mode = KZV_MAP_DELETE_NONE;
}

void walk_content(entry_walk& entry, tree_node& instance) {
  for (tree_node& child : children(instance)) {
    if (entry.result != MAP_STATUS_OK) break;
    entry.result = walk_child(entry, child);
  }
  if (!reads_or_deletes(entry)) return;
  const bool keys_only = entry.keys > 0 && !entry.key_without_value && !entry.other_child;
  const bool childless = children(instance).empty();
  if (entry.result == MAP_STATUS_OK && keys_only) select_content(entry, instance);
  if (childless) select_list(entry);
}

// The first instance goes under the entry's own place in the node hierarchy.
void walk_instance(entry_walk& entry, tree_node& instance, bool first) {
  const in_hierarchy entered{entry.ctx, first ? nullptr : &instance, KZV_MAP_LEVEL_LIST_ENTRY};
  if (!first) entry.result = kzv_map_update_current_list_node(entry.ctx, entry.row.list_path);
  if (entry.frame.walk_fn) {
    if (is_deleted(*entry.node)) set_operation(instance, KZV_MAP_OP_REMOVE);
    entry.frame.walk_fn(entry.ctx, &instance, entry.out, 0);
  }
  walk_content(entry, instance);
}

void walk_instances(entry_walk& entry) {
  const kzv_map_itree_frame& frame = entry.frame;
  if (entry.result != MAP_STATUS_OK || frame.num_instances == 0) {
    return walk_content(entry, *entry.node);
  }
  for (uint32_t i = 0; i < frame.num_instances && entry.result == MAP_STATUS_OK; ++i) {
    walk_instance(entry, frame.instances[i], i == 0);
  }
}

// ---- Passes

uint32_t delete_mode_of_pass(const entry_walk& entry) {
  const uint32_t mode = entry.request().delete_mode;
  if (mode != KZV_MAP_DELETE_NONE || !is_deleted(*entry.node)) return mode;
  if (entry.keys > 0 && !entry.other_child) return KZV_MAP_DELETE_BY_KEYS;
  const bool whole_list = selects_all(entry.ctx) && children(*entry.node).empty();
  return whole_list ? KZV_MAP_DELETE_SUBTREE : mode;
}

status run_mapper(entry_walk& entry) {
  const uint16_t depth = kzv_map_util_itree_stack_size(entry.ctx);
  const status answer = entry.row.mapper(entry.ctx, entry.node, entry.out);
  if (answer != MAP_STATUS_SKIP_ENTRY && kzv_map_util_itree_stack_size(entry.ctx) > depth) {
    kzv_map_util_itree_stack_peak(entry.ctx, &entry.frame);
  }
  if (answer == MAP_STATUS_OK) {
    const bool has_operation = entry.node->present_flags & KZV_MAP_HAS_OPERATION;
    entry.ctx->list_entry_op = has_operation ? entry.node->operation : KZV_MAP_OP_MERGE;
  }
  return answer;
}

void walk_pass(entry_walk& entry) {
  uint32_t& mode = entry.request().delete_mode;
  const uint32_t pass_mode = delete_mode_of_pass(entry);
  entry.deleted |= pass_mode != mode;
  const scoped_mode deleting{mode, pass_mode};
  if (entry.result == MAP_STATUS_OK) {
    const status answer = run_mapper(entry);
    if (answer == MAP_STATUS_SKIP_ENTRY) return;
    entry.result = answer;
  }
  if (mode == KZV_MAP_DELETE_BY_KEYS) mode = KZV_MAP_DELETE_NONE;  // that one is the mapper's alone
  walk_instances(entry);
  if (entry.result == MAP_STATUS_OK) entry.result = complete_read_keys(entry);
  if (entry.result == MAP_STATUS_OK) entry.result = finish(entry, entry.row);
}

// Removes the entry by its keys, then merges it with all its children.
void walk_replace(entry_walk& entry) {
  entry.key_without_value = entry.other_child = false;
  begin_remove_pass(entry);
  walk_pass(entry);
  begin_merge_pass(entry, 0);
  walk_pass(entry);
  end_replace(entry);
}

status check_not_empty(const call& call) {
  if (!children(*call.node).empty()) return MAP_STATUS_OK;
  ZEQ_ERR(call, "No keys specified with a list node.");
  if (!walks_named_node(call) || !needs_key_values(call.ctx)) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE, "No keys specified with a list node.");
}

}  // namespace

status walk_list_entry(const call& call, const schema_node& row) {
  return checked(call, [&] {
    ZEQ_TRY(check_inner_node(call));
    ZEQ_TRY(check_not_empty(call));

    const in_hierarchy entered = enter(call, KZV_MAP_LEVEL_LIST_ENTRY, KZV_MAP_MARK_LIST);
    entry_walk entry{call, row, kzv_map_update_current_list_node(call.ctx, row.list_path)};
    if (walks_named_node(call) && !children(*call.node).empty()) {
      if (entry.result == MAP_STATUS_OK) ZEQ_TRY(scan_keys(entry));
      check_key_count(entry);
    }
    if (call.node->operation == KZV_MAP_OP_REPLACE) {
      walk_replace(entry);
    } else {
      walk_pass(entry);
    }
    if (entry.frame.instances) kzv_map_util_itree_stack_pop(call.ctx);
    return entry.result;
  });
}

}  // namespace oczeq::ox
