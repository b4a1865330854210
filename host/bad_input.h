#pragma once

#include <stdexcept>

namespace host {

// Wrong usage, or input or output that cannot be handled: no fault of the library's.
struct bad_input : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace host
