// Writes the action lines of a statement. action_parser.h reads them back.
#pragma once

#include "kzv_map_zeq_utils/policy_record.h"

namespace oczeq {

// Runs the handlers of an action row on the leaves of its container.
status kzv_zeq_oc_stmnt_actn_data_to_vz(kzv_map_ctx* ctx, uint32_t row, leaf_span config,
                                        zeq_oc_stmnt_ctxt& record);

pre_arg_handler_fn kzv_zeq_gen_pre_arg_process_handler;
pre_arg_handler_fn kzv_zeq_set_community_config_pre_arg_process_handler;

arg_handler_fn kzv_zeq_action_config_arg_process_handler;
arg_handler_fn kzv_zeq_bgp_action_config_arg_process_handler;
arg_handler_fn kzv_zeq_bgp_action_prepend_aspath_arg_process_handler;
arg_handler_fn kzv_zeq_bgp_action_set_community_arg_process_handler;
arg_handler_fn kzv_zeq_bgp_action_set_extcommunity_arg_process_handler;

}  // namespace oczeq
