/*
 * Assembles the text of one route-policy from config containers that arrive in separate calls. The
 * unfinished text lives between calls in a `zeq_oc_stmnt_ctxt` record: `pol_string` holds the
 * policy so far and `stmnt_string` the statement in progress. Each call renders one container, and
 * when no statement is open any more, `complete` moves the statement into the policy. The policy's
 * own config must come first, since an empty `pol_string` is what makes a container the header.
 * After the last statement the text is written as a leaf.
 */
#include "kzv_map_zeq_utils/policy_builder.h"

#include "kzv_map_zeq_utils/action_rendering.h"
#include "kzv_map_zeq_utils/condition_rendering.h"
#include "kzv_map_zeq_utils/text_leaf.h"

#define POL_CFG "ERR:OCZEQ:FWD:POL_CFG: "
#define POL_STMNT_CFG "ERR:OCZEQ:FWD:POL_STMNT_CFG: "

namespace oczeq {
namespace {

constexpr char policy_leaf_path[] = "/routing-policy/route-policies/route-policy/zeq-route-policy";

status write_header(const log_site& site, leaf_span config, text& policy) {
  const auto name =
      std::ranges::find_if(config, [](const tree_node& leaf) { return is_named(leaf, "name"); });
  // A missing name leaf is passed on as null. The append below dereferences `name`, so it depends
  // on that null being refused here.
  ZEQ_TRY(check_name(site, "name", name == config.end() ? nullptr : name->value));
  if (policy.append({"route-policy ", name->value})) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                  POL_STMNT_CFG "Error allocating memory for pol_string");
}

// Statements are numbered as they arrive; their OpenConfig names are not kept.
status write_marker(const log_site& site, zeq_oc_stmnt_ctxt& record) {
  // Incremented before use: a `stmnt_id` of 0 gives id-1.
  if (record.pol_string.append_format("\n  #statement-name id-%u", ++record.stmnt_id)) {
    return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                  POL_STMNT_CFG "Error re-allocating memory for pol_string");
}

status kzv_zeq_oc_pol_stmnt_cfgdata_to_vz(kzv_map_ctx* ctx, leaf_span config,
                                          zeq_oc_stmnt_ctxt& record) {
  const trace_scope trace{ctx, __func__};
  if (config.empty()) {
    return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, POL_STMNT_CFG "Invalid Argument Found !!");
  }
  if (!config.front().name) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE, POL_STMNT_CFG "Failed to get tag");
  }
  // The kind does not tell a policy config from a statement config; only the state of `pol_string`
  // does.
  return record.pol_string.empty() ? write_header(trace, config, record.pol_string)
                                   : write_marker(trace, record);
}

status render(const call& call, leaf_span config, zeq_oc_stmnt_ctxt& record,
              oczeq_pol_stmnt_type kind, uint32_t row) {
  const auto logged = [&](status result, const char* worker) {
    return ZEQ_LOG_FAILURE(call, result, POL_CFG "%s failed !!!", worker);
  };
  switch (kind) {
    case KZV_ZEQ_OC_POL_CONF:
    case KZV_ZEQ_OC_STMNT_CONF:
      return logged(kzv_zeq_oc_pol_stmnt_cfgdata_to_vz(call.ctx, config, record),
                    "kzv_zeq_oc_pol_stmnt_cfgdata_to_vz");
    case KZV_ZEQ_OC_CONDN:
      // Lowered before the rendering, because `extend_if_line` reads the count to learn whether
      // this container closes the if-line.
      --record.Num_of_condition;
      return logged(kzv_zeq_oc_stmnt_condn_data_to_vz(call.ctx, row, config, record),
                    "kzv_zeq_oc_stmnt_condn_data_to_vz");
    case KZV_ZEQ_OC_ACTN:
      return logged(kzv_zeq_oc_stmnt_actn_data_to_vz(call.ctx, row, config, record),
                    "kzv_zeq_oc_stmnt_actn_data_to_vz");
  }
  return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                  POL_CFG "Invalid oczeq_pol_stmnt_type entry found !!!");
}

// In OpenConfig a statement that only matches goes on to the next one, but "pass" in its place
// would accept the route.
status check_action(const call& call, const zeq_oc_stmnt_ctxt& record) {
  // `no_containers` means that the statement never had such a container. It must differ from the 0
  // that a finished countdown reaches, or a statement with conditions would pass here and lose its
  // endif in `complete`.
  if (record.Num_of_condition == no_containers || record.Num_of_action != no_containers) {
    return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                  POL_CFG "statement %u has conditions and needs an action", record.stmnt_id);
}

// The header, or a whole statement, is done. After the last statement the leaf is written.
status complete(const call& call, zeq_oc_stmnt_ctxt& record) {
  ZEQ_TRY(check_action(call, record));
  // The count is compared before it is lowered, and the header counts as a step. With a count of
  // 2, the header sees 2, the first statement 1 and the second 0, which adds "end-policy". A count
  // of 0 closes the policy right after the header.
  const bool last = record.Num_of_statement-- <= 0;
  text& policy = record.pol_string;
  const std::string_view closing = record.Num_of_condition == no_containers ? "" : "\n  endif";
  const bool fits =
      (record.stmnt_string.empty() || policy.append({"\n", record.stmnt_string.view(), closing})) &&
      (!last || policy.append({"\nend-policy"}));
  if (!fits) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY,
                    POL_CFG "Error re-allocating memory for pol_string");
  }
  // The next statement needs an empty string here, because `extend_if_line` takes that as the sign
  // to begin with "  if ".
  record.stmnt_string.release();
  if (!last) return MAP_STATUS_OK;
  ZEQ_TRY(add_text_leaf(call, policy_leaf_path, policy.c_str(), call.node, KZV_MAP_NEW_INSTANCE));
  policy.release();
  return MAP_STATUS_OK;
}

status add_piece(const call& call, leaf_span config, zeq_oc_stmnt_ctxt& record,
                 oczeq_pol_stmnt_type kind, uint32_t row) {
  ZEQ_TRY(check_nothing_deleted(call.ctx, config));
  ZEQ_TRY(render(call, config, record, kind, row));
  return record.statement_open() ? MAP_STATUS_OK : complete(call, record);
}

}  // namespace

status kzv_zeq_oc_policy_cfgdata_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                       tree_node* out, oczeq_pol_stmnt_type kind, uint32_t row) {
  const call call{ctx, __func__, node, out};
  return checked(call, [&] {
    if (reads_or_deletes(call)) return name_text_leaf(call, policy_leaf_path);
    if (lost_children(*node)) {
      return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE, POL_CFG "Failed to get subtrees");
    }
    if (count == 0) return ZEQ_FAIL(call, MAP_STATUS_OK, POL_CFG "No subtrees available");
    auto* record = find_record<zeq_oc_stmnt_ctxt>(ctx);
    if (!record) return MAP_STATUS_NO_SUBTREE;

    const status result = add_piece(call, first_children(*node, count), *record, kind, row);
    if (result != MAP_STATUS_OK) {
      // Half-built text must not survive a failure: with `pol_string` left over, the next policy's
      // config would be written as a statement marker instead of a header.
      record->stmnt_string.release();
      record->pol_string.release();
    }
    return result;
  });
}

}  // namespace oczeq
