// One request as the framework holds it: the records a plug-in sees, and the trees it works on.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/src/tree.h"

namespace kzv {

using log_sink = std::function<void(std::string_view line)>;

enum class log_channel { errors, traces, trace_buffer };

class request : public kzv_map_req {
 public:
  explicit request(uint32_t kind);
  ~request();
  request(const request&) = delete;
  request& operator=(const request&) = delete;

  static request& of(kzv_map_ctx* ctx) { return *static_cast<request*>(ctx->request); }

  // Switches a channel on.
  void listen(log_channel channel, log_sink sink);

  // A copy of `name` that lives as long as the request, the same one for equal names.
  const char* intern(std::string_view name);

  // Hands the top node of `input` to a top-level mapper, which fills `output`.
  uint32_t run(kzv_map_mapper* mapper);

  // The error path of a failed request, or null.
  const char* reported_error_path() const { return error_path_reported ? error_path : nullptr; }

  struct ancestor {
    node* where;
    uint32_t level;
    std::vector<std::string_view> mirrored_lists = {};  // of the operational model, opened for it
  };

  struct entry_name {
    std::string list;
    std::string key;
  };

  // The entry of that list which is being walked, or null.
  ancestor* walked_entry(std::string_view list_name);

  // Its children, also while the walker hides them. None for a null entry.
  std::span<node> children_of(const ancestor* entry) const;

  kzv_map_ctx ctx{};
  node input{};      // nameless root
  node output{};     // nameless root
  node discarded{};  // takes the adds for deleted and withdrawn entries
  std::vector<ancestor> hierarchy;
  std::vector<kzv_map_itree_frame> instance_stack;
  std::vector<std::string> withdrawn_keys;     // of the entries taken out of the answer
  std::vector<entry_name> incomplete_entries;  // answered without their content
  bool error_path_reported = false;

 private:
  struct name_hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  kzv_map_req_msg message_{};
  log_sink sinks_[3];
  std::unordered_set<std::string, name_hash, std::equal_to<>> names_;
};

}  // namespace kzv
