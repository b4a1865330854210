#include <fstream>
#include <regex>

#include "host/xml_reader.h"
#include "platform/src/allocator.h"
#include "tests/support/checks.h"

namespace test {
namespace {

std::string state_of(const std::string& content, uint32_t kind = KZV_MAP_KIND_GET) {
  return mapping{"oper:oc-routing-policy/routing-policy/" + content, kind}.run().answer();
}

std::string print_example(const std::string& name, bool mapped) {
  mapping request{"", KZV_MAP_KIND_GET};
  std::ifstream file{EXAMPLES_DIR "/" + name};
  host::read_xml(file, request);
  return print(mapped ? request.run().output : request.input);
}

// The two examples tell of one router, so all 50 leaves have their expected value in the other.
TEST(operational_state, mirrors_the_configuration) {
  const std::string state =
      std::regex_replace(print_example("operational.xml", true), std::regex{"@[a-z]+-types"}, "");
  EXPECT_EQ(state, std::regex_replace(print_example("edge-router.xml", false), std::regex{"config"},
                                      "state"));
}

TEST(operational_state, names_the_module_of_each_identity) {
  const std::string state = print_example("operational.xml", true);
  for (const char* leaf :
       {"community-member=64496:100 community-member=NO_EXPORT@bgp-types",
        "communities=64496:200 communities=NO_EXPORT@bgp-types",
        "install-protocol-eq=STATIC@policy-types", "operator=ATTRIBUTE_GE@policy-types value=20",
        "operator=ATTRIBUTE_GE@policy-types value=50"}) {
    EXPECT_THAT(state, HasSubstr(leaf));
  }
}

TEST(operational_state, stands_under_keys_that_come_late_and_only_in_a_get) {
  const std::string sets =
      "defined-sets/tag-sets{tag-set{state/tag-value=1 name=A} tag-set{state/tag-value=2 name=B}}";
  EXPECT_EQ(
      state_of(sets),
      "defined-sets/tag-sets{tag-set{name=A state/tag-value=1} tag-set{name=B state/tag-value=2}}");
  EXPECT_EQ(state_of(sets, KZV_MAP_KIND_GET_CONFIG), "");
}

TEST(operational_state, fails_when_a_data_namespace_cannot_be_copied) {
  const std::string path = "defined-sets/bgp-defined-sets/community-sets/community-set/state";
  for (size_t n = 1;; ++n) {
    mapping request{"oper:oc-routing-policy/routing-policy/" + path + "/community-member=NO_EXPORT",
                    KZV_MAP_KIND_GET};
    kzv::fail_allocation(n);
    ASSERT_EQ(request.run().status, MAP_STATUS_NO_MEMORY);
    if (kzv::failed_allocation_tag() != "KZV DATA BGP NS") continue;
    EXPECT_EQ(request.answer("routing-policy/" + path), "community-member=NO_EXPORT");
    break;
  }
}

}  // namespace
}  // namespace test
