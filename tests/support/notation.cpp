/*
 * Converts between the short text notation and a `kzv::node` tree, in both directions. `parse`
 * runs a recursive descent over one shrinking view of the text, appending each node to its parent
 * before reading what hangs below it. `print` and `print_node` call each other to walk a tree back
 * into text, and `find` descends by name.
 */
#include "tests/support/notation.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "host/netconf.h"

namespace test {
namespace {

const std::map<std::string_view, const char*> modules = {
    {"oc", KZV_NS_ROUTING_POLICY}, {"bgp", KZV_NS_BGP_POLICY}, {"cfg", KZV_NS_NATIVE_CFG},
    {"oper", KZV_NS_NATIVE_OPER},  {"x", "urn:example:other"},
};

struct parser {
  std::string_view rest;
  kzv::request& owner;

  bool take(char character) {
    if (!rest.starts_with(character)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Leaves the stop character unread; with no stop left, the token is the whole remainder.
  std::string_view take_until(std::string_view stops) {
    const std::string_view token = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(token.size());
    return token;
  }

  std::string_view take_value() {
    const bool quoted = take('`');
    // An unquoted value runs on through `/`, `:` and `{`, so `a=b/c` gives `a` the value `b/c`,
    // not a child.
    const std::string_view value = take_until(quoted ? "`" : " }");
    if (quoted) take('`');
    return value;
  }

  void read_node(kzv::node& parent) {
    constexpr std::string_view ends_word = ":!=/{} ";
    std::string_view name = take_until(ends_word);
    const char* ns = parent.ns;
    // The first word turns out to be the prefix: `exchange` hands it to the lookup while `name`
    // becomes the word after the colon. An unknown prefix throws from `at`.
    if (take(':')) ns = modules.at(std::exchange(name, take_until(ends_word)));
    // Also keeps `read_nodes` from looping forever on a character that no step consumes.
    if (name.empty()) throw std::invalid_argument("bad notation at: " + std::string{rest});

    kzv::node& node = *kzv::append_child(parent, owner.intern(name), ns);
    // Suffixes are read in this fixed order, so in `a=5!delete` the `!delete` belongs to the
    // value.
    if (take('!')) {
      kzv::set_operation(node, std::ranges::find(host::operation_names, take_until(ends_word),
                                                 &host::operation_name::name)
                                   ->operation);
    }
    if (take('=') && !kzv::set_value(node, take_value())) throw std::bad_alloc();
    if (take('/')) read_node(node);
    if (take('{')) read_nodes(node);
  }

  void read_nodes(kzv::node& parent) {
    // The end of the text closes every open brace too.
    while (!rest.empty() && !take('}')) {
      if (!take(' ')) read_node(parent);
    }
  }
};

std::string print_node(const kzv::node& node, const kzv::node& parent) {
  std::string text;
  for (const auto& [prefix, ns] : modules) {
    const bool changes = !kzv_map_do_these_match(node.ns, parent.ns);
    if (changes && kzv_map_do_these_match(node.ns, ns)) text = std::string{prefix} + ":";
  }
  text += node.name;
  for (const auto& [name, operation] : host::operation_names) {
    // Merge is left unmarked.
    if (operation != KZV_MAP_OP_MERGE && operation == node.operation) {
      text += "!" + std::string{name};
    }
  }
  if (node.value) {
    const std::string value = node.value;
    text += value.find_first_of(" }\n") == value.npos ? "=" + value : "=`" + value + "`";
  }
  if (node.node_marks & KZV_MAP_NODE_DATA_NS) {
    const std::string ns = node.data_ns;
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
    // string.
    text += "@" + ns.substr(ns.rfind('/') + 1);
  }
  const size_t count = kzv::children(node).size();
  return count == 0 ? text : count == 1 ? text + "/" + print(node) : text + "{" + print(node) + "}";
}

}  // namespace

void parse(std::string_view notation, kzv::node& parent, kzv::request& owner) {
  parser{notation, owner}.read_nodes(parent);
}

std::string print(const kzv::node& parent) {
  std::string text;
  for (const kzv::node& child : kzv::children(parent)) {
    text += (text.empty() ? "" : " ") + print_node(child, parent);
  }
  return text;
}

kzv::node* find(const kzv::node& parent, std::string_view path) {
  const size_t slash = path.find('/');
  // Among siblings of the same name the last one is followed, with no return to earlier ones.
  kzv::node* child = kzv::last_child(parent, path.substr(0, slash));
  return child && slash != path.npos ? find(*child, path.substr(slash + 1)) : child;
}

}  // namespace test
