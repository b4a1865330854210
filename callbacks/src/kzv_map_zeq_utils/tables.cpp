/*
 * Supplies the data that drives the translation of conditions, actions and sets: each row gives
 * the leaf names to look for, the path they lie under, and a format or a pair of handlers. The
 * enumerators in the header are the indexes, so rows must stand in the same order and a new kind
 * needs a line in both. Everything is constant except the options column of the action rows and
 * the two method flags, which carry state from one row of a community action to a later one.
 */
#include "kzv_map_zeq_utils/tables.h"

#include "kzv_map_zeq_utils/action_rendering.h"

// Adjacent string literals are joined by the compiler, so CONDITIONS "match-tag-set/" becomes a
// single path. The closing slash here is what keeps the suffix of a row apart from the statement's
// path.
#define CONDITIONS ZEQ_STATEMENT_PATH "/conditions/"
#define ACTIONS ZEQ_STATEMENT_PATH "/actions/"
#define NATIVE_SETS "/routing-policy/sets/"

namespace oczeq {

// clang-format off
const zeq_oc_node_data kzv_zeq_oc_condn_node_data[] = {
    {2, {"call-policy", "install-protocol-eq"}, "%s%s %s",
     CONDITIONS},
    {2, {"prefix-set", "match-set-options"}, "%s%sdestination in %s",
     CONDITIONS "match-prefix-set/"},
    {2, {"tag-set", "match-set-options"}, "%s%stag in %s",
     CONDITIONS "match-tag-set/"},
    {6, {"med-eq", "origin-eq", "next-hop-in", "afi-safi-in", "local-pref-eq", "route-type"},
     "%s%s %s",
     CONDITIONS "bgp-conditions/"},
    {2, {"operator", "value"}, "%scommunity length %s %s",
     CONDITIONS "bgp-conditions/community-count/"},
    {2, {"operator", "value"}, "%sas-path length %s %s",
     CONDITIONS "bgp-conditions/as-path-length/"},
    {2, {"community-set", "match-set-options"}, "%s%s %s",
     CONDITIONS "bgp-conditions/match-community-set/"},
    {2, {"ext-community-set", "match-set-options"}, "%s%s %s",
     CONDITIONS "bgp-conditions/match-ext-community-set/"},
    {2, {"as-path-set", "match-set-options"}, "%s%sas-path in %s",
     CONDITIONS "bgp-conditions/match-as-path-set/"},
};

// Not const like its neighbours, because the options column is changed at run time; each row
// starts with null there. The inline rows set no limit because communities is a leaf-list, whose
// one name may occur many times.
zeq_oc_action_node kzv_zeq_oc_action_node_data[] = {
    {1, {"policy-result"}, ACTIONS, nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_action_config_arg_process_handler},
    {4, {"set-route-origin", "set-local-pref", "set-next-hop", "set-med"},
     ACTIONS "bgp-actions/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_config_arg_process_handler},
    {2, {"repeat-n", "asn"}, ACTIONS "bgp-actions/set-as-path-prepend/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_prepend_aspath_arg_process_handler},
    {2, {"method", "options"}, ACTIONS "bgp-actions/set-community/", nullptr,
     kzv_zeq_set_community_config_pre_arg_process_handler, nullptr},
    {0, {"communities"}, ACTIONS "bgp-actions/set-community/inline/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_set_community_arg_process_handler},
    {1, {"community-set-ref"}, ACTIONS "bgp-actions/set-community/reference/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_set_community_arg_process_handler},
    {2, {"method", "options"}, ACTIONS "bgp-actions/set-ext-community/", nullptr,
     kzv_zeq_set_community_config_pre_arg_process_handler, nullptr},
    {0, {"communities"}, ACTIONS "bgp-actions/set-ext-community/inline/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_set_extcommunity_arg_process_handler},
    {1, {"ext-community-set-ref"}, ACTIONS "bgp-actions/set-ext-community/reference/", nullptr,
     kzv_zeq_gen_pre_arg_process_handler, kzv_zeq_bgp_action_set_extcommunity_arg_process_handler},
};

// The order of the two names matters, since key_slot and member_slot pick them by position. A
// prefix set takes two rows because its entries lie one list deeper than its name and mode.
const zeq_oc_node_data kzv_zeq_oc_set_node_data[] = {
    {2, {"name", "mode"}, "", "/prefix-sets/prefix-set/"},
    {2, {"ip-prefix", "masklength-range"}, "", "/prefix-sets/prefix-set/prefixes/prefix/"},
    {2, {"name", "tag-value"}, "", "/tag-sets/tag-set/"},
    {2, {"community-set-name", "community-member"}, "",
     "/bgp-defined-sets/community-sets/community-set/"},
    {2, {"ext-community-set-name", "ext-community-member"}, "",
     "/bgp-defined-sets/ext-community-sets/ext-community-set/"},
    {2, {"as-path-set-name", "as-path-set-member"}, "",
     "/bgp-defined-sets/as-path-sets/as-path-set/"},
};
// clang-format on

const char* const kzv_zeq_oc_set_name_str[] = {
    "prefix-set", "prefixes", "tag-set", "community-set", "extcommunity-set rt", "as-path-set",
};

// Both prefix rows lead to the same native leaf, since the name and the entries end up in one
// text.
const char* const kzv_zeq_vz_set_leaf_xpath[] = {
    NATIVE_SETS "prefix-sets/prefix-set/zeq-prefix-set",
    NATIVE_SETS "prefix-sets/prefix-set/zeq-prefix-set",
    NATIVE_SETS "tag-sets/tag-set/zeq-tag-set",
    NATIVE_SETS "community-sets/community-set/zeq-community-set",
    NATIVE_SETS
    "extended-community-rt-sets/extended-community-rt-set/zeq-extended-community-rt-set",
    NATIVE_SETS "as-path-sets/as-path-set/zeqas-path-set",
};

// Indexed by set row like the tables above, so the last value concerns AS-path sets alone.
const char* const kzv_zeq_oc_set_value_format[] = {"", "", "", "", "", "uvo-regex"};

// These are globals and no part of the context, so a value outlasts the callback that set it until
// it is cleared.
uint32_t method_inline = 0;
uint32_t method_reference = 0;

// Plain and extended communities share one pair of flags but have an options slot each, so all
// four are reset together. A leftover would pass for the next action's own choice.
void forget_community_method() {
  method_inline = method_reference = 0;
  kzv_zeq_oc_action_node_data[KZV_ZEQ_ACTN_COMMUNITY_CONFIG].options = nullptr;
  kzv_zeq_oc_action_node_data[KZV_ZEQ_ACTN_EXT_COMMUNITY_CONFIG].options = nullptr;
}

}  // namespace oczeq
