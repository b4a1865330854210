// The walk of native data, towards OpenConfig. It skips what it does not know.
#pragma once

#include "src/schema.h"

namespace oczeq::xo {

status walk(const schema_node& row, kzv_map_ctx* ctx, tree_node* node, tree_node* out);

}  // namespace oczeq::xo
