// The hand-written callbacks and the hook of the OpenConfig BGP-policy module.
#include "kzv_map_zeq_utils/subtree_helpers.h"
#include "ox_callbacks.h"
#include "ymap_oczeq_openconfig_bgp_policy.h"

namespace oczeq {
namespace {

status pass_unless_created(const call& call) {
  return selects_all(call.ctx) ? MAP_STATUS_OK : ox::refuse_if_created(call);
}

// begin_community_action looks for the first such child and puts config before it, and
// check_operand asks for one with content. A further kind of operand has to be added here, or it
// would be neither ordered nor accepted.
bool is_operand(const tree_node& child) {
  return stands_for(child, "inline") || stands_for(child, "reference");
}

// The operand is rendered by the method and options in its own parent's config, and no other.
status begin_community_action(const call& call, uint32_t count, const char* action,
                              const char* complaint) {
  // This comes before the early returns, so an empty action or a read also drops the method that
  // an earlier action left behind. Otherwise an operand could be rendered with another action's
  // method.
  forget_community_method();
  if (count == 0) return MAP_STATUS_OK;
  ZEQ_TRC(call, "Processing %s", action);
  if (!is_written(call)) return MAP_STATUS_OK;
  // A read or a deletion has left by now, so nothing is asked of its children. A written action
  // needs this check, because the name of the operand found below is passed to put_before.
  ZEQ_TRY(check_reorderable(call));
  const std::span<tree_node> nodes = children(*call.node);
  const auto operand = std::ranges::find_if(nodes, is_operand);
  // The first operand in child order is the target, which also puts config ahead of a second one:
  // with reference, config, inline the search stops at reference, and config has to end up before
  // it and so before inline. Without an operand there is nothing to order, and check_operand
  // decides whether that is an error.
  return operand == nodes.end() ? MAP_STATUS_OK
                                : put_before(call, "config", operand->name, complaint);
}

// An action that is empty, or whose own config is empty or deleted, renders nothing. Any other
// needs an operand.
status check_operand(const call& call) {
  const tree_node* config = find_child(*call.node, "config");
  // Without a config the action node itself is tested, so an action that holds just an inline
  // container is still held to the rule. A config that is present but empty ends the check here
  // with success, whatever the operands hold.
  if (!is_written(call) || !has_content(config ? config : call.node)) return MAP_STATUS_OK;
  for (const tree_node& child : children(*call.node)) {
    // One operand with content in its own config is enough. An inline container with an empty
    // config does not count, so an action with a method and such an inline falls through to the
    // failure.
    if (is_operand(child) && has_content(find_child(child, "config"))) return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(call, MAP_STATUS_INVALID_ARGS,
                  "ERR:OCZEQ:FWD:ACTN: %s without inline or reference content !!", call.node->name);
}

}  // namespace

// ---- Defined sets

status ymap_ox_oczeq_openconfigbgppolicy_lvla_defined_sets_parse_augments(kzv_map_ctx* ctx,
                                                                          tree_node* node,
                                                                          tree_node* out) {
  return checked({ctx, __func__, node, out}, pass_unless_created);
}

// The path names the native list without keys. This callback only sets up the list entry or its
// deletion; the set's text comes from oc_communityset_config_data_to_vz.
status list_lvla_routingpolicy_communitysets_communityset_to_low(kzv_map_ctx* ctx, tree_node* node,
                                                                 tree_node* out) {
  return checked({ctx, __func__, node, out}, add_native_entry,
                 "/routing-policy/sets/community-sets/community-set");
}

status list_lvla_routingpolicy_extendedcommunityrtsets_extendedcommunityrtset_to_low(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, add_native_entry,
                 "/routing-policy/sets/extended-community-rt-sets/extended-community-rt-set");
}

status list_lvla_routingpolicy_aspathsets_aspathset_to_low(kzv_map_ctx* ctx, tree_node* node,
                                                           tree_node* out) {
  return checked({ctx, __func__, node, out}, add_native_entry,
                 "/routing-policy/sets/as-path-sets/as-path-set");
}

status oc_communityset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                         tree_node* out) {
  return checked({ctx, __func__, node, out}, build_set, count, KZV_ZEQ_SET_COMMUNITY,
                 "community-set");
}

status oc_extcomset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                      tree_node* out) {
  return checked({ctx, __func__, node, out}, build_set, count, KZV_ZEQ_SET_EXT_COMMUNITY,
                 "extcommunity-set");
}

status oc_aspathset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                      tree_node* out) {
  return checked({ctx, __func__, node, out}, build_set, count, KZV_ZEQ_SET_AS_PATH, "as-path-set");
}

// ---- Conditions

status oc_bgpcondn_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                     tree_node* out) {
  // The six condition callbacks here differ only in the row they pass. The row decides which
  // condition the leaves are rendered as, so it has to match the container that the callback is
  // for.
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_BGP_CONFIG);
}

status oc_bgpcondn_communitycount_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                    uint32_t count, tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_COMMUNITY_COUNT);
}

