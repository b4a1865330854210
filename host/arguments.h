#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

enum class direction { to_native, to_openconfig };

struct arguments {
  bool help = false;
  direction way = direction::to_native;
  uint32_t kind = 0;
  size_t verbosity = 0;
  std::optional<std::string> file = {};
};

extern const std::string_view usage;

// `words` are those after the command's name. Throws bad_input.
arguments read_arguments(std::span<const char* const> words);

}  // namespace host
