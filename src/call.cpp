#include "src/call.h"

namespace oczeq {
namespace {

constexpr char request_text_tag[] = "KZV MAP";

}  // namespace

status accept(const call& call) {
  return checked(call, [] { return MAP_STATUS_OK; });
}

status ignore(const call& call) {
  ZEQ_TRC(call, "End");
  return MAP_STATUS_OK;
}

status forward(const call& call, mapper_fn* callback) {
  return checked(call, [&] { return callback(call.ctx, call.node, call.out); });
}

status forward(const call& call, uint32_t count, container_mapper_fn* callback) {
  return checked(call, [&] { return callback(call.ctx, call.node, count, call.out); });
}

status report(kzv_map_ctx* ctx, status code) {
  kzv_oc_error_path(ctx);
  return code;
}

status report_at(kzv_map_ctx* ctx, const char* path, status code) {
  if (ctx->request) replace_text(ctx->request->error_path, path, request_text_tag);
  return report(ctx, code);
}

status deviate(kzv_map_ctx* ctx, const char* deviation) {
  replace_text(ctx->request->deviation, deviation, request_text_tag);
  return MAP_STATUS_DEVIATION;
}

void replace_text(char*& slot, const char* text, const char* tag) {
  wvo_named_free(slot);
  slot = kzv_strdup(text, tag);
}

}  // namespace oczeq
