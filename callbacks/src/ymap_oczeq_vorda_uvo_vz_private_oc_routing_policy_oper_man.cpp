// The hand-written callbacks of the native operational module.
#include "kzv_map_zeq_utils/vocabulary.h"
#include "src/records.h"
#include "ymap_oczeq_vorda_uvo_vz_private_oc_routing_policy_oper.h"

namespace oczeq {
namespace {

namespace target = vordauvovzprivateocroutingpolicyoper;

// One list for all leaves.
constexpr term enumerations[] = {
    {"ACCEPT_ROUTE", "accept-route"},
    {"REJECT_ROUTE", "reject-route"},
    {"ANY", "any"},
    {"MIXED", "mixed"},
    {"ALL", "all"},
    {"INVERT", "invert"},
    {"ATTRIBUTE_EQ", "eq"},
    {"ATTRIBUTE_LE", "le"},
    {"ATTRIBUTE_GE", "ge"},
    {"IGP", "igp"},
    {"EGP", "egp"},
    {"INCOMPLETE", "incomplete"},
    {"INTERNAL", "internal"},
    {"INLINE", "inline"},
    {"REFERENCE", "reference"},
    {"ADD", "add"},
    {"REMOVE", "remove"},
    {"REPLACE", "replace"},
};

status add_identity(const call& call, const xo::leaf_target& leaf, const char* value,
                    const char* ns, const char* tag) {
  tree_node* added = nullptr;
  status result = xo::add_leaf(call, leaf, value, &added);
  if (result == MAP_STATUS_OK) result = attach_data_ns(*added, ns, tag);
  return ZEQ_LOG_FAILURE(
      call, result,
      "ERR:ZEQ:CMN:SET_DATA_NS: brel_kzv_datatree_set_data_ns failed for config leaf !!");
}

// Only the communities that have a name are identities.
status map_community(const call& call, const xo::leaf_target& leaf) {
  const char* value = call.node->value;
  if (!to_native(named_communities, value)) return xo::add_leaf(call, leaf, value);
  return add_identity(call, leaf, value, KZV_NS_BGP_TYPES, "KZV DATA BGP NS");
}

status map_policy_type(const call& call, const xo::leaf_target& leaf, const char* tag) {
  const char* value = oc_state_enum_conversions(call.ctx, call.node, call.out);
  return add_identity(call, leaf, value, KZV_NS_POLICY_TYPES, tag);
}

}  // namespace

const char* oc_state_enum_conversions(kzv_map_ctx*, tree_node* leaf, tree_node*) {
  return to_oc(enumerations, leaf->value, leaf->value);
}

status vordauvovzprivateocroutingpolicyoper_leaf_lvla_ocroutingpolicy_state_communitymember(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_community,
                 target::lvla_ocroutingpolicy_state_communitymember);
}

status vordauvovzprivateocroutingpolicyoper_leaf_lvla_ocroutingpolicy_state_community(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_community,
                 target::lvla_ocroutingpolicy_state_community);
}

status vordauvovzprivateocroutingpolicyoper_leaf_lvla_ocroutingpolicy_state_installprotocoleq(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_policy_type,
                 target::lvla_ocroutingpolicy_state_installprotocoleq, "KZV DATA POLICY NS");
}

status vordauvovzprivateocroutingpolicyoper_leaf_lvla_ocroutingpolicy_state_operator(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_policy_type,
                 target::lvla_ocroutingpolicy_state_operator, "KZV DATA BGP NS");
}

status vordauvovzprivateocroutingpolicyoper_leaf_lvlb_ocroutingpolicy_state_operator(
    kzv_map_ctx* ctx, tree_node* node, tree_node* out) {
  return checked({ctx, __func__, node, out}, map_policy_type,
                 target::lvlb_ocroutingpolicy_state_operator, "KZV DATA ZEQ NS");
}

}  // namespace oczeq
