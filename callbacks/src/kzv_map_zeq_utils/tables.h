// The OpenConfig containers that become policy-language text. Callers name them by row, so the row
// numbers are part of the library's interface.
#pragma once

#include "src/mapping.h"
#include "src/text.h"

#define ZEQ_STATEMENT_PATH \
  "/routing-policy/policy-definitions/policy-definition/statements/statement"

namespace oczeq {

enum oczeq_pol_stmnt_type : uint32_t {
  KZV_ZEQ_OC_POL_CONF,
  KZV_ZEQ_OC_STMNT_CONF,
  KZV_ZEQ_OC_CONDN,
  KZV_ZEQ_OC_ACTN,
};

enum zeq_oc_condn_type : uint32_t {
  KZV_ZEQ_CONDN_CONFIG,
  KZV_ZEQ_CONDN_MATCH_PREFIX_SET,
  KZV_ZEQ_CONDN_MATCH_TAG_SET,
  KZV_ZEQ_CONDN_BGP_CONFIG,
  KZV_ZEQ_CONDN_COMMUNITY_COUNT,
  KZV_ZEQ_CONDN_AS_PATH_LENGTH,
  KZV_ZEQ_CONDN_MATCH_COMMUNITY_SET,
  KZV_ZEQ_CONDN_MATCH_EXT_COMMUNITY_SET,
  KZV_ZEQ_CONDN_MATCH_AS_PATH_SET,
  KZV_ZEQ_CONDN_ROWS,
};

enum zeq_oc_actn_type : uint32_t {
  KZV_ZEQ_ACTN_CONFIG,
  KZV_ZEQ_ACTN_BGP_CONFIG,
  KZV_ZEQ_ACTN_AS_PATH_PREPEND,
  KZV_ZEQ_ACTN_COMMUNITY_CONFIG,
  KZV_ZEQ_ACTN_COMMUNITY_INLINE,
  KZV_ZEQ_ACTN_COMMUNITY_REFERENCE,
  KZV_ZEQ_ACTN_EXT_COMMUNITY_CONFIG,
  KZV_ZEQ_ACTN_EXT_COMMUNITY_INLINE,
  KZV_ZEQ_ACTN_EXT_COMMUNITY_REFERENCE,
  KZV_ZEQ_ACTN_ROWS,
};

enum oc_zeq_set_id : uint32_t {
  KZV_ZEQ_SET_PREFIX,
  KZV_ZEQ_SET_PREFIX_ENTRIES,
  KZV_ZEQ_SET_TAG,
  KZV_ZEQ_SET_COMMUNITY,
  KZV_ZEQ_SET_EXT_COMMUNITY,
  KZV_ZEQ_SET_AS_PATH,
  KZV_ZEQ_SET_ROWS,
};

// A native set is read into the row of its members, so prefix sets are KZV_ZEQ_SET_PREFIX_ENTRIES.
using vz_zeq_set_id = oc_zeq_set_id;

inline constexpr size_t max_leaf_names = 6;

// Where a set's row has the names of its key leaf and of its member leaf.
inline constexpr size_t key_slot = 0;
inline constexpr size_t member_slot = 1;

struct zeq_oc_node_data {
  uint64_t num_leaves;
  const char* leaf_names[max_leaf_names];
  const char* format;  // of a condition: takes what goes before it, a keyword and a value
  const char* xpath;
};

// Both point into the request tree.
struct leaf_pair {
  const char* name;
  const char* value;
};

// `count` comes in as the row's max_siblings and goes out as the number of children.
using pre_arg_handler_fn = status(kzv_map_ctx* ctx, uint32_t child_count, const tree_node* children,
                                  uint32_t row, leaf_pair** pairs, uint32_t* count);
using arg_handler_fn = status(kzv_map_ctx* ctx, uint32_t row, const leaf_pair* pairs,
                              uint32_t count, text* statement);

struct zeq_oc_action_node {
  uint64_t max_siblings;  // 0 for no limit
  const char* leaf_names[max_leaf_names];
  const char* xpath;
  const char* options;  // of the community action being rendered
  pre_arg_handler_fn* pre_arg_handler;
  arg_handler_fn* arg_handler;  // null for a row that only prepares its siblings
};

extern "C" {
ZEQ_EXPORT extern const zeq_oc_node_data kzv_zeq_oc_condn_node_data[KZV_ZEQ_CONDN_ROWS];
ZEQ_EXPORT extern zeq_oc_action_node kzv_zeq_oc_action_node_data[KZV_ZEQ_ACTN_ROWS];
ZEQ_EXPORT extern const zeq_oc_node_data kzv_zeq_oc_set_node_data[KZV_ZEQ_SET_ROWS];
ZEQ_EXPORT extern const char* const kzv_zeq_oc_set_name_str[KZV_ZEQ_SET_ROWS];
ZEQ_EXPORT extern const char* const kzv_zeq_vz_set_leaf_xpath[KZV_ZEQ_SET_ROWS];
ZEQ_EXPORT extern const char* const kzv_zeq_oc_set_value_format[KZV_ZEQ_SET_ROWS];

// The method of the community action being rendered, from its config to its inline or reference.
ZEQ_EXPORT extern uint32_t method_inline;
ZEQ_EXPORT extern uint32_t method_reference;
}

// Clears the method flags and the options slots, which belong to one community action alone.
void forget_community_method();

}  // namespace oczeq
