/*
 * Turns the leaves of one OpenConfig condition container into policy-language text and joins that
 * text to the if-line of the statement. The entry point checks the row and the leaf names, has the
 * text built in a buffer of its own, and only then extends `record.stmnt_string`. Rows listed in
 * `paired_conditions` make one phrase out of two leaves; in the other rows each leaf is a phrase
 * by itself, except that next hops share one. The caller must lower `Num_of_condition` before each
 * call, because that count decides when the line is closed with " then".
 */
#include "kzv_map_zeq_utils/condition_rendering.h"

#include <utility>

#include "kzv_map_zeq_utils/subtree_helpers.h"
#include "kzv_map_zeq_utils/text_leaf.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "src/call.h"
#include "src/records.h"

#define CONDN_CFG "ERR:OCZEQ:FWD:CONDN_CFG: "
#define CONDN_FRMT "ERR:OCZEQ:FWD:CONDN_FRMT: "

namespace oczeq {
namespace {

// OpenConfig values that the policy language cannot express.
struct deviation {
  std::span<const char* const> values;
  const char* text = nullptr;
};

constexpr const char* other_protocols[] = {"BGP",  "IGMP",  "ISIS", "LOCAL_AGGREGATE",
                                           "OSPF", "OSPF3", "PIM"};
constexpr const char* external_route[] = {"EXTERNAL"};
constexpr const char* match_all[] = {"ALL"};

constexpr deviation protocol_deviation{
    other_protocols,
    "Deviation: BGP, IGMP, ISIS, LOCAL_AGGREGATE, OSPF, OSPF3, PIM options are not yet supported."};
constexpr deviation route_type_deviation{external_route,
                                         "Deviation: EXTERNAL option is not yet supported."};
constexpr deviation match_all_deviation{match_all, "Deviation: ALL option is not yet supported."};

// A leaf that is a condition by itself.
struct leaf_condition {
  zeq_oc_condn_type row;
  const char* leaf;
  const char* keyword;
  vocabulary values = {};  // none: the value is copied
  deviation unsupported = {};
  bool names_a_policy = false;
};

constexpr char next_hop_leaf[] = "next-hop-in";

// Searched by row and leaf name together, and a leaf that is not listed for its row is refused.
// Next hops have no entry because `render_leaves` takes them out of the BGP row before the search.
constexpr leaf_condition leaf_conditions[] = {
    {.row = KZV_ZEQ_CONDN_CONFIG,
     .leaf = "call-policy",
     .keyword = "apply",
     .names_a_policy = true},
    {KZV_ZEQ_CONDN_CONFIG, "install-protocol-eq", "protocol is", protocols, protocol_deviation},
    {KZV_ZEQ_CONDN_BGP_CONFIG, "med-eq", "med eq"},
    {KZV_ZEQ_CONDN_BGP_CONFIG, "origin-eq", "origin is", origins},
    {KZV_ZEQ_CONDN_BGP_CONFIG, "local-pref-eq", "local-preference eq"},
    {KZV_ZEQ_CONDN_BGP_CONFIG, "route-type", "route-type is", route_types, route_type_deviation},
};

// A container whose two leaves make one condition: one selects the keyword, the other is copied.
struct selector {
  // Index of the selecting leaf in the row's `leaf_names`. The copied leaf is found at 1 - slot,
  // so only 0 and 1 are valid.
  size_t slot;
  const char* noun;
  // Used when the selecting leaf is absent. Null makes that leaf mandatory, as it is for
  // operators.
  const char* fallback;
  bool copies_a_name;  // of a set, or else a number
};

constexpr selector by_option{1, "match-set-option", "ANY", true};
constexpr selector by_operator{0, "operator", nullptr, false};

struct paired_condition {
  zeq_oc_condn_type row;
  selector selected;
  vocabulary keywords;
  deviation unsupported = {};
};

// ALL has no entry here: the rows that use this table carry `match_all_deviation`, which is tested
// before the lookup. The community tables below do translate ALL.
constexpr term membership[] = {{"ANY", ""}, {"INVERT", "not "}};
constexpr term community_matches[] = {{"ANY", "community matches-any"},
                                      {"INVERT", "not community matches-any"},
                                      {"ALL", "community matches-every"}};
constexpr term ext_community_matches[] = {{"ANY", "extcommunity rt matches-any"},
                                          {"INVERT", "not extcommunity rt matches-any"},
                                          {"ALL", "extcommunity rt matches-every"}};

constexpr paired_condition paired_conditions[] = {
    {KZV_ZEQ_CONDN_MATCH_PREFIX_SET, by_option, membership, match_all_deviation},
    {KZV_ZEQ_CONDN_MATCH_TAG_SET, by_option, membership, match_all_deviation},
    {KZV_ZEQ_CONDN_COMMUNITY_COUNT, by_operator, operators},
    {KZV_ZEQ_CONDN_AS_PATH_LENGTH, by_operator, operators},
    {KZV_ZEQ_CONDN_MATCH_COMMUNITY_SET, by_option, community_matches},
    {KZV_ZEQ_CONDN_MATCH_EXT_COMMUNITY_SET, by_option, ext_community_matches},
    {KZV_ZEQ_CONDN_MATCH_AS_PATH_SET, by_option, membership, match_all_deviation},
};

// The text of one container, as it grows.
struct rendering : log_site {
  uint32_t row;
  leaf_span config;
  // A reference, so the helpers can grow the text although they take the rendering as const.
  text& condition;

