// Any text as a stored set of each kind: the answer has a member for every member line, or none and
// a warning, and it can be written back.
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

void check_as(const test::set_kind& kind, const std::string& text) {
  test::mapping request{"cfg:routing-policy/" + kind.stored(""), KZV_MAP_KIND_GET};
  REQUIRE(kzv::set_value(*test::find(request.input, kind.text_path()), text));
  REQUIRE(request.run().status == MAP_STATUS_OK);

  const kzv::node* set = test::find(request.output, "routing-policy/defined-sets/" + kind.oc_list);
  REQUIRE(set && test::find(*set, kind.oc_key));
  const auto members = kind.oc_member.empty()
                           ? all_named(test::find(*set, "prefixes"), "prefix")
                           : all_named(test::find(*set, "config"), kind.oc_member);
  REQUIRE(request.incomplete_entries.empty()
              ? members.size() + 1 == body_of(text, kind.keyword).size()
              : members.empty());
  REQUIRE(write_back(request.output) == MAP_STATUS_OK);
}

}  // namespace

void check(const std::string& input) {
  const std::string text = input.c_str();
  for (const test::set_kind* kind : {&test::prefix_sets, &test::tag_sets, &test::community_sets,
                                     &test::ext_community_sets, &test::as_path_sets}) {
    check_as(*kind, text);
  }
}

}  // namespace fuzz
