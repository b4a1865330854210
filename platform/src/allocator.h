// What the tagged allocator shows of itself, for finding leaks and trying out failures.
#pragma once

#include <cstddef>
#include <string>

namespace kzv {

size_t live_blocks();

// Fails the n-th allocation from now, counted from 1, and no other. 0 fails none.
void fail_allocation(size_t n);

// The tag of the allocation that failed since the last fail_allocation; empty if none did.
const std::string& failed_allocation_tag();

}  // namespace kzv
