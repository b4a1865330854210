#include "kzv_map_zeq_utils/set_builder.h"

#include "kzv_map_zeq_utils/subtree_helpers.h"
#include "kzv_map_zeq_utils/text_leaf.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "oczeq.h"

#define SET_CFG "ERR:OCZEQ:FWD:SET_CFG: "
#define SET_FRMT "ERR:OCZEQ:FWD:SET_FRMT: "

namespace oczeq {
namespace {

constexpr char prefix_set_path[] = "/routing-policy/defined-sets/prefix-sets/prefix-set";
constexpr char prefix_leaf[] = "ip-prefix";
constexpr char range_leaf[] = "masklength-range";
constexpr std::string_view route_target = "route-target:";

// ---- One member

status append_to(const log_site& site, text& member,
                 std::initializer_list<std::string_view> pieces) {
  if (member.append(pieces)) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY, SET_FRMT "Error %s memory for set_value",
                  member.empty() ? "allocating" : "reallocating");
}

status refuse_value(const log_site& site, const tree_node& leaf) {
  return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS, SET_FRMT "%s %s value is not supported", leaf.name,
                  leaf.value);
}

status format_range(const log_site& site, const tree_node& leaf, text& member) {
  if (member.empty()) {
    return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                    SET_FRMT "<ip-prefix> node missing under prefixes/prefix/config node !!!");
  }
  const std::string_view range = leaf.value;
  if (range == "exact") return MAP_STATUS_OK;
  if (!has_shape(range, "#..#")) return refuse_value(site, leaf);
  const std::string_view low{range.begin(), range.begin() + range.find('.')};
  const std::string_view high{range.begin() + range.rfind('.') + 1, range.end()};
  return low == high ? append_to(site, member, {" eq ", low})
                     : append_to(site, member, {" ge ", low, " le ", high});
}

status format_community(const log_site& site, const char* value, text& member) {
  if (!zeq_is_valid_community(value, oc_form)) {
    return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                    SET_CFG "Unsupported value is specified for community-set");
  }
  return append_to(site, member, {to_native(named_communities, value, value)});
}

status format_ext_community(const log_site& site, const char* value, text& member) {
  if (kzv_map_does_it_have(value, "route-origin")) {
    return deviate(site.ctx, "Deviation: route-origin option is not yet supported.");
  }
  if (std::string_view{value}.starts_with(route_target)) value += route_target.size();
  if (!zeq_is_valid_ext_community(value, oc_form)) {
    return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                    SET_CFG "Invalid inline ext-community value found !!");
  }
  return append_to(site, member, {value});
}

// A mask-length range extends the prefix that `member` holds; any other leaf begins a member.
status kzv_zeq_oc_get_formatted_set_value(kzv_map_ctx* ctx, oc_zeq_set_id id, const tree_node& leaf,
                                          text& member) {
  const trace_scope trace{ctx, __func__};
  if (!leaf.value) {
    return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, SET_FRMT "Invalid Argument Found !!");
  }
  if (is_named(leaf, range_leaf)) return format_range(trace, leaf, member);
  if (!member.empty()) return MAP_STATUS_OK;
  switch (id) {
    case KZV_ZEQ_SET_COMMUNITY:
      return format_community(trace, leaf.value, member);
    case KZV_ZEQ_SET_EXT_COMMUNITY:
      return format_ext_community(trace, leaf.value, member);
    case KZV_ZEQ_SET_AS_PATH:
      if (!is_quotable(leaf.value)) return refuse_value(trace, leaf);
      return append_to(trace, member, {kzv_zeq_oc_set_value_format[id], " '", leaf.value, "'"});
    default:
      if (!is_member(leaf.value)) return refuse_value(trace, leaf);
      return append_to(trace, member, {leaf.value});
  }
}

// ---- One call

struct set_call : call {
  oc_zeq_set_id id;
  leaf_span config;
  zeq_oc_set_ctxt& set;

  const char* leaf_name(size_t slot) const { return kzv_zeq_oc_set_node_data[id].leaf_names[slot]; }
  bool is_key(const tree_node& leaf) const { return is_named(leaf, leaf_name(key_slot)); }
};

status write_header(const set_call& call, const tree_node& key) {
  text& header = call.set.zeq_name_string;
  if (!header.empty()) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE, SET_CFG "<%s> appearing twice under config !!!",
                    key.name);
  }
  const char* name = key.value;
  if (call.id == KZV_ZEQ_SET_PREFIX &&
      kzv_map_get_node_info(call.ctx, prefix_set_path, "name", &name) != MAP_STATUS_OK) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                    SET_CFG "Failed to get node info for prefix-set->name !!!");
  }
  ZEQ_TRY(check_name(call, key.name, name));
  if (header.append({kzv_zeq_oc_set_name_str[call.id], " ", name})) return MAP_STATUS_OK;
  return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY,
                  SET_CFG "Error allocating memory for zeq_name_string !!!");
}

