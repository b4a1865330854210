/*
 * Answers questions about a request's message and nodes, and checks or changes single nodes for
 * the walks. The functions keep no state of their own; get_operation_skipped compares the
 * message's skip fields with fixed masks.
 */
#include "src/records.h"

#include <algorithm>

namespace oczeq {
namespace {

constexpr uint32_t skipping_operation = 2;
constexpr uint8_t skipping_bits[] = {0x07, 0x03, 0x03, 0x07, 0xFF, 0x3F, 0x03};
constexpr uint8_t skipping_bits_tail[] = {0x03, 0x20};

// True as soon as one pair of bytes shares a bit: 0x04 against 0x07 does, 0x04 against 0x03 does
// not.
template <size_t size>
bool overlap(const uint8_t (&flags)[size], const uint8_t (&masks)[size]) {
  return !std::ranges::equal(flags, masks, [](uint8_t a, uint8_t b) { return (a & b) == 0; });
}

}  // namespace

bool get_operation_skipped(const kzv_map_ctx* ctx) {
  const kzv_map_req_msg& msg = *ctx->request->msg;
  return (overlap(msg.read_skip_bits, skipping_bits) ||
          overlap(msg.read_skip_bits_tail, skipping_bits_tail)) &&
         msg.read_skip_word == skipping_operation;
}

status check_children(const log_site& site, const tree_node& node) {
  if (!lost_children(node)) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE, "Failed to get subtrees!");
}

status check_name(const log_site& site, const tree_node& node) {
  if (node.name) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE, "Tag name is not available!");
}

tree_node* find_child(const tree_node& parent, const char* name) {
  for (tree_node& child : children(parent)) {
    if (stands_for(child, name)) return &child;
  }
  return nullptr;
}

status attach_data_ns(tree_node& leaf, const char* ns, const char* tag) {
  // Copied before the old text is freed, so a failure loses nothing and `ns` may even point at the
  // old text.
  char* copy = kzv_strdup(ns, tag);
  if (!copy) return MAP_STATUS_NO_MEMORY;
  wvo_named_free(leaf.data_ns);
  leaf.data_ns = copy;
  leaf.node_marks |= KZV_MAP_NODE_DATA_NS;
  return MAP_STATUS_OK;
}

}  // namespace oczeq
