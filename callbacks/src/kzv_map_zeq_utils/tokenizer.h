// Splitting stored texts into lines and words, always onwards from the last position.
#pragma once

#include "src/text.h"

namespace oczeq {

inline constexpr char blanks[] = " \t\r";
inline constexpr char blanks_and_commas[] = " \t\r,";

// Takes the next token off `position`. Empty when there is none.
std::string_view take_token(std::string_view& position, std::string_view delimiters);

// These three copy what they find, leave the copy empty when there is nothing, and answer false
// when memory has run out.
[[nodiscard]] bool kzv_tokenize_and_get_dup_token(std::string_view& position,
                                                  std::string_view delimiters, text& token);
[[nodiscard]] bool kzv_zeq_tokenize_and_get_index_token(std::string_view whole,
                                                        std::string_view delimiters, uint32_t index,
                                                        text& token);
// Passes over empty and blank lines.
[[nodiscard]] bool take_line(std::string_view& position, text& line);

// Takes the header: `keyword`, a name and at most a comment. Comments may stand before it, or in
// its place. False when the text begins otherwise, since its first line would then be lost, and
// for a header that says more, such as a policy's parameters.
[[nodiscard]] bool take_header(std::string_view& position, std::string_view keyword);

// After the indentation, turns every run of blanks into one space, in place.
void squeeze_blanks(char* line);

bool is_comment(const char* line);

// What follows `opening` in a line that begins with it, indentation aside. An opening that ends in
// a letter must end a word. Null when the line begins otherwise.
const char* after_opening(const char* line, const char* opening);
char* after_opening(char* line, const char* opening);

// Nothing but blanks and a comment is left.
bool is_spent(std::string_view rest);

// The line is `keyword` and nothing more.
bool consists_of(const char* line, const char* keyword);

// Splits a line in place, so that its words can be handed on without a copy.
class words {
 public:
  explicit words(char* line = nullptr, const char* delimiters = blanks)
      : rest_(line), delimiters_(delimiters) {}

  // Null when no word is left.
  char* next();

  // Takes the next word if it is `keyword`.
  bool take(const char* keyword);

  // Only a comment, if anything, is left.
  bool at_end() const;

  bool at_list() const;

  // Takes "(a, b)" and gives its members. False for a list that is unclosed, nested or empty, or
  // has a member that splitting would cut up.
  [[nodiscard]] bool take_list(words& members);

 private:
  char* start() const;

  char* rest_;
  const char* delimiters_;
};

}  // namespace oczeq
