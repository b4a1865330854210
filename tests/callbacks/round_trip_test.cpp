// Generated configurations go to the native texts and back, through XML.
#include <random>
#include <sstream>

#include "host/command.h"
#include "host/xml_reader.h"
#include "host/xml_writer.h"
#include "tests/support/checks.h"

namespace test {
namespace {

using std::string;

// Writes with all defaults explicit and with the statement names that come back.
class configuration_maker {
 public:
  explicit configuration_maker(std::mt19937& random) : random_(random) {}

  string make() {
    const string bgp_sets = leaf_list_set(community_sets, [&] { return community(); }) +
                            leaf_list_set(ext_community_sets, [&] { return route_target(); }) +
                            leaf_list_set(as_path_sets, [&] {
                              // The choices bring XML markup characters, a comma, spaces and a #
                              // into the pattern, so that both the escaping in the XML and the
                              // quoting in the native text are put to work.
                              return "`" + pick({"^", "_(1|2) ", "<&>, #"}) + number() + "`";
                            });
    return "oc:routing-policy{defined-sets{" + prefixes() +
           leaf_list_set(tag_sets, [&] { return number(); }) + " bgp:bgp-defined-sets{" + bgp_sets +
           "}} " + policy(several([&, id = 0]() mutable {
             // The way back numbers the statements of a policy from id-1, so the sent names must
             // count the same way. The counter lives in the lambda, hence mutable, and several()
             // calls one copy of it throughout.
             return statement(content(), "id-" + std::to_string(++id));
           })) +
           "}";
  }

 private:
  string number() { return std::to_string(random_() % 65536); }
  string pick(std::vector<string> choices) { return choices[random_() % choices.size()]; }
  // The content is drawn before the toss, so random numbers are used up even when it is dropped.
  // The leading space separates it from the sibling before it.
  string maybe(const string& content) { return random_() % 2 ? " " + content : ""; }
  string name() { return pick({"N", "a.b_%s-"}) + number(); }
  string community() { return pick({"NO_EXPORT", "NO_ADVERTISE", "1:" + number()}); }
  string route_target() { return pick({"192.0.2.1:", "70000:"}) + number(); }
  string origin() { return pick({"IGP", "EGP", "INCOMPLETE"}); }

  // Gives one to four items (1 plus 0 to 3), so a list made here is not empty. Nothing filters
  // duplicates, so the same member may come twice and must also return twice.
  template <class Make>
  string several(Make make) {
    string all;
    for (auto count = 1 + random_() % 4; count > 0; --count) all += " " + make();
    return all;
  }

  static string unless_empty(const string& container, const string& content) {
    return content.empty() ? "" : " " + container + "{" + content + "}";
  }

  template <class Make>
  string leaf_list_set(const set_kind& kind, Make member) {
    // The BGP sets are written inside a bgp-defined-sets container that make() has already opened,
    // so that first step is cut from their path: bgp:bgp-defined-sets/as-path-sets/as-path-set
    // becomes as-path-sets/as-path-set. Other paths are kept whole.
    const string list =
        kind.oc_list.substr(kind.oc_list.starts_with("bgp") ? kind.oc_list.find('/') + 1 : 0);
    // One name is drawn for both places, since a key that differs from its copy in config is
    // refused.
    const string key = kind.oc_key + "=" + name();
    return " " + list + "{" + key + " config{" + key +
           maybe(several([&] { return kind.oc_member + "=" + member(); })) + "}}";
  }

  string prefixes() {
    const auto range = [&] { return pick({"exact", "24..24", "24..32"}); };
    const auto ipv4 = [&] {
      return prefix("10." + std::to_string(random_() % 256) + ".0.0/16", range());
    };
    const auto ipv6 = [&] { return prefix("2001:" + number() + "::/24", range()); };
    // The native text holds no mode, so the way back has to derive it from the prefixes. The
    // address families must therefore follow the mode: IPV4 gets one to four IPv4 entries, MIXED
    // one to four of each family.
    const string mode = pick({"IPV4", "IPV6", "MIXED"});
    return "prefix-sets/prefix-set{name=S config{name=S mode=" + mode + "} prefixes{" +
           (mode == "IPV6" ? "" : several(ipv4)) + (mode == "IPV4" ? "" : several(ipv6)) + "}}";
  }

  string match(const string& set, std::vector<string> options = {"ANY", "INVERT"}) {
    return maybe("match-" + set + "/config{" + set + "=" + name() +
                 " match-set-options=" + pick(options) + "}");
  }

  string comparison(const string& container) {
    return maybe(container + "/config{operator=ATTRIBUTE_" + pick({"EQ", "GE", "LE"}) +
                 " value=" + number() + "}");
  }

  string conditions() {
    const string own = maybe("call-policy=" + name()) +
                       maybe("install-protocol-eq=" + pick({"STATIC", "DIRECTLY_CONNECTED"}));
    const string bgp_own = maybe("med-eq=" + number()) + maybe("origin-eq=" + origin()) +
                           maybe(several([&] { return "next-hop-in=2001:db8::" + number(); })) +
                           maybe("local-pref-eq=" + number()) + maybe("route-type=INTERNAL");
    const string bgp = unless_empty("config", bgp_own) + comparison("community-count") +
                       comparison("as-path-length") +
                       match("community-set", {"ANY", "INVERT", "ALL"}) +
                       match("ext-community-set", {"ANY", "INVERT", "ALL"}) + match("as-path-set");
    return unless_empty("config", own) + match("prefix-set") + match("tag-set") +
           unless_empty("bgp:bgp-conditions", bgp);
  }

