#include <algorithm>
#include <iterator>
#include <sstream>

#include "generator/model.h"

namespace generator {
namespace {

using words = std::vector<std::string>;

constexpr size_t indent_step = 2;
constexpr std::string_view any_type = "container list key leaf leaf-list";
constexpr std::string_view leaves = "leaf leaf-list";

constexpr binding bindings[] = {
    {"default", "", any_type, origin::default_alias, true},
    {"skipped", "xo", "key leaf leaf-list", origin::default_alias, false},
    {"unmapped", "xo", "key", origin::absent, false},
    {"nothing", "", "list", origin::generated, true, "accept"},
    {"call", "", any_type, origin::generated, true, "forward", operand::callback},
    {"body", "", leaves, origin::generated, true, "forward", operand::body},
    {"refuse", "ox", leaves, origin::generated, true, "ox::refuse_leaf"},
    {"native-key", "ox", "key", origin::generated, true, "ox::map_native_key", operand::path},
    {"native-name", "ox", "leaf", origin::generated, true, "ox::map_native_name", operand::path},
    {"state", "ox", leaves, origin::generated, true, "ox::map_state_leaf", operand::target},
    {"oc-key", "xo", "key", origin::generated, true, "xo::map_key_leaf", operand::key_target},
    {"stitch", "xo", "list", origin::generated, true, "xo::stitch_entry", operand::target},
    {"copy", "xo", leaves, origin::generated, true, "xo::copy_leaf", operand::target},
    {"convert", "xo", leaves, origin::generated, true, "xo::convert_leaf", operand::converter},
};

const std::map<std::string, node_type> node_types = {
    {"augment", node_type::augment}, {"container", node_type::container},
    {"list", node_type::list},       {"key", node_type::key},
    {"leaf", node_type::leaf},       {"leaf-list", node_type::leaf_list},
};

const std::map<std::string, std::string model::*> head_fields = {
    {"module", &model::name},
    {"direction", &model::direction},
    {"namespace", &model::ns},
    {"counterpart", &model::counterpart_root},
};

constexpr std::string_view options = "as= bgp state-only when finish= own-hook";

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

words split(std::string_view line) {
  std::istringstream stream{std::string{line}};
  return {std::istream_iterator<std::string>{stream}, {}};
}

bool lists(std::string_view choices, const std::string& word) {
  return std::ranges::count(split(choices), word) != 0;
}

const binding& find_binding(const model& module, const std::string& type, const std::string& word) {
  const binding* found = std::ranges::find(bindings, word, &binding::word);
  require(found != std::end(bindings), "unknown binding '" + word + "'");
  require(lists(found->types, type), "'" + word + "' does not suit a " + type);
  require(found->direction.empty() || found->direction == module.direction,
          "'" + word + "' is for the other direction");
  return *found;
}

bool takes_argument(const binding& bound) {
  return bound.passes != operand::none && bound.passes != operand::body &&
         bound.passes != operand::target;
}

void read_option(node& target, const std::string& word) {
  const size_t equals = word.find('=');
  const bool valued = equals != std::string::npos;
  require(lists(options, valued ? word.substr(0, equals + 1) : word),
          "unknown option '" + word + "'");
  target.options[word.substr(0, equals)] = valued ? word.substr(equals + 1) : "";
}

node read_node(const model& module, const words& line) {
  auto word = line.begin();
  const auto next = [&](const std::string& what) {
    require(word != line.end(), what + " is missing");
    return *word++;
  };
  const std::string type = next("the node type");
  require(node_types.contains(type), "unknown node type '" + type + "'");

  node result;
  result.type = node_types.at(type);
  result.name = next("the name");
  if (result.type != node_type::augment) {
    result.bound = &find_binding(module, type, next("the binding"));
    if (takes_argument(*result.bound)) result.argument = next("the binding's argument");
  }
  while (word != line.end()) read_option(result, *word++);
  return result;
}

// The nodes that a line with this indentation joins.
std::vector<node>& siblings_at(model& module, size_t indent) {
  require(indent % indent_step == 0, "odd indentation");
  std::vector<node>* siblings = &module.roots;
  for (size_t level = 0; level < indent / indent_step; ++level) {
    require(!siblings->empty(), "indented too far");
    node& parent = siblings->back();
    require(parent.is_inner() || parent.type == node_type::augment, "a leaf has no children");
    require(parent.type != node_type::augment || parent.children.empty() || indent > indent_step,
            "an augment has one top node");
    siblings = &parent.children;
  }
  return *siblings;
}

void read_line(model& module, const std::string& text) {
  const words line = split(text);
  if (line.empty() || line.front().starts_with('#')) return;
  if (const auto field = head_fields.find(line.front()); field != head_fields.end()) {
    require(line.size() == 2, "'" + line.front() + "' takes one value");
    module.*field->second = line.back();
    return;
  }
  require(!module.name.empty() && !module.ns.empty() && lists("ox xo", module.direction),
          "module, direction and namespace come first");
  std::vector<node>& siblings = siblings_at(module, text.find_first_not_of(' '));
  node added = read_node(module, line);
  require(added.type != node_type::augment || &siblings == &module.roots,
          "an augment stands at the margin");
  require(std::ranges::count(siblings, added.name, &node::name) == 0,
          "'" + added.name + "' is there already");
  siblings.push_back(std::move(added));
}

}  // namespace

model read_model(std::istream& description) {
  model module;
  std::string line;
  for (int number = 1; std::getline(description, line); ++number) {
    try {
      read_line(module, line);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(std::to_string(number) + ": " + fault.what());
    }
  }
  require(!module.roots.empty(), "1: the module has no nodes");
  derive_names(module);
  return module;
}

}  // namespace generator