  const zeq_oc_node_data& table_row() const { return kzv_zeq_oc_condn_node_data[row]; }
};

status out_of_memory(const rendering& out) {
  return ZEQ_FAIL(out, MAP_STATUS_NO_MEMORY, CONDN_FRMT "Error %s memory for condn_value_pp",
                  out.condition.empty() ? "allocating" : "reallocating");
}

status refuse_value(const rendering& out, const char* leaf, const char* value) {
  return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS, CONDN_FRMT "%s %s value is not supported", leaf,
                  value);
}

status refuse_missing_value(const rendering& out) {
  return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS, CONDN_FRMT "Invalid Argument Found !!");
}

status append_phrase(const rendering& out, const char* keyword, const char* value) {
  // The joint depends only on whether text is already there, so the first phrase of a container
  // gets none. The " and " between containers is added later, by `extend_if_line`.
  const char* joint = out.condition.empty() ? "" : " and ";
  if (out.condition.append_format(out.table_row().format, joint, keyword, value)) {
    return MAP_STATUS_OK;
  }
  return out_of_memory(out);
}

bool is_next_hop(const tree_node& leaf) { return is_named(leaf, next_hop_leaf); }

// All next hops form one list, at the place of the first: the front of `rest`.
status append_next_hops(const rendering& out, leaf_span rest) {
  for (const tree_node& leaf : rest) {
    if (!is_next_hop(leaf)) continue;
    if (!is_member(leaf.value)) return refuse_value(out, leaf.name, leaf.value);
    // `rest` must start at a next hop: its front opens the list, and the other next hops add just
    // a comma and their value. If the front were another kind of leaf, the list would never be
    // opened.
    if (&leaf == &rest.front()) {
      ZEQ_TRY(append_phrase(out, "next-hop in (", leaf.value));
    } else if (!out.condition.append({", ", leaf.value})) {
      return out_of_memory(out);
    }
  }
  // The blank before the bracket depends on what follows the first next hop. Next hops a and b
  // alone end in "b )", but a, a med-eq leaf and then b end in "b)".
  const bool ends_container = std::ranges::all_of(rest, is_next_hop);
  return out.condition.append({ends_container ? " )" : ")"}) ? MAP_STATUS_OK : out_of_memory(out);
}

status append_leaf(const rendering& out, const tree_node& leaf) {
  const auto* known = std::ranges::find_if(leaf_conditions, [&](const leaf_condition& candidate) {
    return candidate.row == out.row && is_named(leaf, candidate.leaf);
  });
  if (known == std::end(leaf_conditions)) {
    return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS,
                    CONDN_FRMT "Unsupported tag is specified for %s-config condition",
                    out.row == KZV_ZEQ_CONDN_CONFIG ? "zeq" : "bgp");
  }
  // Tested before the translation, so that a value such as BGP is reported with its own deviation
  // text and not as an unsupported value.
  if (is_one_of(leaf.value, known->unsupported.values)) {
    return deviate(out.ctx, known->unsupported.text);
  }
  const char* value = known->values.empty() ? leaf.value : to_native(known->values, leaf.value);
  if (known->names_a_policy) ZEQ_TRY(check_name(out, leaf.name, value));
  // The text tested is the one about to be written, while the message shows the OpenConfig value
  // it came from.
  if (!is_word(value)) return refuse_value(out, leaf.name, leaf.value);
  return append_phrase(out, known->keyword, value);
}

status render_leaves(const rendering& out) {
  bool next_hops_done = false;
  for (size_t i = 0; i < out.config.size(); ++i) {
    // Next hops are gathered in the BGP row only. In any other row such a leaf goes to
    // `append_leaf`, whose table does not list it, and is refused.
    if (out.row != KZV_ZEQ_CONDN_BGP_CONFIG || !is_next_hop(out.config[i])) {
      ZEQ_TRY(append_leaf(out, out.config[i]));
    } else if (!std::exchange(next_hops_done, true)) {
      // The first next hop writes the whole list and later ones find the flag set and add nothing.
      // For next hop a, med-eq 5, next hop b, the list holds a and b, and the med phrase follows
      // it.
      ZEQ_TRY(append_next_hops(out, out.config.subspan(i)));
    }
  }
  return MAP_STATUS_OK;
}

