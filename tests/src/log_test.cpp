#include "src/call.h"
#include "tests/support/checks.h"

namespace test {
namespace {

using testing::MatchesRegex;

struct log_points : testing::Test {
  void listen(kzv::log_channel channel) {
    request.listen(channel, [this](std::string_view line) { lines.emplace_back(line); });
  }

  kzv::request request{KZV_MAP_KIND_EDIT};
  oczeq::log_site site{&request.ctx, "speaker"};
  std::vector<std::string> lines;
};

TEST_F(log_points, write_both_forms_and_leave_a_percent_sign_alone) {
  listen(kzv::log_channel::errors);
  listen(kzv::log_channel::traces);
  listen(kzv::log_channel::trace_buffer);
  ZEQ_ERR(site, "bad %s", "%s%n");
  ZEQ_TRC(site, "fine");
  EXPECT_THAT(lines,
              ElementsAre(MatchesRegex("ERR: KZV: ctx=0x[0-9a-f]+,bad %s%n"),
                          MatchesRegex("#[0-9]+: ERR: speaker:[0-9]+ ctx=0x[0-9a-f]+,bad %s%n"),
                          MatchesRegex("TRC: KZV: ctx=0x[0-9a-f]+,fine"),
                          MatchesRegex("#[0-9]+: TRC: speaker:[0-9]+ ctx=0x[0-9a-f]+,fine")));
}

TEST_F(log_points, draw_an_index_only_for_the_trace_buffer_and_cut_its_lines) {
  const uint32_t index = ret_nc_kzv_trace_index_incr();
  ZEQ_ERR(site, "unheard");
  listen(kzv::log_channel::trace_buffer);
  ZEQ_ERR(site, "%s", std::string(300, 'x').c_str());
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(lines[0].starts_with("#" + std::to_string(index + 1) + ":"));
  EXPECT_EQ(lines[0].size(), 249U);
}

TEST(trace, has_no_end_after_a_missing_argument) {
  for (kzv_map_mapper* mapper :
       {registered_trees()[0].ox_mapper, registered_trees()[0].xo_mapper}) {
    mapping request{"", KZV_MAP_KIND_GET};
    EXPECT_EQ(mapper(&request.ctx, nullptr, &request.output), MAP_STATUS_INVALID_ARGS);
    EXPECT_THAT(request.trace, ElementsAre(HasSubstr("_lvla_routingpolicy: Start"),
                                           HasSubstr(": Invalid arguments passed!")));
    EXPECT_TRUE(request.error_path_reported);
  }
}

TEST(trace, names_each_walker_mapper_and_callback) {
  const std::string m = "ymap_xo_oczeq_vordauvovzpolicyrepositorycfg_";
  const std::string entry = "lvla_routingpolicy_routepolicies_routepolicy";
  const std::string key = "lvla_routingpolicy_routepolicy_routepolicyname";
  const std::vector<std::string> expected = {
      m + "lvla_routingpolicy: Start",
      m + "duck_map_container: End",
      m + "lvla_routingpolicy_routepolicies: Start",
      m + "duck_map_container: End",
      m + entry + ": Start",
      "__" + m + "list_" + entry + ": Start",
      "list_" + entry + ": Start",
      "list_" + entry + ": End",
      "__" + m + "list_" + entry + ": End",
      m + key + ": Start",
      "__" + m + "leaf_" + key + ": Start",
      "__" + m + "leaf_" + key + ": End",
      m + key + ": End",
      m + entry + ": Unsupported tag. Ignoring.",
      "__" + m + entry + "_parse_augments: Start",
      "__" + m + entry + "_parse_augments: End",
      m + entry + ": End",
      m + "lvla_routingpolicy_routepolicies: End",
      m + "lvla_routingpolicy: End",
  };
  EXPECT_EQ(to_openconfig("route-policies/route-policy{route-policy-name=P odd x:foreign}")->trace,
            expected);
}

}  // namespace
}  // namespace test
