// A module's description, with all that is derived from it. models/README.md gives the syntax.
#pragma once

#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

enum class node_type { augment, container, list, key, leaf, leaf_list };

// What stands between the call and the end of a generated mapper's one line.
enum class operand { none, callback, body, path, target, key_target, converter };

enum class origin {
  generated,      // a mapper of the node's own
  default_alias,  // the module's default, under the node's name
  absent,
};

struct binding {
  std::string_view word;
  std::string_view direction;  // empty for both
  std::string_view types;      // the node types that it suits
  origin mapper;
  bool walked;
  std::string_view routine = {};
  operand passes = operand::none;
};

struct node {
  node_type type = node_type::container;
  std::string name;
  const binding* bound = nullptr;  // null for an augment
  std::string argument;
  std::map<std::string, std::string> options;
  std::vector<node> children;

  // Derived.
  std::string id;           // level letter and shortened path
  std::string path;         // from the root of the schema, with the prefixes of an augment line
  std::string counterpart;  // the path of the same node in the other model
  bool bgp = false;
  bool state_only = false;

  bool has(const char* option) const { return options.contains(option); }
  bool is_inner() const { return type == node_type::container || type == node_type::list; }
};

struct model {
  std::string name;
  std::string direction;
  std::string ns;
  std::string counterpart_root;
  std::vector<node> roots;

  bool to_native() const { return direction == "ox"; }
};

// Throws std::runtime_error, whose text begins with the number of the faulty line.
model read_model(std::istream& description);

// Fills in the derived fields of every node.
void derive_names(model& module);

// Lower case, with `hyphen` in place of each hyphen.
std::string identifier(std::string_view name, std::string_view hyphen = "");
std::string without_prefixes(const std::string& path);
std::vector<std::string> steps_of(const std::string& path);

}  // namespace generator
