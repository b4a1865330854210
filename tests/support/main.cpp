#include <gtest/gtest.h>

#include "platform/src/allocator.h"

namespace {

// Every test gives back all the tagged memory that it took.
class leak_check : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { before_ = kzv::live_blocks(); }
  void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(kzv::live_blocks(), before_); }

  size_t before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new leak_check);
  return RUN_ALL_TESTS();
}
