// The documents have no indentation, which would only add to xmllint's cost.
#include "tests/bench/documents.h"

#include <fstream>

#include "kzv_namespaces.h"

namespace bench {
namespace {

using std::string;
using std::to_string;

// What stands for the items while a document's frame is put together.
constexpr char items = '*';

// `path` may be a chain such as "a/b".
string element(const string& path, const string& content) {
  const size_t slash = path.find('/');
  if (slash != path.npos) {
    return element(path.substr(0, slash), element(path.substr(slash + 1), content));
  }
  return "<" + path + ">" + content + "</" + path + ">";
}

string in_module(const string& ns, string xml) {
  return xml.insert(xml.find('>'), " xmlns=\"" + ns + "\"");
}

string keyed(const string& keys, const string& holder) { return keys + element(holder, keys); }

document framed(const string& ns, const string& path, const string& content,
                string (*item)(size_t)) {
  const string frame = in_module(ns, element(path, content));
  return {frame.substr(0, frame.find(items)), item, frame.substr(frame.find(items) + 1)};
}

string prefix_keys(size_t i) {
  const string address = to_string(1 + i / 65536) + "." + to_string(i / 256 % 256) + "." +
                         to_string(i % 256) + ".0/24";
  return element("ip-prefix", address) + element("masklength-range", i % 2 ? "exact" : "24..28");
}

string prefix(size_t i) { return element("prefix", keyed(prefix_keys(i), "config")); }
string operational_prefix(size_t i) { return element("prefixe", keyed(prefix_keys(i), "state")); }

string community(size_t i) { return to_string(1 + i / 65536) + ":" + to_string(i % 65536); }
string community_member(size_t i) { return element("community-member", community(i)); }

string statement(size_t i) {
  const string conditions =
      element("match-prefix-set/config/prefix-set", "PEER-" + to_string(i)) +
      in_module(KZV_NS_BGP_POLICY, element("bgp-conditions/config/med-eq", to_string(i)));
  const string bgp_actions =
      element("config/set-local-pref", "200") +
      element("set-community",
              element("config", element("method", "INLINE") + element("options", "ADD")) +
                  element("inline/config/communities", community(i)));
  const string actions = element("config/policy-result", "ACCEPT_ROUTE") +
                         in_module(KZV_NS_BGP_POLICY, element("bgp-actions", bgp_actions));
  return element("statement", keyed(element("name", "s" + to_string(i)), "config") +
                                  element("conditions", conditions) + element("actions", actions));
}

}  // namespace

std::vector<workload> workloads() {
  const string name = element("name", "BIG");
  const string set_name = element("community-set-name", "BIG");
  const string prefix_set = "routing-policy/defined-sets/prefix-sets/prefix-set";
  const string community_set = element("bgp-defined-sets/community-sets/community-set",
                                       set_name + element("config", set_name + items));
  return {
      {"prefixes", 100'000, "<prefix>",
       framed(KZV_NS_ROUTING_POLICY, prefix_set,
              keyed(name, "config") + element("prefixes", {items}), prefix),
       framed(KZV_NS_NATIVE_OPER, "oc-routing-policy/" + prefix_set,
              keyed(name, "state") + element("prefixes", {items}), operational_prefix)},
      {"communities", 100'000, "<community-member>",
       framed(KZV_NS_ROUTING_POLICY, "routing-policy/defined-sets",
              in_module(KZV_NS_BGP_POLICY, community_set), community_member)},
      {"statements", 20'000, "<statement>",
       framed(KZV_NS_ROUTING_POLICY, "routing-policy/policy-definitions/policy-definition",
              keyed(name, "config") + element("statements", {items}), statement)},
  };
}

void write_document(const string& file, const document& content, size_t count) {
  std::ofstream stream{file};
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  stream << content.head;
  for (size_t i = 0; i < count; ++i) stream << content.item(i);
  stream << content.tail << std::flush;
}

}  // namespace bench
