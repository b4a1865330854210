// What the callbacks of the two OpenConfig modules have in common.
#pragma once

#include "kzv_map_zeq_utils/tables.h"
#include "src/call.h"

namespace oczeq {

// The call's node is part of a text to be written: this is an edit, and it deletes neither the
// node nor the statement or prefix that the node belongs to.
bool is_written(const call& call);

// Adds the native entry at `path`, or its deletion. Refuses an entry with a repeated container.
status add_native_entry(const call& call, const char* path);

// Hands a config container to a builder, and logs its failure.
status build_set(const call& call, uint32_t count, oc_zeq_set_id id, const char* noun);
status build_policy(const call& call, uint32_t count, oczeq_pol_stmnt_type kind, uint32_t row);

// Whole callbacks. Reads and deletes render no piece of a statement.
status map_piece(const call& call, uint32_t count, oczeq_pol_stmnt_type kind, uint32_t row);
status map_condition(const call& call, uint32_t count, zeq_oc_condn_type row);
status map_action(const call& call, uint32_t count, zeq_oc_actn_type row);

// Moves the child `first` before the child `second`; a failure is logged with `complaint`.
status put_before(const call& call, const char* first, const char* second, const char* complaint);

// The children of a node that is about to be reordered are there, and have names.
status check_reorderable(const call& call);

}  // namespace oczeq
