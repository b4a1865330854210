// The native leaf that holds the whole text of a policy or a set.
#pragma once

#include <algorithm>

#include "kzv_map_zeq_utils/validators.h"
#include "src/call.h"
#include "src/records.h"
#include "src/text.h"

namespace oczeq {

// A text is only ever written whole, so a part of it cannot be deleted.
inline status refuse_selective_delete(kzv_map_ctx* ctx) {
  return deviate(ctx, "Deviation: selective leaf node deletion not yet supported.");
}

inline status check_nothing_deleted(kzv_map_ctx* ctx, leaf_span leaves) {
  return std::ranges::any_of(leaves, is_deleted) ? refuse_selective_delete(ctx) : MAP_STATUS_OK;
}

// For the name of a policy or set, or a reference to one, before it becomes a word of a text.
inline status check_name(const log_site& site, const char* leaf, const char* value) {
  if (value && is_name(value)) return MAP_STATUS_OK;
  ZEQ_ERR(site,
          "ERR:OCZEQ:FWD:NAME: %s '%s' is not a name: one word without a control character or "
          "any of \"%s\"",
          leaf, value ? value : "", name_breakers);
  return report_at(site.ctx, leaf, MAP_STATUS_INVALID_ARGS);
}

// The children that a builder was asked to look at.
inline leaf_span first_children(const tree_node& config, uint32_t count) {
  return children(config).first(std::min<size_t>(count, children(config).size()));
}

inline status add_text_leaf(const call& call, const char* path, const char* value,
                            const tree_node* source, uint32_t new_instance) {
  return kzv_map_datatree_add_path(call.ctx, call.out, path, KZV_NS_NATIVE_CFG, value, source,
                                   nullptr, new_instance);
}

// For a read or a delete of the call's node, which name the leaf and build nothing.
inline status name_text_leaf(const call& call, const char* path) {
  if (is_read(call.ctx)) return add_text_leaf(call, path, nullptr, nullptr, KZV_MAP_SAME_INSTANCE);
  call.node->present_flags |= KZV_MAP_HAS_OPERATION;
  return add_text_leaf(call, path, nullptr, call.node, KZV_MAP_NEW_INSTANCE);
}

}  // namespace oczeq
