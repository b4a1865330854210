#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct document {
  std::string head;
  std::string (*item)(size_t index);
  std::string tail;
};

struct workload {
  const char* name;
  size_t count;
  const char* item;  // stands once in an OpenConfig answer for each item
  document openconfig;
  std::optional<document> operational = {};
};

std::vector<workload> workloads();

void write_document(const std::string& file, const document& content, size_t count);

}  // namespace bench
