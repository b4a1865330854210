/*
 * Serialises a tree as indented XML inside one NETCONF element. The text gathers in a buffer that
 * goes to the stream in blocks, while write_children and write_element call each other down the
 * tree. Each element is written against its parent, whose namespace decides whether a new one has
 * to be declared.
 */
#include "host/xml_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/bad_input.h"
#include "host/netconf.h"
#include "platform/src/schema.h"

namespace host {
namespace {

constexpr size_t indent_step = 2;
constexpr size_t flush_size = 1 << 16;

std::string_view escaped(char character) {
  switch (character) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      // Only a carriage return gets here, as write_text stops at just these four characters.
      // Written literally, it would be read back as a line feed.
      return "&#13;";
  }
}

std::string_view prefix_of(std::string_view ns) {
  const auto* module = std::ranges::find(types_modules, ns, &types_module::ns);
  return module == std::end(types_modules) ? "id" : module->prefix;
}

class tree_writer {
 public:
  explicit tree_writer(std::ostream& document) : document_(document) {}

  void write_document(const kzv::node& root, std::string_view envelope) {
    put("<", envelope, " xmlns=\"", netconf_ns, "\">\n");
    write_children(root, 1);
    put("</", envelope, ">\n");
    flush();
  }

 private:
  template <class... Pieces>
  void put(const Pieces&... pieces) {
    (pending_.append(std::string_view{pieces}), ...);
  }

  void indent(size_t depth) { pending_.append(depth * indent_step, ' '); }

  void flush() {
    document_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    if (!document_.flush()) throw bad_input("the output cannot be written");
    pending_.clear();
  }

  void write_children(const kzv::node& parent, size_t depth) {
    const std::span<const char* const> keys = kzv::keys_of(parent);
    // Keys go first and in the order of the key list, as YANG's XML encoding requires of list
    // entries; the second loop then passes over them by name.
    for (const char* key : keys) {
      const kzv::node* leaf = kzv::first_named(kzv::children(parent), key);
      if (leaf) write_element(*leaf, parent, depth);
    }
    for (const kzv::node& child : kzv::children(parent)) {
      if (std::ranges::count(keys, std::string_view{child.name}) == 0) {
        write_element(child, parent, depth);
      }
    }
  }

  void write_element(const kzv::node& node, const kzv::node& parent, size_t depth) {
    // Checked only between elements, so one long value may take the buffer past the limit.
    if (pending_.size() >= flush_size) flush();
    indent(depth);
    put("<", node.name);
    write_attributes(node, parent);
    if (!kzv::children(node).empty()) {
      put(">\n");
      write_children(node, depth + 1);
      indent(depth);
      put("</", node.name, ">\n");
    } else if (node.value) {
      // A value that is present but empty still gets a start and an end tag; only a null one gives
      // the short form.
      put(">");
      if (node.data_ns) put(prefix_of(node.data_ns), ":");
      write_text(node.value);
      put("</", node.name, ">\n");
    } else {
      put("/>\n");
    }
  }

  void write_attributes(const kzv::node& node, const kzv::node& parent) {
    if (node.ns != parent.ns && !kzv_map_do_these_match(node.ns, parent.ns)) {
      put(" xmlns=\"", node.ns, "\"");
    }
    if (node.data_ns) put(" xmlns:", prefix_of(node.data_ns), "=\"", node.data_ns, "\"");
    // Merge is what NETCONF assumes by default, so it needs no attribute.
    if (node.operation != KZV_MAP_OP_MERGE) {
      put(" xmlns:nc=\"", netconf_ns, "\" nc:operation=\"",
          std::ranges::find(operation_names, node.operation, &operation_name::operation)->name,
          "\"");
    }
  }

  void write_text(const char* text) {
    while (true) {
      const size_t plain = std::strcspn(text, "&<>\r");
      pending_.append(text, plain);
      if (text[plain] == '\0') return;
      // For the text a&b, the first pass appends a and the escape and moves two characters on; the
      // second appends b and returns.
      put(escaped(text[plain]));
      text += plain + 1;
    }
  }

  std::ostream& document_;
  std::string pending_;
};

}  // namespace

void write_xml(std::ostream& document, const kzv::node& root, std::string_view envelope) {
  tree_writer{document}.write_document(root, envelope);
}

}  // namespace host
