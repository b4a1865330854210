#pragma once

#include <map>
#include <string>

#include "generator/model.h"

namespace generator {

// The module's header, walker file and mapper file, by file name.
std::map<std::string, std::string> write_sources(const model& module);

}  // namespace generator
