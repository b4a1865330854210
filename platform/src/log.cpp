// A log handle is the address of the kzv::log_sink that takes its lines.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/src/request.h"

namespace {

void write_line(uint64_t handle, std::string_view line) {
  (*reinterpret_cast<const kzv::log_sink*>(handle))(line);
}

}  // namespace

bool kzv_debug_should_log(const kzv_debug_ctx* debug, uint32_t level) {
  // The shift is done before the mask: level 3 tests bit 3, so enabled levels of 8 answer true.
  return (debug->enabled_levels >> level & 1) != 0;
}

int _wvo_dt_log_filter_adv(uint64_t handle, uint32_t, uint32_t, uint32_t, uint32_t, uint64_t,
                           uint32_t*, const char* format, ...) {
  char* line = nullptr;
  va_list arguments;
  va_start(arguments, format);
  const int length = vasprintf(&line, format, arguments);
  va_end(arguments);
  // After a failed format there is no line to write or free; the caller gets the negative length.
  if (length < 0) return length;
  write_line(handle, line);
  std::free(line);
  return 0;
}

uint32_t ret_nc_kzv_trace_index_incr() {
  static uint32_t index = 0;
  // The count runs on across requests, and its first answer is 1.
  return ++index;
}

int _lstrace(uint64_t handle, uint64_t, const char* line) {
  // The line is finished text, so percent signs in it are not read as formats.
  write_line(handle, line);
  return 0;
}
