// The walk of an OpenConfig request, towards native nodes.
//
// A read or a delete that names a node without children means all that the schema has below it.
// The walk then runs in select-all mode: every walker below is handed that same node, and what
// they answer is ignored.
#pragma once

#include "src/call.h"
#include "src/schema.h"

namespace oczeq::ox {

status walk(const schema_node& row, kzv_map_ctx* ctx, tree_node* node, tree_node* out);

// An entry point of an augmenting module, whose subtree begins at `top`.
status enter_augmentation(const call& call, const schema_node& top, mapper_fn* hook);

}  // namespace oczeq::ox
