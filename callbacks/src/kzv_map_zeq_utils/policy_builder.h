// Turns the config containers of a policy, handed over one at a time, into its route-policy text.
// policy_parser.h reads that text back.
#pragma once

#include "kzv_map_zeq_utils/scratch_record.h"
#include "kzv_map_zeq_utils/tables.h"

namespace oczeq {

// The count of a statement that has no condition, or no action, at all.
inline constexpr int32_t no_containers = -1;

inline constexpr char if_line_tag[] = "oczeq-condn_cfg";

// The callbacks count what is to come; the builder counts it down, and closes a statement, and at
// last the policy, when nothing is left.
struct zeq_oc_stmnt_ctxt : scratch_record {
  static constexpr scratch_kind own_kind = scratch_kind::policy;
  static constexpr char tag[] = "oczeq-policy-ctx";

  ~zeq_oc_stmnt_ctxt();

  bool statement_open() const { return Num_of_condition > 0 || Num_of_action > 0; }

  int32_t Num_of_condition = 0;
  int32_t Num_of_action = 0;
  text stmnt_string{if_line_tag};  // the if-line and action lines of the open statement
  uint32_t stmnt_id = 0;
  int32_t Num_of_statement = 0;
  text pol_string{"oc-zeq-pol"};  // empty before the header, and again once the leaf is written
};

// `row` is a zeq_oc_condn_type or a zeq_oc_actn_type, as `kind` says.
extern "C" ZEQ_EXPORT status kzv_zeq_oc_policy_cfgdata_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                             uint32_t count, tree_node* out,
                                                             oczeq_pol_stmnt_type kind,
                                                             uint32_t row);

}  // namespace oczeq
