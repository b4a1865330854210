/*
 * Gives the fuzz targets their own reading of policy and set texts, as lines of words, to hold
 * against what the mappers answer. write_back copies an answer into a fresh edit request and runs
 * it towards the native side. The libFuzzer entry point passes the input to the target's check and
 * then requires that no allocated block is left, so a check must release its requests before it
 * returns.
 */
#include "tests/fuzz/target.h"

#include "host/command.h"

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
  // Blank lines leave empty entries behind; removing them lets callers use line[0] freely.
  std::erase(lines, words{});
  return lines;
}

std::vector<words> body_of(const std::string& text, const std::string& keyword,
                           const std::string& marker) {
  const auto is_comment = [](const words& line) { return line[0].starts_with('#'); };
  std::vector<words> lines = lines_of(text);
  const auto header = std::ranges::find_if_not(lines, is_comment);
  // Only the keyword's first word is compared, so a keyword of several words still finds its
  // header.
  if (header != lines.end() && header->front() == lines_of(keyword)[0][0]) {
    lines.erase(lines.begin(), header + 1);
  } else if (header != lines.begin()) {
    lines.erase(lines.begin());  // a comment in the header's place, be it a marker
  }
  // The default marker is a line feed, which no word can contain, so by default every comment is
  // removed.
  std::erase_if(
      lines, [&](const words& line) { return is_comment(line) && !line[0].starts_with(marker); });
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

namespace {

void copy_children(const kzv::node& from, kzv::node& to, kzv::request& owner) {
  for (const kzv::node& child : kzv::children(from)) {
    kzv::node* copy = kzv::append_child(to, owner.intern(child.name), owner.intern(child.ns));
    REQUIRE(copy && (!child.value || kzv::set_value(*copy, child.value)));
    copy_children(child, *copy, owner);
  }
}

}  // namespace

uint32_t write_back(const kzv::node& answer) {
  kzv::request edit{KZV_MAP_KIND_EDIT};
  copy_children(answer, edit.input, edit);
  return edit.run(host::pick_mapper(test::registered_trees(), host::direction::to_native, edit));
}

}  // namespace fuzz

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::check({data, data + size});
  REQUIRE(kzv::live_blocks() == 0);
  return 0;
}
