// The hand-written callbacks and hooks of the OpenConfig routing-policy module.
#include "kzv_map_zeq_utils/policy_builder.h"
#include "kzv_map_zeq_utils/set_builder.h"
#include "kzv_map_zeq_utils/subtree_helpers.h"
#include "kzv_map_zeq_utils/text_leaf.h"
#include "ox_callbacks.h"
#include "ymap_oczeq_openconfig_bgp_policy.h"
#include "ymap_oczeq_openconfig_routing_policy.h"

// These are literals, so that the compiler can join them to the message that follows. The first
// and the last end in a colon and a space, but POLDEF_DATA does not, so its users have to write
// their own separator.
#define SUBTREE_COUNT "ERR:ZEQ:CMN:GET_SUBTREE_COUNT: "
#define POLDEF_DATA "OCZEQ:FWD:POLDEF_DATA"
#define STMNT_DATA "OCZEQ:FWD:STMNT_DATA: "

namespace oczeq {
namespace {

// ---- Policies and prefix sets, whose texts are gathered from a list below them

// A request that cannot be put in order is invalid, unless memory is what it lacks.
status require_order(const call& call, const char* first, const char* second,
                     const char* complaint) {
  // Any failure but a lack of memory reaches the caller as INVALID_ARGS, whatever put_before
  // returned. The statements do not go through here: count_and_order calls put_before directly and
  // passes its code on unchanged.
  const status result = put_before(call, first, second, complaint);
  return result == MAP_STATUS_OK || result == MAP_STATUS_NO_MEMORY ? result
                                                                   : MAP_STATUS_INVALID_ARGS;
}

// The stored text is not at hand, so an entry can only be left out of a text that is written anew.
status check_deletions(const call& call, const char* container_name, const char* list) {
  const tree_node* container = find_child(*call.node, container_name);
  if (!container) return MAP_STATUS_OK;
  // A config with content is the sign that this request writes the text anew.
  const bool rewrites = has_content(find_child(*call.node, "config"));
  const entry_tally entries = tally_entries(*container, list);
  // A deleted container needs just the rewrite. Single deletions also need an entry that is
  // written: with config content, one entry deleted and two written pass, while one deleted and
  // none written are refused. Without config content any deletion is refused.
  const bool possible =
      is_deleted(*container) ? rewrites : entries.deleted == 0 || (rewrites && entries.written > 0);
  return possible ? MAP_STATUS_OK : refuse_selective_delete(call.ctx);
}

// ---- Prefix sets

status map_prefix_set(const call& call) {
  release_record(call.ctx);  // from here on, a set record is this set's own
  // This comes before the test for deletion because it also adds the deletion of the native entry.
  // A deleted set needs nothing more, so its children are neither ordered nor checked.
  ZEQ_TRY(add_native_entry(call, "/routing-policy/sets/prefix-sets/prefix-set"));
  if (is_deleted(*call.node)) return MAP_STATUS_OK;
  // The config callback makes the set record that the prefixes callbacks look up. If prefixes came
  // first, they would find no record and refuse a request that is otherwise complete.
  ZEQ_TRY(require_order(call, "config", "prefixes",
                        "PREFIX_SET: Failed to swap config & prefixes !! "));
  return is_read(call.ctx) ? MAP_STATUS_OK : check_deletions(call, "prefixes", "prefix");
}

status begin_prefix_set(const call& call, uint32_t count) {
  ZEQ_TRC(call,
          "TRC:OCZEQ:FWD:SET: Checking the already allocated memory for common_data_ptr in ctx");
  auto* set = renew_record<zeq_oc_set_ctxt>(call.ctx);
  if (!set) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY,
                    "ERR:OCZEQ:FWD:SET: Error allocating memory for common_data_ptr in ctx");
  }
  // This is a first value. If the set has a prefixes container, map_prefixes replaces it with the
  // number of prefixes that are written.
  set->num_entries = static_cast<int32_t>(count);
  // An empty config has to leave here, as front() on an empty span is undefined.
  if (children(*call.node).empty()) return MAP_STATUS_OK;
  ZEQ_TRY(check_nothing_deleted(call.ctx, children(*call.node)));
  // The target is whatever child comes first, so with mode, name the name is moved before mode.
  // map_prefix_set_config depends on this: it passes a count of 1, which covers the first child
  // alone.
  return require_order(call, "name", children(*call.node).front().name,
                       "PREFIX_SET: Failed to swap name & mode !!");
}

