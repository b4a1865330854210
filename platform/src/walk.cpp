// What the framework keeps and answers while a plug-in walks a tree.
#include <algorithm>
#include <utility>

#include "platform/src/request.h"

using kzv::node;
using kzv::request;

uint32_t kzv_map_add_to_node_hierarchy(kzv_map_ctx* ctx, node* entered, uint32_t level) {
  request& owner = request::of(ctx);
  // The walk goes on, so an error path is that of a refusal which was ignored.
  wvo_named_free(std::exchange(owner.error_path, nullptr));
  owner.hierarchy.push_back({entered, level});
  return MAP_STATUS_OK;
}

uint32_t kzv_map_remove_from_node_hierarchy(kzv_map_ctx* ctx, node* left) {
  auto& hierarchy = request::of(ctx).hierarchy;
  if (hierarchy.empty() || hierarchy.back().where != left) return MAP_STATUS_INVALID_ARGS;
  hierarchy.pop_back();
  return MAP_STATUS_OK;
}

// The node hierarchy already tells this framework which list is being walked.
uint32_t kzv_map_update_current_list_node(kzv_map_ctx*, const char* list_path) {
  return list_path ? MAP_STATUS_OK : MAP_STATUS_INVALID_ARGS;
}

uint32_t kzv_add_to_output_list_ctx(kzv_map_ctx* ctx, node*, node*) {
  ++ctx->request->output_list_depth;
  return MAP_STATUS_OK;
}

uint32_t kzv_remove_from_output_list_ctx(kzv_map_ctx* ctx, node*, node*) {
  --ctx->request->output_list_depth;
  return MAP_STATUS_OK;
}

uint32_t kzv_map_util_itree_stack_push(kzv_map_ctx* ctx, node* instances, uint32_t count,
                                       kzv_map_instance_fn* walk_fn) {
  request::of(ctx).instance_stack.push_back({instances, count, walk_fn});
  return MAP_STATUS_OK;
}

uint16_t kzv_map_util_itree_stack_size(kzv_map_ctx* ctx) {
  return static_cast<uint16_t>(request::of(ctx).instance_stack.size());
}

uint32_t kzv_map_util_itree_stack_peak(kzv_map_ctx* ctx, kzv_map_itree_frame* frame) {
  if (kzv_map_util_itree_stack_size(ctx) == 0) return MAP_STATUS_NO_SUBTREE;
  *frame = request::of(ctx).instance_stack.back();
  return MAP_STATUS_OK;
}

uint32_t kzv_map_util_itree_stack_pop(kzv_map_ctx* ctx) {
  if (kzv_map_util_itree_stack_size(ctx) == 0) return MAP_STATUS_NO_SUBTREE;
  request::of(ctx).instance_stack.pop_back();
  return MAP_STATUS_OK;
}

uint32_t kzv_map_get_node_info(kzv_map_ctx* ctx, const char* list_path, const char* key,
                               const char** value) {
  const std::string_view path = list_path;
  request& owner = request::of(ctx);
  const request::ancestor* entry = owner.walked_entry(path.substr(path.rfind('/') + 1));
  const node* leaf = kzv::first_named(owner.children_of(entry), key);
  if (!leaf || !leaf->value) return MAP_STATUS_NO_SUBTREE;
  *value = leaf->value;
  return MAP_STATUS_OK;
}

bool kzv_map_is_request_add(kzv_map_ctx* ctx, const node* target) {
  const uint32_t kind = ctx->request->msg->kind;
  if (kind == KZV_MAP_KIND_GET || kind == KZV_MAP_KIND_GET_CONFIG) return false;
  return target->operation == KZV_MAP_OP_CREATE ||
         std::ranges::any_of(request::of(ctx).hierarchy, [](const request::ancestor& ancestor) {
           return ancestor.where->operation == KZV_MAP_OP_CREATE;
         });
}

uint32_t kzv_map_check_oc_leafref(kzv_map_ctx*, const char*, const char* container, const char* key,
                                  const node* entry) {
  const node* own = kzv::first_named(kzv::children(*entry), key);
  if (!own || !own->value) return MAP_STATUS_OK;
  for (const node& holder : kzv::children(*entry)) {
    if (!kzv_map_do_these_match(holder.name, container)) continue;
    for (const node& leaf : kzv::children(holder)) {
      const bool is_copy = leaf.value && kzv_map_do_these_match(leaf.name, key);
      if (is_copy && !kzv_map_do_these_match(leaf.value, own->value)) return MAP_STATUS_KEY_ERROR;
    }
  }
  return MAP_STATUS_OK;
}

// What a select-all walk refuses is ignored, and must not be blamed for a later failure.
uint32_t kzv_oc_error_path(kzv_map_ctx* ctx) {
  request::of(ctx).error_path_reported = ctx->request->select_all == 0;
  return MAP_STATUS_OK;
}
