/*
 * Renders OpenConfig action containers as indented lines of policy text, one container per call.
 * kzv_zeq_oc_stmnt_actn_data_to_vz looks up the row's handlers: the pre-argument handler checks
 * the leaves and either copies them into pairs or notes community settings, and the argument
 * handler, if the row has one, appends lines to the record's statement. Community rows are tied by
 * shared state: the config row stores method and options, and the inline or reference row reads
 * them. So the config row must be handled before the row with its operand.
 */
#include "kzv_map_zeq_utils/action_rendering.h"

#include <cstring>

#include "kzv_map_zeq_utils/subtree_helpers.h"
#include "kzv_map_zeq_utils/text_leaf.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "src/guards.h"
#include "src/records.h"

#define ACTN_CFG "ERR:OCZEQ:FWD:ACTN_CFG: "
#define ACTN_FRMT "ERR:OCZEQ:FWD:ACTN_FRMT: "

namespace oczeq {
namespace {

using oczeq::is_named;

bool is_named(const leaf_pair& leaf, const char* name) {
  return kzv_map_do_these_match(leaf.name, name);
}

status refuse_argument(const log_site& site) {
  return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS, ACTN_CFG "Invalid Argument Found !!");
}

status refuse_tag(const log_site& site, const char* container) {
  return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                  ACTN_FRMT "Unsupported tag is specified for %s-config action", container);
}

// A missing value is replaced in the message, because %s must not be given a null pointer.
status refuse_value(const log_site& site, const leaf_pair& leaf, const char* ending = "") {
  return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS, ACTN_FRMT "%s %s value is not supported%s",
                  leaf.name, leaf.value ? leaf.value : "(missing)", ending);
}

// ---- Before the arguments

// What both pre-argument handlers ask of a container. Leaves the number of children in `count`.
status admit(const log_site& site, leaf_span config, leaf_pair** pairs, uint32_t* count) {
  // `count` works both ways: it comes in as the row's limit and goes out as the number of leaves.
  if (!pairs || !count) return refuse_argument(site);
  // Zero stands for no limit. With a limit of 2, three leaves are refused, while one or two are
  // let through.
  if (*count != 0 && *count < config.size()) {
    return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS,
                    ACTN_CFG "Subtree_count is more than the known max siblings possible!!");
  }
  ZEQ_TRY(check_names(site, config, ACTN_CFG));
  *count = static_cast<uint32_t>(config.size());
  return MAP_STATUS_OK;
}

// Raises one flag and does not lower the other, so the config handler calls
// forget_community_method before it comes here.
status note_method(const log_site& site, const char* method) {
  if (kzv_map_do_these_match(method, "INLINE")) {
    method_inline = 1;
  } else if (kzv_map_do_these_match(method, "REFERENCE")) {
    method_reference = 1;
  } else {
    ZEQ_TRC(site, ACTN_CFG "Invalid method for set-community !!");
    return MAP_STATUS_INVALID_ARGS;
  }
  return MAP_STATUS_OK;
}

// ---- Lines

// `lead` goes between `lines` and `line`; without one, `line` becomes a new, indented line.
status kzv_zeq_utils_set_action_concat_str(kzv_map_ctx* ctx, const char* lead, const char* line,
                                           text& lines) {
  const trace_scope trace{ctx, __func__};
  // Taken before the append, which fills the text: the default lead and the wording of the error
  // both depend on it.
  const bool first = lines.empty();
  if (first) lines.release("oc-zeq-set-action-concat");
  // The newline goes in front of a line and not behind it, so the last line has none. "set med 5"
  // and then "done" give "    set med 5", a newline and "    done".
  if (!lead) lead = first ? "    " : "\n    ";
  if (lines.append({lead, line})) return MAP_STATUS_OK;
  return ZEQ_FAIL(trace, MAP_STATUS_NO_MEMORY, ACTN_FRMT "Error %s memory for action_value",
                  first ? "allocating" : "reallocating");
}

// One call of an argument handler.
struct action : log_site {
  // Borrowed: the pairs belong to the caller of the handler, which frees them after it returns.
  std::span<const leaf_pair> leaves;
  text& statement;
};

template <class Render>
status handle(const log_site& site, const leaf_pair* pairs, uint32_t count, text* statement,
              Render render) {
  const trace_scope trace{site.ctx, site.name};
  // The test for zero is what lets render_result and render_reference use leaves.front() without a
  // check of their own.
  if (!pairs || count == 0 || !statement) return refuse_argument(site);
  return render(action{site, {pairs, count}, *statement});
}

