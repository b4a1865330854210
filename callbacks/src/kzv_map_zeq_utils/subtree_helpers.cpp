#include "kzv_map_zeq_utils/subtree_helpers.h"

#include <algorithm>

#define COUNT "ZEQ:CMN:GET_SUBTREE_COUNT: "
#define SWAP "ERR:ZEQ:CMN:SIBLG_SWAP: "

namespace oczeq {
namespace {

bool is_bgp_container(const tree_node& node) { return kzv_map_does_it_have(node.name, "bgp"); }

// What is deleted or empty renders nothing, so the policy builder must not wait for it.
bool gives_text(const log_site& site, const tree_node& node) {
  if (is_deleted(node)) return false;
  if (is_bgp_container(node)) return true;
  const tree_node* config = is_named(node, "config") ? &node : find_child(node, "config");
  if (!config) ZEQ_TRC(site, "TRC:" COUNT "No tag with name config found in subtree");
  return has_content(config);
}

status count_pieces(const log_site& site, const tree_node& container, uint32_t& count) {
  if (!announces_children(container) || !container.subtrees) {
    return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE,
                    "ERR:" COUNT "brel_kzv_datatree_get_subtrees failed !!");
  }
  count = 0;
  for (const tree_node& child : children(container)) {
    if (!child.name) return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE, "ERR:" COUNT "Failed to get tag");
    count += gives_text(site, child);
  }
  return MAP_STATUS_OK;
}

// A foreign namesake never hides our node. Alone it does count: a caller may want to get past it.
tree_node* last_named(const tree_node& parent, const char* name) {
  tree_node* last = nullptr;
  for (tree_node& child : children(parent)) {
    if (last ? stands_for(child, name) : is_named(child, name)) last = &child;
  }
  return last;
}

// The layout of a node is the framework's business, so only the framework may copy one.
status exchange(const log_site& site, tree_node& first, tree_node& second) {
  auto* spare =
      static_cast<tree_node*>(wvo_named_calloc_(1, sizeof(tree_node), "ZEQ-SWAP-SUBTREES", 0));
  const auto copy = [](tree_node& to, const tree_node& from) {
    return brel_kzv_datatree_duplicate(&to, &from, kzv_gpb_alloc, nullptr) == MAP_STATUS_OK;
  };
  const bool done = spare && copy(*spare, first) && copy(first, second) && copy(second, *spare);
  if (spare) brel_kzv_datatree_free_ext(spare, kzv_gpb_free, nullptr, 0);
  wvo_named_free(spare);
  if (done) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY, SWAP "Failed to allocate memory for swap_subtrees");
}

}  // namespace

status kzv_zeq_get_subtree_count(kzv_map_ctx* ctx, tree_node* node, const char* tag,
                                 uint64_t option1, uint64_t option2, uint32_t* count,
                                 tree_node** child) {
  const trace_scope trace{ctx, __func__};
  if (!node || !tag || !count || !child) {
    return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, "ERR:" COUNT "Invalid Argument Found !!");
  }
  status found = kzv_map_datatree_get_subtree(node, child, tag, option1, option2);
  // The framework has gone by the name alone.
  if (found == MAP_STATUS_OK && !(*child = find_child(*node, tag))) found = MAP_STATUS_INVALID_ARGS;
  if (found == MAP_STATUS_OK) return count_pieces(trace, **child, *count);
  if (found != MAP_STATUS_INVALID_ARGS) {
    return ZEQ_FAIL(trace, found, "ERR:" COUNT "kzv_map_datatree_get_subtree failed !!");
  }
  ZEQ_TRC(trace, "TRC:" COUNT "No tag with name %s found in subtree", tag);
  *count = 0;
  return found;
}

status kzv_zeq_subtree_sibling_swap(kzv_map_ctx* ctx, tree_node* node, const char* first,
                                    const char* second) {
  const trace_scope trace{ctx, __func__};
  if (!node || !first || !second) {
    return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, SWAP "Invalid Argument Found !!");
  }
  if (lost_children(*node)) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE, SWAP "Failed to get subtrees");
  }
  ZEQ_TRY(check_names(trace, children(*node), SWAP));
  tree_node* early = last_named(*node, first);
  tree_node* late = last_named(*node, second);
  return early && late && early > late ? exchange(trace, *early, *late) : MAP_STATUS_OK;
}

status check_names(const log_site& site, std::span<const tree_node> nodes, const char* area) {
  if (std::ranges::count(nodes, nullptr, &tree_node::name) == 0) return MAP_STATUS_OK;
  ZEQ_TRC(site, "%sFailed to get tag", area);
  return MAP_STATUS_NO_SUBTREE;
}

bool has_content(const tree_node* node) {
  return node && !is_deleted(*node) && !children(*node).empty();
}

const tree_node* find_below(const tree_node& parent, node_test* test) {
  if (is_deleted(parent)) return nullptr;
  for (const tree_node& child : children(parent)) {
    if (const tree_node* found = test(child) ? &child : find_below(child, test)) return found;
  }
  return nullptr;
}

entry_tally tally_entries(const tree_node& container, const char* list) {
  entry_tally tally;
  for (const tree_node& entry : children(container)) {
    if (stands_for(entry, list)) ++(is_deleted(entry) ? tally.deleted : tally.written);
  }
  return tally;
}

}  // namespace oczeq
