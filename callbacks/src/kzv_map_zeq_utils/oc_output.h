// How the parsers add to the OpenConfig answer.
#pragma once

#include "src/mapping.h"

namespace oczeq {

inline constexpr char defined_sets_path[] = "/routing-policy/defined-sets";

// Finds or makes a container of the routing-policy module.
inline status open_container(kzv_map_ctx* ctx, tree_node* parent, const char* path,
                             tree_node*& container) {
  return kzv_map_datatree_add_path(ctx, parent, path, KZV_NS_ROUTING_POLICY, nullptr, nullptr,
                                   &container, KZV_MAP_SAME_INSTANCE);
}

// A place to add the nodes of one module.
struct oc_output {
  kzv_map_ctx* ctx;
  tree_node* parent;
  const char* ns;

  status add(const char* path, const char* value, uint32_t new_instance = KZV_MAP_SAME_INSTANCE,
             tree_node** created = nullptr) const {
    return kzv_map_datatree_add_path(ctx, parent, path, ns, value, nullptr, created, new_instance);
  }
};

// Gives entry `index` of a leaf-list a data namespace. `path` begins with the name of `start`.
status kzv_map_datatree_add_data_list_ns(kzv_map_ctx* ctx, tree_node* start, const char* path,
                                         const char* ns, uint32_t index);

}  // namespace oczeq