status append_line(const action& out, const char* tag,
                   std::initializer_list<std::string_view> pieces) {
  // Built aside first, so that running out of memory here leaves the statement as it was.
  text line{tag};
  if (!line.append(pieces)) {
    return ZEQ_FAIL(out, MAP_STATUS_NO_MEMORY, ACTN_FRMT "Error allocating memory for %s", tag);
  }
  return kzv_zeq_utils_set_action_concat_str(out.ctx, nullptr, line.c_str(), out.statement);
}

// ---- Policy result

constexpr term policy_results[] = {{"ACCEPT_ROUTE", "done"}, {"REJECT_ROUTE", "drop"}};

status render_result(const action& out) {
  const leaf_pair& leaf = out.leaves.front();
  if (!is_named(leaf, "policy-result")) return refuse_tag(out, "zeq");
  // ACCEPT_ROUTE is written as "done", although the parser reads "pass" as the same result. A
  // result outside the table gives null and is refused.
  const char* line = to_native(policy_results, leaf.value);
  if (!line) return refuse_value(out, leaf);
  return kzv_zeq_utils_set_action_concat_str(out.ctx, nullptr, line, out.statement);
}

// ---- BGP attributes

struct attribute {
  const char* leaf;
  // Ends in a blank, because the value is put directly behind it.
  const char* command;
  const char* (*native_value)(const char* value);  // null for a refused value
  const char* refusal_ending = "";
};

// The lambdas capture nothing, so they convert to the plain function pointers of the struct. A new
// attribute needs only a row here.
constexpr attribute attributes[] = {
    {"set-route-origin", "set origin ",
     [](const char* value) { return to_native(origins, value); }},
    {"set-local-pref", "set local-preference ",
     [](const char* value) { return zeq_is_number(value) ? value : nullptr; }, " !!"},
    {"set-next-hop", "set next-hop ",
     [](const char* value) {
       // A value that named_next_hops lacks is copied into the policy text as it stands, so
       // is_word has to be asked first.
       return is_word(value) ? to_native(named_next_hops, value, value) : nullptr;
     }},
    {"set-med", "set med ",
     [](const char* value) { return zeq_is_valid_med(value) ? value : nullptr; }},
};

// After a refusal the other leaves are still examined, so that the log names every fault.
status render_attributes(const action& out) {
  status result = MAP_STATUS_OK;
  for (const leaf_pair& leaf : out.leaves) {
    const auto* known = std::ranges::find_if(
        attributes, [&](const attribute& candidate) { return is_named(leaf, candidate.leaf); });
    if (known == std::end(attributes)) {
      result = refuse_tag(out, "bgp");
    } else if (const char* value = known->native_value(leaf.value); !value) {
      result = refuse_value(out, leaf, known->refusal_ending);
    } else if (result == MAP_STATUS_OK) {
      // Once a leaf is refused nothing more is appended, though the loop runs on. Lines appended
      // before the refusal stay in the statement, so a caller has to go by the status.
      ZEQ_TRY(append_line(out, "bgp-action-config", {known->command, value}));
    }
  }
  return result;
}

status render_prepend(const action& out) {
  status result = MAP_STATUS_OK;
  // Stands when there is no asn leaf, which is the form in which the parser writes own-as.
  const char* asn = "own-as";
  // Stays empty without a repeat-n leaf; the parser reads a missing count as 1.
  const char* repeat = "";
  for (const leaf_pair& leaf : out.leaves) {
    // An asn with a dot does not count as one here, so it ends in refuse_tag and not in
    // refuse_value.
    const bool is_asn = is_named(leaf, "asn") && !kzv_map_does_it_have(leaf.value, ".");
    if (!is_asn && !is_named(leaf, "repeat-n")) {
      result = refuse_tag(out, "bgp");
    } else if (!is_word(leaf.value)) {
      result = refuse_value(out, leaf);
    } else {
      (is_asn ? asn : repeat) = leaf.value;
    }
  }
  // Both values go into one line, so nothing is written until all leaves have been accepted. With
  // asn 65001 and repeat-n 3 the line is "prepend as-path 65001 3".
  ZEQ_TRY(result);
  return append_line(out, "prepend-as-path", {"prepend as-path ", asn, " ", repeat});
}

// ---- Communities

constexpr char option_add[] = "ADD";
constexpr char option_remove[] = "REMOVE";

struct community_action {
  // The table row whose `options` slot holds the choice, also while the inline or reference row is
  // rendered.
  zeq_oc_actn_type config_row;
  // Tells the two operands apart: render_community takes a row other than this one as a reference.
  zeq_oc_actn_type inline_row;
  const char* noun;       // in messages
  const char* attribute;  // in the policy language
  const char* tag;
  bool (*is_valid)(const char* value, uint32_t form);
};

constexpr community_action communities{
    KZV_ZEQ_ACTN_COMMUNITY_CONFIG, KZV_ZEQ_ACTN_COMMUNITY_INLINE, "community", "community",
    "bgp-action-set-community",    zeq_is_valid_community};
