#include "src/log.h"

#include <cstdarg>
#include <cstdio>

namespace oczeq {
namespace {

constexpr size_t trace_line_size = 250;
constexpr uint64_t trace_options = 0x10101000000;

}  // namespace

void write_trace_line(kzv_map_ctx* ctx, const char* format, ...) {
  char line[trace_line_size];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  _lstrace(ctx->trace_buf_handle, trace_options, line);
}

trace_scope::trace_scope(kzv_map_ctx* context, const char* function) : log_site(context, function) {
  ZEQ_TRC(*this, "Start");
}

trace_scope::~trace_scope() {
  if (ends_) ZEQ_TRC(*this, "End");
}

status trace_scope::refuse_arguments() {
  ZEQ_ERR(*this, "Invalid arguments passed!");
  kzv_oc_error_path(ctx);
  omit_end();
  return MAP_STATUS_INVALID_ARGS;
}

}  // namespace oczeq