status oc_bgpcondn_aspathlength_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                                  tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_AS_PATH_LENGTH);
}

status oc_bgpcondn_matchcommunityset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                       uint32_t count, tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_MATCH_COMMUNITY_SET);
}

status oc_bgpcondn_matchextcommunityset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                          uint32_t count, tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_MATCH_EXT_COMMUNITY_SET);
}

status oc_bgpcondn_matchaspathset_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                    uint32_t count, tree_node* out) {
  return map_condition({ctx, __func__, node, out}, count, KZV_ZEQ_CONDN_MATCH_AS_PATH_SET);
}

// ---- Actions

status oc_bgpactn_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                    tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_BGP_CONFIG);
}

status oc_bgpactn_aspathprepend_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                                  tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_AS_PATH_PREPEND);
}

// Has to run before the callbacks of the container's children, since it clears the remembered
// method and puts config first. The order for a written action is then this callback, the config,
// the inline or reference operand, and the check of the operand.
status oc_bgpactn_setcommunity_set_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                              tree_node* out) {
  return checked({ctx, __func__, node, out}, begin_community_action, count, "set-community",
                 "ACTN: Failed to swap config & inline/reference node !!");
}

status oc_bgpactn_setcommunity_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                                 tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_COMMUNITY_CONFIG);
}

// Inline and reference have a row each, yet both depend on the method from the same parent config,
// so neither can be rendered ahead of oc_bgpactn_setcommunity_config_data_to_vz.
status oc_bgpactn_setcommunity_inline_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                        uint32_t count, tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_COMMUNITY_INLINE);
}

status oc_bgpactn_setcommunity_reference_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                           uint32_t count, tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_COMMUNITY_REFERENCE);
}

// Shares begin_community_action with set-community and therefore the one remembered method. In a
// statement with both actions, set-ext-community starts with no method, even if set-community has
// just been rendered with one.
status oc_bgpactn_setextcommunity_set_data_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                                 tree_node* out) {
  return checked({ctx, __func__, node, out}, begin_community_action, count, "set-ext-community",
                 "ACTN: Failed to swap config & actions node !!");
}

status oc_bgpactn_setextcommunity_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                    uint32_t count, tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_EXT_COMMUNITY_CONFIG);
}

status oc_bgpactn_setextcommunity_inline_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                           uint32_t count, tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_EXT_COMMUNITY_INLINE);
}

status oc_bgpactn_setextcommunity_reference_config_data_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                              uint32_t count, tree_node* out) {
  return map_action({ctx, __func__, node, out}, count, KZV_ZEQ_ACTN_EXT_COMMUNITY_REFERENCE);
}

// check_operand takes the name in its message from the node, so it does not depend on which
// community action it is given. It reads the tree and not the remembered method, so a later action
// cannot change its answer.
status oc_bgpactn_community_finish(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, check_operand);
}

// ---- State leaves

status openconfigbgppolicy_leaf_lvla_bgpdefinedsets_state_communitymember(kzv_map_ctx* ctx,
                                                                          tree_node* node,
                                                                          tree_node* out) {
  return ox::map_state_leaf({ctx, __func__, node, out},
                            openconfigbgppolicy::lvla_bgpdefinedsets_state_communitymember);
}

// The operator leaf occurs at two places, lvla and lvlb, and the second argument is all that tells
// the two callbacks apart. Exchanged arguments would map the leaf as that of the other place.
status openconfigbgppolicy_leaf_lvla_bgpconditions_state_operator(kzv_map_ctx* ctx, tree_node* node,
                                                                  tree_node* out) {
  return ox::map_state_leaf({ctx, __func__, node, out},
                            openconfigbgppolicy::lvla_bgpconditions_state_operator);
}

status openconfigbgppolicy_leaf_lvlb_bgpconditions_state_operator(kzv_map_ctx* ctx, tree_node* node,
                                                                  tree_node* out) {
  return ox::map_state_leaf({ctx, __func__, node, out},
                            openconfigbgppolicy::lvlb_bgpconditions_state_operator);
}

status openconfigbgppolicy_leaf_lvla_bgpactions_state_communities(kzv_map_ctx* ctx, tree_node* node,
                                                                  tree_node* out) {
  return ox::map_state_leaf({ctx, __func__, node, out},
                            openconfigbgppolicy::lvla_bgpactions_state_communities);
}

// ---- Leaves that their container's callback has already read

status oc_zeq_dummy_map_communityset(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  // The config callback hands the container to the builder as a whole. Mapping one leaf again here
  // would bring its value in a second time, so it is just accepted.
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_extcomset(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_aspathset(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_bgpcondn_setone(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_bgpcondn_settwo(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_bgpcondn_setthree(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

status oc_zeq_dummy_map_stmnt_bgpactn_setone(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

// Its setone counterpart is defined with the routing-policy callbacks and behaves in the same way.
status oc_zeq_dummy_map_stmnt_zeqactn_settwo(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return accept({ctx, __func__, node, out});
}

}  // namespace oczeq
