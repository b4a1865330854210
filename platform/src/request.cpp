/*
 * Ties a request's records, trees and log sinks together and runs a mapper on them. The context
 * points back to the request, which is how the C-style entry points find it again. Sinks and
 * interned names are handed out by address, so both must stay put until the request ends.
 */
#include "platform/src/request.h"

#include "platform/src/schema.h"

namespace kzv {

request::request(uint32_t kind) : kzv_map_req{} {
  message_.kind = kind;
  msg = &message_;
  ctx.request = this;
}

request::~request() {
  if (common_data_ptr) common_data_release(common_data_ptr);
  wvo_named_free(error_path);
  wvo_named_free(deviation);
  for (node* root : {&input, &output, &discarded}) clear(*root);
}

void request::listen(log_channel channel, log_sink sink) {
  log_sink& slot = sinks_[static_cast<size_t>(channel)];
  slot = std::move(sink);
  const auto handle = reinterpret_cast<uint64_t>(&slot);
  switch (channel) {
    case log_channel::errors:
      ctx.err_log_handle = handle;
      ctx._debug_ctx.enabled_levels |= 1U << KZV_LOG_ERR;
      break;
    case log_channel::traces:
      ctx.trc_log_handle = handle;
      ctx._debug_ctx.enabled_levels |= 1U << KZV_LOG_TRC;
      break;
    case log_channel::trace_buffer:
      ctx.trace_buf_handle = handle;
      ctx.trace_buf_on = 1;
      break;
  }
}

const char* request::intern(std::string_view name) {
  auto found = names_.find(name);
  if (found == names_.end()) found = names_.emplace(name).first;
  // Set elements don't move when the set grows, so the pointer stays good. Equal names share one
  // address, which append_child relies on to spot namesakes.
  return found->c_str();
}

uint32_t request::run(kzv_map_mapper* mapper) {
  const uint32_t status = mapper(&ctx, input.subtrees, &output);
  // This waits for the mapper to return, because pruning shifts nodes that the mapper may still
  // point to.
  if (!withdrawn_keys.empty()) drop_withdrawn(output);
  return status;
}

request::ancestor* request::walked_entry(std::string_view list_name) {
  for (ancestor& step : hierarchy) {
    // The search starts at the outermost step. The answer points into the hierarchy, so it is
    // stale once that vector changes.
    if (step.level == KZV_MAP_LEVEL_LIST_ENTRY && same_list(step.where->name, list_name)) {
      return &step;
    }
  }
  return nullptr;
}

// While an entry is selected by its keys alone, they wait on the instance stack.
std::span<node> request::children_of(const ancestor* entry) const {
  if (!entry) return {};
  if (!children(*entry->where).empty() || instance_stack.empty()) return children(*entry->where);
  return {instance_stack.back().instances, instance_stack.back().num_instances};
}

}  // namespace kzv
