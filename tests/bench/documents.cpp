// The documents have no indentation, which would only add to xmllint's cost.
#include "tests/bench/documents.h"

#include <fstream>

#include "kzv_namespaces.h"

namespace bench {
namespace {

using std::string;
using std::to_string;

constexpr size_t prefixes_of_a_peer = 12;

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

string frame(const string& ns, const string& path, const string& content) {
  return in_module(ns, element(path, content));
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

string named(const string& list, const string& name, const string& content) {
  return element(list, keyed(element("name", name), "config") + content);
}

string peer(size_t i) { return "PEER-" + to_string(i); }
string match_peer(size_t i) { return element("match-prefix-set/config/prefix-set", peer(i)); }

string statement(size_t i) {
  const string conditions =
      match_peer(i) +
      in_module(KZV_NS_BGP_POLICY, element("bgp-conditions/config/med-eq", to_string(i)));
  const string bgp_actions =
      element("config/set-local-pref", "200") +
      element("set-community",
              element("config", element("method", "INLINE") + element("options", "ADD")) +
                  element("inline/config/communities", community(i)));
  const string actions = element("config/policy-result", "ACCEPT_ROUTE") +
                         in_module(KZV_NS_BGP_POLICY, element("bgp-actions", bgp_actions));
  return named("statement", "s" + to_string(i),
               element("conditions", conditions) + element("actions", actions));
}

string peer_set(size_t i) {
  string prefixes;
  for (size_t n = 0; n < prefixes_of_a_peer; ++n) prefixes += prefix(i * prefixes_of_a_peer + n);
  return named("prefix-set", peer(i), element("prefixes", prefixes));
}

string peer_policy(size_t i) {
  const string result = "actions/config/policy-result";
  const string accept = element("conditions", match_peer(i)) + element(result, "ACCEPT_ROUTE");
  return named(
      "policy-definition", peer(i) + "-IN",
      element("statements", named("statement", "own", accept) +
                                named("statement", "others", element(result, "REJECT_ROUTE"))));
}

}  // namespace

std::vector<workload> workloads() {
  const string name = element("name", "BIG");
  const string set_name = element("community-set-name", "BIG");
  const string prefix_set = "routing-policy/defined-sets/prefix-sets/prefix-set";
  const string community_set = element("bgp-defined-sets/community-sets/community-set",
                                       set_name + element("config", set_name + items));
  const string peers =
      element("defined-sets/prefix-sets", {items}) + element("policy-definitions", {items});
  return {
      {"prefixes",
       100'000,
       {{"<prefix>"}},
       {frame(KZV_NS_ROUTING_POLICY, prefix_set,
              keyed(name, "config") + element("prefixes", {items})),
        {prefix}},
       {{frame(KZV_NS_NATIVE_OPER, "oc-routing-policy/" + prefix_set,
               keyed(name, "state") + element("prefixes", {items})),
         {operational_prefix}}}},
      {"communities",
       100'000,
       {{"<community-member>"}},
       {frame(KZV_NS_ROUTING_POLICY, "routing-policy/defined-sets",
              in_module(KZV_NS_BGP_POLICY, community_set)),
        {community_member}}},
      {"statements",
       20'000,
       {{"<statement>"}},
       {frame(KZV_NS_ROUTING_POLICY, "routing-policy/policy-definitions/policy-definition",
              keyed(name, "config") + element("statements", {items})),
        {statement}}},
      {"small sets, each with a policy",
       5'000,
       {{"<prefix>", prefixes_of_a_peer}, {"<statement>", 2}},
       {frame(KZV_NS_ROUTING_POLICY, "routing-policy", peers), {peer_set, peer_policy}}},
  };
}

void write_document(const string& file, const document& content, size_t count) {
  std::ofstream stream{file};
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  auto list = content.lists.begin();
  for (const char character : content.frame) {
    if (character != items) {
      stream << character;
      continue;
    }
    for (size_t i = 0; i < count; ++i) stream << (*list)(i);
    ++list;
  }
  stream.flush();
}

}  // namespace bench
