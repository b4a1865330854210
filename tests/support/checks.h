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
