// The records and operations of the model-mapping framework: all that a plug-in may know of it.
#pragma once

#include <cstddef>
#include <cstdint>

// Statuses.
inline constexpr uint32_t MAP_STATUS_OK = 0;
inline constexpr uint32_t MAP_STATUS_NO_SUBTREE = 0xAAF29E00;
inline constexpr uint32_t MAP_STATUS_INVALID_ARGS = 0xAAF2A000;
inline constexpr uint32_t MAP_STATUS_NO_MEMORY = 0xAAF2A400;
inline constexpr uint32_t MAP_STATUS_UNSUPPORTED_TAG = 0xAAF2EE00;
inline constexpr uint32_t MAP_STATUS_KEY_ERROR = 0xAAF2F000;
inline constexpr uint32_t MAP_STATUS_KEY_DELETE = 0xAAF2F200;
inline constexpr uint32_t MAP_STATUS_DEVIATION = 0xAAF2F400;
inline constexpr uint32_t MAP_STATUS_SKIP_ENTRY = 0xAAF2F600;
inline constexpr uint32_t MAP_STATUS_AUGMENT_REFUSED = 0xAAF2F800;

// kzv_map_req_msg::kind. Every kind but the two reads is an edit; these three need key values.
inline constexpr uint32_t KZV_MAP_KIND_GET_CONFIG = 0;
inline constexpr uint32_t KZV_MAP_KIND_GET = 10;
inline constexpr uint32_t KZV_MAP_KIND_EDIT = 1;
inline constexpr uint32_t KZV_MAP_KIND_WRITE_8 = 8;
inline constexpr uint32_t KZV_MAP_KIND_WRITE_15 = 15;

// brel_kzv_datatree::operation
inline constexpr uint32_t KZV_MAP_OP_MERGE = 0;
inline constexpr uint32_t KZV_MAP_OP_REPLACE = 1;
inline constexpr uint32_t KZV_MAP_OP_CREATE = 2;
inline constexpr uint32_t KZV_MAP_OP_DELETE = 3;
inline constexpr uint32_t KZV_MAP_OP_REMOVE = 4;

// brel_kzv_datatree::walk_mark and walk_mark_flags
inline constexpr uint32_t KZV_MAP_MARK_LEAF = 1;
inline constexpr uint32_t KZV_MAP_MARK_LEAF_LIST = 2;
inline constexpr uint32_t KZV_MAP_MARK_CONTAINER = 3;
inline constexpr uint32_t KZV_MAP_MARK_LIST = 4;
inline constexpr uint32_t KZV_MAP_MARK_CONTENT_MATCH = 6;
inline constexpr uint8_t KZV_MAP_HAS_WALK_MARK = 0x02;

// brel_kzv_datatree::present_flags
inline constexpr uint8_t KZV_MAP_HAS_NAME = 0x01;
inline constexpr uint8_t KZV_MAP_HAS_VALUE = 0x02;
inline constexpr uint8_t KZV_MAP_HAS_OPERATION = 0x10;
inline constexpr uint8_t KZV_MAP_HAS_CHILDREN = 0x40;

// brel_kzv_datatree::node_marks and node_kind
inline constexpr uint8_t KZV_MAP_NODE_KEY = 0x02;
inline constexpr uint8_t KZV_MAP_NODE_XPATH_ERROR = 0x08;
inline constexpr uint8_t KZV_MAP_NODE_DATA_NS = 0x10;
inline constexpr uint32_t KZV_MAP_NODE_KIND_ERROR = 5;

// kzv_map_req::walk_flags
inline constexpr uint32_t KZV_MAP_WALK_REMOVE_PASS = 0x40;
inline constexpr uint32_t KZV_MAP_WALK_MERGE_PASS = 0x80;
inline constexpr uint32_t KZV_MAP_WALK_XPATH_ERROR = 0x100;

// kzv_map_req::delete_mode
inline constexpr uint32_t KZV_MAP_DELETE_NONE = 0;
inline constexpr uint32_t KZV_MAP_DELETE_SUBTREE = 1;
inline constexpr uint32_t KZV_MAP_DELETE_BY_KEYS = 2;

// kzv_map_req::filter_bits
inline constexpr uint32_t KZV_MAP_FILTER_WHOLE = 0x1;
inline constexpr uint32_t KZV_MAP_FILTER_SELECTION = 0x2;
inline constexpr uint32_t KZV_MAP_FILTER_CONTENT_MATCH = 0x4;
inline constexpr uint32_t KZV_MAP_FILTER_ANY_CONTENT_MATCH = 0x10000;

// Levels of the node hierarchy.
inline constexpr uint32_t KZV_MAP_LEVEL_CONTAINER = 1;
inline constexpr uint32_t KZV_MAP_LEVEL_LIST_ENTRY = 2;

