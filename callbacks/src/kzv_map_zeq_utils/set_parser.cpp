#include "kzv_map_zeq_utils/set_parser.h"

#include <cstdlib>
#include <cstring>

#include "kzv_map_zeq_utils/oc_output.h"
#include "kzv_map_zeq_utils/tokenizer.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "oczeq.h"
#include "src/call.h"
#include "src/records.h"

#define SET_DATA "VZZEQ:REV:SET_DATA: "
#define SET_FRMT "ERR:VZZEQ:REV:SET_FRMT: "
#define ADD_PATH_NS "ERR:ZEQ:CMN:ADD_PATH_NS: "

namespace oczeq {
namespace {

// The members read so far. Nothing is written before the whole text is known to be supported.
struct zeq_set_leaf_desc {
  vz_zeq_set_id id;
  text value_list{"vz-zeq-set"};  // each value with its terminator; a prefix is two values
  const char* mode = nullptr;

  const zeq_oc_node_data& row() const { return kzv_zeq_oc_set_node_data[id]; }
  bool is_prefix_pair() const { return id == KZV_ZEQ_SET_PREFIX_ENTRIES; }
  bool add_community_ns() const { return id == KZV_ZEQ_SET_COMMUNITY; }
  const char* member_ns() const {
    return id >= KZV_ZEQ_SET_COMMUNITY ? KZV_NS_BGP_POLICY : KZV_NS_ROUTING_POLICY;
  }
};

// ---- One member line. ZEQ_STATEMENT_UNSUPPORTED marks the whole set as unsupported.

struct member_line : log_site {
  zeq_set_leaf_desc& set;
};

status keep(const member_line& line, std::initializer_list<std::string_view> value) {
  constexpr std::string_view terminator{"", 1};
  if (line.set.value_list.append(value) && line.set.value_list.append({terminator})) {
    return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(line, MAP_STATUS_NO_MEMORY,
                  "ERR:" SET_DATA "Error allocating memory for data_value_arr");
}

struct length_bounds {
  const char* low = nullptr;
  const char* high = nullptr;
};

// Takes "eq N", or "ge N" and "le N" in either order.
bool take_bounds(words& rest, length_bounds& bounds) {
  while (!rest.at_end()) {
    const std::string_view keyword = rest.next();
    const char* length = rest.next();
    const bool sets_low = keyword == "ge" || keyword == "eq";
    const bool sets_high = keyword == "le" || keyword == "eq";
    const bool repeats = (sets_low && bounds.low) || (sets_high && bounds.high);
    if (!(sets_low || sets_high) || repeats || !zeq_is_number(length)) return false;
    if (sets_low) bounds.low = length;
    if (sets_high) bounds.high = length;
  }
  return true;
}

status read_prefix(const member_line& line, const char* prefix, words& rest) {
  length_bounds bounds;
  if (!is_member(prefix) || !take_bounds(rest, bounds)) return ZEQ_STATEMENT_UNSUPPORTED;

  const bool ipv6 = kzv_map_does_it_have(prefix, ":");
  const char* family = ipv6 ? "IPV6" : "IPV4";
  const bool pure = !line.set.mode || kzv_map_do_these_match(line.set.mode, family);
  line.set.mode = pure ? family : "MIXED";

  ZEQ_TRY(keep(line, {prefix}));
  if (!bounds.low && !bounds.high) return keep(line, {"exact"});
  const char* slash = std::strchr(prefix, '/');
  if (!bounds.low && slash) bounds.low = slash + 1;
  if (!bounds.high) bounds.high = ipv6 ? "128" : "32";
  if (!zeq_is_number(bounds.low)) return ZEQ_STATEMENT_UNSUPPORTED;
  return keep(line, {bounds.low, "..", bounds.high});
}

status read_community(const member_line& line, const char* member) {
  if (!zeq_is_valid_community(member, native_form)) return ZEQ_STATEMENT_UNSUPPORTED;
  return keep(line, {to_oc(named_communities, member, member)});
}

status read_tag(const member_line& line, const char* member) {
  if (!is_tag(member)) return ZEQ_STATEMENT_UNSUPPORTED;
  return keep(line, {member});
}

status read_ext_community(const member_line& line, const char* member) {
  text value{ext_community_tag};
  ZEQ_TRY(kzv_zeq_get_ext_com_val(member, value));
  return keep(line, {value.view()});
}

// Blanks and commas between the quotes belong to the expression.
status read_as_path(const member_line& line, char* text) {
  char* open = std::strchr(text, '\'');
  std::string_view before{text, open ? open : text + std::strcspn(text, blanks)};
  const std::string_view keyword = take_token(before, blanks);
  if ((keyword != "uvo-regex" && keyword != "dfa-regex") || !take_token(before, blanks).empty()) {
    return ZEQ_STATEMENT_UNSUPPORTED;
  }
  char* close = open ? std::strchr(open + 1, '\'') : nullptr;
  if (!close || close == open + 1) {
    return ZEQ_FAIL(line, MAP_STATUS_NO_SUBTREE,
                    SET_FRMT "zeq_set_token is not in the right format for zeq-aspath-set");
  }
  const std::string_view expression{open + 1, close};
  if (!is_quotable(expression) || !words{close + 1, blanks_and_commas}.at_end()) {
    return ZEQ_STATEMENT_UNSUPPORTED;
  }
  return keep(line, {expression});
}

status kzv_zeq_vz_get_formatted_set_value(kzv_map_ctx* ctx, char* set_line_str,
                                          zeq_set_leaf_desc& set) {
  const trace_scope trace{ctx, __func__};
  const member_line line{trace, set};
  char* start = set_line_str + std::strspn(set_line_str, blanks_and_commas);
  if (is_spent(start)) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE,
                    SET_FRMT "set_line_str is not in the right format for vz_zeq_set_id:%u",
                    set.id);
  }
  if (set.id == KZV_ZEQ_SET_AS_PATH) return read_as_path(line, start);