// The builder sees only the name: the mode has no part in the text.
status map_prefix_set_config(const call& call, uint32_t count) {
  // Reads and deletions go to the builder without a new record and without any change to the order
  // of the leaves.
  if (!reads_or_deletes(call)) ZEQ_TRY(begin_prefix_set(call, count));
  return build_set(call, 1, KZV_ZEQ_SET_PREFIX, "prefix-set");
}

// Reached when prefixes are written but no config of the same set has made a record. A record of
// the previous set cannot hide this, since map_prefix_set releases it first.
status refuse_without_config(const call& call) {
  ZEQ_ERR(call, "ERR:OCZEQ:FWD:SET: common_data_ptr is NULL !!");
  return report(call.ctx, MAP_STATUS_INVALID_ARGS);
}

// A read of prefixes is answered from the set's text, which the builder names.
status map_prefixes(const call& call, uint32_t count) {
  if (is_read(call.ctx)) return build_set(call, count, KZV_ZEQ_SET_PREFIX, "prefixes");
  // Nothing is left to do for a deleted container: check_deletions has already refused it unless
  // the config rewrites the text.
  if (is_deleted(*call.node)) return MAP_STATUS_OK;
  auto* set = find_record<zeq_oc_set_ctxt>(call.ctx);
  if (!set) return refuse_without_config(call);
  // Deleted entries are left out because map_prefix_config returns early for them and would not
  // count them down. With three entries of which one is deleted, the countdown starts at 2.
  set->num_entries = static_cast<int32_t>(tally_entries(*call.node, "prefix").written);
  return MAP_STATUS_OK;
}

status map_prefix_config(const call& call, uint32_t count) {
  if (!is_written(call)) return MAP_STATUS_OK;
  auto* set = find_record<zeq_oc_set_ctxt>(call.ctx);
  if (!set) return refuse_without_config(call);
  // The count is lowered before the builder runs, so the builder sees how many prefixes are still
  // to come. With two written prefixes it sees 1 and then 0, and 0 marks the last one.
  --set->num_entries;
  ZEQ_TRY(require_order(call, "ip-prefix", "masklength-range",
                        "STMNT_DATA: Failed to swap ip-prefix & masklength-range !! "));
  return build_set(call, count, KZV_ZEQ_SET_PREFIX, "prefixes");
}

// The text is made from the config alone, so the config must say all that the keys say.
status check_prefix_written(const call& call) {
  const tree_node* config = find_child(*call.node, "config");
  if (!has_content(config)) {
    return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS, "ERR:OCZEQ:FWD:SET: prefix without config !!");
  }
  const tree_node* range = find_child(*call.node, "masklength-range");
  // A key of "exact" may be missing from the config, but another range may not: with the key
  // 24..32 and a config that holds only ip-prefix, the text would lack the range, so the entry is
  // refused.
  if (!range || kzv_map_do_these_match(range->value, "exact") || find_child(*config, range->name)) {
    return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                  "ERR:OCZEQ:FWD:SET: prefix config without its masklength-range !!");
}

// ---- Policy definitions

constexpr const char* sections[] = {"conditions", "actions"};

// The first node below a statement's conditions or actions that passes `test`, or null.
const tree_node* find_in_sections(const tree_node& statement, node_test* test) {
  // Conditions are searched before actions, and a missing section is passed over. The result is
  // the first hit, so callers can use it as a yes or no, or to name one offending node.
  for (const char* name : sections) {
    const tree_node* section = find_child(statement, name);
    if (const tree_node* found = section ? find_below(*section, test) : nullptr) return found;
  }
  return nullptr;
}

// Only a config with content gives text. A container such as conditions that holds nothing but
// empty nodes is therefore no piece.
bool is_piece(const tree_node& node) { return is_named(node, "config") && has_content(&node); }

