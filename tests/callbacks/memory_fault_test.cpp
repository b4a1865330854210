// Fails every allocation of a rich request in turn. Leaks are caught for all tests alike.
#include <iostream>
#include <sstream>

#include "host/command.h"
#include "host/xml_reader.h"
#include "platform/src/allocator.h"
#include "tests/support/checks.h"

namespace test {
namespace {

template <class Check>
void fail_each_allocation(const std::string& document, host::direction way, uint32_t kind,
                          Check check) {
  const auto run = [&](kzv::request& request, size_t failing) {
    std::istringstream stream{document};
    host::read_xml(stream, request);
    kzv::fail_allocation(failing);
    return request.run(host::pick_mapper(registered_trees(), way, request));
  };
  kzv::request sound{kind};
  ASSERT_EQ(run(sound, 0), MAP_STATUS_OK);
  size_t faults = 0;
  while (true) {
    kzv::request request{kind};
    const uint32_t status = run(request, faults + 1);
    if (kzv::failed_allocation_tag().empty()) break;
    SCOPED_TRACE("allocation " + std::to_string(++faults) + ": " + kzv::failed_allocation_tag());
    check(status, request, sound);
  }
  kzv::fail_allocation(0);
  EXPECT_GT(faults, 0U);
  std::cout << faults << " allocation faults tried\n";
}

void expect_all_or_failure(uint32_t status, const kzv::request& request,
                           const kzv::request& sound) {
  if (status == MAP_STATUS_OK) {
    EXPECT_EQ(print(request.output), print(sound.output));
  } else {
    EXPECT_EQ(status, MAP_STATUS_NO_MEMORY);
  }
}

std::string example_file(const std::string& name) { return read_file(EXAMPLES_DIR "/" + name); }

TEST(memory_faults, never_change_what_an_edit_writes) {
  for (const std::string& document :
       {example_file("edge-router.xml"), read_file(CORPUS_DIR "/request/shuffled-edit.xml")}) {
    fail_each_allocation(document, host::direction::to_native, KZV_MAP_KIND_EDIT,
                         expect_all_or_failure);
  }
}

TEST(memory_faults, in_a_read_are_survived) {
  fail_each_allocation(read_file(CORPUS_DIR "/request/filter.xml"), host::direction::to_native,
                       KZV_MAP_KIND_GET,
                       [](uint32_t status, const kzv::request&, const kzv::request&) {
                         EXPECT_THAT(status, testing::AnyOf(MAP_STATUS_OK, MAP_STATUS_NO_MEMORY));
                       });
}

TEST(memory_faults, never_change_operational_state) {
  fail_each_allocation(example_file("operational.xml"), host::direction::to_openconfig,
                       KZV_MAP_KIND_GET, expect_all_or_failure);
}

TEST(memory_faults, never_cut_a_stored_policy_or_set_short) {
  constexpr char policies[] = "routing-policy/policy-definitions";
  constexpr char sets[] = "routing-policy/defined-sets";
  fail_each_allocation(
      example_file("native-config.xml"), host::direction::to_openconfig, KZV_MAP_KIND_GET,
      [&](uint32_t status, const kzv::request& request, const kzv::request& sound) {
        if (status != MAP_STATUS_OK) return;
        EXPECT_EQ(print(*find(request.output, sets)), print(*find(sound.output, sets)));
        if (const kzv::node* answered = find(request.output, policies)) {
          EXPECT_EQ(print(*answered), print(*find(sound.output, policies)));
        } else {
          EXPECT_THAT(request.withdrawn_keys, ElementsAre("LEGACY", "TRANSIT-IN"));
        }
      });
}

}  // namespace
}  // namespace test
