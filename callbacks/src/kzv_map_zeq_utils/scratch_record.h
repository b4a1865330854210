// The one record that a request keeps while a policy or a prefix set arrives piece by piece.
#pragma once

#include <new>

#include "src/mapping.h"

namespace oczeq {

enum class scratch_kind { policy, prefix_set };

// A record derives from this, and names its `own_kind` and its allocation `tag`.
struct scratch_record {
  scratch_kind kind;
};

inline void release_record(kzv_map_ctx* ctx) {
  kzv_map_req& request = *ctx->request;
  if (request.common_data_ptr) request.common_data_release(request.common_data_ptr);
  request.common_data_ptr = nullptr;
}

// Null when the request holds no record, or one of the other kind.
template <class Record>
Record* find_record(kzv_map_ctx* ctx) {
  auto* record = static_cast<scratch_record*>(ctx->request->common_data_ptr);
  return record && record->kind == Record::own_kind ? static_cast<Record*>(record) : nullptr;
}

// Puts a fresh record in the place of the earlier one. Null when memory has run out.
template <class Record>
Record* renew_record(kzv_map_ctx* ctx) {
  release_record(ctx);
  void* block = wvo_named_calloc_(1, sizeof(Record), Record::tag, 0);
  if (!block) return nullptr;
  auto* record = new (block) Record{{Record::own_kind}};
  ctx->request->common_data_ptr = static_cast<scratch_record*>(record);
  ctx->request->common_data_release = [](void* held) {
    auto* done = static_cast<Record*>(static_cast<scratch_record*>(held));
    done->~Record();
    wvo_named_free(done);
  };
  return record;
}

}  // namespace oczeq
