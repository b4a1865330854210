// The walks on a small schema whose mappers record how they are called.
#include <functional>

#include "src/ox_walk.h"
#include "src/xo_walk.h"
#include "tests/support/checks.h"

namespace test {
namespace {

using oczeq::node_type;
using oczeq::schema_node;

std::string calls;
std::map<std::string, std::function<uint32_t(kzv_map_ctx*)>> answers;

// "who(node,modes)": the operation, remove or merge pass, select-all and delete mode.
uint32_t record(const std::string& who, kzv_map_ctx* ctx, const kzv::node* node) {
  const kzv_map_req& request = *ctx->request;
  calls += (calls.empty() ? "" : " ") + who + "(" + node->name;
  if (node->operation == KZV_MAP_OP_DELETE) calls += ",delete";
  if (node->operation == KZV_MAP_OP_REMOVE) calls += ",remove";
  if (request.walk_flags & KZV_MAP_WALK_REMOVE_PASS) calls += ",1st";
  if (request.walk_flags & KZV_MAP_WALK_MERGE_PASS) calls += ",2nd";
  if (request.select_all) calls += ",all";
  if (request.delete_mode) calls += ",mode" + std::to_string(request.delete_mode);
  calls += ")";
  return answers.contains(who) ? answers[who](ctx) : MAP_STATUS_OK;
}

template <char who>
uint32_t mapper(kzv_map_ctx* ctx, kzv::node* node, kzv::node*) {
  return record({who}, ctx, node);
}

template <char who>
uint32_t container(kzv_map_ctx* ctx, kzv::node* node, uint32_t count, kzv::node*) {
  return record(who + std::to_string(count), ctx, node);
}

uint32_t silent_hook(kzv_map_ctx*, kzv::node*, kzv::node*) { return MAP_STATUS_OK; }

constexpr const char* ns = KZV_NS_ROUTING_POLICY;
constexpr const char* keys[] = {"name"};

constexpr schema_node config_rows[] = {
    {.tag = "leaf", .walker = "leaf", .type = node_type::leaf, .mapper = mapper<'l'>},
};

// clang-format off
constexpr schema_node entry_rows[] = {
    {.tag = "name", .walker = "name", .type = node_type::key, .mapper = mapper<'k'>},
    {.tag = "state", .walker = "state", .ns = ns, .state_only = true,
     .container_mapper = container<'S'>, .hook = silent_hook},
    {.tag = "config", .walker = "config", .ns = ns, .container_mapper = container<'C'>,
     .hook = silent_hook, .first_child = config_rows, .child_count = 1},
};
constexpr schema_node list_row{
    .tag = "entry", .walker = "entry", .type = node_type::list, .ns = ns, .mapper = mapper<'E'>,
    .hook = mapper<'h'>, .first_child = entry_rows, .child_count = 3, .keys = keys,
    .key_names = "name", .list_path = "/top/entry", .leafref_path = "/top/entry"};
constexpr schema_node top_row{
    .tag = "top", .walker = "top", .ns = ns, .container_mapper = container<'T'>,
    .hook = mapper<'H'>, .first_child = &list_row, .child_count = 1};
// clang-format on

struct walks : testing::Test {
  ~walks() override { answers.clear(); }

  std::string walk(const std::string& notation, uint32_t kind,
                   decltype(oczeq::ox::walk)* routine = oczeq::ox::walk) {
    calls.clear();
    request = std::make_unique<mapping>("oc:" + notation, kind);
    if (prepare) prepare();
    request->status = routine(top_row, &request->ctx, request->input.subtrees, &request->output);
    EXPECT_TRUE(request->hierarchy.empty() && request->instance_stack.empty());
    EXPECT_EQ(request->select_all | request->delete_mode | request->output_list_depth, 0U);
    return calls;
  }

  kzv::node& node(const std::string& path) const { return *find(request->input, path); }
  static void answer(const std::string& who, uint32_t status) {
    answers[who] = [status](kzv_map_ctx*) { return status; };
  }

