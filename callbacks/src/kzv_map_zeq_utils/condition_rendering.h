// Writes the if-line of a statement. condition_parser.h reads it back.
#pragma once

#include "kzv_map_zeq_utils/policy_record.h"

namespace oczeq {

// Joins the leaves of one condition container to the if-line, which the last container closes.
status kzv_zeq_oc_stmnt_condn_data_to_vz(kzv_map_ctx* ctx, uint32_t row, leaf_span config,
                                         zeq_oc_stmnt_ctxt& record);

}  // namespace oczeq
