#include "generator/write_sources.h"

#include <set>
#include <sstream>

namespace generator {
namespace {

using std::string;

constexpr char banner[] = "// Generated from the module's description in models/. Do not edit.\n";
constexpr char parameters[] = "(kzv_map_ctx* ctx, tree_node* node, tree_node* out)";
constexpr char container_parameters[] =
    "(kzv_map_ctx* ctx, tree_node* node, [[maybe_unused]] uint32_t count, tree_node* out)";
constexpr char this_call[] = "{ctx, __func__, node, out}";

const std::map<node_type, string> type_names = {
    {node_type::container, "container"},
    {node_type::list, "list"},
    {node_type::key, "key"},
    {node_type::leaf, "leaf"},
    {node_type::leaf_list, "leaf_list"},
};

string quoted(const string& text) { return '"' + text + '"'; }

string joined(const std::vector<string>& items, const string& before, const string& between,
              const string& after) {
  string result;
  for (const string& item : items) {
    result += (result.empty() ? "" : between) + before + item + after;
  }
  return result;
}

string kind_of(const node& of) { return of.is_inner() ? type_names.at(of.type) : "leaf"; }

class writer {
 public:
  explicit writer(const model& module)
      : module_(module),
        token_(identifier(module.name)),
        prefix_("ymap_" + module.direction + "_oczeq_" + token_ + "_"),
        stem_("ymap_oczeq_" + identifier(module.name, "_")) {}

  std::map<string, string> write() {
    write_defaults();
    for (const node& root : module_.roots) write_root(root);
    return {{stem_ + ".h", header()},
            {stem_ + "_parser.cpp", source(parser_.str())},
            {stem_ + "_auto.cpp", source(mappers_.str())}};
  }

 private:
  // ---- Functions

  void declare(const string& type, const string& name) {
    declarations_.insert("ZEQ_EXPORT " + type + " " + name + ";\n");
  }

  static string signature_of(bool container) {
    return container ? "container_mapper_fn" : "mapper_fn";
  }

  void define(std::ostream& file, const string& name, bool container, const string& result) {
    declare(signature_of(container), name);
    file << "status " << name << (container ? container_parameters : parameters) << " {\n  return "
         << result << ";\n}\n";
  }

  void alias(std::ostream& file, const string& name, bool container, const string& target) {
    declare(signature_of(container), name);
    file << "ZEQ_WEAK_ALIAS(" << name << ", " << target << ");\n\n";
  }

  static string invoke(std::string_view routine, const string& operands = "") {
    return string{routine} + "(" + this_call + operands + ")";
  }

  void write_defaults() {
    const bool ox = module_.to_native();
    define(mappers_, prefix_ + "duck_map_container", true, invoke(ox ? "accept" : "ignore"));
    define(mappers_, prefix_ + "duck_map_list", false, invoke("ignore"));
    define(mappers_, prefix_ + "duck_map_leaf", false, invoke(ox ? "ox::refuse_leaf" : "ignore"));
  }

  string write_hook(const node& of) {
    const string name = prefix_ + of.id + "_parse_augments";
    define(parser_, "__" + name, false,
           invoke(module_.to_native() ? "ox::default_hook" : "accept"));
    if (of.has("own-hook")) {
      declare("mapper_fn", name);
    } else {
      alias(parser_, name, false, "__" + name);
    }
    return name;
  }

  string mapper_name(const node& of) const {
    return prefix_ + (of.type == node_type::container ? "cont" : kind_of(of)) + "_" + of.id;
  }

  void write_mapper(const node& of) {
    const bool container = of.type == node_type::container;
    const string name = mapper_name(of);
    if (of.bound->mapper == origin::generated) {
      define(mappers_, "__" + name, container, invoke(of.bound->routine, operands_of(of)));
      alias(mappers_, name, container, "__" + name);
    } else if (of.bound->mapper == origin::default_alias) {
      alias(mappers_, name, container, prefix_ + "duck_map_" + kind_of(of));
    }
    if (of.has("when")) {
      declare("when_check_fn", name + "_handle_when");
      mappers_ << "uint32_t " << name << "_handle_when(kzv_map_ctx* ctx, tree_node* node) {\n"
               << "  return ox::check_when(ctx, __func__, node);\n}\n\n";
    }
  }

  // ---- What a mapper passes to its routine

  string operands_of(const node& of) {
    const bool container = of.type == node_type::container;
    switch (of.bound->passes) {
      case operand::none:
        break;
      case operand::callback:
        declare(signature_of(container), of.argument);
        return (container ? ", count, " : ", ") + of.argument;
      case operand::body:
        write_target(of);
        declare("mapper_fn", token_ + "_leaf_" + of.id);
        return ", " + token_ + "_leaf_" + of.id;
      case operand::path:
        return ", " + quoted(of.argument);
      case operand::target:
        return ", " + write_target(of);
      case operand::key_target:
        return ", " + key_target(of);
      case operand::converter:
        declare("converter_fn", of.argument);
        return ", " + write_target(of) + ", " + of.argument;
    }
    return "";
  }

