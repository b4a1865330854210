// Any text as a stored policy: it is answered whole or not at all, its neighbours are untouched,
// and what is answered can be written back.
#include <set>

#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

constexpr char neighbour[] = "route-policy N\ndrop\nend-policy";

// The leaves that tell of one condition or action each.
size_t count_meanings(const kzv::node& node) {
  static const std::set<std::string_view> one_each = {
      "call-policy", "install-protocol-eq", "match-set-options", "operator", "med-eq",
      "origin-eq",   "local-pref-eq",       "route-type",        "repeat-n", "method",
      "set-med"};
  size_t count = one_each.contains(node.name) + !all_named(&node, "next-hop-in").empty();
  for (const kzv::node& child : kzv::children(node)) count += count_meanings(child);
  return count;
}

// The same count for a line of the text. Actions that a later line may overrule are not in it.
size_t count_meanings(const words& line) {
  if (line[0] == "if") {
    return 1 +
           static_cast<size_t>(std::count(line.begin(), std::ranges::find(line, "then"), "and"));
  }
  if (line[0] == "set") {
    return line[1] == "community" || line[1] == "extcommunity" || line[1] == "med";
  }
  return line[0] == "prepend" || line[0] == "delete";
}

void require_whole(const kzv::node& policy, const std::string& text) {
  std::set<std::string> names;
  size_t answered = 0;
  for (const kzv::node* statement : all_named(test::find(policy, "statements"), "statement")) {
    REQUIRE(names.insert(test::find(*statement, "name")->value).second);
    answered += count_meanings(*statement);
  }
  const std::vector<words> lines = body_of(text, "route-policy", "#statement-name");
  REQUIRE(!lines.empty() && lines.back()[0] == "end-policy");
  size_t written = 0;
  for (const words& line : lines) {
    if (line[0] == "#statement-name") REQUIRE(names.contains(line[1]));
    written += count_meanings(line);
  }
  REQUIRE(answered == written);
}

// An empty if-block reads truly as conditions without an action, which cannot be written.
bool has_bare_conditions(const kzv::node& policy) {
  return std::ranges::any_of(
      all_named(test::find(policy, "statements"), "statement"), [](const kzv::node* statement) {
        return test::find(*statement, "conditions") && !test::find(*statement, "actions");
      });
}

}  // namespace

void check(const std::string& input) {
  const std::string text = input.c_str();
  const std::string stored = test::stored_policy(neighbour, "N");
  test::mapping request{
      "cfg:routing-policy/route-policies{" + stored + test::stored_policy("") + stored + "}",
      KZV_MAP_KIND_GET};
  kzv::node& middle = test::find(request.input, "routing-policy/route-policies")->subtrees[1];
  REQUIRE(kzv::set_value(*test::find(middle, "zeq-route-policy"), text));
  REQUIRE(request.run().status == MAP_STATUS_OK);

  const auto policies = all_named(test::find(request.output, "routing-policy/policy-definitions"),
                                  "policy-definition");
  REQUIRE(policies.size() + request.withdrawn_keys.size() == 3);
  for (const kzv::node* outer : {policies.front(), policies.back()}) {
    REQUIRE(test::print(*outer) ==
            "name=N config/name=N statements/statement{name=id-1 config/name=id-1 "
            "actions/config/policy-result=REJECT_ROUTE}");
  }
  if (!request.withdrawn_keys.empty()) return;
  require_whole(*policies[1], text);
  REQUIRE(has_bare_conditions(*policies[1]) || write_back(request.output) == MAP_STATUS_OK);
}

}  // namespace fuzz
