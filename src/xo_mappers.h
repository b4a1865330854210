// The kinds of generated mapper, from native to OpenConfig.
#pragma once

#include <span>

#include "src/call.h"

namespace oczeq::xo {

// The OpenConfig module that a node belongs to.
struct oc_module {
  const char* ns;
  uint32_t augment;  // the augment flag of an add
};

inline constexpr oc_module routing_policy{KZV_NS_ROUTING_POLICY, 0};
inline constexpr oc_module bgp_policy{KZV_NS_BGP_POLICY, 1};

struct leaf_target {
  const char* path;
  oc_module owner;
  uint32_t new_instance;  // for a leaf-list
};

struct key_target {
  const char* path;
  const char* config_path;
  oc_module owner;
};

struct list_target {
  std::span<const char* const> elements;
  oc_module owner;
};

status add_leaf(const call& call, const leaf_target& target, const char* value,
                tree_node** created = nullptr);

// Writes a native key as the OpenConfig key and its copy under config.
status map_key_leaf(const call& call, const key_target& target);

// Opens the OpenConfig entry that has the native entry's keys.
status stitch_entry(const call& call, const list_target& target);

status copy_leaf(const call& call, const leaf_target& target);
status convert_leaf(const call& call, const leaf_target& target, converter_fn* convert);

}  // namespace oczeq::xo
