#pragma once

#include <ostream>
#include <string_view>

#include "platform/src/tree.h"

namespace host {

// Writes the children of `root` inside the NETCONF element `envelope`. Throws bad_input.
void write_xml(std::ostream& document, const kzv::node& root, std::string_view envelope);

}  // namespace host
