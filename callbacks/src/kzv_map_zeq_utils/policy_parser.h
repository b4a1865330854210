// Reads a route-policy text as OpenConfig statements: all of it, or none.
#pragma once

#include "src/mapping.h"

namespace oczeq {

enum kzv_zeq_stmnt_sm_event : uint32_t {
  KZV_ZEQ_STMNT_SM_EVENT_NAME,
  KZV_ZEQ_STMNT_SM_EVENT_IF,
  KZV_ZEQ_STMNT_SM_EVENT_ELSE,
  KZV_ZEQ_STMNT_SM_EVENT_ELSEIF,
  KZV_ZEQ_STMNT_SM_EVENT_ENDIF,
  KZV_ZEQ_STMNT_SM_EVENT_PASS,
  KZV_ZEQ_STMNT_SM_EVENT_DONE,
  KZV_ZEQ_STMNT_SM_EVENT_DROP,
  KZV_ZEQ_STMNT_SM_EVENT_OTHER,
  KZV_ZEQ_STMNT_SM_EVENT_NONE,  // before the first line; the machine has no column for it
};

enum kzv_zeq_stmnt_sm_state : uint32_t {
  KZV_ZEQ_STMNT_SM_IDLE,
  KZV_ZEQ_STMNT_SM_START,  // entering it opens a statement
  KZV_ZEQ_STMNT_SM_IN_IF,
  KZV_ZEQ_STMNT_SM_IN_ACTION,
  KZV_ZEQ_STMNT_SM_INVALID,
};

struct kzv_zeq_stmnt_sm_transition {
  kzv_zeq_stmnt_sm_state next;
  void* reserved = nullptr;
};

extern "C" {
ZEQ_EXPORT extern const char* const kzv_zeq_stmnt_sm_event_str[KZV_ZEQ_STMNT_SM_EVENT_NONE + 1];
ZEQ_EXPORT extern const kzv_zeq_stmnt_sm_transition
    kzv_zeq_stmnt_sm_transition_matrix[KZV_ZEQ_STMNT_SM_INVALID + 1][KZV_ZEQ_STMNT_SM_EVENT_NONE];

// Adds the statements of the text in `leaf`. When it cannot, it removes the policy's entry, which
// the context holds as last_list_entry; a text that fails between statements still answers success.
ZEQ_EXPORT mapper_fn kzv_zeq_vz_policy_data_to_oc;
}

}  // namespace oczeq