// A request that only deletes conditions or actions does not mean to leave an empty policy.
status check_deleted_pieces(const call& call, const tree_node& statements) {
  bool deletes = false;
  for (const tree_node& statement : children(statements)) {
    if (!stands_for(statement, "statement") || is_deleted(statement)) continue;
    // One piece anywhere in a statement that stays settles the matter for the whole policy. If one
    // statement deletes its actions and another writes a condition, the request passes; if both
    // only delete, it is refused. Deleted statements are skipped, as check_deletions has judged
    // them.
    if (find_in_sections(statement, is_piece)) return MAP_STATUS_OK;
    for (const char* name : sections) {
      const tree_node* section = find_child(statement, name);
      deletes |= section && (is_deleted(*section) || find_below(*section, is_deleted));
    }
  }
  return deletes ? refuse_selective_delete(call.ctx) : MAP_STATUS_OK;
}

status count_statements(const call& call, zeq_oc_stmnt_ctxt& policy) {
  uint32_t pieces = 0;
  tree_node* statements = nullptr;
  const status result =
      kzv_zeq_get_subtree_count(call.ctx, call.node, "statements", 0, 0, &pieces, &statements);
  // This code is taken to mean that there are no statements to count, so the policy goes on with
  // the count its new record holds. Other failures leave on the next line, so statements is used
  // below only after success.
  if (result == MAP_STATUS_INVALID_ARGS) return MAP_STATUS_OK;
  ZEQ_TRY(ZEQ_LOG_FAILURE(call, result,
                          "ERR:" POLDEF_DATA ": Failed to get subtree count for statement !!"));
  // Not `pieces`: a sibling of another module may look like a statement, and is never written.
  policy.Num_of_statement = static_cast<int32_t>(tally_entries(*statements, "statement").written);
  // The two checks cover different depths: the first looks at the deletion of whole statements,
  // the second at deletions inside the statements that remain.
  ZEQ_TRY(check_deletions(call, "statements", "statement"));
  return check_deleted_pieces(call, *statements);
}

status begin_policy(const call& call) {
  ZEQ_TRC(call,
          "TRC:" POLDEF_DATA " Checking the already allocated memory for common_data_ptr in ctx");
  auto* policy = renew_record<zeq_oc_stmnt_ctxt>(call.ctx);
  if (!policy) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY,
                    "ERR:" POLDEF_DATA ": Error allocating memory for common_data_ptr in ctx");
  }
  // The result is kept until after the trace, so that the count is logged even when a check
  // refuses the policy.
  const status result = count_statements(call, *policy);
  ZEQ_TRC(call, "TRC:" POLDEF_DATA ": In policy Num_of_statement:%d", policy->Num_of_statement);
  return result;
}

status map_policy_definition(const call& call) {
  release_record(call.ctx);  // a deleted policy must not write on with its predecessor's
  // The name is asked for before anything native is added, so a definition without one leaves no
  // entry behind. A deletion is let through without it.
  if (!is_deleted(*call.node) && !find_child(*call.node, "name")) {
    return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                    SUBTREE_COUNT "No tag with name 'name' found under policy-definition !!");
  }
  ZEQ_TRY(add_native_entry(call, "/routing-policy/route-policies/route-policy"));
  if (is_deleted(*call.node)) return MAP_STATUS_OK;
  // begin_statement refuses a statement while the policy text is still empty, and rendering the
  // policy's config is what starts that text. The config therefore has to be walked before the
  // statements.
  ZEQ_TRY(require_order(call, "config", "statements",
                        "POLICY-DEFINITION: Failed to swap config & statements !! "));
  return is_read(call.ctx) ? MAP_STATUS_OK : begin_policy(call);
}

// Something was counted and never rendered. Success would hide that the text lacks it.
status refuse_unfinished(const call& call) {
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                  "ERR:" STMNT_DATA
                  "Statement holds a condition or action that cannot be rendered !!");
}

// Runs when the policy ends. Text that is still held in the record at this point was waiting for a
// piece that did not come. A read or a deletion has no record and passes.
status check_policy_written(const call& call) {
  const auto* policy = find_record<zeq_oc_stmnt_ctxt>(call.ctx);
  return policy && !policy->pol_string.empty() ? refuse_unfinished(call) : MAP_STATUS_OK;
}

