#include "kzv_map_zeq_utils/tables.h"
#include "tests/support/checks.h"

namespace test {
namespace {

const std::string accept = "config/policy-result=ACCEPT_ROUTE";
const std::string reject = "actions/config/policy-result=REJECT_ROUTE";
const std::string match_a = "match-prefix-set/config/prefix-set=A";
const std::string bgp_conditions = "bgp:bgp-conditions/";
const std::string bgp_actions = "bgp:bgp-actions/";
const std::string selective = "Deviation: selective leaf node deletion not yet supported.";

std::string text_of(const std::string& request) {
  const auto edit = to_native(request);
  EXPECT_EQ(edit->status, MAP_STATUS_OK) << request << "\n" << edit->errors;
  return edit->value(policy_text_path);
}

void expect_statement(const std::string& content, const std::string& lines) {
  EXPECT_EQ(text_of(policy(statement(content))),
            "route-policy P\n  #statement-name id-1\n" + lines + "end-policy");
}

// `beside` completes the statement, so that the refusal is the section's own.
void expect_refused_statements(const std::string& section, const std::string& beside,
                               std::initializer_list<refusal> refusals) {
  for (const refusal& edit : refusals) {
    expect_refusal(*to_native(policy(statement(section + "{" + edit.given + "} " + beside))), edit);
  }
}

TEST(policy_builder, numbers_statements_as_they_arrive) {
  const std::string first = statement(
      "conditions/" + match_a + " actions{" + accept + " " + bgp_actions + "config/set-med=5}",
      "z");
  EXPECT_EQ(text_of(policy(first + statement(reject, "a"))),
            "route-policy P\n  #statement-name id-1\n  if destination in A then\n    set med 5\n"
            "    done\n  endif\n  #statement-name id-2\n    drop\nend-policy");
  EXPECT_EQ(text_of(policy("")), "route-policy P\nend-policy");
  expect_statement("", "");
}

TEST(policy_builder, renders_every_condition) {
  const auto match = [](const std::string& set, const std::string& option) {
    return "match-" + set + "/config{match-set-options=" + option + " " + set + "=A}";
  };
  for (const example& condition : std::initializer_list<example>{
           {"config{call-policy=Q install-protocol-eq=STATIC}", "apply Q and protocol is static"},
           {"config/install-protocol-eq=DIRECTLY_CONNECTED", "protocol is connected"},
           {match("prefix-set", "INVERT") + " " + match("tag-set", "ANY"),
            "not destination in A and tag in A"},
           {bgp_conditions + "config{origin-eq=EGP med-eq=5 local-pref-eq=7 route-type=INTERNAL}",
            "origin is egp and med eq 5 and local-preference eq 7 and route-type is internal"},
           {bgp_conditions + "config{med-eq=5 next-hop-in=a next-hop-in=b}",
            "med eq 5 and next-hop in ( a, b )"},
           {bgp_conditions + "config{next-hop-in=a next-hop-in=b med-eq=5}",
            "next-hop in ( a, b) and med eq 5"},
           {bgp_conditions + "config{next-hop-in=a med-eq=5 next-hop-in=b}",
            "next-hop in ( a, b) and med eq 5"},
           {bgp_conditions + "community-count/config{value=3 operator=ATTRIBUTE_GE}",
            "community length ge 3"},
           {bgp_conditions + "as-path-length/config{operator=ATTRIBUTE_LE value=9}",
            "as-path length le 9"},
           {bgp_conditions + "match-community-set/config/community-set=A",
            "community matches-any A"},
           {bgp_conditions + match("community-set", "INVERT"), "not community matches-any A"},
           {bgp_conditions + match("community-set", "ALL"), "community matches-every A"},
           {bgp_conditions + match("ext-community-set", "ANY"), "extcommunity rt matches-any A"},
           {bgp_conditions + match("ext-community-set", "INVERT"),
            "not extcommunity rt matches-any A"},
           {bgp_conditions + match("ext-community-set", "ALL"), "extcommunity rt matches-every A"},
           {bgp_conditions + match("as-path-set", "INVERT") + " " + match_a,
            "not as-path in A and destination in A"},
       }) {
    expect_statement("conditions{" + condition.given + "} " + reject,
                     "  if " + condition.expected + " then\n    drop\n  endif\n");
  }
}

TEST(policy_builder, renders_every_action) {
  for (const example& action : std::initializer_list<example>{
           {"config{set-med=igp-cost set-next-hop=SELF set-local-pref=9 "
            "set-route-origin=INCOMPLETE}",
            "set med igp-cost\n    set next-hop self\n    set local-preference 9\n    set origin "
            "incomplete"},
           {"config{set-med=-5 set-next-hop=2001:db8::1}",
            "set med -5\n    set next-hop 2001:db8::1"},
           {"set-as-path-prepend/config/asn=65000", "prepend as-path 65000 "},
           {"set-as-path-prepend/config/repeat-n=3", "prepend as-path own-as 3"},
           {"set-community{config{method=INLINE options=ADD} inline/config{communities=1:1 "
            "communities=NO_EXPORT}}",
            "set community (1:1,no-export) additive"},
           {"set-community{x:inline!delete x:config!delete reference/config/community-set-ref=C "
            "config{options=REMOVE "
            "method=REFERENCE}}",
            "delete community in C"},
           {"set-ext-community{inline/config/communities=1.2.3.4:5 config{method=INLINE "
            "options=REMOVE}}",
            "delete extcommunity rt in (1.2.3.4:5)"},
           {"set-ext-community{config{method=REFERENCE options=REPLACE} "
            "reference/config/ext-community-set-ref=E}",
            "set extcommunity rt E"},
       }) {
    expect_statement("actions/" + bgp_actions + action.given, "    " + action.expected + "\n");
  }
}

TEST(policy_builder, is_indifferent_to_sibling_order) {
  const std::string actions = "actions{x:note!delete " + accept + " " + bgp_actions +
                              "config/set-med=5 x:config!delete} x:actions!delete";
  EXPECT_EQ(text_of("policy-definitions/policy-definition{statements/statement{" + actions +
                    " conditions/" + match_a +
                    " config/name=s name=s} config{x:note=Q name=P} name=P x:statements!delete}"),
            "route-policy P\n  #statement-name id-1\n  if destination in A then\n    set med 5\n"
            "    done\n  endif\nend-policy");
}

TEST(policy_builder, does_not_wait_for_what_renders_nothing) {
  for (const char* conditions : {
           "conditions!delete",
           "conditions/config",
           "conditions/config!replace",
           "conditions/match-tag-set!delete",
           "conditions/match-tag-set/config!remove",
           "conditions/match-neighbor-set/config",
           "conditions/bgp:bgp-conditions!delete",
           "conditions/bgp:bgp-conditions/community-count",
           "conditions/x:note!delete=1",
           "conditions/x:match-tag-set!delete/config/tag-set=A",
           "conditions{x:bgp-conditions!delete x:config!remove}",
           "x:conditions!replace/config/call-policy=Q",
       }) {
    expect_statement(conditions + (" " + reject), "    drop\n");
  }
  for (const char* actions :
       {"", "actions/config", "actions/bgp:bgp-actions{config set-community!delete}",
        "actions/bgp:bgp-actions{set-community set-ext-community!replace}"}) {
    expect_refusal(*to_native(policy(statement("conditions!replace/" + match_a + " " + actions))),
                   {"", MAP_STATUS_INVALID_ARGS, "statement 1 has conditions and needs an action"});
  }
  expect_statement("conditions/" + match_a + " actions/" + bgp_actions + "config/set-med=5",
                   "  if destination in A then\n    set med 5\n  endif\n");
  expect_statement("actions/config!replace", "");
  EXPECT_EQ(text_of(policy(statement("actions!delete") + statement(reject, "t"))),
            "route-policy P\n  #statement-name id-1\n  #statement-name id-2\n    drop\nend-policy");
}

TEST(policy_builder, leaves_a_deleted_statement_out_of_a_new_text) {
  for (const std::string& other :
       {std::string{"statement!delete/name=old"},
        "statement!remove{name=old config/name=old actions/" + accept + "}",
        std::string{"x:lookalike/config/name=x"},
        std::string{"x:statement!replace{name=x config/name=x}"}}) {
    EXPECT_EQ(
        text_of(policy(other + " statement!replace{name=s config/name=s " + reject + "} " + other)),
        "route-policy P\n  #statement-name id-1\n    drop\nend-policy");
  }
}

TEST(policy_builder, refuses_a_policy_that_it_cannot_write_whole) {
  const auto without_config = [](const std::string& content) {
    return "policy-definitions/policy-definition{name=P " + content + "}";
  };
  const std::string stray = "conditions/match-interface/config/x:port!delete";
  for (const refusal& edit : std::initializer_list<refusal>{
           {without_config("statements{" + statement(reject) + "}"), MAP_STATUS_INVALID_ARGS,
            "without the config"},
           {without_config("config!delete statements{" + statement(reject) + "}"),
            MAP_STATUS_INVALID_ARGS, "without the config"},
           {without_config("statements{statement!delete/name=old" + statement(reject) + "}"),
            MAP_STATUS_DEVIATION, selective},
           {policy("statement!delete/name=old"), MAP_STATUS_DEVIATION, selective},
           {policy(statement("actions/config!delete")), MAP_STATUS_DEVIATION, selective},
           {policy(statement("") + statement("conditions!remove actions/config", "t")),
            MAP_STATUS_DEVIATION, selective},
           {policy(statement("actions/" + bgp_actions + "set-community!delete") +
                   " statement!delete{name=t " + reject + "}"),
            MAP_STATUS_DEVIATION, selective},
           {without_config("config/name!delete=P"), MAP_STATUS_DEVIATION, selective},
           {policy("statement{name=s config/name!remove=s " + reject + "}"), MAP_STATUS_DEVIATION,
            selective},
           {policy("statement{name=s config{x:note!delete name=s}}"), MAP_STATUS_DEVIATION,
            selective},
           {without_config("config/name=P statements"), MAP_STATUS_NO_SUBTREE,
            "subtree count for statement"},
           {policy("statement/name=s"), MAP_STATUS_INVALID_ARGS, "config found under statement"},
           {policy(statement("conditions")), MAP_STATUS_NO_SUBTREE, "subtree count for conditions"},
           {policy(statement(stray)), MAP_STATUS_INVALID_ARGS, "cannot be rendered"},
           {policy(statement(stray) + statement(reject, "t")), MAP_STATUS_INVALID_ARGS,
            "cannot be rendered"},
           {policy(statement(reject + " " + reject) + statement("", "t")), MAP_STATUS_INVALID_ARGS,
            "appearing twice"},
           {policy(statement("conditions/" + match_a + " conditions/" + match_a + " " + reject)),
            MAP_STATUS_INVALID_ARGS, "appearing twice"},
       }) {
    expect_refusal(*to_native(edit.given), edit);
  }
}

TEST(policy_builder, writes_a_name_only_as_one_word) {
  const std::string reference = "actions/" + bgp_actions + "set-";
  const std::pair<std::string, std::string> places[] = {
      {"call-policy", "conditions/config/call-policy="},
      {"prefix-set", "conditions/match-prefix-set/config/prefix-set="},
      {"tag-set", "conditions/match-tag-set/config/tag-set="},
      {"community-set",
       "conditions/" + bgp_conditions + "match-community-set/config/community-set="},
      {"ext-community-set",
       "conditions/" + bgp_conditions + "match-ext-community-set/config/ext-community-set="},
      {"as-path-set", "conditions/" + bgp_conditions + "match-as-path-set/config/as-path-set="},
      {"community-set-ref",
       reference + "community{config/method=REFERENCE reference/config/community-set-ref="},
      {"ext-community-set-ref",
       reference + "ext-community{config/method=REFERENCE reference/config/ext-community-set-ref="},
  };
  const auto naming = [&](const std::string& place, const std::string& name) {
    return statement(place + quoted(name) + (place.starts_with("actions") ? "}" : " " + reject));
  };
  for (const std::string& name : not_names) {
    expect_refusal(*to_native(policy("", quoted(name))),
                   {"policy " + name, MAP_STATUS_INVALID_ARGS, "at name"});
    for (const auto& [leaf, place] : places) {
      const std::string request = policy(naming(place, name));
      expect_refusal(*to_native(request), {request, MAP_STATUS_INVALID_ARGS, "at " + leaf});
    }
  }
  for (const auto& [leaf, place] : places) {
    const std::string text = text_of(policy(naming(place, ordinary_name), quoted(ordinary_name)));
    EXPECT_THAT(text, HasSubstr("route-policy " + ordinary_name + "\n"));
    EXPECT_THAT(text, HasSubstr(" " + ordinary_name + (place.starts_with("actions") ? "\n" : " ")));
  }
}

TEST(policy_builder, refuses_conditions) {
  expect_refused_statements(
      "conditions", reject,
      {
          {"config/install-protocol-eq=OSPF3", MAP_STATUS_DEVIATION,
           "Deviation: BGP, IGMP, ISIS, LOCAL_AGGREGATE, OSPF, OSPF3, PIM options are not yet "
           "supported."},
          {"match-tag-set/config{tag-set=A match-set-options=ALL}", MAP_STATUS_DEVIATION,
           "Deviation: ALL option is not yet supported."},
          {bgp_conditions + "config/route-type=EXTERNAL", MAP_STATUS_DEVIATION,
           "Deviation: EXTERNAL option is not yet supported."},
          {bgp_conditions + "config/next-hop-in!delete=a", MAP_STATUS_DEVIATION, selective},
          {"config/install-protocol-eq=RIP", MAP_STATUS_INVALID_ARGS,
           "install-protocol-eq RIP value is not supported"},
          {"match-tag-set/config{tag-set=A match-set-options=SOME}", MAP_STATUS_INVALID_ARGS,
           "SOME match-set-option is not supported"},
          {"match-tag-set/config{tag-set=A odd=1}", MAP_STATUS_INVALID_ARGS,
           "zeq_oc_condn_type[2]"},
          {bgp_conditions + "config/afi-safi-in=IPV4", MAP_STATUS_INVALID_ARGS,
           "for bgp-config condition"},
          {"match-prefix-set/config/prefix-set=`A or tag in B`", MAP_STATUS_INVALID_ARGS,
           "at prefix-set"},
          {"match-prefix-set/config/prefix-set=(0.0.0.0/0)", MAP_STATUS_INVALID_ARGS,
           "at prefix-set"},
          {"match-prefix-set=A", MAP_STATUS_INVALID_ARGS, "at match-prefix-set"},
          {"config/call-policy=`Q\nendif`", MAP_STATUS_INVALID_ARGS, "at call-policy"},
          {bgp_conditions + "config{next-hop-in=a next-hop-in=b)}", MAP_STATUS_INVALID_ARGS,
           "is not supported"},
          {"match-prefix-set/config/match-set-options=ANY", MAP_STATUS_INVALID_ARGS,
           "Invalid Argument"},
          {"match-prefix-set/config{match-set-options prefix-set=A}", MAP_STATUS_INVALID_ARGS,
           "Invalid Argument"},
          {bgp_conditions + "community-count/config/value=3", MAP_STATUS_INVALID_ARGS,
           "Invalid Argument"},
          {"match-prefix-set/config/prefix-set=$X", MAP_STATUS_INVALID_ARGS, "at prefix-set"},
          {"x:match-colour/config/colour=red", MAP_STATUS_INVALID_ARGS, "at match-colour"},
          {"x:match-role-set/role=A", MAP_STATUS_INVALID_ARGS, "at match-role-set"},
          {"x:bgp-conditions", MAP_STATUS_INVALID_ARGS, "at bgp-conditions"},
          {"x:match-tag-set!replace/config/tag-set=A", MAP_STATUS_INVALID_ARGS, "at match-tag-set"},
          {"match-tag-set/config/x:tag-set=A", MAP_STATUS_INVALID_ARGS, "at tag-set"},
          {bgp_conditions + "x:match-colour/config/colour=red", MAP_STATUS_INVALID_ARGS,
           "at match-colour"},
          {bgp_conditions + "x:note!create=1", MAP_STATUS_AUGMENT_REFUSED, "at note"},
      });
}

TEST(policy_builder, refuses_actions) {
  const std::string by_list = "config/method=INLINE inline/config/";
  expect_refused_statements(
      "actions", "",
      {
          {"config/policy-result=MAYBE", MAP_STATUS_INVALID_ARGS, "policy-result MAYBE value"},
          {"config{policy-result=ACCEPT_ROUTE odd=1}", MAP_STATUS_INVALID_ARGS, "max siblings"},
          {accept + " x:ospf-actions/set-metric/config/metric=2", MAP_STATUS_INVALID_ARGS,
           "at ospf-actions"},
      });
  expect_refused_statements(
      "actions/bgp:bgp-actions", "",
      {
          {"config/set-med=IGP", MAP_STATUS_INVALID_ARGS, "set-med IGP value"},
          {"config/set-med=`x igp-cost y`", MAP_STATUS_INVALID_ARGS, "set-med x"},
          {"config{set-med=1.5 set-local-pref=+5}", MAP_STATUS_INVALID_ARGS,
           "set-local-pref +5 value is not supported !!"},
          {"config/set-next-hop", MAP_STATUS_INVALID_ARGS, "set-next-hop"},
          {"config/set-next-hop=`a\ndone`", MAP_STATUS_INVALID_ARGS, "set-next-hop"},
          {"set-as-path-prepend/config/asn=1.10", MAP_STATUS_INVALID_ARGS, "for bgp-config action"},
          {"set-as-path-prepend/config/repeat-n=`1 2`", MAP_STATUS_INVALID_ARGS, "repeat-n"},
          {"set-community{" + by_list + "communities=NO_EXPORT_SUBCONFED}", MAP_STATUS_INVALID_ARGS,
           "Invalid inline community value"},
          {"set-ext-community{" + by_list + "communities=1.2:100}", MAP_STATUS_INVALID_ARGS,
           "Invalid inline ext-community value"},
          {"set-community{" + by_list + "x:note=1}", MAP_STATUS_INVALID_ARGS, "Invalid Argument"},
          {"set-community{config/method=REFERENCE reference/config/odd=C}", MAP_STATUS_INVALID_ARGS,
           "Invalid Argument"},
          {"set-community/config{method=INLINE options=p:ADD}", MAP_STATUS_INVALID_ARGS,
           "options p:ADD value"},
          {"set-community/config/method=INLINE", MAP_STATUS_INVALID_ARGS,
           "without inline or reference"},
          {"set-community{config/method=REFERENCE inline/config/communities=1:1}",
           MAP_STATUS_INVALID_ARGS, "Mismatch 'method' value found in set-community"},
          {"set-community{" + by_list +
               "communities=1:1} set-ext-community/inline/config/communities=1:1",
           MAP_STATUS_INVALID_ARGS, "Mismatch 'method' value found in set-ext-community"},
      });
}

TEST(policy_builder, leaves_no_method_behind_a_failed_request) {
  EXPECT_EQ(to_native(policy(statement("actions/" + bgp_actions +
                                       "set-community{config{method=INLINE options=ADD} odd}")))
                ->status,
            MAP_STATUS_UNSUPPORTED_TAG);
  EXPECT_EQ(oczeq::method_inline, 0U);
  EXPECT_EQ(oczeq::kzv_zeq_oc_action_node_data[oczeq::KZV_ZEQ_ACTN_COMMUNITY_CONFIG].options,
            nullptr);
}

}  // namespace
}  // namespace test