constexpr community_action ext_communities{KZV_ZEQ_ACTN_EXT_COMMUNITY_CONFIG,
                                           KZV_ZEQ_ACTN_EXT_COMMUNITY_INLINE,
                                           "ext-community",
                                           "extcommunity rt",
                                           "bgp-action-set-ext-community",
                                           zeq_is_valid_ext_community};

// An unknown option replaces the communities, which "p:ADD" or a parameter cannot have meant.
bool is_option(const char* value) { return value && !std::strpbrk(value, ":$"); }

// The slot outlives the request tree, so it gets a constant and not the leaf's own text.
const char* lasting_option(const char* option) {
  // An unknown option comes out as null, which append_community_line treats like REPLACE.
  for (const char* known : {option_add, option_remove}) {
    if (kzv_map_do_these_match(option, known)) return known;
  }
  return nullptr;
}

status append_community_line(const action& out, const community_action& kind, const char* operand) {
  // Read from the config row and not from the row being rendered, since the pre-argument handler
  // stored it there.
  const char* option = kzv_zeq_oc_action_node_data[kind.config_row].options;
  if (kzv_map_do_these_match(option, option_remove)) {
    return append_line(out, kind.tag, {"delete ", kind.attribute, " in ", operand});
  }
  // REMOVE has been dealt with above as "delete community in NAME". ADD gives "set community NAME
  // additive", and what is left, a missing option included, gives plain "set community NAME".
  const bool additive = kzv_map_do_these_match(option, option_add);
  return append_line(out, kind.tag,
                     {"set ", kind.attribute, " ", operand, additive ? " additive" : ""});
}

status render_inline(const action& out, const community_action& kind, const char* member_leaf) {
  text list{kind.tag};
  for (const leaf_pair& leaf : out.leaves) {
    // Leaves with another name are passed over here, where render_attributes and render_prepend
    // would refuse them.
    if (!is_named(leaf, member_leaf)) continue;
    if (!kind.is_valid(leaf.value, oc_form)) {
      return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS, ACTN_CFG "Invalid inline %s value found !!",
                      kind.noun);
    }
    // An explicit lead keeps newline and indent out of the list. Members 65000:1 and 65000:2 make
    // "(65000:1" and then "(65000:1,65000:2".
    ZEQ_TRY(kzv_zeq_utils_set_action_concat_str(
        out.ctx, list.empty() ? "(" : ",", to_native(named_communities, leaf.value, leaf.value),
        list));
  }
  // Reached when no leaf had the member's name, so an empty pair of brackets is not written.
  if (list.empty()) return refuse_argument(out);
  // The closing bracket goes in as the lead with an empty line behind it, because without a lead
  // it would start a new line.
  ZEQ_TRY(kzv_zeq_utils_set_action_concat_str(out.ctx, ")", "", list));
  return append_community_line(out, kind, list.c_str());
}

status render_reference(const action& out, const community_action& kind, const char* set_leaf) {
  const leaf_pair& leaf = out.leaves.front();
  if (!is_named(leaf, set_leaf)) return refuse_argument(out);
  // The name is about to become part of the policy text, so it is checked before the line is
  // built.
  ZEQ_TRY(check_name(out, leaf.name, leaf.value));
  return append_community_line(out, kind, leaf.value);
}

status render_community(const action& out, const community_action& kind, uint32_t row) {
  // Runs on each way out, refusals included, so that a noted method serves one operand and is not
  // carried into a later one.
  const at_exit spent{forget_community_method};
  const bool is_inline = row == kind.inline_row;
  // INLINE has to go with the inline row and REFERENCE with the other. A container that arrives
  // with no method noted fails here as well.
  if ((is_inline ? method_inline : method_reference) != 1) {
    return ZEQ_FAIL(out, MAP_STATUS_INVALID_ARGS,
                    ACTN_CFG "Mismatch 'method' value found in set-%s !!", kind.noun);
  }
  const char* leaf = kzv_zeq_oc_action_node_data[row].leaf_names[0];
  return is_inline ? render_inline(out, kind, leaf) : render_reference(out, kind, leaf);
}

}  // namespace

