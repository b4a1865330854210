/*
 * Builds, searches, copies, prunes and frees data trees whose nodes lie by value in their parent's
 * array. A node owns its value, data namespace and child array, but only borrows its name and
 * namespace. Appending may move the array, so pointers to siblings last only until the next
 * append. Every array must be sized by the same rule, as its capacity isn't stored.
 */
#include "platform/src/tree.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kzv {
namespace {

// Most nodes have a few children, and get no spare room. A list's room doubles.
size_t room_for(size_t children) {
  // Up to four children get an exact fit; 5 to 8 get room for 8, and 9 gets room for 16.
  constexpr size_t few = 4;
  return children <= few ? children : std::bit_ceil(children);
}

// Where the blocks of a tree come from.
struct source {
  decltype(kzv_gpb_alloc)* allocate = kzv_gpb_alloc;
  void* pool = nullptr;

  char* copy(std::string_view text) const {
    auto* block = static_cast<char*>(allocate(pool, text.size() + 1));
    if (block) *std::ranges::copy(text, block).out = '\0';
    return block;
  }

  node* children_array(uint32_t count) const {
    return static_cast<node*>(allocate(pool, room_for(count) * sizeof(node)));
  }
};

bool has_name(const node& candidate, std::string_view name) {
  // The view needn't end in a null, so the candidate must match its length and then end there. The
  // end is read only after a match, which keeps the index inside the candidate.
  return candidate.name && std::strncmp(candidate.name, name.data(), name.size()) == 0 &&
         candidate.name[name.size()] == '\0';
}

bool make_room_for_child(node& parent) {
  const size_t count = parent.num_subtrees;
  // Capacity is worked out from the count: at 5 children there is room for 8, so a sixth fits,
  // while at 4 the array is full and grows to 8.
  if (parent.subtrees && count < room_for(count)) return true;
  void* grown = parent.subtrees
                    ? wvo_named_realloc(parent.subtrees, room_for(count + 1) * sizeof(node))
                    : source{}.children_array(1);
  // A failed resize leaves the old array in place, so the parent stays usable.
  if (grown) parent.subtrees = static_cast<node*>(grown);
  return grown != nullptr;
}

void disown(node& target) {
  target.value = target.data_ns = nullptr;
  target.subtrees = nullptr;
  target.num_subtrees = 0;
}

// Whatever the outcome, `copy` can be cleared afterwards.
bool copy_tree(node& copy, const node& original, const source& memory) {
  copy = original;
  // The plain assignment above also copied the original's pointers. They must go before anything
  // can fail, or clearing the copy would free the original's blocks.
  disown(copy);
  if (original.value && !(copy.value = memory.copy(original.value))) return false;
  if (original.data_ns && !(copy.data_ns = memory.copy(original.data_ns))) return false;
  if (children(original).empty()) return true;
  if (!(copy.subtrees = memory.children_array(original.num_subtrees))) return false;
  return std::ranges::all_of(children(original), [&](const node& child) {
    // The child is counted before it is copied, so a half-made one is still reached when the copy
    // is cleared.
    return copy_tree(copy.subtrees[copy.num_subtrees++], child, memory);
  });
}

}  // namespace

node* first_named(std::span<node> nodes, const char* name) {
  for (node& candidate : nodes) {
    if (kzv_map_do_these_match(candidate.name, name)) return &candidate;
  }
  return nullptr;
}

node* last_child(const node& parent, std::string_view name) {
  const std::span<node> nodes = children(parent);
  // Steps over a whole run of namesakes at once: if the last of 100 statements doesn't match, its
  // 99 namesakes before it are skipped too.
  for (size_t end = nodes.size(); end > 0; end -= 1 + nodes[end - 1].namesakes_before) {
    if (has_name(nodes[end - 1], name)) return &nodes[end - 1];
  }
  return nullptr;
}