  static string owner_of(const node& of) {
    return of.bgp ? "xo::bgp_policy" : "xo::routing_policy";
  }

  static string key_target(const node& of) {
    const string config_path = string{of.argument}.insert(of.argument.rfind('/'), "/config");
    return "{" + quoted(of.argument) + ", " + quoted(config_path) + ", " + owner_of(of) + "}";
  }

  // Targets stand in the header, where hand-written bodies find them too.
  string write_target(const node& of) {
    const string name = token_ + "::" + of.id;
    if (module_.to_native() || of.type == node_type::list) {
      targets_ << "inline constexpr const char* " << of.id << "[] = {"
               << joined(steps_of(of.counterpart), "\"/", ", ", "\"") << "};\n";
      return module_.to_native() ? name : "{" + name + ", " + owner_of(of) + "}";
    }
    targets_ << "inline constexpr xo::leaf_target " << of.id << "{" << quoted(of.counterpart)
             << ", " << owner_of(of) << ", "
             << (of.type == node_type::leaf_list ? "KZV_MAP_NEW_INSTANCE" : "KZV_MAP_SAME_INSTANCE")
             << "};\n";
    return name;
  }

  // ---- Rows

  static string field(const string& name, const string& value) {
    return "\n     ." + name + " = " + value + ",";
  }

  // Writes all that the node needs, and answers its row.
  string write_node(const node& of) {
    write_mapper(of);
    string row = field("tag", quoted(of.name)) + field("walker", quoted(prefix_ + of.id)) +
                 field("type", "node_type::" + type_names.at(of.type)) + field("ns", module_.ns);
    if (of.state_only) row += field("state_only", "true");
    row += field(of.type == node_type::container ? "container_mapper" : "mapper", mapper_name(of));
    if (of.is_inner()) row += field("hook", write_hook(of));
    if (of.has("finish")) {
      declarations_.insert("mapper_fn " + of.options.at("finish") + ";\n");
      row += field("finish", of.options.at("finish"));
    }
    row += write_children(of);
    if (of.type == node_type::list) row += write_list_fields(of);
    return "{" + row + "}";
  }

  string write_children(const node& of) {
    std::vector<string> rows;
    for (const node& child : of.children) {
      const string row = write_node(child);
      if (child.bound->walked) rows.push_back(row);
    }
    if (rows.empty()) return "";
    parser_ << "constexpr schema_node " << of.id << "_children[] = {\n"
            << joined(rows, "    ", "", ",\n") << "};\n\n";
    return field("first_child", of.id + "_children") +
           field("child_count", std::to_string(rows.size()));
  }

  string write_list_fields(const node& list) {
    std::vector<string> keys;
    for (const node& child : list.children) {
      if (child.type == node_type::key) keys.push_back(child.name);
    }
    parser_ << "constexpr const char* " << list.id << "_keys[] = {"
            << joined(keys, "\"", ", ", "\"") << "};\n";
    return field("keys", list.id + "_keys") +
           field("key_names", quoted(joined(keys, "", " ", ""))) +
           field("list_path", quoted(list.path)) +
           field("leafref_path", quoted(without_prefixes(list.path)));
  }

  void write_root(const node& root) {
    const bool augments = root.type == node_type::augment;
    const node& top = augments ? root.children.at(0) : root;
    const string row = write_node(top);
    parser_ << "constexpr schema_node " << top.id << " = " << row << ";\n\n";
    if (augments) {
      define(parser_, prefix_ + "augment_" + root.id, false,
             invoke("ox::enter_augmentation", ", " + top.id + ", " + write_hook(root)));
    } else {
      define(parser_, prefix_ + top.id, false,
             module_.direction + "::walk(" + top.id + ", ctx, node, out)");
      targets_ << "inline constexpr mapper_fn* top_mapper = " << prefix_ << top.id << ";\n";
    }
  }

  // ---- Files

  string header() const {
    return banner + ("#pragma once\n\n#include \"src/" + module_.direction + "_mappers.h\"\n\n") +
           "namespace oczeq {\n\nextern \"C\" {\n" +
           joined({declarations_.begin(), declarations_.end()}, "", "", "") + "}\n\nnamespace " +
           token_ + " {\n" + targets_.str() + "}\n\n}  // namespace oczeq\n";
  }

  string source(const string& body) const {
    return banner + ("#include \"" + stem_ + ".h\"\n\n#include \"src/" + module_.direction) +
           "_walk.h\"\n\nnamespace oczeq {\n\n" + body + "\n}  // namespace oczeq\n";
  }

  const model& module_;
  const string token_;
  const string prefix_;
  const string stem_;
  std::set<string> declarations_;
  std::ostringstream targets_;
  std::ostringstream parser_;
  std::ostringstream mappers_;
};

}  // namespace

std::map<std::string, std::string> write_sources(const model& module) {
  return writer{module}.write();
}

}  // namespace generator
