// What whole OpenConfig requests come to on the native side.
#include "tests/support/checks.h"
#include "ymap_oczeq_openconfig_bgp_policy.h"

namespace test {
namespace {

const std::string tags = "defined-sets/tag-sets/";
const std::string policies = "policy-definitions/";

// The position in registered_trees() matters: the configuration tree comes first and the
// operational tree second, so a swap fails at the names.
TEST(registration, fills_both_records) {
  const kzv_map_reg& cfg = registered_trees()[0];
  const kzv_map_reg& oper = registered_trees()[1];
  EXPECT_STREQ(cfg.tree_name, "ZEQ tree");
  EXPECT_STREQ(oper.tree_name, "ZEQ Private Oper tree");
  EXPECT_EQ(cfg.ox_mapper, oper.ox_mapper);
  // Of the four flags only flag2 of the first record is set. Compared as one vector, a mismatch
  // prints all four values together.
  EXPECT_THAT((std::vector{cfg.flag1, cfg.flag2, oper.flag1, oper.flag2}), ElementsAre(0, 1, 0, 0));
}

TEST(when_checks, answer_one_only_without_a_node) {
  kzv::request request{KZV_MAP_KIND_EDIT};
  const auto check =
      oczeq::ymap_ox_oczeq_openconfigbgppolicy_cont_lvla_bgpactions_setcommunity_inline_handle_when;
  // Both calls get the same valid context, so the change from 1 to 0 comes from the node argument
  // alone.
  EXPECT_EQ(check(&request.ctx, nullptr), 1U);
  EXPECT_EQ(check(&request.ctx, &request.input), 0U);
}

// An operation on one entry keeps its key, while one on a container around the entries becomes a
// remove without a key: deleting defined-sets gives five, one for each kind of set. A replace of
// an entry comes out as a remove followed by the new entry, in that order, since the reverse would
// take away what was just written. Replacing only the config of an entry needs no remove, because
// the new text overwrites the old one.
TEST(edits, become_native_entries_and_deletions) {
  // Backquotes keep a value with spaces and a line break in one piece. A set without members is
  // still a full text: the heading line, then end-set.
  const std::string text = "zeq-tag-set=`tag-set T\nend-set`";
  const std::string policy_text = "zeq-route-policy=`route-policy P\nend-policy`";
  for (const example& edit : std::initializer_list<example>{
           {tags + "tag-set!create{name=T config/name=T}",
            "sets/tag-sets/tag-set{set-name=T " + text + "}"},
           {tags + "tag-set!delete/name=T", "sets/tag-sets/tag-set!delete/set-name=T"},
           {tags + "tag-set!remove/name=T", "sets/tag-sets/tag-set!remove/set-name=T"},
           {tags + "tag-set{name=T config!delete}",
            "sets/tag-sets/tag-set{set-name=T zeq-tag-set!delete}"},
           {tags + "tag-set{name=T config!replace/name=T}",
            "sets/tag-sets/tag-set{set-name=T " + text + "}"},
           {tags + "tag-set!replace{name=T config/name=T}",
            "sets/tag-sets{tag-set!remove/set-name=T tag-set{set-name=T " + text + "}}"},
           {"defined-sets/tag-sets!replace/tag-set{name=T config/name=T}",
            "sets/tag-sets{tag-set!remove tag-set{set-name=T " + text + "}}"},
           {"defined-sets!delete",
            "sets{prefix-sets/prefix-set!remove tag-sets/tag-set!remove "
            "community-sets/community-set!remove "
            "extended-community-rt-sets/extended-community-rt-set!remove "
            "as-path-sets/as-path-set!remove}"},
           {"defined-sets/bgp:bgp-defined-sets/as-path-sets/as-path-set!delete/as-path-set-name=A",
            "sets/as-path-sets/as-path-set!delete/set-name=A"},
           {"policy-definitions!delete", "route-policies/route-policy!remove"},
           {policies + "policy-definition!delete/name=P",
            "route-policies/route-policy!delete/route-policy-name=P"},
           {policies + "policy-definition{name=P config!replace/name=P}",
            "route-policies/route-policy{route-policy-name=P " + policy_text + "}"},
           {policies + "policy-definition!replace{name=P config/name=P}",
            "route-policies{route-policy!remove/route-policy-name=P "
            "route-policy{route-policy-name=P " +
                policy_text + "}}"},
           // Nodes of a third module map nothing, and remove nothing.
           {"x:extra/leaf=1", ""},
           {"defined-sets{x:extra!delete x:bgp-defined-sets!delete}", ""},
           {"x:policy-definitions!delete defined-sets/x:bgp-defined-sets!replace", ""},
           {tags + "x:tag-set!remove/name=T", ""},
           {tags + "tag-set{name=T x:config!delete}", "sets/tag-sets/tag-set/set-name=T"},
           {prefix_set("x:prefixes!delete"), "sets/prefix-sets/prefix-set/set-name=S"},
           // But where they remove nothing, their names decide.
           {tags + "x:tag-set{name!replace=T config/name=T}",
            "sets/tag-sets/tag-set{set-name=T " + text + "}"},
       }) {
    const auto request = to_native(edit.given);
    // Some rows expect an empty answer, which a request that stopped early could give too, so the
    // status is checked beside it.
    EXPECT_EQ(request->status, MAP_STATUS_OK) << edit.given;
    EXPECT_EQ(request->answer(), edit.expected);
  }
}

// Refusal depends on the operation as well as on the node. The table above skips a node of module
// x that is merely mentioned, but under create it is refused, even when the create stands on its
// parent, as in defined-sets!create/x:extra. The key rows cover an entry without keys, a key
// without a value, a key given twice, a key that differs from its copy in config (T against U) and
// a delete on the key itself.
TEST(edits, are_refused_with_their_reason) {
  for (const refusal& edit : std::initializer_list<refusal>{
           {"odd", MAP_STATUS_UNSUPPORTED_TAG, "at odd"},
           {tags + "tag-set{name=T state}", MAP_STATUS_UNSUPPORTED_TAG, "at state"},
           {"defined-sets/bgp:odd", MAP_STATUS_UNSUPPORTED_TAG, "at odd"},
           {"defined-sets/neighbor-sets/neighbor-set/name=N", MAP_STATUS_UNSUPPORTED_TAG,
            "at name"},
           {policy(statement("conditions/match-interface/config/interface=eth0")),
            MAP_STATUS_UNSUPPORTED_TAG, "at interface"},
           {policy(statement("conditions/match-neighbor-set/config/match-set-options=ANY")),
            MAP_STATUS_UNSUPPORTED_TAG, "at match-set-options"},
           {"x:extra!create", MAP_STATUS_AUGMENT_REFUSED, "at extra"},
           {"defined-sets!create/x:extra", MAP_STATUS_AUGMENT_REFUSED, "at extra"},
           {"defined-sets/tag-sets!delete=T", MAP_STATUS_INVALID_ARGS, "at tag-sets"},
           {"defined-sets!delete/tag-sets", MAP_STATUS_INVALID_ARGS, ""},
           {tags + "tag-set", MAP_STATUS_NO_SUBTREE, "No keys specified with a list node."},
           {tags + "tag-set/name", MAP_STATUS_KEY_ERROR, "at name"},
           {tags + "tag-set{name=T name=T}", MAP_STATUS_KEY_ERROR, "at name"},
           {tags + "tag-set{name=T config/name=U}", MAP_STATUS_KEY_ERROR,
            "leafref value check fail"},
           {tags + "tag-set/name!delete=T", MAP_STATUS_KEY_DELETE,
            "should not have delete operation"},
           {prefix_set("config/name=S prefixes/prefix/ip-prefix=10.0.0.0/8"), MAP_STATUS_KEY_ERROR,
            "at ip-prefix masklength-range"},
           // A deleted policy is never written on with the record of the one before.
           {"policy-definitions{policy-definition{name=A config/name=A} "
            "policy-definition!delete{name=B config/name=B}}",
            MAP_STATUS_NO_SUBTREE, ""},
       }) {
    expect_refusal(*to_native(edit.given), edit);
  }
}

// A replace is mapped in two passes, first the removal and then the writing. Both entries are
// faulty, one without its key and one with a delete on it. The removal pass goes over them without
// complaint, and the request must still fail afterwards.
TEST(edits, are_not_blamed_on_what_their_removal_pass_ignored) {
  for (const char* entry : {"tag-set", "tag-set/name!delete=T"}) {
    const auto request = to_native("defined-sets!replace/tag-sets/" + std::string{entry});
    // No exact status is asked for, because the same two entries end in different ones in the
    // table above.
    EXPECT_NE(request->status, MAP_STATUS_OK);
    // A node remembered from the removal pass would show up here as an error path.
    EXPECT_EQ(request->reported_error_path(), nullptr);
  }
}

// A whole set or policy is one native text leaf, so asking for a member such as tag-value means
// asking for that text, while asking for the name alone needs only set-name. The text is requested
// once per entry, however many nodes need it: config and two statements of policy P give a single
// zeq-route-policy. Nodes that an edit refuses, such as odd and state, are passed over here.
TEST(reads, name_the_native_nodes_to_be_read) {
  for (const example& read : std::initializer_list<example>{
           {"defined-sets/tag-sets", "sets/tag-sets/tag-set{set-name zeq-tag-set}"},
           {tags + "tag-set/name=T", "sets/tag-sets/tag-set{set-name=T zeq-tag-set}"},
           {tags + "tag-set/name", "sets/tag-sets/tag-set/set-name"},
           {tags + "tag-set/config/tag-value", "sets/tag-sets/tag-set/zeq-tag-set"},
           {tags + "tag-set/config/name=T", "sets/tag-sets/tag-set{zeq-tag-set set-name=T}"},
           {tags + "tag-set{name=T state odd config}",
            "sets/tag-sets/tag-set{set-name=T zeq-tag-set}"},
           {"policy-definitions",
            "route-policies/route-policy{route-policy-name zeq-route-policy}"},
           {policies + "policy-definition/name", "route-policies/route-policy/route-policy-name"},
           {policies + "policy-definition{name statements}",
            "route-policies/route-policy{route-policy-name zeq-route-policy}"},
           {policies +
                "policy-definition{name=P config statements{statement/actions statement/name=s}}",
            "route-policies/route-policy{route-policy-name=P zeq-route-policy}"},
           {prefix_set("prefixes/prefix/config/ip-prefix"),
            "sets/prefix-sets/prefix-set{set-name=S zeq-prefix-set}"},
           {"defined-sets/neighbor-sets", ""},
       }) {
    const auto request = to_native(read.given, KZV_MAP_KIND_GET_CONFIG);
    EXPECT_EQ(request->status, MAP_STATUS_OK) << read.given;
    EXPECT_EQ(request->answer(), read.expected) << read.given;
    // A read of configuration must leave the operational tree empty; the next test fills it by
    // using KZV_MAP_KIND_GET.
    EXPECT_EQ(request->answer("oc-routing-policy"), "");
  }
}

// A bare state container, or an entry that names only its key, expands to the state leaves,
// whereas a request for state/tag-value gets that leaf alone. Entries stay separate, in request
// order and with the keys they were given, so that what is read can be assigned to A or B. Values
// already given, such as tag-value 1 and 2, are kept.
TEST(reads, of_state_carry_the_keys_of_their_entries) {
  const std::string inline_state = "set-community/inline/state";
  for (const example& read : std::initializer_list<example>{
           {"defined-sets/tag-sets{tag-set/name=A tag-set{name=B state/tag-value}}",
            "defined-sets/tag-sets{tag-set{name=A state{name tag-value}} tag-set{name=B "
            "state/tag-value}}"},
           {"defined-sets{tag-sets{tag-set/state{tag-value=1 tag-value=2} "
            "tag-set/state/tag-value=3} tag-sets}",
            "defined-sets/tag-sets{tag-set/state{tag-value=1 tag-value=2} "
            "tag-set/state/tag-value=3 tag-set/state{name tag-value}}"},
           {prefix_set("prefixes/prefix{ip-prefix=::/0 masklength-range=exact}"),
            "defined-sets/prefix-sets/prefix-set{name=S prefixes/prefixe{ip-prefix=::/0 "
            "masklength-range=exact state{ip-prefix masklength-range}}}"},
           {policies + "policy-definition{name=P state}",
            "policy-definitions/policy-definition{name=P policy-definitions-state/name}"},
           {policies +
                "policy-definition{name=P statements/statement{name=s actions/bgp:bgp-actions/" +
                inline_state + "}}",
            "policy-definitions/policy-definition{name=P statements/statement{name=s "
            "actions/bgp-actions/" +
                inline_state + "/community}}"},
       }) {
    EXPECT_EQ(to_native(read.given, KZV_MAP_KIND_GET)->answer("oc-routing-policy/routing-policy"),
              read.expected);
  }
}

// Unknown containers are passed over in a read, but this leaf stops it with the status that an
// edit gives for unsupported leaves.
TEST(reads, of_an_unsupported_leaf_are_refused) {
  const refusal read{policy(statement("conditions/bgp:bgp-conditions/config/afi-safi-in")),
                     MAP_STATUS_UNSUPPORTED_TAG, "at afi-safi-in"};
  expect_refusal(*to_native(read.given, KZV_MAP_KIND_GET_CONFIG), read);
}

}  // namespace
}  // namespace test
