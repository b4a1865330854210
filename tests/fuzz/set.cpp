// Any text as a stored set of each kind: the answer has a member for every member line, or none.
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

void check_as(const test::set_kind& kind, const std::string& text, size_t lines) {
  test::mapping request{"cfg:routing-policy/" + kind.stored(""), KZV_MAP_KIND_GET};
  REQUIRE(kzv::set_value(*test::find(request.input, kind.text_path()), text));
  REQUIRE(request.run().status == MAP_STATUS_OK);

  const kzv::node* set = test::find(request.output, "routing-policy/defined-sets/" + kind.oc_list);
  REQUIRE(set && test::find(*set, kind.oc_key));
  const auto members = kind.oc_member.empty()
                           ? all_named(test::find(*set, "prefixes"), "prefix")
                           : all_named(test::find(*set, "config"), kind.oc_member);
  constexpr size_t header_and_end = 2;
  REQUIRE(members.empty() || members.size() + header_and_end == lines);
}

}  // namespace

void check(const std::string& input) {
  const std::string text = input.c_str();
  const auto lines = std::ranges::count_if(
      lines_of(text), [](const words& line) { return !line[0].starts_with('#'); });
  for (const test::set_kind* kind : {&test::prefix_sets, &test::tag_sets, &test::community_sets,
                                     &test::ext_community_sets, &test::as_path_sets}) {
    check_as(*kind, text, static_cast<size_t>(lines));
  }
}

}  // namespace fuzz
