/*
 * Runs the text of stored native sets through to_openconfig and compares the printed OpenConfig
 * entry with an expected string. entry_of takes a complete text, while read first wraps member
 * lines in a header and an end-set line. holding and holding_prefix spell out the entry that
 * should come back, for a set named S. The count of incomplete entries is checked with each such
 * answer, so a set that loses its members must also be reported.
 */
#include "tests/support/checks.h"

namespace test {
namespace {

// The status must be OK even for a set that cannot be translated; such a set shows in `warnings`,
// the exact number of incomplete entries expected.
std::string entry_of(const set_kind& kind, const std::string& text, size_t warnings = 0) {
  const auto request = to_openconfig(kind.stored(text));
  EXPECT_EQ(request->status, MAP_STATUS_OK);
  EXPECT_EQ(request->incomplete_entries.size(), warnings) << text;
  return request->answer("routing-policy/defined-sets/" + kind.oc_list);
}

std::string read(const set_kind& kind, const std::string& lines, size_t warnings = 0) {
  return entry_of(kind, kind.keyword + " S\n" + lines + "\nend-set\n", warnings);
}

std::string holding(const set_kind& kind, std::initializer_list<std::string> members) {
  std::string config = kind.oc_key + "=S";
  for (const std::string& member : members) config += " " + kind.oc_member + "=" + member;
  // The printer joins a lone child to its parent with a slash and puts several children in braces,
  // so a set without members needs its own form.
  return kind.oc_key + "=S config" + (members.size() == 0 ? "/" + config : "{" + config + "}");
}

std::string holding_prefix(const std::string& mode, const std::string& address,
                           const std::string& range) {
  const std::string first = "ip-prefix=" + address;
  const std::string second = "masklength-range=" + range;
  return "name=S config{name=S mode=" + mode + "} prefixes/prefix{" + first + " config{" + first +
         " " + second + "} " + second + "}";
}

// A missing lower bound is the prefix's own length, so "le 24" on a /8 gives 8..24. A missing
// upper bound is the address length, 32 here and 128 for IPv6. "eq" sets both ends.
TEST(set_parser, takes_prefix_bounds_by_their_keywords) {
  for (const example& line : std::initializer_list<example>{
           {"10.0.0.0/8", "exact"},
           {"10.0.0.0/8 ge 16 le 24,", "16..24"},
           {"10.0.0.0/8 le 24 ge 16", "16..24"},
           {"10.0.0.0/8 le 24", "8..24"},
           {"10.0.0.0/8\tge 16, # why", "16..32"},
           {"10.0.0.0/8 eq 24", "24..24"},
       }) {
    EXPECT_EQ(read(prefix_sets, line.given), holding_prefix("IPV4", "10.0.0.0/8", line.expected));
  }
  EXPECT_EQ(read(prefix_sets, "::/0 ge 48"), holding_prefix("IPV6", "::/0", "48..128"));
  EXPECT_THAT(read(prefix_sets, "::/0,\n10.0.0.0/8,\n::1/128"), HasSubstr("mode=MIXED"));
}

TEST(set_parser, reads_each_kind_of_member) {
  EXPECT_EQ(read(community_sets, " no-export,\n 1:1"),
            holding(community_sets, {"NO_EXPORT@bgp-types", "1:1"}));
  // A dotted pair is one 32-bit number, high half first: 0.5 is 0 * 65536 + 5 = 5, and 65535.65535
  // is 4294967295. Four dotted parts are an address and stay as written.
  EXPECT_EQ(read(ext_community_sets, "0.5:1,\n65535.65535:2,\n1.2.3.4:3"),
            holding(ext_community_sets, {"5:1", "4294967295:2", "1.2.3.4:3"}));
  EXPECT_EQ(read(tag_sets, "1f,\nABCD,\n10,\n0a:1F:ff"),
            holding(tag_sets, {"1f", "ABCD", "10", "0a:1F:ff"}));
  // The comma and both blanks inside the quotes belong to the pattern and do not end the member.
  EXPECT_EQ(read(as_path_sets, "uvo-regex '^1_',\ndfa-regex 'a,  b'"),
            holding(as_path_sets, {"^1_", "`a,  b`"}));
}

TEST(set_parser, does_not_count_on_line_feeds) {
  for (const char* text :
       {"tag-set S\n1,\n2\nend-set", "\ntag-set S\n\n 1,\n \t\n # no\n 2\n\nend-set\n\n",
        "# why\ntag-set\tS # so\n1,\n2\nend-set", "# no header\n1,\n2\nend-set"}) {
    // In the last text a comment stands in the header's place, and the members are still read.
    // Without that comment the same lines are refused in the next test.
    EXPECT_EQ(entry_of(tag_sets, text), holding(tag_sets, {"1", "2"}));
  }
  // An empty set prints the same entry as a refused one, so only the errors and the incomplete
  // entries tell them apart.
  const auto empty = to_openconfig(tag_sets.stored("tag-set S\nend-set"));
  EXPECT_EQ(empty->answer("routing-policy/defined-sets/tag-sets/tag-set"), holding(tag_sets, {}));
  EXPECT_EQ(empty->errors, "");
  EXPECT_THAT(empty->incomplete_entries, IsEmpty());
}

TEST(set_parser, gives_a_set_all_its_members_or_none) {
  const auto expect_none = [](const set_kind& kind, const std::string& good,
                              std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      // The bad line follows a good member, so an empty answer shows that the good one was dropped
      // too.
      EXPECT_EQ(read(kind, good + ",\n" + line, 1), holding(kind, {})) << line;
    }
  };
  expect_none(prefix_sets, "::/0",
              {"10.0.0.0/8, 11.0.0.0/8", "(10.0.0.0/8)", "10.0.0.0/8 le 9, 11.0.0.0/8",
               "10.0.0.1 le 32", "10.0.0.0/8 ge", "10.0.0.0/8 eq 9 le 10"});
  // Groups joined by colons need two hex digits each: 0a:1F:ff is read above, but 1:2 and 0a:1fff
  // are not.
  expect_none(tag_sets, "1",
              {"2, 3", "$x", "end-set\n4", "10..20", "[10..20]", "*", "0x1", "0x1f", "-1", "1:2",
               "0a:", "0a::1f", "0a:1fff", ":0a"});
  expect_none(community_sets, "1:1", {"internet", "no-export-subconfed", "1:2, 1:3"});
  expect_none(ext_community_sets, "1:1", {"65536.0:1", "0.99999999999999999999:1", "1:*"});
  expect_none(as_path_sets, "uvo-regex 'a'",
              {"length ge 3", "uvo-regex 'b', uvo-regex 'c'", "uvo-regex b",
               "uvo-regex b # was '.*'", "uvo-regex 'a\tb'"});
  // The members are fine here; what fails is the frame, such as a lost end-set or a header that
  // shares its line with a member.
  for (const char* text : {"tag-set S\n1,\n2\n", "1,\n2\nend-set", "tag-set S 1,\n2\nend-set",
                           "tag-set S (1)\n2\nend-set", "# why\ntag-set\n2\nend-set",
                           "tag-set S,1,\n2\nend-set", "tag-set S#1\n2\nend-set"}) {
    EXPECT_EQ(entry_of(tag_sets, text, 1), holding(tag_sets, {}));
  }
  EXPECT_EQ(entry_of(ext_community_sets, "extcommunity-set soo S\n1:1\nend-set", 1),
            holding(ext_community_sets, {}));
}

TEST(set_parser, can_leave_out_the_copies_under_config) {
  mapping request{"cfg:routing-policy/" + prefix_sets.stored("prefix-set S\n::/0\nend-set"),
                  KZV_MAP_KIND_GET};
  request.skip_config_leaves = 1;
  // The set's config keeps its name but loses the mode, and the prefix has no config at all.
  EXPECT_EQ(request.run().answer("routing-policy/defined-sets/prefix-sets/prefix-set"),
            "name=S config/name=S prefixes/prefix{ip-prefix=::/0 masklength-range=exact}");
}

TEST(native_configuration, without_a_counterpart_gives_nothing) {
  mapping request{
      "cfg:routing-policy{editor=vi limits/maximum-lines-of-policy=1 "
      "sets{policy-global-set-table/policy-global-set=x "
      "etag-sets/etag-set{set-name=E etag-set-as-text=x}}}",
      KZV_MAP_KIND_GET};
  EXPECT_EQ(request.run().status, MAP_STATUS_OK);
  EXPECT_EQ(print(request.output), "");
  EXPECT_EQ(find(request.input, "routing-policy/sets/etag-sets/etag-set/set-name")->key_mark, 1);
}

}  // namespace
}  // namespace test
