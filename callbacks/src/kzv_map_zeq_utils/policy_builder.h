// Turns the config containers of a policy, handed over one at a time, into its route-policy text.
// policy_parser.h reads that text back.
#pragma once

#include "kzv_map_zeq_utils/policy_record.h"

namespace oczeq {

// `row` is a zeq_oc_condn_type or a zeq_oc_actn_type, as `kind` says.
extern "C" ZEQ_EXPORT status kzv_zeq_oc_policy_cfgdata_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                             uint32_t count, tree_node* out,
                                                             oczeq_pol_stmnt_type kind,
                                                             uint32_t row);

}  // namespace oczeq
