// A policy's text while it is gathered.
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

  // A request that fails in the middle of a community action leaves no method behind.
  ~zeq_oc_stmnt_ctxt() { forget_community_method(); }

  bool statement_open() const { return Num_of_condition > 0 || Num_of_action > 0; }

  int32_t Num_of_condition = 0;
  int32_t Num_of_action = 0;
  text stmnt_string{if_line_tag};  // the if-line and action lines of the open statement
  uint32_t stmnt_id = 0;
  int32_t Num_of_statement = 0;
  text pol_string{"oc-zeq-pol"};  // empty before the header, and again once the leaf is written
};

}  // namespace oczeq
