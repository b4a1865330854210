// The vocabulary that walkers, mappers and callbacks share.
#pragma once

#include <cstdint>
#include <span>

#include "kzv_map.h"
#include "kzv_namespaces.h"

// Everything else in the library is hidden.
#define ZEQ_EXPORT __attribute__((visibility("default")))

// A hand-written function called `name` takes the alias's place when the library is linked.
#define ZEQ_WEAK_ALIAS(name, target) \
  extern "C" ZEQ_EXPORT decltype(target) name __attribute__((weak, alias(#target)))

// Returns from the enclosing function at the first failure.
#define ZEQ_TRY(expression)                                                                     \
  do {                                                                                          \
    if (const ::oczeq::status failure = (expression); failure != MAP_STATUS_OK) return failure; \
  } while (false)

namespace oczeq {

using status = uint32_t;
using tree_node = brel_kzv_datatree;

// The children of a config container.
using leaf_span = std::span<const tree_node>;

// Walkers, hooks, and the mappers and callbacks of lists and leaves.
using mapper_fn = kzv_map_mapper;
using container_mapper_fn = status(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                   tree_node* out);
using when_check_fn = uint32_t(kzv_map_ctx* ctx, tree_node* node);
using converter_fn = const char*(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out);

}  // namespace oczeq
