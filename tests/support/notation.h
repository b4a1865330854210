// A short notation for data trees, in which tests write requests and expect answers:
//
//   tag-sets/tag-set{name=T config!delete}     a/b{...} is a{b{...}}; !delete is an operation
//   bgp:bgp-actions/config/set-med=`+5`        a prefix names a module; backticks quote a value
//   operator=ATTRIBUTE_EQ@policy-types         a data namespace (in answers only)
//
// The prefixes are oc, bgp, cfg, oper and x, for a module that the library has never heard of.
#pragma once

#include <string>

#include "platform/src/request.h"

namespace test {

// Appends the nodes to `parent`.
void parse(std::string_view notation, kzv::node& parent, kzv::request& owner);

// The children of `parent`. A prefix shows only where the module changes.
std::string print(const kzv::node& parent);

// The last node at a path of names, or null.
kzv::node* find(const kzv::node& parent, std::string_view path);

}  // namespace test
