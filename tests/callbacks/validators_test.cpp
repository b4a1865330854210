/*
 * Checks which texts zeq_is_well_known_community accepts.
 */
#include "kzv_map_zeq_utils/validators.h"

#include "tests/support/checks.h"

namespace test {
namespace {

TEST(validators, find_a_well_known_community_anywhere_in_a_text) {
  struct row {
    const char* text;
    bool names_one;
  };
  // Case matters: local-AS is found but local-as is not. The names no-export and no-advertise do
  // not count either, and a null text gives false.
  for (const row& row : std::initializer_list<row>{
           {"accept-own", true},
           {"(1:1, graceful-shutdown)", true},
           {"internet", true},
           {"1:1 local-AS", true},
           {"peeras,", true},
           {"(1:1, no-export, no-advertise, local-as)", false},
           {nullptr, false},
       }) {
    EXPECT_EQ(oczeq::zeq_is_well_known_community(row.text), row.names_one)
        << (row.text ? row.text : "no text");
  }
}

}  // namespace
}  // namespace test
