/*
 * Answers which leaves are the keys of an entry, which names are lists, and which namespace a new
 * child gets. One table pairs the list names of both models and feeds the key and list lookups.
 * Lists of the native configuration bypass it, since their keys have other names.
 */
#include "platform/src/schema.h"

#include <algorithm>

#include "kzv_namespaces.h"

namespace kzv {
namespace {

constexpr const char* name_key[] = {"name"};
constexpr const char* prefix_keys[] = {"ip-prefix", "masklength-range"};
constexpr const char* community_set_key[] = {"community-set-name"};
constexpr const char* ext_community_set_key[] = {"ext-community-set-name"};
constexpr const char* as_path_set_key[] = {"as-path-set-name"};
constexpr const char* native_policy_key[] = {"route-policy-name"};
constexpr const char* native_set_key[] = {"set-name"};

struct list {
  std::string_view oc_name;
  std::span<const char* const> keys;
  // Defaults to the OpenConfig name, so only a list whose two names differ, such as prefix and
  // prefixe, has to give both.
  std::string_view operational_name = oc_name;
};

constexpr list lists[] = {
    {"prefix", prefix_keys, "prefixe"},   {"statement", name_key},
    {"policy-definition", name_key},      {"prefix-set", name_key},
    {"neighbor-set", name_key},           {"tag-set", name_key},
    {"community-set", community_set_key}, {"ext-community-set", ext_community_set_key},
    {"as-path-set", as_path_set_key},
};

constexpr std::string_view augmentation_roots[] = {"bgp-defined-sets", "bgp-conditions",
                                                   "bgp-actions"};

const list* find_list(std::string_view name) {
  const list* found = std::ranges::find_if(lists, [&](const list& candidate) {
    return name == candidate.oc_name || name == candidate.operational_name;
  });
  return found == std::end(lists) ? nullptr : found;
}

std::span<const char* const> native_configuration_keys(std::string_view name) {
  if (name == "route-policy") return native_policy_key;
  if (name.ends_with("-set")) return native_set_key;
  return {};
}

}  // namespace

std::span<const char* const> keys_of(const node& entry) {
  if (!entry.name) return {};
  // The namespace has to be tested before the table, because names overlap: a prefix-set has the
  // key set-name in the native configuration and name elsewhere.
  if (kzv_map_do_these_match(entry.ns, KZV_NS_NATIVE_CFG)) {
    return native_configuration_keys(entry.name);
  }
  const list* found = find_list(entry.name);
  return found ? found->keys : std::span<const char* const>{};
}

bool is_key(const node& entry, std::string_view name) {
  return std::ranges::any_of(keys_of(entry), [&](const char* key) { return name == key; });
}

bool is_list(std::string_view name) { return find_list(name) != nullptr; }

bool same_list(std::string_view oc_name, std::string_view native_name) {
  // Either name finds the same table row, so equal addresses mean mirrored lists. Two unlisted
  // names both give null and compare equal, so at least one must be known as a list; adding by
  // xpath asks is_list first.
  return find_list(oc_name) == find_list(native_name);
}

const char* child_namespace(const node& parent, std::string_view name, const char* ns) {
  const bool openconfig = kzv_map_do_these_match(ns, KZV_NS_ROUTING_POLICY) ||
                          kzv_map_do_these_match(ns, KZV_NS_BGP_POLICY);
  // Other modules keep the namespace the path names. For the two OpenConfig ones, the position in
  // the tree decides instead: bgp-actions below a routing-policy node gets the BGP namespace, and
  // its descendants inherit it through their parent.
  if (!openconfig) return ns;
  const bool augmented = kzv_map_do_these_match(parent.ns, KZV_NS_BGP_POLICY) ||
                         std::ranges::count(augmentation_roots, name) != 0;
  return augmented ? KZV_NS_BGP_POLICY : KZV_NS_ROUTING_POLICY;
}

}  // namespace kzv
