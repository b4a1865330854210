// Streams the document through libxml2's SAX interface, so the request tree is its only copy.
#include "host/xml_reader.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "host/bad_input.h"
#include "host/netconf.h"

namespace host {
namespace {

constexpr size_t max_depth = 13;      // the deepest model's twelve levels, and the envelope
constexpr size_t max_bindings = 256;  // in scope at one element; a value is looked up in them
constexpr std::string_view envelopes[] = {"config", "filter", "data"};

std::string_view view(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::string_view view(const xmlChar* begin, const xmlChar* end) {
  return {reinterpret_cast<const char*>(begin), reinterpret_cast<const char*>(end)};
}

bool is_blank(std::string_view text) {
  return std::ranges::all_of(
      text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// The records in the arrays that libxml2 hands to a start tag's callback.
struct sax_binding {
  const xmlChar *prefix, *uri;
};
struct sax_attribute {
  const xmlChar *name, *prefix, *uri, *value, *value_end;
};

class tree_reader {
 public:
  explicit tree_reader(kzv::request& request) : request_(request) {}

  void start(std::string_view name, const xmlChar* uri, std::span<const sax_binding> bindings,
             std::span<const sax_attribute> attributes) {
    expect_no_text();
    if (open_.size() == max_depth) throw bad_input("elements are nested deeper than any model");
    if (bindings_.size() + bindings.size() > max_bindings) throw bad_input("too many namespaces");
    const char* ns = module_of(uri);
    const bool envelope = open_.empty() && ns == netconf_ns && std::ranges::count(envelopes, name);
    open_.push_back({envelope ? &request_.input : append(name, ns), bindings_.size()});
    for (const sax_binding& binding : bindings) bindings_.push_back(binding);
    for (const sax_attribute& attribute : attributes) {
      if (view(attribute.uri) == yang_ns) refuse_placement(attribute);
      if (view(attribute.name) == "operation") read_operation(attribute);
    }
  }

  void characters(std::string_view text) { text_ += text; }

  void end() {
    kzv::node& node = *open_.back().node;
    if (&node == &request_.input || !kzv::children(node).empty()) {
      expect_no_text();
    } else if (!is_blank(text_) && !kzv::set_value(node, without_identity_prefix(node, text_))) {
      throw std::bad_alloc();
    }
    text_.clear();
    bindings_.resize(open_.back().outer_bindings);
    open_.pop_back();
  }

 private:
  // The parser keeps one copy of each URI, so its address tells them apart.
  const char* module_of(const xmlChar* uri) {
    const char*& ns = modules_[uri];
    if (!ns) ns = request_.intern(view(uri));
    return ns;
  }

  kzv::node* append(std::string_view name, const char* ns) {
    kzv::node& parent = open_.empty() ? request_.input : *open_.back().node;
    if (&parent == &request_.input && parent.num_subtrees > 0) {
      throw bad_input("more than one top node");
    }
    kzv::node* node = kzv::append_child(parent, request_.intern(name), ns);
    return node ? node : throw std::bad_alloc();
  }

  void expect_no_text() {
    if (!is_blank(text_)) throw bad_input("text where only elements may stand");
    text_.clear();
  }

  // A misplaced operation is refused, because ignoring it would turn a delete into a merge.
  void read_operation(const sax_attribute& attribute) {
    if (!attribute.uri) throw bad_input("the operation attribute needs the NETCONF namespace");
    if (view(attribute.uri) != netconf_ns) return;
    kzv::node& node = *open_.back().node;
    if (&node == &request_.input) throw bad_input("the envelope takes no operation");
    const std::string_view name = view(attribute.value, attribute.value_end);
    const auto* known = std::ranges::find(operation_names, name, &operation_name::name);
    if (known == std::end(operation_names)) {
      throw bad_input("unknown operation '" + std::string{name} + "'");
    }
    kzv::set_operation(node, known->operation);
  }

  // Ignoring "insert" would let a statement land elsewhere than the request asked.
  [[noreturn]] static void refuse_placement(const sax_attribute& attribute) {
    throw bad_input("the YANG attribute '" + std::string{view(attribute.name)} +
                    "' is refused: the order of the request is the order of the text");
  }

  std::string_view without_identity_prefix(const kzv::node& leaf, std::string_view value) const {
    const size_t colon = value.find(':');
    if (colon == 0 || colon == value.npos) return value;
    if (std::ranges::count(identity_leaves, std::string_view{leaf.name}) == 0) return value;
    const auto binding = std::find_if(bindings_.rbegin(), bindings_.rend(), [&](const auto& bound) {
      return view(bound.prefix) == value.substr(0, colon);
    });
    const bool identity = binding != bindings_.rend() &&
                          std::ranges::count(types_modules, view(binding->uri), &types_module::ns);
    return identity ? value.substr(colon + 1) : value;
  }

  struct open_element {
    kzv::node* node;
    size_t outer_bindings;
  };

  kzv::request& request_;
  std::vector<open_element> open_;
  std::vector<sax_binding> bindings_;  // the parser owns their texts
  std::unordered_map<const xmlChar*, const char*> modules_;
  std::string text_;
};

// Joins a tree_reader to libxml2, through which no exception may pass.
struct parse {
  std::istream& document;
  tree_reader reader;
  xmlParserCtxt* parser = nullptr;
  long bytes_read = 0;
  std::optional<std::string> fault = {};

  void note_fault(std::string_view message) {
    const std::string_view first_line = message.substr(0, message.find('\n'));
    if (!fault) {
      fault =
          "line " + std::to_string(xmlSAX2GetLineNumber(parser)) + ": " + std::string{first_line};
    }
  }

  template <class Step>
  static void guarded(void* self, Step step) {
    parse& run = *static_cast<parse*>(self);
    try {
      if (!run.fault) step(run.reader);
    } catch (const std::exception& error) {
      run.note_fault(error.what());
    }
  }

  // After a fault the input ends, and with it the parse.
  static int read(void* self, char* buffer, int size) {
    parse& run = *static_cast<parse*>(self);
    if (run.fault) return 0;
    if (run.document.read(buffer, size).bad()) run.fault = "cannot be read";
    run.bytes_read += run.document.gcount();
    return static_cast<int>(run.document.gcount());
  }
};

void on_start(void* self, const xmlChar* name, const xmlChar*, const xmlChar* uri, int bound,
              const xmlChar** bindings, int attributed, int, const xmlChar** attributes) {
  parse::guarded(self, [&](tree_reader& reader) {
    reader.start(
        view(name), uri,
        {reinterpret_cast<const sax_binding*>(bindings), static_cast<size_t>(bound)},
        {reinterpret_cast<const sax_attribute*>(attributes), static_cast<size_t>(attributed)});
  });
}

void on_end(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
  parse::guarded(self, [](tree_reader& reader) { reader.end(); });
}

void on_text(void* self, const xmlChar* text, int length) {
  parse::guarded(self, [&](tree_reader& reader) { reader.characters(view(text, text + length)); });
}

// Stops before any entity is declared, let alone fetched or expanded.
void on_doctype(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
  parse& run = *static_cast<parse*>(self);
  run.note_fault("a DOCTYPE is not allowed");
  xmlStopParser(run.parser);
}

// Newer releases of libxml2 pass a constant error.
constexpr auto on_error = [](void* self, auto* error) {
  if (error->level < XML_ERR_ERROR) return;
  static_cast<parse*>(self)->note_fault(error->message ? error->message : "malformed");
};

xmlSAXHandler sax_handler() {
  xmlSAXHandler handler{};
  handler.initialized = XML_SAX2_MAGIC;
  handler.startElementNs = on_start;
  handler.endElementNs = on_end;
  handler.characters = handler.ignorableWhitespace = handler.cdataBlock = on_text;
  handler.internalSubset = on_doctype;
  handler.serror = on_error;
  return handler;
}

}  // namespace

void read_xml(std::istream& document, kzv::request& request) {
  xmlSAXHandler handler = sax_handler();
  parse run{document, tree_reader{request}};
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser{
      xmlCreateIOParserCtxt(&handler, &run, parse::read, nullptr, &run, XML_CHAR_ENCODING_NONE),
      xmlFreeParserCtxt};
  if (!parser) throw std::bad_alloc();
  run.parser = parser.get();

  // The text of a large set is longer than the parser's usual limit.
  xmlCtxtUseOptions(run.parser, XML_PARSE_HUGE | XML_PARSE_NONET);
  xmlSetStructuredErrorFunc(&run, on_error);  // faults of the encoding take this way
  xmlParseDocument(run.parser);
  xmlSetStructuredErrorFunc(nullptr, nullptr);

  // The parser takes a null character for the end of the input.
  if (xmlByteConsumed(run.parser) != run.bytes_read || document.peek() != EOF) {
    run.note_fault("bytes after the document");
  }
  if (run.fault) throw bad_input(*run.fault);
  if (request.input.num_subtrees == 0) throw bad_input("no top node");
}

}  // namespace host
