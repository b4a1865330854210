/*
 * Gathers the steps that mapping callbacks share: validating the request node, deciding whether
 * there is anything to write, and calling the set or policy builder with a log message on failure.
 * Conditions and actions both run through map_piece into build_policy and differ only in the kind
 * they pass. List entries are opened by add_native_entry, which leaves the new entry in the
 * context. The rest deals with the order of a node's children.
 */
#include "ox_callbacks.h"

#include <utility>

#include "kzv_map_zeq_utils/policy_builder.h"
#include "kzv_map_zeq_utils/set_builder.h"
#include "kzv_map_zeq_utils/subtree_helpers.h"

namespace oczeq {

namespace {

// Counting and ordering look at one of each; a second would be dropped, or land in the wrong place.
constexpr const char* single_containers[] = {
    "config", "prefixes", "statements", "conditions", "actions", "bgp-conditions", "bgp-actions"};

// Searches depth first. The marks are new for each parent, so a "config" under "conditions" does
// not clash with one beside it.
const tree_node* find_repeated(const tree_node& parent) {
  bool seen[std::size(single_containers)] = {};
  for (const tree_node& child : children(parent)) {
    if (has_value(child) || is_foreign_removal(child)) continue;
    const auto* single = std::ranges::find_if(
        single_containers, [&](const char* name) { return is_named(child, name); });
    // The end test must come first, since a name outside the list has no mark to index. The
    // exchange sets the mark and returns the old one: false for the first "config", true for the
    // second.
    if (single != std::end(single_containers) &&
        std::exchange(seen[single - single_containers], true)) {
      return &child;
    }
    if (const tree_node* repeated = find_repeated(child)) return repeated;
  }
  return nullptr;
}

status check_no_repeats(const call& call) {
  const tree_node* repeated = is_read(call.ctx) ? nullptr : find_repeated(*call.node);
  if (!repeated) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS, "ERR:OCZEQ:FWD: <%s> appearing twice !!!",
                  repeated->name);
}

}  // namespace

// No list lies below a statement or a prefix, so the entry mapped last is the node's own.
bool is_written(const call& call) {
  // The node's own operation is not enough: a piece without a delete of its own may belong to an
  // entry that is being deleted, and then no text is to be built.
  const uint32_t entry_op = call.ctx->list_entry_op;
  return !reads_or_deletes(call) && entry_op != KZV_MAP_OP_DELETE && entry_op != KZV_MAP_OP_REMOVE;
}

status add_native_entry(const call& call, const char* path) {
  const bool deleted = is_deleted(*call.node);
  tree_node* entry = nullptr;
  // A delete passes the request node as source and asks for no entry back; otherwise the source is
  // null and the new entry is returned.
  ZEQ_TRY(kzv_map_datatree_add_path_flagged(call.ctx, call.out, path, KZV_NS_NATIVE_CFG, nullptr,
                                            deleted ? call.node : nullptr,
                                            deleted ? nullptr : &entry, KZV_MAP_NEW_INSTANCE, 0));
  if (deleted) return MAP_STATUS_OK;
  // Recorded before the check for repeats, so it is already set if that check fails.
  call.ctx->last_list_entry = entry;
  return check_no_repeats(call);
}

status build_set(const call& call, uint32_t count, oc_zeq_set_id id, const char* noun) {
  return ZEQ_LOG_FAILURE(call,
                         kzv_zeq_oc_set_cfgdata_to_vz(call.ctx, call.node, count, call.out, id),
                         "ERR:OCZEQ:FWD:SET: kzv_zeq_oc_set_cfgdata_to_vz failed for %s !!!", noun);
}

status build_policy(const call& call, uint32_t count, oczeq_pol_stmnt_type kind, uint32_t row) {
  return ZEQ_LOG_FAILURE(
      call, kzv_zeq_oc_policy_cfgdata_to_vz(call.ctx, call.node, count, call.out, kind, row),
      "ERR:OCZEQ:FWD:POLICY: kzv_zeq_oc_policy_cfgdata_to_vz failed in %s !!!", call.name);
}

status map_piece(const call& call, uint32_t count, oczeq_pol_stmnt_type kind, uint32_t row) {
  return checked(call, [&] {
    // Having nothing to write counts as success, not as an error.
    return is_written(call) ? build_policy(call, count, kind, row) : MAP_STATUS_OK;
  });
}

// The row's meaning depends on the kind: 2 is the tag set here but the AS-path prepend among the
// actions. The separate enum types keep the two from being mixed up.
status map_condition(const call& call, uint32_t count, zeq_oc_condn_type row) {
  return map_piece(call, count, KZV_ZEQ_OC_CONDN, row);
}

status map_action(const call& call, uint32_t count, zeq_oc_actn_type row) {
  return map_piece(call, count, KZV_ZEQ_OC_ACTN, row);
}

status put_before(const call& call, const char* first, const char* second, const char* complaint) {
  return ZEQ_LOG_FAILURE(call, kzv_zeq_subtree_sibling_swap(call.ctx, call.node, first, second),
                         "ERR:OCZEQ:FWD:%s", complaint);
}

status check_reorderable(const call& call) {
  ZEQ_TRY(check_children(call, *call.node));
  const std::span<tree_node> nodes = children(*call.node);
  // The size is tested first because front and back need a child to exist. With fewer than two
  // children there is no order to change.
  if (nodes.size() < 2 || (nodes.front().name && nodes.back().name)) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE, "Tag names not available!");
}

}  // namespace oczeq