  words rest{start, blanks_and_commas};
  const char* member = rest.next();
  if (has_parameter(member)) return ZEQ_STATEMENT_UNSUPPORTED;
  if (set.is_prefix_pair()) return read_prefix(line, member, rest);
  if (!rest.at_end()) return ZEQ_STATEMENT_UNSUPPORTED;
  if (set.id == KZV_ZEQ_SET_COMMUNITY) return read_community(line, member);
  if (set.id == KZV_ZEQ_SET_EXT_COMMUNITY) return read_ext_community(line, member);
  return read_tag(line, member);
}

// ---- The text

status refuse_format(const log_site& site) {
  return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE,
                  "ERR:" SET_DATA "Set data line (set_line_str) is not in right format !!");
}

// The next line that is no comment. It is empty at the end of the text.
status read_line(const log_site& site, std::string_view& rest, text& line) {
  while (take_line(rest, line)) {
    if (!is_comment(line.c_str())) return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                  "ERR:" SET_DATA "Error allocating memory for set_line_str");
}

// A text that stops before "end-set", or goes on after it, is not one whole set.
status read_members(const log_site& site, std::string_view rest, zeq_set_leaf_desc& set) {
  text line{"kzv_tokenize_and_get_dup_token"};
  const char* keyword = kzv_zeq_oc_set_name_str[set.is_prefix_pair() ? KZV_ZEQ_SET_PREFIX : set.id];
  if (!take_header(rest, keyword)) return refuse_format(site);
  ZEQ_TRY(read_line(site, rest, line));
  while (!line.empty() && !consists_of(line.c_str(), "end-set")) {
    const status result = kzv_zeq_vz_get_formatted_set_value(site.ctx, line.data(), set);
    if (result == ZEQ_STATEMENT_UNSUPPORTED) return result;
    ZEQ_TRY(ZEQ_LOG_FAILURE(site, result, "ERR:" SET_DATA "Failed to get formatted set value"));
    ZEQ_TRY(read_line(site, rest, line));
  }
  const bool closed = !line.empty();
  ZEQ_TRY(read_line(site, rest, line));
  return closed && line.empty() ? MAP_STATUS_OK : refuse_format(site);
}

// ---- The answer

struct set_writer : log_site {
  const zeq_set_leaf_desc& set;
  oc_output defined_sets;
  text path{"vz-zeq-set"};

  status add(const char* role, std::initializer_list<std::string_view> steps, const char* value,
             uint32_t new_instance, tree_node** created = nullptr) {
    const status result = path.assign(steps)
                              ? defined_sets.add(path.c_str(), value, new_instance, created)
                              : MAP_STATUS_NO_MEMORY;
    return ZEQ_LOG_FAILURE(*this, result, ADD_PATH_NS "kzv_map_datatree_add_path failed for %s !!",
                           role);
  }
};

status write_config_leaf(set_writer& out, size_t slot, const char* value, uint32_t new_instance) {
  if (out.ctx->request->skip_config_leaves) return MAP_STATUS_OK;
  const zeq_oc_node_data& row = out.set.row();
  tree_node* leaf = nullptr;
  ZEQ_TRY(out.add("config leaf", {row.xpath, "config/", row.leaf_names[slot]}, value, new_instance,
                  &leaf));
  const bool is_identity = out.set.add_community_ns() && to_native(named_communities, value);
  return is_identity ? attach_data_ns(*leaf, KZV_NS_BGP_TYPES, "KZV DATA BGP NS") : MAP_STATUS_OK;
}

