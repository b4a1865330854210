// Owned, growing memory from the framework's tagged allocator.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "kzv_map.h"

namespace oczeq {

// An array that doubles its room as it grows. Operations answer false when memory has run out, and
// then change nothing.
template <class Item>
class buffer {
  static_assert(std::is_trivially_copyable_v<Item>);

 public:
  explicit buffer(const char* tag) : tag_(tag) {}
  ~buffer() { wvo_named_free(items_); }
  buffer(const buffer&) = delete;
  buffer& operator=(const buffer&) = delete;

  std::span<Item> items() const { return {items_, size_}; }
  bool empty() const { return size_ == 0; }

  [[nodiscard]] bool push_back(const Item& item) {
    if (!make_room(1)) return false;
    items_[size_++] = item;
    return true;
  }

  // Gives the memory back. The next block is tagged `tag`, if one is given.
  void release(const char* tag = nullptr) {
    wvo_named_free(items_);
    items_ = nullptr;
    size_ = capacity_ = 0;
    if (tag) tag_ = tag;
  }

 protected:
  bool make_room(size_t more) {
    if (size_ + more <= capacity_) return true;
    const size_t capacity = std::max({size_ + more, 2 * capacity_, least_capacity});
    void* block = items_ ? wvo_named_realloc(items_, capacity * sizeof(Item))
                         : wvo_named_calloc_(capacity, sizeof(Item), tag_, 0);
    if (!block) return false;
    items_ = static_cast<Item*>(block);
    capacity_ = capacity;
    return true;
  }

  Item* items_ = nullptr;
  size_t size_ = 0;

 private:
  static constexpr size_t least_capacity = 64;

  const char* tag_;
  size_t capacity_ = 0;
};

// A terminated text that knows its length, so an append costs only what it adds.
class text : private buffer<char> {
 public:
  using buffer::buffer;
  using buffer::empty;
  using buffer::release;

  const char* c_str() const { return empty() ? "" : items_; }
  std::string_view view() const { return {c_str(), size_}; }
  // For splitting in place. Null until something has been assigned or appended.
  char* data() { return items_; }

  void clear() { size_ = 0; }

  [[nodiscard]] bool append(std::initializer_list<std::string_view> pieces);
  [[nodiscard]] bool assign(std::initializer_list<std::string_view> pieces);
  [[nodiscard, gnu::format(printf, 2, 3)]] bool append_format(const char* format, ...);
};

}  // namespace oczeq
