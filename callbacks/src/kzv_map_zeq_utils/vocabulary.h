// The words that OpenConfig and the policy language have for the same thing. Builders read these
// tables one way and parsers the other.
#pragma once

#include <algorithm>
#include <span>

#include "kzv_map.h"

namespace oczeq {

struct term {
  const char* oc;
  const char* native;
};

using vocabulary = std::span<const term>;

inline constexpr term protocols[] = {{"STATIC", "static"}, {"DIRECTLY_CONNECTED", "connected"}};
inline constexpr term origins[] = {{"IGP", "igp"}, {"EGP", "egp"}, {"INCOMPLETE", "incomplete"}};
inline constexpr term route_types[] = {{"INTERNAL", "internal"}};
inline constexpr term operators[] = {
    {"ATTRIBUTE_EQ", "eq"}, {"ATTRIBUTE_GE", "ge"}, {"ATTRIBUTE_LE", "le"}};
inline constexpr term named_next_hops[] = {{"SELF", "self"}};
inline constexpr term named_communities[] = {{"NO_EXPORT", "no-export"},
                                             {"NO_ADVERTISE", "no-advertise"}};

// Both answer `otherwise` for a word that the vocabulary lacks.
inline const char* to_native(vocabulary terms, const char* oc, const char* otherwise = nullptr) {
  for (const term& known : terms) {
    if (kzv_map_do_these_match(oc, known.oc)) return known.native;
  }
  return otherwise;
}

inline const char* to_oc(vocabulary terms, const char* native, const char* otherwise = nullptr) {
  for (const term& known : terms) {
    if (kzv_map_do_these_match(native, known.native)) return known.oc;
  }
  return otherwise;
}

inline bool is_one_of(const char* word, std::span<const char* const> choices) {
  return std::ranges::any_of(
      choices, [&](const char* choice) { return kzv_map_do_these_match(word, choice); });
}

}  // namespace oczeq