status write_prefix_key(set_writer& out, size_t slot, const char* value) {
  const zeq_oc_node_data& row = out.set.row();
  if (slot == 0) {
    const std::string_view list{row.xpath, std::strlen(row.xpath) - 1};
    ZEQ_TRY(out.add("prefix", {list}, nullptr, KZV_MAP_NEW_INSTANCE));
  }
  ZEQ_TRY(out.add("key leaf", {row.xpath, row.leaf_names[slot]}, value, KZV_MAP_SAME_INSTANCE));
  return write_config_leaf(out, slot, value, KZV_MAP_SAME_INSTANCE);
}

status kzv_zeq_datatree_add_path_and_ns(kzv_map_ctx* ctx, tree_node* parent,
                                        const zeq_set_leaf_desc& set) {
  const trace_scope trace{ctx, __func__};
  set_writer out{trace, set, {ctx, nullptr, set.member_ns()}};
  if (open_container(ctx, parent, defined_sets_path, out.defined_sets.parent) != MAP_STATUS_OK) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE,
                    ADD_PATH_NS "kzv_map_datatree_add_path failed for defined-sets !!");
  }
  const uint32_t instance =
      set.id == KZV_ZEQ_SET_PREFIX ? KZV_MAP_SAME_INSTANCE : KZV_MAP_NEW_INSTANCE;
  const std::string_view values = set.value_list.view();
  size_t index = 0;
  for (const char* value = values.begin(); value != values.end(); value += std::strlen(value) + 1) {
    ZEQ_TRY(set.is_prefix_pair() ? write_prefix_key(out, index++ % set.row().num_leaves, value)
                                 : write_config_leaf(out, member_slot, value, instance));
  }
  return MAP_STATUS_OK;
}

// The mode is the one "member" of the prefix set's own row.
status write_mode(const call& call, const char* mode) {
  zeq_set_leaf_desc set{KZV_ZEQ_SET_PREFIX};
  ZEQ_TRY(keep({call, set}, {mode}));
  return ZEQ_LOG_FAILURE(call, kzv_zeq_datatree_add_path_and_ns(call.ctx, call.out, set),
                         "ERR:" SET_DATA
                         "kzv_zeq_datatree_add_path_and_ns failed for prefix-set mode !!");
}

status read_set(const call& call, vz_zeq_set_id id) {
  zeq_set_leaf_desc set{id};
  const status result = read_members(call, call.node->value, set);
  if (result != MAP_STATUS_OK) kzv_map_report_incomplete_entry(call.ctx);
  if (result == ZEQ_STATEMENT_UNSUPPORTED) {
    return ZEQ_FAIL(call, MAP_STATUS_OK, "ERR:" SET_DATA "Unsupported member; the set gets none");
  }
  ZEQ_TRY(result);
  ZEQ_TRY(ZEQ_LOG_FAILURE(call, kzv_zeq_datatree_add_path_and_ns(call.ctx, call.out, set),
                          "ERR:" SET_DATA "kzv_zeq_datatree_add_path_and_ns failed for set:%u!!",
                          id));
  return set.mode ? write_mode(call, set.mode) : MAP_STATUS_OK;
}

}  // namespace

status kzv_zeq_get_ext_com_val(const char* native, text& value) {
  if (!zeq_is_valid_ext_community(native, native_form)) return ZEQ_STATEMENT_UNSUPPORTED;
  if (kzv_count_char_occurences(native, '.') != 1) {
    return value.assign({native}) ? MAP_STATUS_OK : MAP_STATUS_NO_MEMORY;
  }
  constexpr unsigned long half_range = 65536;
  char* rest = nullptr;
  const unsigned long high = std::strtoul(native, &rest, 10);
  const unsigned long low = std::strtoul(rest + 1, &rest, 10);
  if (high >= half_range || low >= half_range) return ZEQ_STATEMENT_UNSUPPORTED;
  value.clear();
  const bool copied = value.append_format("%lu%s", high * half_range + low, rest);
  return copied ? MAP_STATUS_OK : MAP_STATUS_NO_MEMORY;
}

status kzv_zeq_vz_set_data_to_oc(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out,
                                 vz_zeq_set_id id) {
  const call call{ctx, __func__, leaf, out};
  return checked(call, [&] {
    if (get_operation_skipped(ctx)) {
      ZEQ_TRC(call, "TRC:" SET_DATA "Get Operation Skipped !!!!");
      return MAP_STATUS_OK;
    }
    if (!leaf->value) {
      return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                      "ERR:" SET_DATA "Set data set_data_str is not found !!");
    }
    if (id < KZV_ZEQ_SET_PREFIX_ENTRIES || id >= KZV_ZEQ_SET_ROWS) {
      return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                      SET_FRMT "Invalid vz_zeq_set_id entry found !!!");
    }
    return read_set(call, id);
  });
}

}  // namespace oczeq