const char* value_of(leaf_span config, const char* name, const char* otherwise) {
  for (const tree_node& leaf : config) {
    // The loop does not stop at a match, so the last of several leaves with the same name wins.
    if (is_named(leaf, name)) otherwise = leaf.value;
  }
  return otherwise;
}

status render_pair(const rendering& out, const paired_condition& form) {
  // Each pair has two leaf names, so 1 - slot is the other one: for `by_option` the option is at 1
  // and the copied name at 0, for `by_operator` the reverse.
  const char* copied_leaf = out.table_row().leaf_names[1 - form.selected.slot];
  const char* value = value_of(out.config, copied_leaf, nullptr);
  const char* choice =
      value_of(out.config, out.table_row().leaf_names[form.selected.slot], form.selected.fallback);
  // A missing option has become ANY by now, so a null choice means a missing operator.
  if (!value || !choice) return refuse_missing_value(out);
  if (is_one_of(choice, form.unsupported.values)) return deviate(out.ctx, form.unsupported.text);

  const char* keyword = to_native(form.keywords, choice);
  if (!keyword) {
    return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS, CONDN_FRMT "%s %s is not supported", choice,
                    form.selected.noun);
  }
  if (form.selected.copies_a_name) ZEQ_TRY(check_name(out, copied_leaf, value));
  if (!is_word(value)) return refuse_value(out, copied_leaf, value);
  return append_phrase(out, keyword, value);
}

// Null for a row whose leaves are conditions by themselves.
const paired_condition* pairing_of(uint32_t row) {
  const auto* form = std::ranges::find(paired_conditions, row, &paired_condition::row);
  return form == std::end(paired_conditions) ? nullptr : form;
}

status kzv_zeq_oc_get_formatted_condn_value(kzv_map_ctx* ctx, uint32_t row, leaf_span config,
                                            text& condition) {
  const trace_scope trace{ctx, __func__};
  const rendering out{trace, row, config, condition};
  // Refusing null values here lets the rendering below use `leaf.value` without testing it again.
  if (std::ranges::count(config, nullptr, &tree_node::value) != 0) return refuse_missing_value(out);
  const paired_condition* form = pairing_of(row);
  return form ? render_pair(out, *form) : render_leaves(out);
}

status check_leaf_names(const log_site& site, uint32_t row, leaf_span config) {
  const zeq_oc_node_data& known = kzv_zeq_oc_condn_node_data[row];
  ZEQ_TRY(check_names(site, config, CONDN_CFG));
  // Rows without a pairing are left to `append_leaf`, which refuses unknown names by its own
  // table.
  if (!pairing_of(row)) return MAP_STATUS_OK;
  for (const tree_node& leaf : config) {
    if (!is_one_of(leaf.name, {known.leaf_names, known.num_leaves})) {
      return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                      CONDN_CFG "Unsupported tag is specified for zeq_oc_condn_type[%u]", row);
    }
  }
  return MAP_STATUS_OK;
}

status extend_if_line(const log_site& site, const text& condition, zeq_oc_stmnt_ctxt& record) {
  text& line = record.stmnt_string;
  const bool first = line.empty();
  if (first) line.release(if_line_tag);
  // The count was lowered before this call, so zero marks the last container. With a count of 2,
  // the first call sees 1 and writes "  if A", and the second sees 0 and writes " and B then".
  const bool last = record.Num_of_condition <= 0;
  if (line.append({first ? "  if " : " and ", condition.view(), last ? " then" : ""})) {
    return MAP_STATUS_OK;
  }
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                  CONDN_CFG "Error %s memory for zeq_oc_stmnt_ctxt_p->stmnt_string",
                  first ? "allocating" : "re-allocating");
}

}  // namespace

status kzv_zeq_oc_stmnt_condn_data_to_vz(kzv_map_ctx* ctx, uint32_t row, leaf_span config,
                                         zeq_oc_stmnt_ctxt& record) {
  const trace_scope trace{ctx, __func__};
  if (config.empty()) {
    return ZEQ_FAIL(trace, MAP_STATUS_INVALID_ARGS, CONDN_CFG "Invalid Argument Found !!");
  }
  // Must come before `check_leaf_names`, which uses the row as an index into the node table.
  if (row >= KZV_ZEQ_CONDN_ROWS) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_SUBTREE,
                    CONDN_FRMT "Invalid zeq_oc_condn_type entry found !!!");
  }
  ZEQ_TRY(check_leaf_names(trace, row, config));

  // Built apart from the record, so a container that fails halfway leaves the if-line as it was.
  text condition{"oczeq-condn_value"};
  ZEQ_TRY(ZEQ_LOG_FAILURE(trace, kzv_zeq_oc_get_formatted_condn_value(ctx, row, config, condition),
                          CONDN_CFG "Failed to get formatted condition value"));
  return extend_if_line(trace, condition, record);
}

}  // namespace oczeq
