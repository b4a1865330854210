// What the fuzz targets share. A broken promise aborts, which libFuzzer and the replay both report.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/src/allocator.h"
#include "tests/support/mapping.h"

#define REQUIRE(promise) \
  ((promise)             \
       ? void()          \
       : (std::cerr << __FILE__ ":" << __LINE__ << ": broken: " #promise "\n", std::abort()))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Each target defines this.
void check(const std::string& input);

using words = std::vector<std::string>;

// The words of each line that is not blank.
std::vector<words> lines_of(const std::string& text);

// The lines after the header, if there is one, without comments. `marker` begins the comments that
// count.
std::vector<words> body_of(const std::string& text, const std::string& keyword,
                           const std::string& marker = "\n");

std::vector<const kzv::node*> all_named(const kzv::node* parent, std::string_view name);

// Sends what an OpenConfig answer holds back as an edit, and gives the status of that edit.
uint32_t write_back(const kzv::node& answer);

}  // namespace fuzz
