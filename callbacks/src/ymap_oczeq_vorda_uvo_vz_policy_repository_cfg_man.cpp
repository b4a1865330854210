// The hand-written callbacks of the native configuration module.
#include "kzv_map_zeq_utils/oc_output.h"
#include "kzv_map_zeq_utils/policy_parser.h"
#include "kzv_map_zeq_utils/set_parser.h"
#include "src/records.h"
#include "ymap_oczeq_vorda_uvo_vz_policy_repository_cfg.h"

namespace oczeq {
namespace {

status add_entry(const call& call, tree_node* parent, const char* path, const xo::oc_module& owner,
                 const tree_node* source, tree_node** created) {
  return kzv_map_datatree_add_path_flagged(call.ctx, parent, path, owner.ns, nullptr, source,
                                           created, KZV_MAP_NEW_INSTANCE, owner.augment);
}

status create_entry(const call& call, const char* path, const xo::oc_module& owner) {
  tree_node* parent = call.out;
  if (owner.augment) {  // an add names one module, so the augmented container is opened by itself
    ZEQ_TRY(kzv_map_datatree_add_path_flagged(call.ctx, call.out, defined_sets_path,
                                              KZV_NS_ROUTING_POLICY, nullptr, nullptr, &parent,
                                              KZV_MAP_SAME_INSTANCE, 0));
    path += std::string_view{defined_sets_path}.size();
  }
  tree_node* entry = nullptr;
  ZEQ_TRY(add_entry(call, parent, path, owner, nullptr, &entry));
  call.ctx->last_list_entry = entry;
  return MAP_STATUS_OK;
}

status map_entry(const call& call, const char* path, const xo::oc_module& owner) {
  if (!is_deleted(*call.node)) return create_entry(call, path, owner);
  call.ctx->last_list_entry = nullptr;  // or an untranslatable text would remove the entry before
  return add_entry(call, call.out, path, owner, call.node, nullptr);
}

// A text that cannot be read never stops the walk.
status map_policy_text(const call& call) {
  if (kzv_zeq_vz_policy_data_to_oc(call.ctx, call.node, call.out) != MAP_STATUS_OK) {
    ZEQ_ERR(call, "ERR:VZZEQ:REV:POLICY: kzv_zeq_vz_policy_data_to_oc failed !!!");
  }
  return MAP_STATUS_OK;
}

// Only lack of memory stops the walk here: it may leave a set with some of its members.
status map_set_text(const call& call, vz_zeq_set_id id, const char* noun) {
  const status result =
      ZEQ_LOG_FAILURE(call, kzv_zeq_vz_set_data_to_oc(call.ctx, call.node, call.out, id),
                      "ERR:VZZEQ:REV:SET: kzv_zeq_vz_set_data_to_oc failed for %s !!!", noun);
  return result == MAP_STATUS_NO_MEMORY ? result : MAP_STATUS_OK;
}

}  // namespace

// ---- List entries

status list_lvla_routingpolicy_routepolicies_routepolicy(kzv_map_ctx* ctx, tree_node* node,
                                                         tree_node* out) {
  return checked({ctx, __func__, node, out}, map_entry,
                 "/routing-policy/policy-definitions/policy-definition", xo::routing_policy);
}

status list_lvla_routingpolicy_prefixsets_prefixset(kzv_map_ctx* ctx, tree_node* node,
                                                    tree_node* out) {
  return checked({ctx, __func__, node, out}, map_entry,
                 "/routing-policy/defined-sets/prefix-sets/prefix-set", xo::routing_policy);
}

status list_lvla_routingpolicy_tagsets_tagset(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_entry,
                 "/routing-policy/defined-sets/tag-sets/tag-set", xo::routing_policy);
}

status list_lvla_routingpolicy_communitysets_communityset(kzv_map_ctx* ctx, tree_node* node,
                                                          tree_node* out) {
  return checked({ctx, __func__, node, out}, map_entry,
                 "/routing-policy/defined-sets/bgp-defined-sets/community-sets/community-set",
                 xo::bgp_policy);
}

status list_lvla_routingpolicy_aspathsets_aspathset(kzv_map_ctx* ctx, tree_node* node,
                                                    tree_node* out) {
  return checked({ctx, __func__, node, out}, map_entry,
                 "/routing-policy/defined-sets/bgp-defined-sets/as-path-sets/as-path-set",
                 xo::bgp_policy);
}

status list_lvla_routingpolicy_extendedcommunityrtsets_extendedcommunityrtset(kzv_map_ctx* ctx,
                                                                              tree_node* node,
                                                                              tree_node* out) {
  return checked(
      {ctx, __func__, node, out}, map_entry,
      "/routing-policy/defined-sets/bgp-defined-sets/ext-community-sets/ext-community-set",
      xo::bgp_policy);
}

// ---- Texts

status vz_routepolicy_zeqroutepolicy_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_policy_text);
}

status vz_prefixset_zeqprefixset_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_set_text, KZV_ZEQ_SET_PREFIX_ENTRIES,
                 "prefix-set");
}

status vz_tagset_zeqtagset_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_set_text, KZV_ZEQ_SET_TAG, "tag-set");
}

status vz_communityset_zeqcommunityset_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_set_text, KZV_ZEQ_SET_COMMUNITY, "community-set");
}

status vz_aspathset_zeqaspathset_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_set_text, KZV_ZEQ_SET_AS_PATH, "aspath-set");
}

status vz_extcomset_zeqextcomset_to_oc(kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_set_text, KZV_ZEQ_SET_EXT_COMMUNITY,
                 "extcommunity-set");
}

}  // namespace oczeq
