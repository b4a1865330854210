/*
 * Counts the blocks in use and can make one chosen allocation fail. Allocating calls ask the
 * countdown first, and only blocks really obtained raise the count that freeing lowers.
 */
#include "platform/src/allocator.h"

#include <cstdlib>

#include "kzv_map.h"

namespace kzv {
namespace {

size_t blocks = 0;
size_t allocations_until_failure = 0;
std::string failed_tag;

// With 3 set, two calls leave the countdown at 1 and the third brings it to 0 and fails. As 0 also
// means off, later calls pass.
bool must_fail(const char* tag) {
  if (allocations_until_failure == 0 || --allocations_until_failure != 0) return false;
  failed_tag = tag;
  return true;
}

void* counted(void* block) {
  if (block) ++blocks;
  return block;
}

}  // namespace

size_t live_blocks() { return blocks; }

void fail_allocation(size_t n) {
  allocations_until_failure = n;
  failed_tag.clear();
}

const std::string& failed_allocation_tag() { return failed_tag; }

}  // namespace kzv

void* wvo_named_calloc_(size_t count, size_t size, const char* tag, uint32_t) {
  return kzv::must_fail(tag) ? nullptr : kzv::counted(std::calloc(count, size));
}

void* wvo_named_realloc(void* block, size_t size) {
  // The block was counted when it was first allocated, so resizing leaves the count alone.
  return kzv::must_fail("reallocation") ? nullptr : std::realloc(block, size);
}

void wvo_named_free(void* block) {
  if (block) --kzv::blocks;
  std::free(block);
}

void* kzv_gpb_alloc(void*, size_t size) {
  return kzv::must_fail("data tree") ? nullptr : kzv::counted(std::malloc(size));
}

void kzv_gpb_free(void*, void* block) { wvo_named_free(block); }
