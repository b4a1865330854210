/*
 * Cuts stored policy and set texts into lines, words and members. Two styles stand side by side:
 * take_token and what is built on it move a view along and leave the text alone, while the words
 * class writes terminators into a mutable line and hands out pointers into it. Those pointers last
 * only as long as the line's buffer. Lines are taken first, then matched against openings or split
 * into words.
 */
#include "kzv_map_zeq_utils/tokenizer.h"

#include <cstring>

#include "kzv_map_zeq_utils/validators.h"

namespace oczeq {
namespace {

// strchr also finds the terminating null of its string, so without the first test '\0' would count
// as a blank.
bool is_blank(char character) { return character != '\0' && std::strchr(blanks, character); }

size_t indentation(const char* line) { return std::strspn(line, blanks); }

std::string_view first_word(std::string_view line) { return take_token(line, blanks); }

// The next line that is not blank. Empty when there is none.
std::string_view take_filled_line(std::string_view& position) {
  while (!position.empty()) {
    const std::string_view line = take_token(position, "\n");
    if (!first_word(line).empty()) return line;
  }
  return {};
}

// Compares word by word, so a keyword of two words such as "extcommunity-set rt" matches whatever
// run of blanks lies between them.
bool is_header(std::string_view line, std::string_view keyword) {
  while (!keyword.empty()) {
    if (take_token(keyword, blanks) != take_token(line, blanks)) return false;
  }
  return is_name(take_token(line, blanks)) && is_spent(line);
}

// Blanks may stand for the commas between plain members, but "192.0.2.1 eq 32" is one member, and
// so is whatever stands in quotes.
bool splits_into_members(std::string_view list) {
  if (list.find('\'') != list.npos) return false;
  while (!list.empty()) {
    std::string_view piece = take_token(list, ",");
    std::string_view word = take_token(piece, blanks);
    if (first_word(piece).empty()) continue;
    for (; !word.empty(); word = take_token(piece, blanks)) {
      if (!is_plain_member(word)) return false;
    }
  }
  return true;
}

}  // namespace

std::string_view take_token(std::string_view& position, std::string_view delimiters) {
  const auto is_delimiter = [&](char character) {
    return std::ranges::find(delimiters, character) != delimiters.end();
  };
  const auto begin = std::find_if_not(position.begin(), position.end(), is_delimiter);
  const auto end = std::find_if(begin, position.end(), is_delimiter);
  // The position stops on the delimiter, which the next call skips. From "a,,b" the first call
  // takes "a" and leaves ",,b", and the second takes "b".
  position = {end, position.end()};
  return {begin, end};
}

bool kzv_tokenize_and_get_dup_token(std::string_view& position, std::string_view delimiters,
                                    text& token) {
  return token.assign({take_token(position, delimiters)});
}

bool kzv_zeq_tokenize_and_get_index_token(std::string_view whole, std::string_view delimiters,
                                          uint32_t index, text& token) {
  // The index counts from 0, and an index past the end gives an empty token. The view is a copy,
  // so the caller's position stays put.
  for (; index > 0; --index) take_token(whole, delimiters);
  return kzv_tokenize_and_get_dup_token(whole, delimiters, token);
}

bool take_line(std::string_view& position, text& line) {
  return line.assign({take_filled_line(position)});
}

bool take_header(std::string_view& position, std::string_view keyword) {
  std::string_view line = take_filled_line(position);
  const bool commented = first_word(line).starts_with('#');
  // Looks beyond the comments without moving the position. If no header follows them, only the
  // first comment is used up and the later lines remain to be read.
  std::string_view ahead = position;
  while (first_word(line).starts_with('#')) line = take_filled_line(ahead);
  if (first_word(line) != first_word(keyword)) return commented;
  position = ahead;
  return is_header(line, keyword);
}

void squeeze_blanks(char* line) {
  char* to = line + indentation(line);
  // Each step reads at least one character and writes exactly one, so the writer never overtakes
  // the reader.
  for (const char* from = to; *from != '\0';) {
    const size_t run = indentation(from);
    *to++ = run > 0 ? ' ' : *from;
    from += run > 0 ? run : 1;
  }
  *to = '\0';
}

bool is_comment(const char* line) { return kzv_map_trim_strcmpbeg(line, "#"); }

const char* after_opening(const char* line, const char* opening) {
  if (!kzv_map_trim_strcmpbeg(line, opening)) return nullptr;
  const char* rest = line + indentation(line) + std::strlen(opening);
  // rest[-1] is the opening's own last character. "set" thus matches "set med" but not "settle",
  // while "set " may be followed by anything.
  return is_blank(rest[-1]) || is_blank(*rest) || *rest == '\0' ? rest : nullptr;
}

char* after_opening(char* line, const char* opening) {
  // The cast to const picks the other overload; without it this function would call itself
  // forever.
  return const_cast<char*>(after_opening(static_cast<const char*>(line), opening));
}

bool is_spent(std::string_view rest) {
  const std::string_view word = first_word(rest);
  return word.empty() || word.starts_with('#');
}

bool consists_of(const char* line, const char* keyword) {
  const char* rest = after_opening(line, keyword);
  return rest && is_spent(rest);
}

char* words::start() const { return rest_ + std::strspn(rest_, delimiters_); }

char* words::next() {
  char* word = start();
  if (*word == '\0') return nullptr;
  rest_ = word + std::strcspn(word, delimiters_);
  // Steps past the delimiter it overwrites, but stays on the final terminator, so later calls keep
  // answering null.
  if (*rest_ != '\0') *rest_++ = '\0';
  return word;
}

bool words::take(const char* keyword) { return after_opening(start(), keyword) && next(); }

bool words::at_end() const { return is_spent(start()); }

bool words::at_list() const { return *start() == '('; }

bool words::take_list(words& members) {
  if (!at_list()) return false;
  char* inside = start() + 1;
  char* close = std::strpbrk(inside, "()");
  // Tested before anything is written, so a list refused here leaves the line and the position as
  // they were.
  if (!close || *close != ')' || !splits_into_members({inside, close})) return false;
  *close = '\0';
  rest_ = close + 1;
  members = words{inside, blanks_and_commas};
  return !members.at_end();
}

}  // namespace oczeq
