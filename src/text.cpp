/*
 * Appends to a text by measuring first, growing the buffer at most once and writing last.
 */
#include "src/text.h"

#include <cstdarg>
#include <cstdio>

namespace oczeq {

bool text::append(std::initializer_list<std::string_view> pieces) {
  size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  if (!make_room(length + 1)) return false;
  for (const std::string_view piece : pieces) size_ += piece.copy(items_ + size_, piece.size());
  // Not counted in size_, so the next append overwrites it: "ab" and "cd" give size 4 in 5 bytes.
  items_[size_] = '\0';
  return true;
}

bool text::assign(std::initializer_list<std::string_view> pieces) {
  clear();
  return append(pieces);
}

bool text::append_format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int measured = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  const auto length = static_cast<size_t>(measured);
  if (measured < 0 || !make_room(length + 1)) return false;

  // The measuring call used the arguments up, so they are started afresh.
  va_start(arguments, format);
  std::vsnprintf(items_ + size_, length + 1, format, arguments);
  va_end(arguments);
  size_ += length;
  return true;
}

}  // namespace oczeq
