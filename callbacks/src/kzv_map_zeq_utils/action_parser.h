// Reads an action line as an action of the statement being written.
#pragma once

#include "src/mapping.h"

namespace oczeq {

// What the statement already holds. OpenConfig has one place for each of these actions, and a
// second line would add to the first where the second leaf would replace it.
struct stmnt_action_flags {
  bool comm_action_seen = false;
  bool ext_comm_action_seen = false;
  bool prepend_seen = false;
  bool med_seen = false;
  const char* final_result = nullptr;  // of "done" or "drop", after which no line is ever run
};

// Splits `line` in place.
status kzv_zeq_route_policy_action_iter(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out,
                                        char* line, stmnt_action_flags& flags);

}  // namespace oczeq
