// Reads an if-line as the conditions of the statement being written.
#pragma once

#include "src/mapping.h"

namespace oczeq {

extern "C" {
ZEQ_EXPORT extern const char* const kzv_zeq_match_set_options_str[2];
}

// ZEQ_STATEMENT_UNSUPPORTED for whatever OpenConfig cannot say. Splits `line` in place.
status kzv_zeq_route_policy_condition_iter(kzv_map_ctx* ctx, tree_node* out, char* line);

}  // namespace oczeq
