#include "src/ox_mappers.h"

#include "src/records.h"

namespace oczeq::ox {
namespace {

status add_native_key(const call& call, const char* path, const char* value) {
  const tree_node* source = is_read(call.ctx) ? nullptr : call.node;
  return kzv_map_datatree_add_path_flagged(call.ctx, call.out, path, KZV_NS_NATIVE_CFG, value,
                                           source, nullptr, KZV_MAP_SAME_INSTANCE, 0);
}

}  // namespace

status default_hook(const call& call) { return checked(call, refuse_if_created); }

status refuse_if_created(const call& call) {
  if (!kzv_map_is_request_add(call.ctx, call.node)) return MAP_STATUS_OK;
  return report_at(call.ctx, call.node->name, MAP_STATUS_AUGMENT_REFUSED);
}

status refuse_leaf(const call& call) {
  return checked(call, [&] {
    kzv_oc_error_path(call.ctx);
    const char* name = call.node->name;
    if (call.ctx->request) replace_text(call.request().error_path, name, name);
    return MAP_STATUS_UNSUPPORTED_TAG;
  });
}

status map_native_key(const call& call, const char* path) {
  return checked(call, [&] { return add_native_key(call, path, call.node->value); });
}

status map_native_name(const call& call, const char* path) {
  return checked(call, [&] {
    const bool deleted = !is_read(call.ctx) && is_deleted(*call.node);
    return add_native_key(call, path, deleted ? nullptr : call.node->value);
  });
}

status map_state_leaf(const call& call, state_target target) {
  return checked(call, [&] {
    if (!is_read(call.ctx)) return MAP_STATUS_OK;
    return kzv_map_add_leaf_from_xpath(call.ctx, call.node, call.out, target.front(),
                                       KZV_NS_NATIVE_OPER, target.data(),
                                       static_cast<uint32_t>(target.size()));
  });
}

uint32_t check_when(kzv_map_ctx* ctx, const char* name, const tree_node* node) {
  const trace_scope trace{ctx, name};
  if (node) return 0;
  ZEQ_TRC(trace, "No valid input to validate when statement ");
  return 1;
}

}  // namespace oczeq::ox
