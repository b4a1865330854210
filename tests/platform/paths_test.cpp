#include "tests/support/checks.h"

namespace test {
namespace {

struct paths : testing::Test {
  kzv::node* add(const std::string& path, const char* value = nullptr,
                 uint32_t new_instance = KZV_MAP_SAME_INSTANCE, const kzv::node* source = nullptr) {
    kzv::node* created = nullptr;
    EXPECT_EQ(kzv_map_datatree_add_path(&request.ctx, &request.output, path.c_str(), ns, value,
                                        source, &created, new_instance),
              MAP_STATUS_OK);
    return created;
  }

  std::string tree() const { return print(request.output); }

  mapping request{"oc:gone!delete", KZV_MAP_KIND_EDIT};
  const kzv::node* deleted = request.input.subtrees;
  const char* ns = KZV_NS_NATIVE_CFG;
};

TEST_F(paths, land_in_the_last_entry_and_never_erase_a_value) {
  add("/sets/tag-set", nullptr, KZV_MAP_NEW_INSTANCE);
  add("sets/tag-set/set-name", "A");
  add("/sets/tag-set", nullptr, KZV_MAP_NEW_INSTANCE);
  add("/sets/tag-set/set-name", "old");
  for (const char* member : {"1", "2", "3"}) {
    add("/sets/tag-set/member", member, KZV_MAP_NEW_INSTANCE);
  }
  add("/sets/tag-set/set-name", "B");
  add("/sets/tag-set/set-name");
  EXPECT_EQ(tree(), "cfg:sets{tag-set/set-name=A tag-set{set-name=B member=1 member=2 member=3}}");
}

TEST_F(paths, take_their_module_from_the_augmentation_roots) {
  ns = KZV_NS_BGP_POLICY;
  add("/routing-policy/defined-sets/bgp-defined-sets/community-sets");
  ns = KZV_NS_ROUTING_POLICY;
  add("/routing-policy/defined-sets/bgp-defined-sets/as-path-sets");
  EXPECT_EQ(tree(),
            "oc:routing-policy/defined-sets/bgp:bgp-defined-sets{community-sets as-path-sets}");
}

TEST_F(paths, leave_a_deleted_entry_only_its_keys) {
  add("tag-set", nullptr, KZV_MAP_NEW_INSTANCE, deleted);
  add("tag-set/set-name", "A", KZV_MAP_SAME_INSTANCE, deleted);
  add("tag-set/deep/text", "dropped");
  add("tag-set", nullptr, KZV_MAP_NEW_INSTANCE, deleted);
  add("tag-set/set-name", nullptr, KZV_MAP_SAME_INSTANCE, deleted);
  EXPECT_EQ(tree(), "cfg:tag-set!delete/set-name=A cfg:tag-set!delete");
}

TEST_F(paths, revive_a_deleted_leaf_that_takes_a_value) {
  add("tag-set/text", nullptr, KZV_MAP_NEW_INSTANCE, deleted);
  add("tag-set/set-name", nullptr, KZV_MAP_SAME_INSTANCE, deleted);
  EXPECT_EQ(tree(), "cfg:tag-set{text!delete set-name}");
  add("tag-set/text", "new", KZV_MAP_NEW_INSTANCE);
  EXPECT_EQ(tree(), "cfg:tag-set{text=new set-name}");
}

TEST_F(paths, neither_revive_a_removed_entry_nor_reach_its_neighbour) {
  add("kept/tag-set/set-name", "A");
  kzv_map_datatree_remove_last_subtree(&request.ctx,
                                       add("kept/tag-set", nullptr, KZV_MAP_NEW_INSTANCE));
  add("kept/tag-set/set-name", "B");
  kzv_map_datatree_remove_last_subtree(&request.ctx, add("emptied/tag-set"));
  kzv::drop_withdrawn(request.output);
  EXPECT_EQ(tree(), "cfg:kept/tag-set/set-name=A");
}

}  // namespace
}  // namespace test
