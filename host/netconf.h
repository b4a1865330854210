// What the reader and the writer both know of XML as NETCONF carries it.
#pragma once

#include <string_view>

#include "kzv_map.h"
#include "kzv_namespaces.h"

namespace host {

inline constexpr std::string_view netconf_ns = "urn:ietf:params:xml:ns:netconf:base:1.0";

// Of the attributes that place an entry in an ordered list.
inline constexpr std::string_view yang_ns = "urn:ietf:params:xml:ns:yang:1";

struct operation_name {
  std::string_view name;
  uint32_t operation;
};

inline constexpr operation_name operation_names[] = {
    {"merge", KZV_MAP_OP_MERGE},   {"replace", KZV_MAP_OP_REPLACE}, {"create", KZV_MAP_OP_CREATE},
    {"delete", KZV_MAP_OP_DELETE}, {"remove", KZV_MAP_OP_REMOVE},
};

// The modules whose identities appear as values.
struct types_module {
  std::string_view ns;
  std::string_view prefix;
};

inline constexpr types_module types_modules[] = {
    {KZV_NS_BGP_TYPES, "oc-bgp-types"},
    {KZV_NS_POLICY_TYPES, "oc-pol-types"},
};

// The leaves, of any of the models, that can hold one of those identities.
inline constexpr std::string_view identity_leaves[] = {"afi-safi-in",         "communities",
                                                       "community",           "community-member",
                                                       "install-protocol-eq", "operator"};

}  // namespace host
