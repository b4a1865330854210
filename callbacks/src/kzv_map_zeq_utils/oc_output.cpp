/*
 * Finds an existing node by its slash-separated path and attaches a data namespace to one entry of
 * the leaf-list there. The search carries spans instead of single nodes: each step yields the
 * matching child together with its later siblings, so the caller can pick an entry by index.
 */
#include "kzv_map_zeq_utils/oc_output.h"

#include "kzv_map_zeq_utils/tokenizer.h"
#include "src/records.h"

namespace oczeq {
namespace {

// The first child of that name, and its later siblings.
std::span<tree_node> from_child(const tree_node& parent, std::string_view name) {
  for (std::span<tree_node> rest = children(parent); !rest.empty(); rest = rest.subspan(1)) {
    // A child without a name ends the search, even if a match would follow it.
    if (!(rest.front().present_flags & KZV_MAP_HAS_NAME) || !rest.front().name) break;
    if (name == rest.front().name) return rest;
  }
  return {};
}

// The node at `path`, and its later siblings.
std::span<tree_node> follow(const log_site& site, tree_node& start, std::string_view path) {
  if (!start.name || take_token(path, "/") != start.name) return {};
  std::span<tree_node> found{&start, 1};
  while (!found.empty() && !path.empty()) {
    ZEQ_TRC(site, "Checking node '%s'", found.front().name);
    ZEQ_TRC(site, "Checking subtrees of node '%s'", found.front().name);
    found = from_child(found.front(), take_token(path, "/"));
  }
  return found;
}

}  // namespace

status kzv_map_datatree_add_data_list_ns(kzv_map_ctx* ctx, tree_node* start, const char* path,
                                         const char* ns, uint32_t index) {
  const trace_scope trace{ctx, __func__};
  if (!start || !path) return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, "NULL argument(s) passed!");
  if (!announces_children(*start)) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE, "Invalid subtree passed!");
  }
  ZEQ_TRC(trace, "Searching subtrees of path '%s'", path);
  const std::span<tree_node> entries = follow(trace, *start, path);
  if (entries.empty()) {
    ZEQ_ERR(trace, "Can't find path '%s' in the datatree!", path);
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE, "Asserting ...");
  }
  ZEQ_TRC(trace, "Found path '%s' in the datatree", path);
  // The index counts from the first match, so the entries must stand side by side. With children
  // x, y, y and a path ending in y, index 1 is the second y and index 2 is refused.
  if (index >= entries.size()) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE, "Wrong subtree access!");
  }
  const status result = attach_data_ns(entries[index], ns, "KZV MAP DATA NS");
  return result == MAP_STATUS_OK ? result : ZEQ_FAIL(trace, result, "Failed to copy data ns");
}

}  // namespace oczeq
