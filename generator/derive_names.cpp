#include <cctype>
#include <sstream>

#include "generator/model.h"

namespace generator {
namespace {

class deriver {
 public:
  explicit deriver(const model& module) : module_(module) {}

  void derive_root(node& root) {
    node above;
    above.counterpart = module_.counterpart_root;
    if (root.type != node_type::augment) return derive(root, above, root);

    root.id = "lvla_" + identifier(steps_of(without_prefixes(root.name)).back(), "_");
    root.path = root.name;
    root.counterpart = above.counterpart + without_prefixes(root.name);
    for (node& top : root.children) derive(top, root, top);
  }

 private:
  void derive(node& current, const node& parent, const node& top) {
    current.path = parent.path + "/" + current.name;
    const std::string& alias = current.has("as") ? current.options.at("as") : current.name;
    current.counterpart = parent.counterpart + (alias == "-" ? "" : "/" + alias);
    current.bgp = parent.bgp || current.has("bgp");
    current.state_only = parent.state_only || parent.has("state-only") ||
                         (module_.to_native() && current.name == "state");
    if (current.bound->mapper != origin::absent) current.id = id_of(current, parent, top);
    for (node& child : current.children) derive(child, current, top);
  }

  std::string id_of(const node& current, const node& parent, const node& top) {
    std::string path = identifier(top.name);
    if (&current != &top && &parent != &top) path += "_" + identifier(parent.name);
    if (&current != &top) path += "_" + identifier(current.name);
    const auto letter = static_cast<char>('a' + namesakes_[path]++);
    return std::string{"lvl"} + letter + "_" + path;
  }

  const model& module_;
  std::map<std::string, int> namesakes_;
};

}  // namespace

void derive_names(model& module) {
  deriver names{module};
  for (node& root : module.roots) names.derive_root(root);
}

std::string identifier(std::string_view name, std::string_view hyphen) {
  std::string result;
  for (const char character : name) {
    if (character == '-') {
      result += hyphen;
    } else {
      result += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
  }
  return result;
}

std::string without_prefixes(const std::string& path) {
  std::string result;
  for (const std::string& step : steps_of(path)) result += "/" + step.substr(step.find(':') + 1);
  return result;
}

std::vector<std::string> steps_of(const std::string& path) {
  std::vector<std::string> steps;
  std::istringstream stream{path};
  for (std::string step; std::getline(stream, step, '/');) {
    if (!step.empty()) steps.push_back(step);
  }
  return steps;
}

}  // namespace generator
