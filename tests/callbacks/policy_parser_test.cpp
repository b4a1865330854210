#include "tests/support/checks.h"

namespace test {
namespace {

std::string framed(const std::string& body) { return "route-policy P\n" + body + "\nend-policy\n"; }

std::unique_ptr<mapping> read(const std::string& text) {
  return to_openconfig("route-policies{" + stored_policy(text) + "}");
}

std::string named(const std::string& name, const std::string& content = "") {
  return "statement{name=" + name + " config/name=" + name + content + "}";
}

const std::string drops = " actions/config/policy-result=REJECT_ROUTE";
const std::string accepts = " actions/config/policy-result=ACCEPT_ROUTE";

TEST(policy_parser, finds_the_statements) {
  const std::string if_a = " conditions/config/call-policy=A";
  for (const example& text : std::initializer_list<example>{
           {"route-policy P\nend-policy", ""},
           {"route-policy P\n#statement-name a\n  drop\nend-policy", named("a", drops)},
           {"\n# why\nroute-policy P\r\n\n \t\n\tif  apply\tA then\r\n# no\n drop # yes\n "
            "endif\n\nend-policy\n\n# end\n",
            named("id-1", if_a + drops)},
           {framed("#statement-name a more words\n#statement-name b"),
            named("a") + " " + named("b")},
           {framed("pass\nif apply A then\nendif\ndrop"),
            named("id-1", accepts) + " " + named("id-2", if_a) + " " + named("id-3", drops)},
           {framed("drop\n#statement-name id-1\ndone\n#statement-name id-2"),
            named("id-3", drops) + " " + named("id-1", accepts) + " " + named("id-2")},
           {"# no header\nif apply A then\ndrop\nendif\nend-policy", named("id-1", if_a + drops)},
           {"route-policy P-1_a.b:c/d # ($a)\ndrop\nend-policy", named("id-1", drops)},
           {framed("if apply A then # and not B or C\ndrop\nendif"), named("id-1", if_a + drops)},
           {framed("pass\ndrop\ndrop"), named("id-1", drops)},
           {framed("done\npass\ndone"), named("id-1", accepts)},
       }) {
    const auto request = read(text.given);
    EXPECT_THAT(request->withdrawn_keys, IsEmpty()) << text.given;
    EXPECT_EQ(request->answer(statements_path), text.expected) << text.given;
  }
}

TEST(policy_parser, reads_every_condition) {
  const std::string bgp = "bgp:bgp-conditions/";
  const auto match = [](const std::string& set, const std::string& option) {
    return "match-" + set + "/config{" + set + "=A match-set-options=" + option + "}";
  };
  for (const example& condition : std::initializer_list<example>{
           {"apply Q and protocol is connected",
            "config{call-policy=Q install-protocol-eq=DIRECTLY_CONNECTED@policy-types}"},
           {"protocol eq static", "config/install-protocol-eq=STATIC@policy-types"},
           {"destination in A and not tag in A",
            match("prefix-set", "ANY") + " " + match("tag-set", "INVERT")},
           {"not destination in A and tag in A",
            match("prefix-set", "INVERT") + " " + match("tag-set", "ANY")},
           {"community matches-every A", bgp + match("community-set", "ALL")},
           {"not community matches-any A", bgp + match("community-set", "INVERT")},
           {"extcommunity rt matches-any A", bgp + match("ext-community-set", "ANY")},
           {"not extcommunity rt matches-any A", bgp + match("ext-community-set", "INVERT")},
           {"not as-path in A", bgp + match("as-path-set", "INVERT")},
           {"community length le 3",
            bgp + "community-count/config{operator=ATTRIBUTE_LE@policy-types value=3}"},
           {"as-path length eq 4",
            bgp + "as-path-length/config{operator=ATTRIBUTE_EQ@policy-types value=4}"},
           {"med is 1 and origin is incomplete and local-preference is 2 and route-type is "
            "internal",
            bgp + "config{med-eq=1 origin-eq=INCOMPLETE local-pref-eq=2 route-type=INTERNAL}"},
           {"next-hop in ( a , b,c ) and med eq 1",
            bgp + "config{next-hop-in=a next-hop-in=b next-hop-in=c med-eq=1}"},
           {"next-hop in (192.0.2.1 2001:db8::1)",
            bgp + "config{next-hop-in=192.0.2.1 next-hop-in=2001:db8::1}"},
       }) {
    EXPECT_EQ(read(framed("if " + condition.given + " then\nendif"))
                  ->answer(statements_path + std::string{"/statement/conditions"}),
              condition.expected);
  }
}

TEST(policy_parser, reads_every_action) {
  for (const example& action : std::initializer_list<example>{
           {"set origin egp\nset local-preference 7\nset next-hop self\nset med +5",
            "config{set-route-origin=EGP set-local-pref=7 set-next-hop=SELF set-med=+5}"},
           {"set next-hop 10.1.1.1\nset med 1\nset med igp-cost",
            "config{set-next-hop=10.1.1.1 set-med=igp-cost}"},
           {"prepend as-path 100 ", "set-as-path-prepend/config{repeat-n=1 asn=100}"},
           {"prepend as-path own-as 2", "set-as-path-prepend/config/repeat-n=2"},
           {"set community ( 1:1, no-export ) additive",
            "set-community{inline/config{communities=1:1 communities=NO_EXPORT@bgp-types} "
            "config{method=INLINE options=ADD}}"},
           {"set community (no-export\t1:1)",
            "set-community{inline/config{communities=NO_EXPORT@bgp-types communities=1:1} "
            "config{method=INLINE options=REPLACE}}"},
           {"delete community in C\nset extcommunity rt E",
            "set-community{reference/config/community-set-ref=C config{method=REFERENCE "
            "options=REMOVE}} "
            "set-ext-community{reference/config/ext-community-set-ref=E config{method=REFERENCE "
            "options=REPLACE}}"},
           {"delete extcommunity rt in (0.5:100,1.2.3.4:5)",
            "set-ext-community{inline/config{communities=5:100 communities=1.2.3.4:5} "
            "config{method=INLINE options=REMOVE}}"},
       }) {
    EXPECT_EQ(read(framed(action.given))
                  ->answer(statements_path + std::string{"/statement/actions/bgp-actions"}),
              action.expected);
  }
}

// The policy between two others is left out as a whole, and they are as they would be without it.
void expect_left_out(const std::string& text) {
  const std::string before = stored_policy(framed("drop"), "A");
  const std::string after = stored_policy(framed("pass"), "Z");
  const auto request =
      to_openconfig("route-policies{" + before + stored_policy(text) + after + "}");
  EXPECT_EQ(request->status, MAP_STATUS_OK);
  EXPECT_THAT(request->withdrawn_keys, ElementsAre("P")) << text;
  EXPECT_EQ(request->answer(), to_openconfig("route-policies{" + before + after + "}")->answer());
}

TEST(policy_parser, leaves_out_a_policy_of_another_shape) {
  for (const char* body : {
           "if apply A then\ndrop\nelse\npass\nendif",
           "if apply A then\nelseif apply B then\nendif",
           "if apply A then\nif apply B then\nendif\nendif",
           "if apply A then\npass\nif apply B then\nendif\nendif",
           "if apply A then\npass\n#statement-name inside\ndrop\nendif",
           "endif",
           "if apply A then\nendiffy",
           "if apply A then\nendif drop",
           "if apply A\ndrop\nendif",
           "if apply A then drop\nendif",
           "if then\nendif",
           "#statement-name ",
           "#statement-name",
           "#statement-name a\n#statement-name b\n#statement-name a",
       }) {
    expect_left_out(framed(body));
  }
  for (const char* text : {
           "route-policy P",
           "route-policy P\npass\n",
           "route-policy P\nend-policy\ndrop\n",
           "if destination in C then\ndone\nendif\nend-policy",

           "route-policy\nend-policy",
           "route-policy P drop\nend-policy",
           "# why\nroute-policy P($a) drop\nend-policy",
           "route-policy P($a)\ndrop\nend-policy",
           "route-policy P($a, $b) # why\ndrop\nend-policy",
           "route-policy P ( $a )\ndrop\nend-policy",
           "route-policy P,Q\ndrop\nend-policy",
           "route-policy P#why\ndrop\nend-policy",
       }) {
    expect_left_out(text);
  }
}

TEST(policy_parser, leaves_out_a_policy_with_another_condition) {
  for (const char* condition : {
           "apply A or apply B",
           "destination in $x",
           "apply A(1)",
           "destination in (10.0.0.0/8)",
           "destination in a[b",
           "apply a\"b",
           "destination in A and not destination in B",
           "tag in",
           "community matches-any",
           "as-path length ge",
           "community length gt 1",
           "med eq 1 2",
           "not med eq 1",
           "not community matches-every A",
           "not extcommunity rt matches-every A",
           "community matches-within A",
           "protocol is bgp",
           "route-type is external",
           "next-hop in (10.0.0.0/8)",
           "next-hop in (a, b/8)",
           "next-hop in (192.0.2.1 eq 32)",
           "next-hop in (a",
           "next-hop in (a, #b)",
           "med eq 1\x01",
           "next-hop in ()",
           "next-hop in A",
       }) {
    expect_left_out(framed("pass\nif " + std::string{condition} + " then\ndrop\nendif"));
  }
}

TEST(policy_parser, leaves_out_a_policy_with_another_action) {
  for (const char* action : {
           "dropped",
           "passive",
           "done now",
           "set weight 10",
           "set med $x",
           "set med max",
           "set med 1 2",
           "set origin odd",
           "set local-preference +5",
           "set next-hop discard",
           "set next-hop a\x01",
           "prepend as-path 1 2\x7F",
           "prepend as-path 1.10",
           "prepend as-path most-recent 2",
           "set community (1:1, internet)",
           "set community (private-as)",
           "set community (NO_EXPORT)",
           "set community (64496:[1,2])",
           "delete community in (64500:*)",
           "set community C#x",
           "set extcommunity rt E'x",
           "set community (1:1 additive",
           "delete community in (uvo-regex '_64496:.*_')",
           "delete community in (uvo-regex'_1{1,2}:1_')",
           "delete community in (1:1, 2:1 .. 2:9)",
           "set community C extra",
           "delete community in C additive",
           "set extcommunity rt (65536.1:1)",
           "set extcommunity rt (1:1/8)",
           "set community C\ndelete community in D",
           "prepend as-path 1\nprepend as-path 2",
           "set med +1\nset med +1",
           "drop\npass",
           "done\ndrop",
           "done\npass\nset med 1",
       }) {
    expect_left_out(framed(action));
  }
}

TEST(policy_parser, touches_only_the_policys_own_entry) {
  const std::string bad = "zeq-route-policy=`" + framed("set community (no-export)\nodd") + "`";
  const std::string neighbour = "policy-definition{name=A config/name=A}";
  const auto with_neighbour = [](const std::string& entry) {
    return to_openconfig("route-policies{route-policy/route-policy-name=A " + entry + "}");
  };
  const auto key_last = with_neighbour("route-policy{" + bad + " route-policy-name=P}");
  EXPECT_EQ(key_last->answer(), "policy-definitions/" + neighbour);
  EXPECT_THAT(key_last->withdrawn_keys, ElementsAre("P"));
  EXPECT_EQ(with_neighbour("route-policy!delete{route-policy-name=P " + bad + "}")->answer(),
            "policy-definitions{" + neighbour + " policy-definition!delete/name=P}");
}

TEST(get_operation_skip_test, needs_the_operation_and_a_listed_bit) {
  const auto skipped = [](uint32_t word, size_t byte, uint8_t bits) {
    mapping request{"cfg:routing-policy{route-policies{" + stored_policy(framed("drop")) + "} " +
                        tag_sets.stored("tag-set S\n1\nend-set") + "}",
                    KZV_MAP_KIND_GET};
    constexpr size_t head = sizeof request.msg->read_skip_bits;
    request.msg->read_skip_word = word;
    (byte < head ? request.msg->read_skip_bits[byte]
                 : request.msg->read_skip_bits_tail[byte - head]) = bits;
    return request.run().answer() ==
           "policy-definitions/policy-definition/name=P defined-sets/tag-sets/tag-set/name=S";
  };
  EXPECT_TRUE(skipped(2, 4, 0x80));
  EXPECT_TRUE(skipped(2, 7, 0x02));
  EXPECT_TRUE(skipped(2, 8, 0x20));
  EXPECT_FALSE(skipped(1, 4, 0x80));
  EXPECT_FALSE(skipped(2, 0, 0xF8));
  EXPECT_FALSE(skipped(2, 5, 0xC0));
  EXPECT_FALSE(skipped(2, 8, 0xDF));
}

}  // namespace
}  // namespace test
