// What the framework finds in liboczeq.so by name. All else it reaches through the records.
#pragma once

#include "kzv_map.h"

// The library's own status, for what the policy language has and the mapping has not.
inline constexpr uint32_t ZEQ_STATEMENT_UNSUPPORTED = 4;

extern "C" {

// OpenConfig routing policy with the native configuration model.
__attribute__((visibility("default"))) void kzv_map_reg_oczeq_cfg(kzv_map_reg* reg);

// OpenConfig routing policy with the native operational model.
__attribute__((visibility("default"))) void kzv_map_reg_oczeq_private_oper(kzv_map_reg* reg);
}
