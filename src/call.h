// One call of a walker, mapper, hook or callback, and what all of them do alike.
#pragma once

#include <type_traits>

#include "src/log.h"
#include "src/records.h"

namespace oczeq {

struct call : log_site {
  call(kzv_map_ctx* context, const char* function, tree_node* subject, tree_node* parent)
      : log_site(context, function), node(subject), out(parent) {}

  kzv_map_req& request() const { return *ctx->request; }

  tree_node* node;
  tree_node* out;
};

inline bool reads_or_deletes(const call& call) {
  return is_read(call.ctx) || is_deleted(*call.node);
}

// Runs `body` between "Start" and "End", once the call's arguments are known to be there.
// The body is a lambda without parameters, or a routine that takes the call and then `operands`.
template <class Body, class... Operands>
status checked(const call& call, Body body, const Operands&... operands) {
  trace_scope trace{call.ctx, call.name};
  if (!call.node || !call.out) return trace.refuse_arguments();
  if constexpr (std::is_invocable_v<Body>) {
    return body();
  } else {
    return body(call, operands...);
  }
}

// Maps nothing.
status accept(const call& call);

// Maps nothing, checks nothing and traces only its end.
status ignore(const call& call);

// Leaves the work to a hand-written callback.
status forward(const call& call, mapper_fn* callback);
status forward(const call& call, uint32_t count, container_mapper_fn* callback);

// Reports the error path as it stands, and answers `code`.
status report(kzv_map_ctx* ctx, status code);

// Reports `path` as the error path, and answers `code`.
status report_at(kzv_map_ctx* ctx, const char* path, status code);

// Leaves `deviation` for the framework, and answers MAP_STATUS_DEVIATION.
status deviate(kzv_map_ctx* ctx, const char* deviation);

// Puts a tagged copy of `text` in the place of one of the request record's texts.
void replace_text(char*& slot, const char* text, const char* tag);

}  // namespace oczeq
