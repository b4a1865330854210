#include "tests/fuzz/target.h"

namespace fuzz {

std::vector<words> lines_of(const std::string& text) {
  std::vector<words> lines(1);
  bool in_word = false;
  for (const char character : text) {
    const bool blank = std::string_view{" \t\r\n"}.find(character) != std::string_view::npos;
    if (!blank && !in_word) lines.back().emplace_back();
    if (!blank) lines.back().back() += character;
    if (character == '\n') lines.emplace_back();
    in_word = !blank;
  }
  std::erase(lines, words{});
  return lines;
}

std::vector<const kzv::node*> all_named(const kzv::node* parent, std::string_view name) {
  std::vector<const kzv::node*> found;
  if (!parent) return found;
  for (const kzv::node& child : kzv::children(*parent)) {
    if (name == child.name) found.push_back(&child);
  }
  return found;
}

}  // namespace fuzz

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::check({data, data + size});
  REQUIRE(kzv::live_blocks() == 0);
  return 0;
}
