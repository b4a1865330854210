/*
 * Decides which single values may pass between OpenConfig and the policy language. Two helpers
 * carry most of it: has_shape matches digits and punctuation for communities, numbers and MED
 * values, and is_free_of refuses forbidden characters for words, names, members and quoted text.
 * The named communities come from the shared vocabulary. Nothing here keeps state or changes its
 * input.
 */
#include "kzv_map_zeq_utils/validators.h"

#include <cctype>

#include "kzv_map_zeq_utils/vocabulary.h"

namespace oczeq {
namespace {

constexpr const char* untranslated_communities[] = {"accept-own", "graceful-shutdown", "internet",
                                                    "local-AS", "peeras"};

bool is_digit(char character) { return character >= '0' && character <= '9'; }

// The cast is needed because isxdigit is undefined for negative values, which a plain char may
// hold.
bool is_hex_digit(char character) { return std::isxdigit(static_cast<unsigned char>(character)); }

bool is_control(char character) {
  // Compared unsigned, or bytes from 0x80 up would be negative where char is signed and count as
  // control characters.
  return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

// Not empty, and free of control characters and of those `forbidden`.
bool is_free_of(std::string_view value, std::string_view forbidden) {
  return !value.empty() && std::ranges::none_of(value, [&](char character) {
    return is_control(character) || std::ranges::count(forbidden, character) != 0;
  });
}

bool is_hex_number(std::string_view value) {
  return !value.empty() && std::ranges::all_of(value, is_hex_digit);
}

// Octets of two digits, each but the last followed by a colon: "0a:1f".
bool is_hex_string(std::string_view value) {
  constexpr size_t step = 3;  // two digits and a colon
  // Without a colon at the end the length is always two more than a multiple of three: "0a:1f" has
  // 5. This refuses both "0a:" and an empty value.
  if (value.size() % step != step - 1) return false;
  for (size_t at = 0; at < value.size(); ++at) {
    const bool colon_here = at % step == step - 1;
    if (colon_here ? value[at] != ':' : !is_hex_digit(value[at])) return false;
  }
  return true;
}

bool has_any_shape(const char* value, std::initializer_list<std::string_view> shapes) {
  return value && std::ranges::any_of(
                      shapes, [&](std::string_view shape) { return has_shape(value, shape); });
}

}  // namespace

bool has_shape(std::string_view value, std::string_view shape) {
  auto next = value.begin();
  for (const char wanted : shape) {
    if (next == value.end() || (wanted == '#' ? !is_digit(*next) : *next != wanted)) return false;
    // A # takes the whole run of digits, whatever number it makes. With "#:#", "10:20" is used up
    // exactly, while "10:20x" leaves an "x" and fails the last test.
    next = wanted == '#' ? std::find_if_not(next, value.end(), is_digit) : next + 1;
  }
  return next == value.end();
}

bool zeq_is_valid_community(const char* value, uint32_t form) {
  if (has_any_shape(value, {"#:#"})) return true;
  // The word found is returned as a pointer and turns into true. Any form other than native_form
  // is looked up as OpenConfig.
  return form == native_form ? to_oc(named_communities, value)
                             : to_native(named_communities, value);
}

bool zeq_is_valid_ext_community(const char* value, uint32_t form) {
  return has_any_shape(value, {"#:#", "#.#.#.#:#"}) ||
         (form == native_form && has_any_shape(value, {"#.#:#"}));
}

bool zeq_is_number(const char* value) { return has_any_shape(value, {"#"}); }

bool zeq_is_valid_med(const char* value) {
  return has_any_shape(value, {"#", "+#", "-#", "igp-cost"});
}

bool zeq_is_inline_set(const char* text) { return kzv_map_does_it_have(text, "("); }

bool zeq_is_well_known_community(const char* text) {
  return std::ranges::any_of(untranslated_communities,
                             [&](const char* name) { return kzv_map_does_it_have(text, name); });
}

bool is_tag(std::string_view value) { return is_hex_number(value) || is_hex_string(value); }

bool is_plain_member(std::string_view word) {
  const bool numeric = std::ranges::all_of(word, [](char character) {
    return is_hex_digit(character) || character == '.' || character == ':';
  });
  // The colon is required so that "32" or "fe" alone is no member; "65000:1" and "2001:db8::1"
  // pass. An IPv4 address has no colon and goes by its shape.
  return (numeric && word.find(':') != word.npos) || has_shape(word, "#.#.#.#") ||
         std::ranges::count(named_communities, word, &term::native) != 0;
}

bool has_parameter(const char* text) { return kzv_map_does_it_have(text, "$"); }

// "$" would begin a parameter, and "(" a list.
bool is_word(const char* value) { return value && is_free_of(value, " $") && *value != '('; }

bool is_name(std::string_view value) { return is_free_of(value, name_breakers); }

// Alone on the last line of a set, "end-set" would close it.
bool is_member(const char* value) {
  // Unlike in a name, "#" is refused only in front, where it would begin a comment.
  return value && is_free_of(value, " $,()") && *value != '#' &&
         !kzv_map_do_these_match(value, "end-set");
}

// Blanks and brackets may stay, since only the closing quote would end the text early.
bool is_quotable(std::string_view value) { return is_free_of(value, "'"); }

}  // namespace oczeq