status gather_header(const set_call& call) {
  ZEQ_TRY(check_names(call, call.config, SET_CFG));
  for (const tree_node& leaf : call.config) {
    if (call.is_key(leaf)) ZEQ_TRY(write_header(call, leaf));
  }
  if (!call.set.zeq_name_string.empty()) return MAP_STATUS_OK;
  ZEQ_TRC(call, SET_CFG "<name> under config nodes missing !!!");
  return MAP_STATUS_NO_SUBTREE;
}

status format_member(const set_call& call, const tree_node& leaf, text& member) {
  return ZEQ_LOG_FAILURE(call, kzv_zeq_oc_get_formatted_set_value(call.ctx, call.id, leaf, member),
                         SET_CFG "Failed to get formatted set value !!!");
}

// Moves the member, if there is one, to the end of the list.
status append_member(const set_call& call, text& member) {
  text& list = call.set.zeq_value_string;
  if (!member.empty() && !list.append({list.empty() ? "\n    " : ",\n    ", member.view()})) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY, SET_CFG "Error reallocating memory for %s !!!",
                    list.empty() ? "zeq_value_string" : "temp_string");
  }
  member.clear();
  return MAP_STATUS_OK;
}

status gather_prefix(const set_call& call, text& member) {
  for (const tree_node& leaf : call.config) {
    if (call.is_key(leaf)) continue;
    if (!is_named(leaf, prefix_leaf) && !is_named(leaf, range_leaf)) {
      return ZEQ_FAIL(call, ZEQ_STATEMENT_UNSUPPORTED,
                      SET_CFG "Unsupported tag is specified for prefix-set !!!");
    }
    ZEQ_TRY(format_member(call, leaf, member));
    if (is_named(leaf, range_leaf)) ZEQ_TRY(append_member(call, member));
  }
  return append_member(call, member);
}

// A child of another name is no member, and the walker's to judge.
status gather_leaf_list(const set_call& call, text& member) {
  for (const tree_node& leaf : call.config) {
    if (!is_named(leaf, call.leaf_name(member_slot))) continue;
    ZEQ_TRY(format_member(call, leaf, member));
    ZEQ_TRY(append_member(call, member));
  }
  return MAP_STATUS_OK;
}

status write_text(const set_call& call) {
  text whole{"zeq_complete_string"};
  if (!whole.append(
          {call.set.zeq_name_string.view(), call.set.zeq_value_string.view(), "\nend-set"})) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_MEMORY,
                    SET_CFG "Error reallocating memory for zeq_complete_string !!!");
  }
  return add_text_leaf(call, kzv_zeq_vz_set_leaf_xpath[call.id], whole.c_str(), call.node,
                       KZV_MAP_SAME_INSTANCE);
}

// The first call of a prefix set writes it empty, in case no prefix follows.
status gather(const set_call& call) {
  const bool first = call.set.zeq_name_string.empty();
  ZEQ_TRY(check_nothing_deleted(call.ctx, call.config));
  ZEQ_TRY(gather_header(call));
  text member{"oczeq-set-value"};
  ZEQ_TRY(call.id == KZV_ZEQ_SET_PREFIX ? gather_prefix(call, member)
                                        : gather_leaf_list(call, member));
  return first || call.set.num_entries <= 0 ? write_text(call) : MAP_STATUS_OK;
}

status build(const call& call, uint32_t count, oc_zeq_set_id id) {
  if (!announces_children(*call.node) || lost_children(*call.node)) {
    return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE, SET_CFG "Failed to get subtrees");
  }
  const leaf_span config = first_children(*call.node, count);
  if (config.empty()) return ZEQ_FAIL(call, MAP_STATUS_OK, SET_CFG "No subtrees available");

  zeq_oc_set_ctxt whole_in_one_call{};
  zeq_oc_set_ctxt* set =
      id == KZV_ZEQ_SET_PREFIX ? find_record<zeq_oc_set_ctxt>(call.ctx) : &whole_in_one_call;
  if (!set) return MAP_STATUS_NO_SUBTREE;
  const status result = gather({call, id, config, *set});
  if (result != MAP_STATUS_OK || set->num_entries <= 0) {
    set->zeq_name_string.release();
    set->zeq_value_string.release();
  }
  return result;
}

}  // namespace

status kzv_zeq_oc_set_cfgdata_to_vz(kzv_map_ctx* ctx, tree_node* node, uint32_t count,
                                    tree_node* out, oc_zeq_set_id id) {
  const call call{ctx, __func__, node, out};
  return checked(call, [&] {
    if (id >= KZV_ZEQ_SET_ROWS) {
      return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                      SET_FRMT "Invalid oc_zeq_set_id entry found !!!");
    }
    if (reads_or_deletes(call)) return name_text_leaf(call, kzv_zeq_vz_set_leaf_xpath[id]);
    return build(call, count, id);
  });
}

}  // namespace oczeq