// ---- Statements

status check_statement_config(const call& call) {
  const tree_node* config = find_child(*call.node, "config");
  if (!config) {
    return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                    SUBTREE_COUNT "No tag with name config found under statement !!");
  }
  // The test for an empty config has to stay ahead of front() below. It also has a status of its
  // own, NO_SUBTREE, while a missing config or a wrong first leaf gives INVALID_ARGS.
  if (children(*config).empty()) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                    SUBTREE_COUNT "brel_kzv_datatree_get_subtrees failed !!");
  }
  ZEQ_TRY(check_nothing_deleted(call.ctx, children(*config)));
  // The name has to be first as the request stands. Unlike the config of a prefix set, this one is
  // not put in order.
  if (is_named(children(*config).front(), "name")) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                  SUBTREE_COUNT "No tag with name config found in subtree !!");
}

struct counted {
  tree_node* container = nullptr;  // null when it is absent or deleted
  uint32_t pieces = 0;
};

status count_container(const call& call, tree_node& parent, const char* name, const char* noun,
                       counted& found) {
  const tree_node* container = find_child(parent, name);
  // The defaults in found stay as they are, so a deleted container adds no pieces that the
  // statement would then wait for.
  if (container && is_deleted(*container)) return MAP_STATUS_OK;
  const status result =
      kzv_zeq_get_subtree_count(call.ctx, &parent, name, 0, 0, &found.pieces, &found.container);
  // INVALID_ARGS is no failure here, as in count_statements: a statement may have no conditions or
  // no actions at all.
  if (result == MAP_STATUS_OK || result == MAP_STATUS_INVALID_ARGS) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, result, "ERR:" STMNT_DATA "Failed to get subtree count for %s !!", noun);
}

// The BGP container counts for what it holds, and not for itself. A third module's namesake is
// never walked, and is left to check_modules.
status count_section(const call& call, const char* name, const char* bgp_name, int32_t& pending) {
  counted own;
  counted bgp;
  ZEQ_TRY(count_container(call, *call.node, name, "conditions", own));
  const tree_node* inner = own.container ? find_child(*own.container, bgp_name) : nullptr;
  if (inner && !of_third_module(*inner)) {
    ZEQ_TRY(count_container(call, *own.container, bgp_name, "bgp-conditions", bgp));
  }
  // The BGP container is itself one of the pieces of its parent, so it is taken off again. If
  // conditions counts 3 pieces, one of them the BGP container with 2 of its own, the statement
  // waits for 3 + 2 - 1 = 4.
  const uint32_t pieces = own.pieces + bgp.pieces - (bgp.container ? 1 : 0);
  // With no pieces, pending keeps the no_containers that begin_statement put there. A section with
  // only an empty BGP container, 1 + 0 - 1 = 0, is thus treated like one that is absent.
  if (pieces > 0) pending = static_cast<int32_t>(pieces);
  return MAP_STATUS_OK;
}

status count_and_order(const call& call, zeq_oc_stmnt_ctxt& policy) {
  ZEQ_TRY(count_section(call, "conditions", "bgp-conditions", policy.Num_of_condition));
  ZEQ_TRY(count_section(call, "actions", "bgp-actions", policy.Num_of_action));
  // The three moves together give config, conditions, actions from any starting order. From
  // actions, conditions, config they lead to actions, config, conditions, then config, actions,
  // conditions, and then the final order. The last move cannot displace config, which is ahead of
  // both by then.
  ZEQ_TRY(put_before(call, "config", "conditions",
                     "STMNT_DATA: Failed to swap config & conditions for statement !!"));
  ZEQ_TRY(put_before(call, "config", "actions",
                     "STMNT_DATA: Failed to swap config & actions for statement !!"));
  return put_before(call, "conditions", "actions",
                    "STMNT_DATA: Failed to swap conditions & actions for statement !!");
}

