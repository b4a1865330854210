// Stands in for libFuzzer's main: runs a target on every file of a corpus folder.
#include <filesystem>

#include "tests/fuzz/target.h"

int main(int argc, char** argv) {
  REQUIRE(argc == 2 && !std::filesystem::is_empty(argv[1]));
  for (const auto& file : std::filesystem::directory_iterator{argv[1]}) {
    std::cout << file.path().string() << std::endl;
    const std::string input = test::read_file(file.path());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
}
