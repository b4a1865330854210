// Building blocks of data trees. A node owns its value, data namespace and children; names and
// namespaces are borrowed, from constants or from request::intern.
#pragma once

#include <span>
#include <string_view>

#include "kzv_map.h"

namespace kzv {

using node = brel_kzv_datatree;

inline std::span<node> children(const node& parent) {
  if (!(parent.present_flags & KZV_MAP_HAS_CHILDREN) || !parent.subtrees) return {};
  return {parent.subtrees, parent.num_subtrees};
}

node* first_named(std::span<node> nodes, const char* name);

// Costs the same however many entries a list among the children has.
node* last_child(const node& parent, std::string_view name);

// Null when memory has run out. Moves the parent's other children.
node* append_child(node& parent, const char* name, const char* ns);

// False when memory has run out.
[[nodiscard]] bool set_value(node& leaf, std::string_view value);

void set_operation(node& target, uint32_t operation);

// Frees what the node owns and leaves it without value and children.
void clear(node& target);

// Drops the withdrawn nodes below `parent`, and the containers that only held those.
void drop_withdrawn(node& parent);

}  // namespace kzv
