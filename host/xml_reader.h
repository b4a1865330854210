#pragma once

#include <istream>

#include "platform/src/request.h"

namespace host {

// Reads a document into request.input, which then holds its one top node. Throws bad_input.
void read_xml(std::istream& document, kzv::request& request);

}  // namespace host
