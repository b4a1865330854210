// Runs the library's top-level mappers on requests in the notation of notation.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kzv_namespaces.h"
#include "tests/support/notation.h"

namespace test {

// As the two entry points fill them: configuration, then operational data.
std::span<const kzv_map_reg> registered_trees();

// A request, with all that it has logged.
class mapping : public kzv::request {
 public:
  mapping(std::string_view notation, uint32_t kind);

  // Runs the mapper that is registered for the top node.
  mapping& run();

  // The part of the output below `path`.
  std::string answer(std::string_view path = "routing-policy") const;

  // The value of the output's last leaf at `path`.
  std::string value(std::string_view path) const;

  uint32_t status = MAP_STATUS_OK;
  std::string errors;
  std::vector<std::string> trace;  // "function: message"
};

// `content` is what stands inside the top node.
std::unique_ptr<mapping> to_native(const std::string& content, uint32_t kind = KZV_MAP_KIND_EDIT);
std::unique_ptr<mapping> to_openconfig(const std::string& content);

// ---- Pieces of OpenConfig requests

std::string policy(const std::string& statements, const std::string& name = "P");
std::string statement(const std::string& content, const std::string& name = "s");
std::string prefix(const std::string& address, const std::string& range);
std::string prefix_set(const std::string& content);

// ---- Pieces of native configuration

struct set_kind {
  std::string keyword;  // of the native text
  std::string native_list;
  std::string text_leaf;
  std::string oc_list;  // its path below defined-sets
  std::string oc_key;
  std::string oc_member;

  // A set named S, unless `name` is given; `config` names it too.
  std::string request(const std::string& config, const std::string& name = "S") const;
  std::string stored(const std::string& text) const;
  std::string text_path() const;
};

extern const set_kind prefix_sets, tag_sets, community_sets, ext_community_sets, as_path_sets;

std::string stored_policy(const std::string& text, const std::string& name = "P");

inline constexpr char policy_text_path[] =
    "routing-policy/route-policies/route-policy/zeq-route-policy";
inline constexpr char statements_path[] =
    "routing-policy/policy-definitions/policy-definition/statements";

std::string read_file(const std::string& path);

}  // namespace test
