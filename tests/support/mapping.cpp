#include "tests/support/mapping.h"

#include <array>
#include <fstream>
#include <sstream>

#include "host/command.h"
#include "oczeq.h"

namespace test {

std::span<const kzv_map_reg> registered_trees() {
  static const auto trees = [] {
    std::array<kzv_map_reg, 2> records{};
    kzv_map_reg_oczeq_cfg(&records[0]);
    kzv_map_reg_oczeq_private_oper(&records[1]);
    return records;
  }();
  return trees;
}

mapping::mapping(std::string_view notation, uint32_t kind) : request(kind) {
  parse(notation, input, *this);
  listen(kzv::log_channel::errors, [this](std::string_view line) { errors.append(line) += '\n'; });
  listen(kzv::log_channel::trace_buffer, [this](std::string_view line) {
    const size_t name = line.find(' ', line.find(' ') + 1) + 1;
    trace.push_back(std::string{line.substr(name, line.find(':', name) - name)} + ": " +
                    std::string{line.substr(line.find(',') + 1)});
  });
}

mapping& mapping::run() {
  const bool openconfig = kzv_map_do_these_match(input.subtrees->ns, KZV_NS_ROUTING_POLICY);
  const auto way = openconfig ? host::direction::to_native : host::direction::to_openconfig;
  status = request::run(host::pick_mapper(registered_trees(), way, *this));
  return *this;
}

std::string mapping::answer(std::string_view path) const {
  const kzv::node* node = find(output, path);
  return node ? print(*node) : "";
}

std::string mapping::value(std::string_view path) const {
  const kzv::node* node = find(output, path);
  return node && node->value ? node->value : "";
}

std::unique_ptr<mapping> to_native(const std::string& content, uint32_t kind) {
  auto request = std::make_unique<mapping>("oc:routing-policy{" + content + "}", kind);
  request->run();
  return request;
}

std::unique_ptr<mapping> to_openconfig(const std::string& content) {
  auto request = std::make_unique<mapping>("cfg:routing-policy{" + content + "}", KZV_MAP_KIND_GET);
  request->run();
  return request;
}

std::string policy(const std::string& statements, const std::string& name) {
  return "policy-definitions/policy-definition{name=" + name + " config/name=" + name +
         (statements.empty() ? "" : " statements{" + statements + "}") + "}";
}

std::string statement(const std::string& content, const std::string& name) {
  return " statement{name=" + name + " config/name=" + name + " " + content + "}";
}

std::string prefix(const std::string& address, const std::string& range) {
  const std::string keys = "ip-prefix=" + address + " masklength-range=" + range;
  return " prefix{" + keys + " config{" + keys + "}}";
}

std::string prefix_set(const std::string& content) {
  return "defined-sets/prefix-sets/prefix-set{name=S " + content + "}";
}

std::string set_kind::request(const std::string& config, const std::string& name) const {
  const std::string module = oc_list.starts_with("bgp") ? "bgp:" : "";
  return "defined-sets/" + module + oc_list + "{" + oc_key + "=" + name + " config{" + config +
         "}}";
}

std::string set_kind::stored(const std::string& text) const {
  return "sets/" + native_list + "s/" + native_list + "{set-name=S " + text_leaf + "=`" + text +
         "`}";
}

std::string set_kind::text_path() const {
  return "routing-policy/sets/" + native_list + "s/" + native_list + "/" + text_leaf;
}

// clang-format off
const set_kind prefix_sets{"prefix-set", "prefix-set", "zeq-prefix-set",
    "prefix-sets/prefix-set", "name", ""};
const set_kind tag_sets{"tag-set", "tag-set", "zeq-tag-set",
    "tag-sets/tag-set", "name", "tag-value"};
const set_kind community_sets{"community-set", "community-set", "zeq-community-set",
    "bgp-defined-sets/community-sets/community-set", "community-set-name", "community-member"};
const set_kind ext_community_sets{"extcommunity-set rt", "extended-community-rt-set",
    "zeq-extended-community-rt-set", "bgp-defined-sets/ext-community-sets/ext-community-set",
    "ext-community-set-name", "ext-community-member"};
const set_kind as_path_sets{"as-path-set", "as-path-set", "zeqas-path-set",
    "bgp-defined-sets/as-path-sets/as-path-set", "as-path-set-name", "as-path-set-member"};
// clang-format on

std::string stored_policy(const std::string& text, const std::string& name) {
  return " route-policy{route-policy-name=" + name + " zeq-route-policy=`" + text + "`}";
}

std::string read_file(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  if (!file) throw std::runtime_error("cannot read " + path);
  return (std::ostringstream{} << file.rdbuf()).str();
}

}  // namespace test
