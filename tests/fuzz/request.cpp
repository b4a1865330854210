// Any document through the host's reader and the walkers, in every kind. An accepted edit has
// written the whole, balanced text of each policy and prefix set that it carries.
#include "host/bad_input.h"
#include "host/command.h"
#include "host/xml_reader.h"
#include "host/xml_writer.h"
#include "kzv_namespaces.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

using nodes = std::vector<const kzv::node*>;

// A deleted node is unwritten whatever its module. A replaced one is unwritten only if its
// namespace is neither of the two OpenConfig policy modules.
bool is_unwritten(const kzv::node* node) {
  const bool ours = kzv_map_do_these_match(node->ns, KZV_NS_ROUTING_POLICY) ||
                    kzv_map_do_these_match(node->ns, KZV_NS_BGP_POLICY);
  return kzv_map_is_request_delete(node) || (!ours && node->operation == KZV_MAP_OP_REPLACE);
}

// All nodes at a path, without those that are deleted, or replaced and of a third module.
nodes written(const kzv::node& from, const std::string& path) {
  // Goes down one path step at a time. Unwritten nodes are dropped before the next step, so
  // everything below them is out as well, even children with an operation of their own.
  nodes level{&from};
  std::istringstream steps{path};
  for (std::string name; std::getline(steps, name, '/');) {
    nodes next;
    for (const kzv::node* parent : level) {
      std::ranges::copy(all_named(parent, name), std::back_inserter(next));
    }
    std::erase_if(next, is_unwritten);
    level = next;
  }
  return level;
}

// The path must be empty or end in a slash, because "config" is appended to it. A config without
// children carries nothing.
bool carries(const kzv::node& from, const std::string& path) {
  return std::ranges::any_of(written(from, path + "config"),
                             [](const kzv::node* config) { return config->num_subtrees > 0; });
}

bool carries_any(const kzv::node& from, const std::string& section,
                 std::initializer_list<const char*> containers) {
  // An empty container name stands for the section's own config, as in conditions/config.
  return std::ranges::any_of(
      containers, [&](const char* container) { return carries(from, section + container); });
}

// The first words that a statement's lines must have, with "action" for any run of action lines.
void expect_statement(const kzv::node& statement, words& outline) {
  const bool conditional =
      carries_any(statement, "conditions/", {"", "match-prefix-set/", "match-tag-set/"}) ||
      carries_any(statement, "conditions/bgp-conditions/",
                  {"", "community-count/", "as-path-length/", "match-community-set/",
                   "match-ext-community-set/", "match-as-path-set/"});
  const bool acts =
      carries_any(statement, "actions/bgp-actions/",
                  {"", "set-as-path-prepend/", "set-community/", "set-ext-community/"});
  const bool decides = carries(statement, "actions/");
  // A statement with a prefix-set condition and a policy result but no BGP action gives:
  // #statement-name, if, result, endif.
  outline.push_back("#statement-name");
  if (conditional) outline.push_back("if");
  if (acts) outline.push_back("action");
  if (decides) outline.push_back("result");
  // No text has this word: such a statement must be refused.
  if (conditional && !acts && !decides) outline.push_back("(no action)");
  if (conditional) outline.push_back("endif");
}

words expected_outline(const kzv::node& policy) {
  const nodes statements = written(policy, "statements/statement");
  // A policy with neither statements nor config content expects no text. outline_of gives the same
  // empty outline for an entry without a text value.
  if (statements.empty() && !carries(policy, "")) return {};
  words outline{"route-policy"};
  for (const kzv::node* statement : statements) expect_statement(*statement, outline);
  outline.push_back("end-policy");
  return outline;
}

std::vector<words> lines_at(const kzv::node& entry, const std::string& leaf) {
  for (const kzv::node* text : all_named(&entry, leaf)) {
    if (text->value) return lines_of(text->value);
  }
  return {};
}

