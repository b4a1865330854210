// Reads a native set text as the members of an OpenConfig defined set: all of them, or none.
#pragma once

#include "kzv_map_zeq_utils/tables.h"

namespace oczeq {

// A set with a member that OpenConfig cannot say gets no members, and success is answered. The
// framework is told of every set whose text cannot be read.
extern "C" ZEQ_EXPORT status kzv_zeq_vz_set_data_to_oc(kzv_map_ctx* ctx, tree_node* leaf,
                                                       tree_node* out, vz_zeq_set_id id);

inline constexpr char ext_community_tag[] = "ext_com_val";

// The OpenConfig form of a native route target: the AS number A.B becomes A * 65536 + B.
// ZEQ_STATEMENT_UNSUPPORTED for what is no route target.
status kzv_zeq_get_ext_com_val(const char* native, text& value);

}  // namespace oczeq
