// Turns the config containers of a defined set into its native text. set_parser.h reads it back.
#pragma once

#include "kzv_map_zeq_utils/scratch_record.h"
#include "kzv_map_zeq_utils/tables.h"

namespace oczeq {

// A set's text while it is gathered. Only a prefix set, which arrives as one call for its name and
// one for each prefix, keeps this in the request.
struct zeq_oc_set_ctxt : scratch_record {
  static constexpr scratch_kind own_kind = scratch_kind::prefix_set;
  static constexpr char tag[] = "oczeq-set-ctx";

  int32_t num_entries = 0;  // calls still to come after the current one
  text zeq_value_string{"zeq_value_string"};
  text zeq_name_string{"oc-zeq-set"};
};

// Looks at the first `count` children of `node`.
extern "C" ZEQ_EXPORT status kzv_zeq_oc_set_cfgdata_to_vz(kzv_map_ctx* ctx, tree_node* node,
                                                          uint32_t count, tree_node* out,
                                                          oc_zeq_set_id id);

}  // namespace oczeq