// Reduces the written text to the vocabulary of expected_outline, so that the two can be compared
// word by word.
words outline_of(const kzv::node& native_policy) {
  words outline;
  for (const words& line : lines_at(native_policy, "zeq-route-policy")) {
    std::string word = line[0];
    if (word == "if") REQUIRE(line.back() == "then");
    if (word == "set" || word == "delete" || word == "prepend") word = "action";
    if (word == "done" || word == "drop") word = "result";
    // Neighbouring action lines fold into one word, because expect_statement adds a single
    // "action" however many containers act. Three set lines in a row therefore count once.
    if (word != "action" || outline.back() != word) outline.push_back(word);
  }
  return outline;
}

size_t count_members(const kzv::node& native_set) {
  constexpr size_t header_and_end = 2;
  // Taking the maximum first keeps the unsigned subtraction from wrapping: no lines give 2 - 2 =
  // 0, and five lines give 3 members.
  return std::max(lines_at(native_set, "zeq-prefix-set").size(), header_and_end) - header_and_end;
}

// Gives one result for each written entry, in document order. Comparing two summaries therefore
// checks the number and the order of the entries as well as their content.
template <class Summarise>
auto summary(const kzv::node& root, const std::string& path, Summarise summarise) {
  std::vector<decltype(summarise(root))> all;
  for (const kzv::node* entry : written(root, "routing-policy/" + path)) {
    all.push_back(summarise(*entry));
  }
  return all;
}

// The walk changes the request's operations, so what it asks for is noted first.
void check_edit(kzv::request& request, kzv_map_mapper* mapper) {
  const auto policies =
      summary(request.input, "policy-definitions/policy-definition", expected_outline);
  const auto sets =
      summary(request.input, "defined-sets/prefix-sets/prefix-set",
              [](const kzv::node& set) { return written(set, "prefixes/prefix").size(); });
  // A refused edit is a valid outcome with nothing to compare. An accepted one must match, so a
  // statement outlined with "(no action)" fails here if the edit went through.
  if (request.run(mapper) != MAP_STATUS_OK) return;
  REQUIRE(summary(request.output, "route-policies/route-policy", outline_of) == policies);
  REQUIRE(summary(request.output, "sets/prefix-sets/prefix-set", count_members) == sets);
}

void check_as(const std::string& document, uint32_t kind) {
  kzv::request request{kind};
  std::istringstream input{document};
  host::read_xml(input, request);
  request.listen(kzv::log_channel::errors, [](std::string_view) {});
  const bool openconfig = kzv_map_do_these_match(request.input.subtrees->ns, KZV_NS_ROUTING_POLICY);
  kzv_map_mapper* mapper = host::pick_mapper(
      test::registered_trees(),
      openconfig ? host::direction::to_native : host::direction::to_openconfig, request);
  // The edit without key checks has another kind number, so it is only run and not compared with
  // the text.
  if (openconfig && kind == KZV_MAP_KIND_EDIT) {
    check_edit(request, mapper);
  } else {
    request.run(mapper);
  }
  // Holds after a refusal too: the walk must unwind its stacks and reset its modes on every way
  // out.
  REQUIRE(request.hierarchy.empty() && request.instance_stack.empty());
  REQUIRE(request.select_all == 0 && request.delete_mode == KZV_MAP_DELETE_NONE);
  // The text is thrown away; writing it puts the XML writer through whatever output the walk left.
  std::ostringstream output;
  host::write_xml(output, request.output, "data");
}

}  // namespace

void check(const std::string& input) {
  constexpr uint32_t edit_without_key_checks = 2;
  try {
    // Each kind reads the document afresh, since a walk changes its request. The try surrounds the
    // loop, so a document refused in one kind is not tried in the kinds after it.
    for (const uint32_t kind :
         {KZV_MAP_KIND_EDIT, KZV_MAP_KIND_GET_CONFIG, KZV_MAP_KIND_GET, edit_without_key_checks}) {
      check_as(input, kind);
    }
  } catch (const host::bad_input&) {
    // Refusing a document is a sound answer.
  }
}

}  // namespace fuzz