// A read of statements is answered from the policy's text, which the builder names.
status begin_statement(const call& call) {
  if (is_read(call.ctx)) return build_policy(call, 0, KZV_ZEQ_OC_STMNT_CONF, 0);
  if (is_deleted(*call.node)) return MAP_STATUS_OK;
  auto* policy = find_record<zeq_oc_stmnt_ctxt>(call.ctx);
  if (!policy) return MAP_STATUS_NO_SUBTREE;
  // This has to come before the counts are reset below, because they show that the previous
  // statement still waits for a piece. After the reset that piece would be lost without a message.
  if (policy->statement_open()) return refuse_unfinished(call);
  ZEQ_TRY(check_statement_config(call));
  if (policy->pol_string.empty()) {
    return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                    "ERR:" STMNT_DATA "Statement without the config of its policy-definition !!");
  }
  // count_section writes a count only when it finds pieces. Without this reset, a statement with
  // no actions would take over the number left by the one before it.
  policy->Num_of_condition = policy->Num_of_action = no_containers;
  const status result = count_and_order(call, *policy);
  ZEQ_TRC(call, "TRC:" STMNT_DATA "In Statement Num_of_condition:%d", policy->Num_of_condition);
  ZEQ_TRC(call, "TRC:" STMNT_DATA "In Statement Num_of_action:%d", policy->Num_of_action);
  return result;
}

// Dropping a condition or an action of an unknown module would change what the policy does.
status check_modules(const call& call) {
  // enter_bgp_if_meant lets the nodes of a third module pass quietly and count_section leaves them
  // out, so this search is what stops them from being dropped unnoticed. A deleted one is ignored,
  // since there is nothing to render for it.
  const tree_node* foreign = find_in_sections(
      *call.node, [](const tree_node& node) { return of_third_module(node) && !is_deleted(node); });
  if (!foreign) return MAP_STATUS_OK;
  ZEQ_ERR(call, "ERR:" STMNT_DATA "%s is of an unsupported module !!", foreign->name);
  return report_at(call.ctx, foreign->name, MAP_STATUS_INVALID_ARGS);
}

// Nothing after "done" or "drop" is run, so the policy result goes last.
status order_actions(const call& call, uint32_t count) {
  if (count == 0) {
    ZEQ_TRC(call, "No subtrees");
    return MAP_STATUS_OK;
  }
  ZEQ_TRC(call, "Processing action nodes");
  if (!is_written(call)) return MAP_STATUS_OK;
  ZEQ_TRY(check_reorderable(call));
  // Here config goes last, while in the other containers it goes first. The children config,
  // bgp-actions become bgp-actions, config, and so the BGP actions are rendered ahead of the
  // result.
  return put_before(call, "bgp-actions", "config", "ACTN: Failed to swap config & actions node !!");
}

// ---- The way into the BGP-policy module

status enter_bgp(const call& call, mapper_fn* entry_point, const char* place) {
  return ZEQ_LOG_FAILURE(call, entry_point(call.ctx, call.node, call.out),
                         "ERR:OCZEQ:FWD:AUGMNT: Failed to hook augment API for %s !!!", place);
}

// Under a statement, the children of a third module pass and map nothing.
status enter_bgp_if_meant(const call& call, mapper_fn* entry_point, const char* place) {
  // A read or deletion that selects everything goes in without a look at the node's namespace. A
  // write does not get this pass: its node has to be in the BGP-policy namespace, or nothing is
  // mapped.
  const bool selected = selects_all(call.ctx) && reads_or_deletes(call);
  const bool meant = selected || in_namespace(*call.node, KZV_NS_BGP_POLICY);
  return meant ? enter_bgp(call, entry_point, place) : MAP_STATUS_OK;
}

}  // namespace

// ---- Hooks, in the place of the generated ones

status ymap_ox_oczeq_openconfigroutingpolicy_lvla_routingpolicy_definedsets_parse_augments(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  // The defined sets use enter_bgp without the namespace test of the two statement hooks, so
  // whatever node reaches this hook goes on to the BGP mapper.
  return checked({ctx, __func__, node, out}, enter_bgp,
                 ymap_ox_oczeq_openconfigbgppolicy_augment_lvla_defined_sets, "defined-sets");
}

