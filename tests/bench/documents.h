#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// Where a list's items go in a frame.
inline constexpr char items = '*';

struct document {
  std::string frame;
  std::vector<std::string (*)(size_t index)> lists;  // what makes an item, for each place in turn
};

// How often a tag stands in an OpenConfig answer, for each item.
struct tally {
  const char* tag;
  size_t times = 1;
};

struct workload {
  const char* name;
  size_t count;
  std::vector<tally> whole;
  document openconfig;
  std::optional<document> operational = {};
};

std::vector<workload> workloads();

void write_document(const std::string& file, const document& content, size_t count);

}  // namespace bench
