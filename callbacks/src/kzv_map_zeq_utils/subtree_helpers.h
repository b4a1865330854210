// Counting and ordering the children of a request node, before the walker descends into them.
#pragma once

#include "src/records.h"

namespace oczeq {

extern "C" {

// Counts those children of the child `tag` that each give one piece of policy text.
// MAP_STATUS_INVALID_ARGS and a count of 0 mean that there is no such child.
ZEQ_EXPORT status kzv_zeq_get_subtree_count(kzv_map_ctx* ctx, tree_node* node, const char* tag,
                                            uint64_t option1, uint64_t option2, uint32_t* count,
                                            tree_node** child);

// Exchanges the last children of these two names, if `first` stands after `second`.
ZEQ_EXPORT status kzv_zeq_subtree_sibling_swap(kzv_map_ctx* ctx, tree_node* node, const char* first,
                                               const char* second);
}

// `area` begins the message about a node without a name.
status check_names(const log_site& site, std::span<const tree_node> nodes, const char* area);

// The node is there, is not deleted, and has children.
bool has_content(const tree_node* node);

using node_test = bool(const tree_node& node);

// The first node at any depth that passes `test`, or null. What a deleted node holds is passed
// over.
const tree_node* find_below(const tree_node& parent, node_test* test);

struct entry_tally {
  uint32_t written = 0;
  uint32_t deleted = 0;
};

entry_tally tally_entries(const tree_node& container, const char* list);

}  // namespace oczeq