status ymap_ox_oczeq_openconfigroutingpolicy_lvla_routingpolicy_statement_conditions_parse_augments(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, enter_bgp_if_meant,
                 ymap_ox_oczeq_openconfigbgppolicy_augment_lvla_conditions, "conditions");
}

status ymap_ox_oczeq_openconfigroutingpolicy_lvla_routingpolicy_statement_actions_parse_augments(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, enter_bgp_if_meant,
                 ymap_ox_oczeq_openconfigbgppolicy_augment_lvla_actions, "actions");
}

// ---- Defined sets

status list_lvla_routingpolicy_prefixsets_prefixset_to_low(kzv_map_ctx* ctx, tree_node* node,
                                                           tree_node* out) {
  // For a written set the record runs through four callbacks in turn: this one releases the old
  // record, the config makes a new one, the prefixes container sets its count, and each prefix
  // config lowers it.
  return checked({ctx, __func__, node, out}, map_prefix_set);
}

status oc_prefixset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                      tree_node* out) {
  return checked({ctx, __func__, node, out}, map_prefix_set_config, count);
}

status oc_prefixset_prefixes_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                        tree_node* out) {
  return checked({ctx, __func__, node, out}, map_prefixes, count);
}

status oc_prefixset_prefix_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                             tree_node* out) {
  return checked({ctx, __func__, node, out}, map_prefix_config, count);
}

status oc_prefixset_prefix_finish(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, check_prefix_written);
}

status list_lvla_routingpolicy_tagsets_tagset_to_low(kzv_map_ctx* ctx, tree_node* node,
                                                     tree_node* out) {
  return checked({ctx, __func__, node, out}, add_native_entry,
                 "/routing-policy/sets/tag-sets/tag-set");
}

// A tag set is rendered from its config alone, so it needs neither a record nor an order of its
// children, and the count is passed on as it came.
status oc_tagset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                   tree_node* out) {
  return checked({ctx, __func__, node, out}, build_set, count, KZV_ZEQ_SET_TAG, "tag-set");
}

// ---- Policy definitions

status oc_policydefinitioin_data_to_vz(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_policy_definition);
}

status oc_policydefinition_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                             tree_node* out) {
  // The suffix in 0U gives the argument the type of build_policy's row parameter while it is
  // handed on through checked.
  return checked({ctx, __func__, node, out}, build_policy, count, KZV_ZEQ_OC_POL_CONF, 0U);
}

status oc_policydefinition_finish(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, check_policy_written);
}

status oc_statement_data_to_vz(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, begin_statement);
}

// This looks only for nodes of unknown modules. A piece that was counted and not rendered is found
// afterwards, by the start of the next statement or by the end of the policy.
status oc_statement_finish(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, check_modules);
}

status oc_statement_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                      tree_node* out) {
  return map_piece({ctx, __func__, node, out}, count, KZV_ZEQ_OC_STMNT_CONF, 0);
}

status oc_condn_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                  tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_CONFIG);
}

status oc_condn_matchprefixset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                                 tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_MATCH_PREFIX_SET);
}

status oc_condn_matchtagset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                              tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_MATCH_TAG_SET);
}

status openconfigroutingpolicy_leaf_lvla_routingpolicy_state_installprotocoleq(kzv_map_ctx* ctx,
                                                                               tree_node* node,
                                                                               tree_node* out) {
  return ox::map_state_leaf({ctx, __func__, node, out},
                            openconfigroutingpolicy::lvla_routingpolicy_state_installprotocoleq);
}

// Has to run before the callbacks of the children, since the order it sets is the order in which
// the actions are rendered.
status oc_actn_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count, tree_node* out) {
  return checked({ctx, __func__, node, out}, order_actions, count);
}

status oc_actn_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                 tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_CONFIG);
}

// ---- Leaves that their container's callback has already read

status oc_zeq_dummy_map_prefixset(kzv_map_ctx* ctx, tree_node*, tree_node*) {
  // Unlike the callbacks below, this one does not go through accept: it traces the call and
  // succeeds whatever the node is.
  const trace_scope trace{ctx, __func__};
  return MAP_STATUS_OK;
}

status oc_zeq_dummy_map_tagset(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_policy(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_zeqcondn_settwo(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_zeqactn_setone(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

}  // namespace oczeq
