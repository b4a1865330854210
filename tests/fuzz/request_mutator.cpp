// Changing bytes mostly breaks the XML, so two mutations in three change the document's tree.
#include <random>

#include "host/bad_input.h"
#include "host/xml_reader.h"
#include "host/xml_writer.h"
#include "kzv_namespaces.h"
#include "tests/fuzz/target.h"

// libFuzzer supplies LLVMFuzzerMutate and calls LLVMFuzzerCustomMutator, where a target defines
// it, in place of its own mutation.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned seed);

namespace {

void collect(kzv::node& parent, std::vector<kzv::node*>& all) {
  for (kzv::node& child : kzv::children(parent)) {
    all.push_back(&child);
    collect(child, all);
  }
}

// The original may lie among the children that the append moves.
void append_copy(kzv::node& parent, const kzv::node& original) {
  kzv::node copy{};
  brel_kzv_datatree_duplicate(&copy, &original, kzv_gpb_alloc, nullptr);
  *kzv::append_child(parent, copy.name, copy.ns) = copy;
}

void mutate_tree(kzv::node& root, std::mt19937& random) {
  // The pointers lead into the child arrays, which a mutation may move or reorder, so they are
  // collected anew on each call. The root is not among them, so its own children are never removed
  // and a document keeps its top node.
  std::vector<kzv::node*> all;
  collect(root, all);
  const auto pick = [&](auto&& choices) -> auto& { return choices[random() % std::size(choices)]; };
  kzv::node& node = *pick(all);
  const std::span<kzv::node> children = kzv::children(node);
  constexpr const char* modules[] = {KZV_NS_ROUTING_POLICY, KZV_NS_BGP_POLICY, "urn:example:other"};
  constexpr uint32_t operations[] = {KZV_MAP_OP_MERGE, KZV_MAP_OP_REPLACE, KZV_MAP_OP_CREATE,
                                     KZV_MAP_OP_DELETE, KZV_MAP_OP_REMOVE};
  const std::function<void()> mutations[] = {
      [&] { node.operation = pick(operations); },
      [&] { node.ns = pick(modules); },
      [&] { node.name = pick(all)->name; },
      [&] { kzv::clear(node), node.operation = pick(operations); },
      [&] { std::ranges::shuffle(children, random); },
      [&] { append_copy(node, children.empty() || random() % 2 ? *pick(all) : pick(children)); },
      [&] {
        // Without children, pick would take a remainder by zero. Otherwise the chosen child is
        // swapped to the end, so that lowering the count leaves no gap in the array.
        if (children.empty()) return;
        std::swap(pick(children), children.back());
        kzv::clear(node.subtrees[--node.num_subtrees]);
      },
  };
  pick(mutations)();
}

}  // namespace

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  std::mt19937 random{seed};
  if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, max_size);
  try {
    kzv::request request{KZV_MAP_KIND_EDIT};
    std::istringstream input{std::string{data, data + size}};
    host::read_xml(input, request);
    // Applies one to three mutations to the same tree.
    for (auto count = 1 + random() % 3; count > 0; --count) mutate_tree(request.input, random);
    std::ostringstream output;
    host::write_xml(output, request.input, "config");
    // Copies at most max_size bytes, so a document that has grown too long is cut off, and returns
    // the number copied.
    return output.str().copy(reinterpret_cast<char*>(data), max_size);
  } catch (const host::bad_input&) {
    // Bytes that do not read as a document have no tree to change.
    return LLVMFuzzerMutate(data, size, max_size);
  }
}
