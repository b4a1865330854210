/*
 * Compares, searches, counts and copies C strings. Null makes the comparing and searching helpers
 * answer false, the counter 0 and the duplicate null. The bounded copy needs real pointers.
 */
#include <algorithm>
#include <cstring>
#include <string_view>

#include "kzv_map.h"

// Most names that are compared differ in their first character.
bool kzv_map_do_these_match(const char* first, const char* second) {
  return first && second && *first == *second && std::strcmp(first, second) == 0;
}

bool kzv_map_does_it_have(const char* text, const char* part) {
  return text && part && std::strstr(text, part);
}

bool kzv_map_trim_strcmpbeg(const char* text, const char* prefix) {
  if (!text || !prefix) return false;
  // Blanks are skipped in the text only, so a prefix that itself starts with a blank can't match.
  return std::strncmp(text + std::strspn(text, " \t\r"), prefix, std::strlen(prefix)) == 0;
}

uint32_t kzv_count_char_occurences(const char* text, char character) {
  return text ? static_cast<uint32_t>(std::ranges::count(std::string_view{text}, character)) : 0;
}

char* kzv_strdup(const char* text, const char* tag) {
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  void* copy = wvo_named_calloc_(size, 1, tag, 0);
  // The copy is a counted block, to be given back through wvo_named_free.
  return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

uint32_t kzv_strncpy_s(const char*, char* target, size_t size, const char* source, size_t limit) {
  const size_t length = strnlen(source, limit);
  // One byte is kept for the terminator: size 4 takes abc but refuses abcd, leaving the target
  // untouched.
  if (length >= size) return MAP_STATUS_INVALID_ARGS;
  *std::copy_n(source, length, target) = '\0';
  return MAP_STATUS_OK;
}