  template <class Make>
  string community_action(const string& kind, Make member) {
    const string method = pick({"INLINE", "REFERENCE"});
    // The operand must fit the method: INLINE lists communities, REFERENCE names a set, with the
    // leaf built from the kind, as in ext-community-set-ref.
    const string operand =
        method == "INLINE"
            ? "inline/config{" + several([&] { return "communities=" + member(); }) + "}"
            : "reference/config/" + kind + "-set-ref=" + name();
    return maybe("set-" + kind + "{config{method=" + method +
                 " options=" + pick({"ADD", "REMOVE", "REPLACE"}) + "} " + operand + "}");
  }

  string actions() {
    const string own = maybe("set-route-origin=" + origin()) + maybe("set-local-pref=" + number()) +
                       maybe("set-next-hop=" + pick({"SELF", "192.0.2.1"})) +
                       maybe("set-med=" + pick({"", "+", "-"}) + number());
    const string bgp =
        unless_empty("config", own) +
        maybe("set-as-path-prepend/config{repeat-n=" + number() + maybe("asn=" + number()) + "}") +
        community_action("community", [&] { return community(); }) +
        community_action("ext-community", [&] { return route_target(); });
    const string result = "config/policy-result=" + pick({"ACCEPT_ROUTE", "REJECT_ROUTE"});
    // The result may be missing only when some BGP action was drawn. The actions are thus not
    // empty, and content() yields no statement that has conditions without actions.
    return bgp.empty() ? result : maybe(result) + unless_empty("bgp:bgp-actions", bgp);
  }

  string content() {
    return pick({"", unless_empty("actions", actions()),
                 unless_empty("conditions", conditions()) + unless_empty("actions", actions())});
  }

  // A reference, not a copy: the test builds a new maker for each round, and a copied engine would
  // not advance the caller's, so rounds would draw largely the same numbers again.
  std::mt19937& random_;
};

// Siblings of different names may stand in any order; the entries of a list may not.
void order_by_name(kzv::node& parent, std::mt19937* shuffled_by) {
  // With an engine, each parent draws its own salt and its children land in an arbitrary order.
  // Without one the salt is 0, so the order depends on the names alone and two trees with the same
  // content end up alike.
  const size_t salt = shuffled_by ? (*shuffled_by)() : 0;
  // The sort must be stable: entries of one list share a name and thus a hash, and their order
  // carries meaning.
  std::ranges::stable_sort(kzv::children(parent), {}, [&](const kzv::node& child) {
    return std::hash<string>{}(child.name + std::to_string(salt));
  });
  for (kzv::node& child : kzv::children(parent)) order_by_name(child, shuffled_by);
}

string map_xml(const string& document, host::direction way, uint32_t kind) {
  std::istringstream input{document};
  std::ostringstream output, messages;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a failure the output is still returned, and the caller goes on with it.
  EXPECT_EQ(
      host::map_document(registered_trees(), {.way = way, .kind = kind}, input, output, messages),
      host::exit_mapped);
  EXPECT_EQ(messages.str(), "");
  return output.str();
}

// Both configurations are put in name order, the sent one after a shuffle for the request.
void expect_round_trip(mapping& sent, std::mt19937& random) {
  order_by_name(sent.input, &random);
  std::ostringstream request;
  host::write_xml(request, sent.input, "config");

  const string native = map_xml(request.str(), host::direction::to_native, KZV_MAP_KIND_EDIT);
  std::istringstream answer{map_xml(native, host::direction::to_openconfig, KZV_MAP_KIND_GET)};
  kzv::request received{KZV_MAP_KIND_GET};
  host::read_xml(answer, received);

  // The shuffle has served its purpose once the request is written. Now both trees get the order
  // of salt 0, or else the comparison would fail on sibling order alone.
  order_by_name(sent.input, nullptr);
  order_by_name(received.input, nullptr);
  EXPECT_EQ(print(received.input), print(sent.input)) << native;
}

TEST(round_trip, returns_what_went_in) {
  std::mt19937 random{20261226};
  // Stops after the first failing round, so that the log shows one configuration with its native
  // text and not hundreds.
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    mapping sent{configuration_maker{random}.make(), KZV_MAP_KIND_EDIT};
    expect_round_trip(sent, random);
  }
}

// The generator makes decimal tags only. Here hexadecimal digits in both cases and a form with a
// colon must return exactly as written, not converted to one common notation.
TEST(round_trip, keeps_each_form_of_a_tag) {
  std::mt19937 random{20261229};
  mapping sent{
      "oc:routing-policy/" +
          tag_sets.request("name=T tag-value=1f tag-value=ABCD tag-value=10 tag-value=0a:1f", "T"),
      KZV_MAP_KIND_EDIT};
  expect_round_trip(sent, random);
}

}  // namespace
}  // namespace test