status kzv_zeq_oc_stmnt_actn_data_to_vz(kzv_map_ctx* ctx, uint32_t row, leaf_span config,
                                        zeq_oc_stmnt_ctxt& record) {
  const trace_scope trace{ctx, __func__};
  if (config.empty()) return refuse_argument(trace);
  // A row beyond the table is passed over with success. The test must stay ahead of the lookup
  // below, which uses the row as an index.
  if (row >= KZV_ZEQ_ACTN_ROWS) return MAP_STATUS_OK;

  const zeq_oc_action_node& handlers = kzv_zeq_oc_action_node_data[row];
  auto count = static_cast<uint32_t>(handlers.max_siblings);
  leaf_pair* pairs = nullptr;
  // Captures `pairs` by reference, so it frees what the pre-argument handler allocates later, also
  // when one of the handlers fails.
  const at_exit free_pairs{[&] { wvo_named_free(pairs); }};
  ZEQ_TRY(handlers.pre_arg_handler(ctx, static_cast<uint32_t>(config.size()), config.data(), row,
                                   &pairs, &count));
  // Such a row is finished by its pre-argument handler: it adds no text here and leaves
  // Num_of_action alone.
  if (!handlers.arg_handler) return MAP_STATUS_OK;
  // Lowered before the argument handler runs, so a row that then fails has been counted too.
  --record.Num_of_action;
  return handlers.arg_handler(ctx, row, pairs, count, &record.stmnt_string);
}

status kzv_zeq_gen_pre_arg_process_handler(kzv_map_ctx* ctx, uint32_t child_count,
                                           const tree_node* children, uint32_t, leaf_pair** pairs,
                                           uint32_t* count) {
  const trace_scope trace{ctx, __func__};
  const leaf_span config{children, child_count};
  // Leaves the number of leaves in `count`, which sizes the array below. The array passes to the
  // caller, which has to free it.
  ZEQ_TRY(admit(trace, config, pairs, count));
  *pairs =
      static_cast<leaf_pair*>(wvo_named_calloc_(*count, sizeof(leaf_pair), "oc-zeq-actn-leaf", 0));
  if (!*pairs) {
    return ZEQ_FAIL(trace, MAP_STATUS_NO_MEMORY,
                    ACTN_CFG "Error allocating memory for action_leaf_data");
  }
  // Only the pointers are copied. The texts still belong to the request tree, so the pairs must
  // not outlive it.
  std::ranges::transform(config, *pairs, [](const tree_node& leaf) {
    return leaf_pair{leaf.name, leaf.value};
  });
  return MAP_STATUS_OK;
}

status kzv_zeq_set_community_config_pre_arg_process_handler(kzv_map_ctx* ctx, uint32_t child_count,
                                                            const tree_node* children, uint32_t row,
                                                            leaf_pair** pairs, uint32_t* count) {
  const trace_scope trace{ctx, __func__};
  const leaf_span config{children, child_count};
  // Comes before the checks, so that a refused container does not leave an earlier method in
  // force.
  forget_community_method();
  // `pairs` must be given but stays as it was: method and options go into shared state, and no
  // array is allocated.
  ZEQ_TRY(admit(trace, config, pairs, count));
  for (const tree_node& leaf : config) {
    if (is_named(leaf, "method")) ZEQ_TRY(note_method(trace, leaf.value));
    if (!is_named(leaf, "options")) continue;
    if (!is_option(leaf.value)) return refuse_value(trace, {leaf.name, leaf.value});
    // Kept in the table itself, beyond this call, for the row that brings the operand.
    kzv_zeq_oc_action_node_data[row].options = lasting_option(leaf.value);
  }
  return MAP_STATUS_OK;
}

status kzv_zeq_action_config_arg_process_handler(kzv_map_ctx* ctx, uint32_t, const leaf_pair* pairs,
                                                 uint32_t count, text* statement) {
  // The site carries this handler's own name, so that messages from the shared renderers show
  // which handler ran.
  return handle({ctx, __func__}, pairs, count, statement, render_result);
}

status kzv_zeq_bgp_action_config_arg_process_handler(kzv_map_ctx* ctx, uint32_t,
                                                     const leaf_pair* pairs, uint32_t count,
                                                     text* statement) {
  return handle({ctx, __func__}, pairs, count, statement, render_attributes);
}

status kzv_zeq_bgp_action_prepend_aspath_arg_process_handler(kzv_map_ctx* ctx, uint32_t,
                                                             const leaf_pair* pairs, uint32_t count,
                                                             text* statement) {
  return handle({ctx, __func__}, pairs, count, statement, render_prepend);
}

status kzv_zeq_bgp_action_set_community_arg_process_handler(kzv_map_ctx* ctx, uint32_t row,
                                                            const leaf_pair* pairs, uint32_t count,
                                                            text* statement) {
  // The row goes along because inline and reference containers share this handler, and only the
  // row tells them apart.
  return handle({ctx, __func__}, pairs, count, statement,
                [&](const action& out) { return render_community(out, communities, row); });
}

status kzv_zeq_bgp_action_set_extcommunity_arg_process_handler(kzv_map_ctx* ctx, uint32_t row,
                                                               const leaf_pair* pairs,
                                                               uint32_t count, text* statement) {
  return handle({ctx, __func__}, pairs, count, statement,
                [&](const action& out) { return render_community(out, ext_communities, row); });
}

}  // namespace oczeq
