// Tests of single values. Each is false for a missing value.
#pragma once

#include <string_view>

#include "src/mapping.h"

namespace oczeq {

// The form flag of the community validators.
inline constexpr uint32_t native_form = 0;
inline constexpr uint32_t oc_form = 1;

extern "C" {
ZEQ_EXPORT bool zeq_is_valid_community(const char* value, uint32_t form);
ZEQ_EXPORT bool zeq_is_valid_ext_community(const char* value, uint32_t form);
ZEQ_EXPORT bool zeq_is_number(const char* value);
ZEQ_EXPORT bool zeq_is_valid_med(const char* value);
ZEQ_EXPORT bool zeq_is_inline_set(const char* text);
// Names one of the native well-known communities that have no OpenConfig counterpart.
ZEQ_EXPORT bool zeq_is_well_known_community(const char* text);
}

// The whole value has the shape, in which # stands for one or more digits.
bool has_shape(std::string_view value, std::string_view shape);

// OpenConfig's tag is a number or a hex-string, octets of two digits joined by colons ("0a:1f");
// hexadecimal digits without colons ("abcd") are taken too.
bool is_tag(std::string_view value);

// An address, or a community as it stands in a native list.
bool is_plain_member(std::string_view word);

bool has_parameter(const char* text);

// A blank ends a name early; "#" would begin a comment, and the others a list, a range, a quote or
// a parameter list.
inline constexpr char name_breakers[] = " $,()[]'\"#";

// What may be copied into a text without becoming part of its syntax: as a word of a line, as the
// name of a policy or set, as a member of a set or of a parenthesised list, and between single
// quotes.
bool is_word(const char* value);
bool is_name(std::string_view value);  // free of control characters and of `name_breakers`
bool is_member(const char* value);
bool is_quotable(std::string_view value);

}  // namespace oczeq
