/*
 * Checks how the sets of an OpenConfig request become native texts, each made of a heading with
 * the set's name, one line per member and a closing end-set. Small helpers compose the request,
 * to_native maps it, and the result is compared either with the exact text or with the expected
 * refusal. Since a text is written as a whole, much here concerns what must be present before one
 * may be written, in whatever order it arrives. The last test turns to the scratch record in the
 * request context, which set and policy code use in turn.
 */
#include "kzv_map_zeq_utils/set_builder.h"
#include "kzv_map_zeq_utils/policy_record.h"
#include "tests/support/checks.h"

namespace test {
namespace {

const std::string config = "config/name=S ";
const std::string ten = prefix("10.0.0.0/8", "exact");
// Carries the keys but no config, which is enough for a deletion, while a prefix to be written
// needs its config.
const std::string deleted_prefix = " prefix!delete{ip-prefix=::/0 masklength-range=exact}";
const std::string selective = "Deviation: selective leaf node deletion not yet supported.";

// The members come with their own indentation, commas and line ends; the heading is always for S,
// so the request must name its set S.
void expect_text(const set_kind& kind, const std::string& request, const std::string& members) {
  const auto edit = to_native(request);
  EXPECT_EQ(edit->status, MAP_STATUS_OK) << request << "\n" << edit->errors;
  EXPECT_EQ(edit->value(kind.text_path()), kind.keyword + " S\n" + members + "end-set") << request;
}

// Puts the key after the members, although the name stands first in the text. The mapper therefore
// can't simply write leaves as they arrive. Backquotes let a member hold commas, spaces or line
// breaks.
std::string with_members(const set_kind& kind, std::initializer_list<std::string> members) {
  std::string leaves;
  for (const std::string& member : members) leaves += kind.oc_member + "=`" + member + "` ";
  return kind.request(leaves + kind.oc_key + "=S");
}

// A comma follows every member but the last. Well-known communities change their spelling, the
// route-target: prefix is dropped, and AS path patterns are quoted, which is why one may contain a
// comma or a #.
TEST(set_builder, writes_each_kind_of_member) {
  const auto expect = [](const set_kind& kind, std::initializer_list<std::string> members,
                         const std::string& lines) {
    expect_text(kind, with_members(kind, members), lines);
  };
  expect(tag_sets, {}, "");
  expect(tag_sets, {"10", "20"}, "    10,\n    20\n");
  expect(community_sets, {"65000:1", "NO_EXPORT", "NO_ADVERTISE"},
         "    65000:1,\n    no-export,\n    no-advertise\n");
  expect(ext_community_sets, {"route-target:65000:100", "1.2.3.4:5"},
         "    65000:100,\n    1.2.3.4:5\n");
  expect(as_path_sets, {"^65000_", "#(1, 2) 3$"},
         "    uvo-regex '^65000_',\n    uvo-regex '#(1, 2) 3$'\n");
  expect_text(tag_sets, tag_sets.request("name=S tag-value=1 x:note=2"), "    1\n");
}

// The length range decides the suffix: exact adds nothing, 24..24 gives eq 24 and 24..32 gives ge
// 24 le 32. Members keep the order of the request, and config may follow the prefixes. A deleted
// prefix is just left out when config and another prefix are there, because the whole text is
// written anew.
TEST(set_builder, gathers_a_prefix_set_in_any_order) {
  for (const example& set : std::initializer_list<example>{
           {config, ""},
           {config + "prefixes", ""},
           {config + "prefixes!delete", ""},
           {"x:config!delete x:prefixes!delete prefixes{x:prefix!replace" + ten +
                "} config{x:note!replace name=S} x:prefixes!replace",
            "    10.0.0.0/8\n"},
           {"prefixes{" + ten + prefix("192.168.0.0/16", "24..32") +
                prefix("10.1.0.0/16", "24..24") + "} config{mode=IPV4 name=S}",
            "    10.0.0.0/8,\n    192.168.0.0/16 ge 24 le 32,\n    10.1.0.0/16 eq 24\n"},
           {config + "prefixes/prefix{config{masklength-range=1..2 ip-prefix=::/0} ip-prefix=::/0 "
                     "masklength-range=1..2}",
            "    ::/0 ge 1 le 2\n"},
           {config + "prefixes{" + deleted_prefix + ten + deleted_prefix + " x:note}",
            "    10.0.0.0/8\n"},
           {config +
                "prefixes{prefix!delete{ip-prefix=::/0 masklength-range=exact "
                "config/ip-prefix=::/0}" +
                ten + "}",
            "    10.0.0.0/8\n"},
           {"config!replace/name=S prefixes!replace/prefix!replace{ip-prefix=::/0 "
            "masklength-range=exact config/ip-prefix=::/0}",
            "    ::/0\n"},
       }) {
    expect_text(prefix_sets, prefix_set(set.given), set.expected);
  }
}

// An unquoted member may not hold characters that mean something in the native text, nor be the
// closing word itself. The AS path row shows the same for quotes: a', dfa-regex 'b would end its
// own quotes and add a second member. Communities must use the OpenConfig spelling, so no-export
// is refused where NO_EXPORT is accepted.
TEST(set_builder, refuses_members) {
  for (const refusal& edit : std::initializer_list<refusal>{
           {with_members(tag_sets, {"1,2"}), MAP_STATUS_INVALID_ARGS, "failed for tag-set"},
           {with_members(tag_sets, {"$x"}), MAP_STATUS_INVALID_ARGS, "failed for tag-set"},
           {with_members(tag_sets, {"#1"}), MAP_STATUS_INVALID_ARGS, "failed for tag-set"},
           {with_members(tag_sets, {"1\n2"}), MAP_STATUS_INVALID_ARGS, "failed for tag-set"},
           {with_members(tag_sets, {"end-set"}), MAP_STATUS_INVALID_ARGS, "failed for tag-set"},
           {with_members(community_sets, {"no-export"}), MAP_STATUS_INVALID_ARGS,
            "Unsupported value is specified for community-set"},
           {with_members(community_sets, {"NO_EXPORT_SUBCONFED"}), MAP_STATUS_INVALID_ARGS,
            "Unsupported value"},
           {with_members(ext_community_sets, {"route-origin:1:1"}), MAP_STATUS_DEVIATION,
            "Deviation: route-origin option is not yet supported."},
           {with_members(ext_community_sets, {"route-target"}), MAP_STATUS_INVALID_ARGS,
            "Invalid inline"},
           {with_members(ext_community_sets, {"xroute-target1:1"}), MAP_STATUS_INVALID_ARGS,
            "Invalid inline"},
           {with_members(as_path_sets, {"a', dfa-regex 'b"}), MAP_STATUS_INVALID_ARGS,
            "failed for as-path-set"},
           {tag_sets.request("name=S tag-value!delete=1"), MAP_STATUS_DEVIATION, selective},
           {tag_sets.request("name=S tag-value"), MAP_STATUS_INVALID_ARGS, "Invalid Argument"},
           {tag_sets.request("name=S name=S"), MAP_STATUS_NO_SUBTREE, "<name> appearing twice"},
           {tag_sets.request("tag-value=1"), MAP_STATUS_NO_SUBTREE, "failed for tag-set"},
       }) {
    expect_refusal(*to_native(edit.given), edit);
  }
}

TEST(set_builder, writes_a_name_only_as_one_word) {
  for (const set_kind* kind :
       {&prefix_sets, &tag_sets, &community_sets, &ext_community_sets, &as_path_sets}) {
    // The name goes into both the entry key and its copy in config, so the refusal can't come from
    // a mismatch between them.
    const auto named = [&](const std::string& name) {
      return kind->request(kind->oc_key + "=" + quoted(name), quoted(name));
    };
    for (const std::string& name : not_names) {
      expect_refusal(*to_native(named(name)),
                     {named(name), MAP_STATUS_INVALID_ARGS, "at " + kind->oc_key});
    }
    // Without an accepted name, a mapper that refused every name would pass this test.
    const auto edit = to_native(named(ordinary_name));
    EXPECT_EQ(edit->value(kind->text_path()), kind->keyword + " " + ordinary_name + "\nend-set");
  }
}

// A deleted prefix is refused here because config or a prefix to write is absent, so no complete
// text can be made. A range on the key must be repeated in config: 0..128 without it is refused,
// while the test above accepts exact, which adds nothing to the line.
TEST(set_builder, refuses_a_prefix_set_that_it_cannot_write_whole) {
  const std::string keys = "ip-prefix=::/0 masklength-range=exact";
  for (const refusal& edit : std::initializer_list<refusal>{
           {config + "prefixes{prefix{" + keys + "}" + ten + "}", MAP_STATUS_INVALID_ARGS,
            "prefix without config"},
           {config + "prefixes/prefix{" + keys + " config!delete}", MAP_STATUS_INVALID_ARGS,
            "prefix without config"},
           {config + "prefixes/prefix{" + keys + " config/masklength-range=exact}",
            MAP_STATUS_INVALID_ARGS, "<ip-prefix> node missing"},
           {config + "prefixes/prefix{" + keys + " config{" + keys + " odd=1}}",
            ZEQ_STATEMENT_UNSUPPORTED, "Unsupported tag is specified for prefix-set"},
           {config + "prefixes{" + prefix("::/0", "8") + "}", MAP_STATUS_INVALID_ARGS,
            "masklength-range 8"},
           {config + "prefixes{" + prefix("::/0", "8..9..10") + "}", MAP_STATUS_INVALID_ARGS,
            "masklength-range 8"},
           {config + "prefixes{" + prefix("`::/0 le 128`", "exact") + "}", MAP_STATUS_INVALID_ARGS,
            "ip-prefix"},
           {config + "prefixes{" + deleted_prefix + "}", MAP_STATUS_DEVIATION, selective},
           {"prefixes{" + deleted_prefix + ten + "}", MAP_STATUS_DEVIATION, selective},
           {config +
                "prefixes/prefix{ip-prefix=::/0 masklength-range=0..128 config/ip-prefix=::/0}",
            MAP_STATUS_INVALID_ARGS, "without its masklength-range"},
           {config + "prefixes prefixes{" + deleted_prefix + "}", MAP_STATUS_INVALID_ARGS,
            "<prefixes> appearing twice"},
           {"config{name=S mode!delete}", MAP_STATUS_DEVIATION, selective},
           {"config{mode!remove=IPV4 name=S} prefixes{" + ten + "}", MAP_STATUS_DEVIATION,
            selective},
           {"prefixes!delete", MAP_STATUS_DEVIATION, selective},
           {"prefixes{" + ten + "}", MAP_STATUS_INVALID_ARGS, "common_data_ptr is NULL"},
       }) {
    // The records that a policy and another set leave behind make no difference.
    for (const std::string& before : {policy(""), prefix_set(config)}) {
      // Each refusal is tried after a policy and after a complete set in the same request. In the
      // last row, prefixes without config must find no record, rather than be added to the set
      // written before.
      expect_refusal(*to_native(before + " " + prefix_set(edit.given)), edit);
    }
  }
}

// Renewing the record as one kind must make it unreadable as the other, or half a policy text
// could be taken for a set. Both directions are tried on one context, each time with text already
// in the record.
TEST(scratch_record, is_read_only_as_its_own_kind) {
  kzv::request request{KZV_MAP_KIND_EDIT};
  ASSERT_TRUE(
      oczeq::renew_record<oczeq::zeq_oc_stmnt_ctxt>(&request.ctx)->pol_string.append({"half"}));
  EXPECT_EQ(oczeq::find_record<oczeq::zeq_oc_set_ctxt>(&request.ctx), nullptr);
  ASSERT_TRUE(
      oczeq::renew_record<oczeq::zeq_oc_set_ctxt>(&request.ctx)->zeq_name_string.append({"half"}));
  EXPECT_EQ(oczeq::find_record<oczeq::zeq_oc_stmnt_ctxt>(&request.ctx), nullptr);
}

}  // namespace
}  // namespace test
