// The kinds of generated mapper and hook, from OpenConfig to native.
#pragma once

#include <span>

#include "src/call.h"

namespace oczeq::ox {

// The steps of a path of the operational model, each with its leading slash.
using state_target = std::span<const char* const>;

// Refuses a node of another module that the request creates; maps nothing of any other.
status default_hook(const call& call);
status refuse_if_created(const call& call);

// For a leaf that has no native counterpart.
status refuse_leaf(const call& call);

// A list key, and its copy under config, become the native entry's key at `path`.
status map_native_key(const call& call, const char* path);
status map_native_name(const call& call, const char* path);

// In a read, names the leaf of the operational model to be read.
status map_state_leaf(const call& call, state_target target);

// 1 when there is no node to check, else 0.
uint32_t check_when(kzv_map_ctx* ctx, const char* name, const tree_node* node);

}  // namespace oczeq::ox
