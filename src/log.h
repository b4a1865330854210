// Log points. Each writes one message to the framework's debug log and to its trace buffer.
#pragma once

#include <cassert>

#include "src/mapping.h"

// `site` is an oczeq::log_site; `format` is a literal, so values are never expanded.
#define ZEQ_LOG_POINT(site, level, handle, prefix, format, ...)                          \
  do {                                                                                   \
    static uint32_t log_filter_slot = ::oczeq::unused_filter_slot;                       \
    kzv_map_ctx* const log_ctx = (site).ctx;                                             \
    if (kzv_debug_should_log(&log_ctx->_debug_ctx, level)) {                             \
      _wvo_dt_log_filter_adv(log_ctx->handle, 0, 0, 0, 0, 0, &log_filter_slot,           \
                             prefix ": KZV: ctx=%p," format,                             \
                             static_cast<void*>(log_ctx) __VA_OPT__(, ) __VA_ARGS__);    \
    }                                                                                    \
    if (log_ctx->trace_buf_on) {                                                         \
      ::oczeq::write_trace_line(log_ctx, "#%u: " prefix ": %s:%d ctx=%p," format,        \
                                ret_nc_kzv_trace_index_incr(), (site).name, __LINE__,    \
                                static_cast<void*>(log_ctx) __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                                    \
  } while (false)

#define ZEQ_ERR(site, ...) ZEQ_LOG_POINT(site, KZV_LOG_ERR, err_log_handle, "ERR", __VA_ARGS__)
#define ZEQ_TRC(site, ...) ZEQ_LOG_POINT(site, KZV_LOG_TRC, trc_log_handle, "TRC", __VA_ARGS__)

// Logs an error and yields `code`: return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY, "...");
#define ZEQ_FAIL(site, code, ...) \
  [&]() -> ::oczeq::status {      \
    ZEQ_ERR(site, __VA_ARGS__);   \
    return code;                  \
  }()

// Yields the status of `expression`, and logs an error if it is a failure.
#define ZEQ_LOG_FAILURE(site, expression, ...)                \
  [&](::oczeq::status outcome) {                              \
    if (outcome != MAP_STATUS_OK) ZEQ_ERR(site, __VA_ARGS__); \
    return outcome;                                           \
  }(expression)

namespace oczeq {

inline constexpr uint32_t unused_filter_slot = 0xFFFFFFFF;

// Who is speaking. One routine serves many exported functions, and logs under the caller's name.
struct log_site {
  log_site(kzv_map_ctx* context, const char* function) : ctx(context), name(function) {
    assert(ctx != nullptr);
  }

  kzv_map_ctx* ctx;
  const char* name;
};

[[gnu::format(printf, 2, 3), gnu::cold]] void write_trace_line(kzv_map_ctx* ctx, const char* format,
                                                               ...);

// Traces "Start" now and "End" when it goes out of scope.
class trace_scope : public log_site {
 public:
  trace_scope(kzv_map_ctx* context, const char* function);
  ~trace_scope();
  trace_scope(const trace_scope&) = delete;

  void omit_end() { ends_ = false; }

  // The answer to a missing node or output parent, after which no "End" is traced.
  status refuse_arguments();

 private:
  bool ends_ = true;
};

}  // namespace oczeq