// The new-instance flag of an add.
inline constexpr uint32_t KZV_MAP_SAME_INSTANCE = 0;
inline constexpr uint32_t KZV_MAP_NEW_INSTANCE = 1;

// Log levels.
inline constexpr uint32_t KZV_LOG_ERR = 0;
inline constexpr uint32_t KZV_LOG_TRC = 3;

inline constexpr size_t KZV_MAP_REG_TEXT_SIZE = 81;

extern "C" {

// A node of a request, native or output tree. The children are one contiguous array, so adding a
// child moves its siblings (but not their children). The fields leave no padding, as most of the
// time of a large request goes into fresh pages for its nodes.
struct brel_kzv_datatree {
  const char* name;
  char* value;
  const char* ns;
  char* data_ns;  // the module of an identity value; the node owns it
  brel_kzv_datatree* subtrees;
  uint32_t num_subtrees;
  uint32_t operation;
  uint32_t walk_mark;
  uint32_t node_kind;
  uint8_t walk_mark_flags;
  uint8_t key_mark;
  uint8_t present_flags;
  uint8_t node_marks;

  // The framework's own.
  bool withdrawn : 1;
  uint32_t namesakes_before : 31;
};

struct kzv_map_req_msg {
  uint32_t kind;
  uint8_t read_skip_bits[7];
  uint32_t read_skip_word;
  uint8_t read_skip_bits_tail[2];
};

// The state of one request. The framework releases whatever it still holds when the request ends.
struct kzv_map_req {
  kzv_map_req_msg* msg;
  char* error_path;
  uint32_t skip_config_leaves;
  uint32_t walk_flags;
  uint8_t output_list_depth;
  uint32_t delete_mode;
  uint32_t select_all;
  void* common_data_ptr;  // the plug-in's scratch record
  uint32_t filter_bits;
  char* deviation;
  void (*common_data_release)(void* record);  // set together with common_data_ptr
};

struct kzv_debug_ctx {
  uint32_t enabled_levels;
};

struct kzv_map_ctx {
  kzv_map_req* request;
  kzv_debug_ctx _debug_ctx;
  uint64_t err_log_handle;
  uint64_t trc_log_handle;
  uint64_t trace_buf_handle;
  uint32_t trace_buf_on;
  brel_kzv_datatree* last_list_entry;
  uint32_t list_entry_op;
};

using kzv_map_mapper = uint32_t(kzv_map_ctx* ctx, brel_kzv_datatree* node, brel_kzv_datatree* out);
using kzv_map_instance_fn = uint32_t(kzv_map_ctx* ctx, brel_kzv_datatree* instance,
                                     brel_kzv_datatree* out, uint32_t flags);

struct kzv_map_itree_frame {
  brel_kzv_datatree* instances;
  uint32_t num_instances;
  kzv_map_instance_fn* walk_fn;
};

struct kzv_map_reg {
  char tree_name[KZV_MAP_REG_TEXT_SIZE];
  char native_ns[KZV_MAP_REG_TEXT_SIZE];
  char oc_ns[KZV_MAP_REG_TEXT_SIZE];
  char native_top[KZV_MAP_REG_TEXT_SIZE];
  char oc_top[KZV_MAP_REG_TEXT_SIZE];
  kzv_map_mapper* ox_mapper;
  void* reserved[2];
  kzv_map_mapper* xo_mapper;
  uint32_t flag1;
  uint32_t flag2;
};

// ---- Data trees

// Adds `path` below `parent`. Each step takes the last child of that name, or creates one;
// `new_instance` appends the final step. The node takes `value`, or else the delete or remove
// operation of `source`. A deleted entry keeps only its keys.
uint32_t kzv_map_datatree_add_path(kzv_map_ctx* ctx, brel_kzv_datatree* parent, const char* path,
                                   const char* ns, const char* value,
                                   const brel_kzv_datatree* source, brel_kzv_datatree** created,
                                   uint32_t new_instance);
uint32_t kzv_map_datatree_add_path_flagged(kzv_map_ctx* ctx, brel_kzv_datatree* parent,
                                           const char* path, const char* ns, const char* value,
                                           const brel_kzv_datatree* source,
                                           brel_kzv_datatree** created, uint32_t new_instance,
                                           uint32_t augment);
// Adds a leaf inside list entries that carry the keys of the request entries being walked.
uint32_t kzv_map_add_leaf_from_xpath(kzv_map_ctx* ctx, const brel_kzv_datatree* leaf,
                                     brel_kzv_datatree* out, const char* first_element,
                                     const char* ns, const char* const* elements, uint32_t count);
// Adds the list entry at `elements`, with the keys of the native `entry`.
uint32_t kzv_map_auto_stitch_list_to_list(kzv_map_ctx* ctx, const brel_kzv_datatree* entry,
                                          brel_kzv_datatree* out, const char* ns,
                                          const char* const* elements, uint32_t count);
// `leaf_path` begins with the name of `node` itself.
uint32_t kzv_map_datatree_add_data_ns(kzv_map_ctx* ctx, brel_kzv_datatree* node,
                                      const char* leaf_path, const char* ns);
// MAP_STATUS_INVALID_ARGS when there is no such child.
uint32_t kzv_map_datatree_get_subtree(const brel_kzv_datatree* node, brel_kzv_datatree** child,
                                      const char* tag, uint64_t option1, uint64_t option2);
// Takes an entry out of the answer. Later adds for it neither revive it nor reach its neighbour.
uint32_t kzv_map_datatree_remove_last_subtree(kzv_map_ctx* ctx, brel_kzv_datatree* entry);
// Has the response warn that the entry being walked is answered without its content.
uint32_t kzv_map_report_incomplete_entry(kzv_map_ctx* ctx);
// The value of a key of the entry of `list_path` that is being walked.
uint32_t kzv_map_get_node_info(kzv_map_ctx* ctx, const char* list_path, const char* key,
                               const char** value);

void* kzv_gpb_alloc(void* pool, size_t size);
void kzv_gpb_free(void* pool, void* block);
// Makes `copy` a deep copy of `node`, releasing what it held. A failure leaves `copy` unchanged.
uint32_t brel_kzv_datatree_duplicate(brel_kzv_datatree* copy, const brel_kzv_datatree* node,
                                     decltype(kzv_gpb_alloc)* allocate, void* pool);
uint32_t brel_kzv_datatree_free_ext(brel_kzv_datatree* node, decltype(kzv_gpb_free)* release,
                                    void* pool, uint32_t flags);

// ---- The walk

uint32_t kzv_map_add_to_node_hierarchy(kzv_map_ctx* ctx, brel_kzv_datatree* node, uint32_t level);
uint32_t kzv_map_remove_from_node_hierarchy(kzv_map_ctx* ctx, brel_kzv_datatree* node);
uint32_t kzv_map_update_current_list_node(kzv_map_ctx* ctx, const char* list_path);
uint32_t kzv_add_to_output_list_ctx(kzv_map_ctx* ctx, brel_kzv_datatree* entry,
                                    brel_kzv_datatree* out);
uint32_t kzv_remove_from_output_list_ctx(kzv_map_ctx* ctx, brel_kzv_datatree* entry,
                                         brel_kzv_datatree* out);
uint32_t kzv_map_util_itree_stack_push(kzv_map_ctx* ctx, brel_kzv_datatree* instances,
                                       uint32_t count, kzv_map_instance_fn* walk_fn);
uint16_t kzv_map_util_itree_stack_size(kzv_map_ctx* ctx);
uint32_t kzv_map_util_itree_stack_peak(kzv_map_ctx* ctx, kzv_map_itree_frame* frame);
uint32_t kzv_map_util_itree_stack_pop(kzv_map_ctx* ctx);

// The node's own operation is delete or remove.
bool kzv_map_is_request_delete(const brel_kzv_datatree* node);
// An edit creates the node, itself or through an ancestor.
bool kzv_map_is_request_add(kzv_map_ctx* ctx, const brel_kzv_datatree* node);
// Fails when the entry's `container` holds `key` with another value than the entry's own key.
uint32_t kzv_map_check_oc_leafref(kzv_map_ctx* ctx, const char* list_path, const char* container,
                                  const char* key, const brel_kzv_datatree* entry);
// Has the response show kzv_map_req::error_path, as it stands when the request has failed.
uint32_t kzv_oc_error_path(kzv_map_ctx* ctx);

// ---- Texts. A missing text matches nothing and holds nothing.

bool kzv_map_do_these_match(const char* first, const char* second);
bool kzv_map_does_it_have(const char* text, const char* part);
// `text` begins with `prefix` after its leading spaces, tabs and carriage returns.
bool kzv_map_trim_strcmpbeg(const char* text, const char* prefix);
uint32_t kzv_count_char_occurences(const char* text, char character);
char* kzv_strdup(const char* text, const char* tag);
uint32_t kzv_strncpy_s(const char* caller, char* target, size_t size, const char* source,
                       size_t limit);

// ---- Tagged memory

void* wvo_named_calloc_(size_t count, size_t size, const char* tag, uint32_t flags);
// A failure leaves the block as it was.
void* wvo_named_realloc(void* block, size_t size);
void wvo_named_free(void* block);

// ---- Debug log and trace buffer

bool kzv_debug_should_log(const kzv_debug_ctx* debug, uint32_t level);
[[gnu::format(printf, 8, 9)]] int _wvo_dt_log_filter_adv(uint64_t handle, uint32_t, uint32_t,
                                                         uint32_t, uint32_t, uint64_t,
                                                         uint32_t* filter_slot, const char* format,
                                                         ...);
uint32_t ret_nc_kzv_trace_index_incr();
int _lstrace(uint64_t handle, uint64_t options, const char* line);

}  // extern "C"