node* append_child(node& parent, const char* name, const char* ns) {
  if (!make_room_for_child(parent)) return nullptr;
  node* child = &parent.subtrees[parent.num_subtrees];
  *child = {};
  child->name = name;
  child->ns = ns;
  child->present_flags = KZV_MAP_HAS_NAME;
  // Names are compared by address, which works because the path functions intern them. Equal text
  // at another address would merely start a new run.
  if (parent.num_subtrees > 0 && child[-1].name == name) {
    child->namesakes_before = child[-1].namesakes_before + 1;
  }
  ++parent.num_subtrees;
  parent.present_flags |= KZV_MAP_HAS_CHILDREN;
  return child;
}

bool set_value(node& leaf, std::string_view value) {
  // The copy is made before the old value is freed, so a failure keeps the old one and the new
  // text may even lie inside it.
  char* copy = source{}.copy(value);
  if (!copy) return false;
  wvo_named_free(leaf.value);
  leaf.value = copy;
  leaf.present_flags |= KZV_MAP_HAS_VALUE;
  return true;
}

void set_operation(node& target, uint32_t operation) {
  target.operation = operation;
  target.present_flags |= KZV_MAP_HAS_OPERATION;
}

void clear(node& target) { brel_kzv_datatree_free_ext(&target, kzv_gpb_free, nullptr, 0); }

void drop_withdrawn(node& parent) {
  if (children(parent).empty()) return;
  uint32_t kept = 0;
  for (node& child : children(parent)) {
    // Children go first, since one that loses all its own children becomes withdrawn here and must
    // then be dropped as well. A node that had no children returns early and stays.
    drop_withdrawn(child);
    // Removing nodes would make the stored run lengths wrong; 0 merely makes last_child step one
    // node at a time.
    child.namesakes_before = 0;
    // Withdrawn nodes were cleared earlier, so overwriting one loses no block.
    if (!child.withdrawn) parent.subtrees[kept++] = child;
  }
  parent.num_subtrees = kept;
  if (kept > 0) return;
  clear(parent);
  parent.withdrawn = true;
}

}  // namespace kzv

uint32_t kzv_map_datatree_get_subtree(const kzv::node* parent, kzv::node** child, const char* tag,
                                      uint64_t, uint64_t) {
  *child = kzv::first_named(kzv::children(*parent), tag);
  return *child ? MAP_STATUS_OK : MAP_STATUS_INVALID_ARGS;
}

uint32_t brel_kzv_datatree_duplicate(kzv::node* copy, const kzv::node* original,
                                     decltype(kzv_gpb_alloc)* allocate, void* pool) {
  kzv::node made;
  if (!kzv::copy_tree(made, *original, {allocate, pool})) {
    kzv::clear(made);
    return MAP_STATUS_NO_MEMORY;
  }
  // The copy stands apart from the original's siblings, so a run length carried over would send
  // last_child past the start of an array.
  made.namesakes_before = 0;
  kzv::clear(*copy);
  *copy = made;
  return MAP_STATUS_OK;
}

uint32_t brel_kzv_datatree_free_ext(kzv::node* target, decltype(kzv_gpb_free)* release, void* pool,
                                    uint32_t flags) {
  // The children lie inside the array, so their blocks must be released before it. The target's
  // own memory isn't released, and it keeps its name and operation.
  for (kzv::node& child : kzv::children(*target)) {
    brel_kzv_datatree_free_ext(&child, release, pool, flags);
  }
  if (target->subtrees) release(pool, target->subtrees);
  if (target->value) release(pool, target->value);
  if (target->data_ns) release(pool, target->data_ns);
  kzv::disown(*target);
  target->present_flags &= ~(KZV_MAP_HAS_VALUE | KZV_MAP_HAS_CHILDREN);
  return MAP_STATUS_OK;
}

bool kzv_map_is_request_delete(const kzv::node* target) {
  return target->operation == KZV_MAP_OP_DELETE || target->operation == KZV_MAP_OP_REMOVE;
}
