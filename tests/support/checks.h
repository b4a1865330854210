#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "oczeq.h"
#include "tests/support/mapping.h"

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct example {
  std::string given;
  std::string expected;
};

struct refusal {
  std::string given;
  uint32_t status;
  std::string says;  // part of the error log or of the deviation, or "at " and the error path
};

// Each would turn a name into syntax of the text that carries it.
inline const std::string not_names[] = {"#x",  "a(b",  "a)b", "a,b", "a[b",  "a]b",
                                        "a'b", "a\"b", "a b", "a$b", "a\tb", "a\nb"};
// These characters a name may have.
inline const std::string ordinary_name = "Az09-_.:/";

// A value in the notation, whatever it holds.
inline std::string quoted(const std::string& value) { return "`" + value + "`"; }

inline void expect_refusal(const mapping& request, const refusal& expected) {
  SCOPED_TRACE(expected.given);
  EXPECT_EQ(request.status, expected.status);
  const char* path = request.reported_error_path();
  if (expected.says.starts_with("at ")) {
    EXPECT_STREQ(path, expected.says.c_str() + 3);
  } else {
    EXPECT_THAT(request.errors + (request.deviation ? request.deviation : ""),
                HasSubstr(expected.says));
  }
  EXPECT_THAT(request.hierarchy, IsEmpty());
}

}  // namespace test
