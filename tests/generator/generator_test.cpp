/*
 * Feeds short schema descriptions to the generator, then checks the function names in the source
 * it writes and the messages it throws for faulty input.
 */
#include <sstream>

#include "generator/write_sources.h"
#include "tests/support/checks.h"

namespace test {
namespace {

generator::model read(const std::string& nodes) {
  std::istringstream description{"module My-Model\ndirection ox\nnamespace NS\n" + nodes};
  return generator::read_model(description);
}

TEST(generator, letters_namesakes_in_schema_order) {
  const auto sources = generator::write_sources(read(R"(
container the-top  default
  container first  default
    container config  default
      leaf my-leaf  refuse
  container second  default
    container config  default
      leaf my-leaf  default
)"));
  const std::string& mappers = sources.at("ymap_oczeq_my_model_auto.cpp");
  // The function name leaves out the containers first and second, so both leaves would be
  // thetop_config_myleaf. The level letter keeps them apart: lvla for the earlier one in the
  // schema, lvlb for the later.
  EXPECT_THAT(mappers, HasSubstr("status __ymap_ox_oczeq_mymodel_leaf_lvla_thetop_config_myleaf("));
  EXPECT_THAT(mappers, HasSubstr("(ymap_ox_oczeq_mymodel_leaf_lvlb_thetop_config_myleaf, "
                                 "ymap_ox_oczeq_mymodel_duck_map_leaf)"));
}

TEST(generator, names_the_line_of_a_fault) {
  for (const example& fault : std::initializer_list<example>{
           {"container a", "4: the binding is missing"},
           {"container a  call", "4: the binding's argument is missing"},
           {"container a  guess", "4: unknown binding 'guess'"},
           {"container a  state", "4: 'state' does not suit a container"},
           {"leaf a  copy", "4: 'copy' is for the other direction"},
           {"container a  default  as", "4: unknown option 'as'"},
           {"container a  default\n    leaf b  default", "5: indented too far"},
           {"leaf a  default\n  leaf b  default", "5: a leaf has no children"},
           {"leaf a  default\nleaf a  default", "5: 'a' is there already"},
       }) {
    // The expected text is the whole message, not a part of it.
    EXPECT_THAT([&] { read(fault.given); },
                testing::ThrowsMessage<std::runtime_error>(fault.expected));
  }
}

}  // namespace
}  // namespace test