  std::unique_ptr<mapping> request;
  std::function<void()> prepare;
};

TEST_F(walks, edit_in_the_modes_that_its_operations_ask_for) {
  for (const example& edit : std::initializer_list<example>{
           {"top/entry{name=A config/leaf=1}", "T1(top) E(entry) k(name) C1(config) l(leaf)"},
           {"top", "T0(top)"},
           {"top!delete",
            "T0(top,delete) E(top,remove,all,mode1) k(top,remove,all,mode1) "
            "C0(top,remove,all,mode1) "
            "l(top,remove,all,mode1) h(top,remove,all,mode1) H(top,delete,all)"},
           {"top/entry!delete/name=A",
            "T1(top) E(entry,delete,mode2) k(name) C0(entry,remove,all,mode1) "
            "l(entry,remove,all,mode1) h(entry,remove,all,mode1)"},
           {"top/entry!replace{config/leaf=1 name=A}",
            "T1(top) E(entry,remove,1st,mode2) k(name,1st) C0(entry,remove,1st,all,mode1) "
            "l(entry,remove,1st,all,mode1) h(entry,remove,1st,all,mode1) "
            "E(entry) C1(config) l(leaf) k(name)"},
           {"top/entry{name=A config!replace/leaf=1}",
            "T1(top) E(entry) k(name) C0(config,remove,1st) l(config,remove,1st,all) "
            "C1(config,2nd) l(leaf,2nd)"},
       }) {
    EXPECT_EQ(walk(edit.given, KZV_MAP_KIND_EDIT), edit.expected);
    EXPECT_EQ(request->status | request->walk_flags, 0U) << edit.given;
  }
}

TEST_F(walks, read_what_the_filter_selects) {
  for (const example& read : std::initializer_list<example>{
           {"top/entry",
            "T1(top) E(entry) k(entry,all) C0(entry,all) l(entry,all) S0(entry,all) h(entry,all)"},
           {"top/entry/name=A",
            "T1(top) E(entry) k(name) S0(entry,all) C0(entry,all) l(entry,all) h(entry,all)"},
           {"top/entry/name", "T1(top) E(entry) k(name)"},
           {"top/entry/config/leaf", "T1(top) E(entry) C1(config) l(leaf)"},
           {"top/entry/config/leaf=1", "T1(top) E(entry) C1(config) l(leaf) l(config,all)"},
           {"top/entry/config{leaf=1 leaf}", "T1(top) E(entry) C2(config) l(leaf) l(leaf)"},
       }) {
    EXPECT_EQ(walk(read.given, KZV_MAP_KIND_GET), read.expected);
  }
  EXPECT_EQ(walk("top/entry{name=A state config/leaf}", KZV_MAP_KIND_GET_CONFIG),
            "T1(top) E(entry) k(name) C1(config) l(leaf)");
}

TEST_F(walks, mark_the_request_and_complete_the_keys_of_a_read) {
  walk("top/entry/config/leaf=1", KZV_MAP_KIND_GET);
  EXPECT_EQ(print(request->input), "oc:top/entry{config/leaf=1 name}");
  EXPECT_EQ(node("top/entry/name").key_mark, 1);
  EXPECT_EQ(node("top").walk_mark, KZV_MAP_MARK_CONTAINER);
  EXPECT_EQ(node("top/entry").walk_mark, KZV_MAP_MARK_LIST);
  EXPECT_EQ(node("top/entry/config/leaf").walk_mark, KZV_MAP_MARK_CONTENT_MATCH);
  EXPECT_EQ(request->filter_bits, KZV_MAP_FILTER_ANY_CONTENT_MATCH);
}

TEST_F(walks, ignore_failures_only_while_selecting_all) {
  answer("l", MAP_STATUS_DEVIATION);
  walk("top", KZV_MAP_KIND_GET);
  EXPECT_EQ(request->status, MAP_STATUS_OK);
  EXPECT_EQ(walk("top{entry{config/leaf=1 name=A} entry/name=B}", KZV_MAP_KIND_EDIT),
            "T2(top) E(entry) C1(config) l(leaf)");
  EXPECT_EQ(request->status, MAP_STATUS_DEVIATION);
}

TEST_F(walks, skip_what_a_mapper_skips) {
  const std::string two_entries = "top{entry/name=A entry/name=B}";
  answer("E", MAP_STATUS_SKIP_ENTRY);
  for (auto* routine : {oczeq::ox::walk, oczeq::xo::walk}) {
    EXPECT_EQ(walk(two_entries, KZV_MAP_KIND_GET, routine), "T2(top) E(entry) E(entry)");
    EXPECT_EQ(request->status, MAP_STATUS_OK);
  }
  answer("T2", MAP_STATUS_SKIP_ENTRY);
  EXPECT_EQ(walk(two_entries, KZV_MAP_KIND_GET), "T2(top)");
  EXPECT_EQ(request->status, MAP_STATUS_OK);
  EXPECT_THAT(request->trace, ElementsAre("top: Start"));
  walk(two_entries, KZV_MAP_KIND_GET, oczeq::xo::walk);
  EXPECT_EQ(request->status, MAP_STATUS_SKIP_ENTRY);
}

TEST_F(walks, go_through_the_instances_that_the_framework_stacks_up) {
  std::string instances = "oc:one/name=1 oc:two/name=2";
  answers["E"] = [&](kzv_map_ctx* ctx) {
    parse(instances, request->discarded, *request);
    return kzv_map_util_itree_stack_push(ctx, request->discarded.subtrees, 2,
                                         [](kzv_map_ctx* inner, kzv::node* instance, kzv::node*,
                                            uint32_t) { return record("f", inner, instance); });
  };
  EXPECT_EQ(walk("top/entry!delete/name=A", KZV_MAP_KIND_EDIT),
            "T1(top) E(entry,delete,mode2) "
            "f(one,remove) k(name) C0(one,remove,all,mode1) l(one,remove,all,mode1) "
            "h(one,remove,all,mode1) "
            "f(two,remove) k(name) C0(two,remove,all,mode1) l(two,remove,all,mode1) "
            "h(two,remove,all,mode1)");

  // The delete of a whole list keeps its mode to the end of its first walk of an empty entry.
  instances = "oc:one oc:two";
  EXPECT_THAT(walk("top!delete", KZV_MAP_KIND_EDIT),
              AllOf(HasSubstr("E(top,remove,all,mode1) f(one,remove,all,mode1) "),
                    HasSubstr("f(two,remove,all) k(top,remove,all,mode1)")));
}

TEST_F(walks, refuse_a_damaged_tree) {
  kzv::node* children = nullptr;
  for (auto* routine : {oczeq::ox::walk, oczeq::xo::walk}) {
    prepare = [&] { node("top/entry/config").name = nullptr; };
    walk("top/entry{name=A config}", KZV_MAP_KIND_GET, routine);
    expect_refusal(*request, {"nameless", MAP_STATUS_NO_SUBTREE, "Tag name is not available!"});

    prepare = [&] { children = std::exchange(node("top/entry").subtrees, nullptr); };
    walk("top/entry/name=A", KZV_MAP_KIND_GET, routine);
    expect_refusal(*request, {"lost", MAP_STATUS_NO_SUBTREE, "Failed to get subtrees!"});
    node("top/entry").subtrees = children;
  }
}

TEST_F(walks, of_native_data_mark_keys_and_note_xpath_errors) {
  prepare = [&] {
    node("top/entry/config/leaf").node_kind = KZV_MAP_NODE_KIND_ERROR;
    node("top/entry/config/leaf").node_marks = KZV_MAP_NODE_XPATH_ERROR;
  };
  EXPECT_EQ(
      walk("top/entry{config/leaf=1 odd x:foreign name=A}", KZV_MAP_KIND_GET, oczeq::xo::walk),
      "T1(top) E(entry) C1(config) l(leaf) h(foreign) k(name)");
  EXPECT_EQ(request->walk_flags, KZV_MAP_WALK_XPATH_ERROR);
  EXPECT_EQ(node("top/entry/name").node_marks, KZV_MAP_NODE_KEY);
}

}  // namespace
}  // namespace test
