/*
 * Reads the text of a route-policy line by line and writes its statements into the OpenConfig
 * tree. Each line is classed as an event and run through a transition matrix; reaching the start
 * state opens a new statement in the answer, and the if and action states hand the line to the
 * condition or action parser. `read_policy` alternates between finding the next statement and
 * encoding its body, both working on one shared `policy_iterator`. Marker names are collected
 * before any statement is read, so that generated names cannot clash with them. On failure the
 * whole list entry is withdrawn.
 */
#include "kzv_map_zeq_utils/policy_parser.h"

#include "kzv_map_zeq_utils/action_parser.h"
#include "kzv_map_zeq_utils/condition_parser.h"
#include "kzv_map_zeq_utils/oc_output.h"
#include "kzv_map_zeq_utils/tables.h"
#include "kzv_map_zeq_utils/tokenizer.h"
#include "oczeq.h"
#include "src/call.h"
#include "src/records.h"

#define POLICY_DATA "VZZEQ:REV:POLICY_DATA: "

namespace oczeq {
namespace {

constexpr kzv_zeq_stmnt_sm_transition idle{KZV_ZEQ_STMNT_SM_IDLE};
constexpr kzv_zeq_stmnt_sm_transition start{KZV_ZEQ_STMNT_SM_START};
constexpr kzv_zeq_stmnt_sm_transition in_if{KZV_ZEQ_STMNT_SM_IN_IF};
constexpr kzv_zeq_stmnt_sm_transition action{KZV_ZEQ_STMNT_SM_IN_ACTION};
constexpr kzv_zeq_stmnt_sm_transition invalid{KZV_ZEQ_STMNT_SM_INVALID};

}  // namespace

// Indexed by event, so the order must match the enum and the columns of the matrix below. The
// empty entries at the end are not compared with a line, since the search stops before the OTHER
// event.
const char* const kzv_zeq_stmnt_sm_event_str[] = {
    "#statement-name ", "if ", "else", "elseif", "endif", "pass", "done", "drop", "", "",
};

// clang-format off
const kzv_zeq_stmnt_sm_transition kzv_zeq_stmnt_sm_transition_matrix[][KZV_ZEQ_STMNT_SM_EVENT_NONE] = {
    //               name     if       else     elseif   endif    pass    done    drop    other
    /* idle    */ {start,   start,   invalid, invalid, invalid, start,  start,  start,  start},
    /* start   */ {start,   in_if,   invalid, invalid, invalid, action, action, action, action},
    /* in_if   */ {invalid, invalid, invalid, invalid, idle,    action, action, action, action},
    /* action  */ {start,   start,   invalid, invalid, idle,    action, action, action, action},
    /* invalid */ {idle,    idle,    idle,    idle,    idle,    idle,   idle,   idle,   idle},
};
// clang-format on

namespace {

constexpr char marker_word[] = "#statement-name";

struct policy_iterator {
  // A view into the leaf's value, as are the marker names, so that value must stay in place while
  // the iterator is in use.
  std::string_view save_ptr;                             // the text that is still to be read
  text item_data_str{"kzv_tokenize_and_get_dup_token"};  // the current line
  bool ended = false;

  kzv_zeq_stmnt_sm_state sm_state = KZV_ZEQ_STMNT_SM_IDLE;
  kzv_zeq_stmnt_sm_event sm_event = KZV_ZEQ_STMNT_SM_EVENT_NONE;
  stmnt_action_flags flags = {};

  buffer<std::string_view> marker_names{"vz-zeq-policy"};  // sorted
  uint32_t unnamed_stmnt_count = 0;
  text stmnt_name{"Statement Name"};

  const char* line() const { return item_data_str.c_str(); }
};

status refuse_statement(const log_site& site) {
  ZEQ_ERR(site, "ERR:" POLICY_DATA "Unsupported statement found.. Returning");
  return report(site.ctx, ZEQ_STATEMENT_UNSUPPORTED);
}

status refuse_format(const log_site& site) {
  return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE,
                  "ERR:" POLICY_DATA "item_data_str is not in the right format");
}

status out_of_memory(const log_site& site) {
  return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                  "ERR:" POLICY_DATA "Error allocating memory for iter_obj");
}

// ---- Lines

// The next line that is no comment. It is empty at the end of the text.
status read_line(const log_site& site, policy_iterator& iter_obj) {
  // The loop ends by its condition only when the line could not be stored. The end of the text
  // arrives as an empty line and leaves through the return inside.
  while (take_line(iter_obj.save_ptr, iter_obj.item_data_str)) {
    squeeze_blanks(iter_obj.item_data_str.data());
    const char* line = iter_obj.line();
    // A statement marker begins with "#" too, but it carries a name and must reach the machine.
    if (!is_comment(line) || kzv_map_trim_strcmpbeg(line, marker_word)) return MAP_STATUS_OK;
    ZEQ_ERR(site, "Skiping !! Comment item is found in statement");
  }
  return out_of_memory(site);
}

// A text that stops before "end-policy", or goes on after it, is not one whole policy.
status read_body_line(const log_site& site, policy_iterator& iter_obj) {
  ZEQ_TRY(read_line(site, iter_obj));
  if (iter_obj.item_data_str.empty()) return refuse_format(site);
  iter_obj.ended = consists_of(iter_obj.line(), "end-policy");
  if (!iter_obj.ended) return MAP_STATUS_OK;
  // Reads once more to make sure that nothing but comments follows the closing line.
  ZEQ_TRY(read_line(site, iter_obj));
  return iter_obj.item_data_str.empty() ? MAP_STATUS_OK : refuse_format(site);
}

// The closing and the results count only as words that stand alone.
kzv_zeq_stmnt_sm_event kzv_zeq_stmnt_sm_get_event_idx(const char* event_str) {
  for (uint32_t event = 0; event < KZV_ZEQ_STMNT_SM_EVENT_OTHER; ++event) {
    // The first four events are matched by how the line begins, because more text follows the
    // word. "else" is tried before "elseif" and so also catches such lines, which changes nothing
    // as their columns in the matrix are equal.
    const auto matches =
        event < KZV_ZEQ_STMNT_SM_EVENT_ENDIF ? kzv_map_trim_strcmpbeg : consists_of;
    if (matches(event_str, kzv_zeq_stmnt_sm_event_str[event])) {
      return static_cast<kzv_zeq_stmnt_sm_event>(event);
    }
  }
  return KZV_ZEQ_STMNT_SM_EVENT_OTHER;
}

// ---- Statement names, which are list keys and so must differ

status collect_marker_names(const log_site& site, policy_iterator& iter_obj) {
  // Walks a copy of the view, so the reading position in `save_ptr` stays at the first body line.
  for (std::string_view rest = iter_obj.save_ptr; !rest.empty();) {
    std::string_view line = take_token(rest, "\n");
    if (take_token(line, blanks) != marker_word) continue;
    if (!iter_obj.marker_names.push_back(take_token(line, blanks))) return out_of_memory(site);
  }
  const std::span<std::string_view> names = iter_obj.marker_names.items();
  // Sorting puts duplicates next to each other for the check below, and `number_statement` relies
  // on the order for its binary search.
  std::ranges::sort(names);
  return std::ranges::adjacent_find(names) == names.end() ? MAP_STATUS_OK : refuse_statement(site);
}

bool number_statement(policy_iterator& iter_obj) {
  text& name = iter_obj.stmnt_name;
  // Skips numbers already taken by a marker: if the text has a marker id-1, the first unnamed
  // statement becomes id-2. The count only rises, so unnamed statements cannot clash with each
  // other either.
  do {
    name.clear();
    if (!name.append_format("id-%u", ++iter_obj.unnamed_stmnt_count)) return false;
  } while (std::ranges::binary_search(iter_obj.marker_names.items(), name.view()));
  return true;
}

status name_statement(const log_site& site, policy_iterator& iter_obj) {
  const bool copied =
      iter_obj.sm_event == KZV_ZEQ_STMNT_SM_EVENT_NAME
          ? kzv_zeq_tokenize_and_get_index_token(iter_obj.line(), blanks, 1, iter_obj.stmnt_name)
          : number_statement(iter_obj);
  if (!copied) {
    ZEQ_TRC(site, "ERR:calloc failed to allocate stmnt_name");
    return MAP_STATUS_NO_MEMORY;
  }
  if (!iter_obj.stmnt_name.empty()) return MAP_STATUS_OK;
  return ZEQ_FAIL(site, MAP_STATUS_NO_SUBTREE, "in_stmnt_str is not in the right format");
}

// ---- The machine

void take_transition(policy_iterator& iter_obj) {
  iter_obj.sm_state = kzv_zeq_stmnt_sm_transition_matrix[iter_obj.sm_state][iter_obj.sm_event].next;
}

// Runs the current line through the machine, and opens a statement if the line begins one.
status kzv_zeq_statement_fetch_item_data(kzv_map_ctx* ctx, tree_node* out,
                                         policy_iterator& iter_obj) {
  const trace_scope trace{ctx, __func__};
  iter_obj.sm_event = kzv_zeq_stmnt_sm_get_event_idx(iter_obj.line());
  take_transition(iter_obj);
  // Must be tested before the machine goes on, as the invalid row leads back to idle for every
  // event and the refusal would be lost.
  if (iter_obj.sm_state == KZV_ZEQ_STMNT_SM_INVALID) return ZEQ_STATEMENT_UNSUPPORTED;
  if (iter_obj.sm_state != KZV_ZEQ_STMNT_SM_START) return MAP_STATUS_OK;

  // The action flags belong to one statement and must not carry over into the next.
  iter_obj.flags = {};
  ZEQ_TRY(name_statement(trace, iter_obj));
  // Makes the new list entry first; the two names are then added with the same-instance default of
  // `oc_output::add`.
  ZEQ_TRY(kzv_map_datatree_add_path_flagged(ctx, out, ZEQ_STATEMENT_PATH, KZV_NS_ROUTING_POLICY,
                                            nullptr, nullptr, nullptr, KZV_MAP_NEW_INSTANCE, 0));
  const oc_output answer{ctx, out, KZV_NS_ROUTING_POLICY};
  ZEQ_TRY(answer.add(ZEQ_STATEMENT_PATH "/name", iter_obj.stmnt_name.c_str()));
  return answer.add(ZEQ_STATEMENT_PATH "/config/name", iter_obj.stmnt_name.c_str());
}

// Advances to the first line of the next statement, unless the last one has already stopped there.
status kzv_zeq_subtree_iter_next(kzv_map_ctx* ctx, tree_node* out, policy_iterator& iter_obj) {
  const trace_scope trace{ctx, __func__};
  // In the start state the current line has already been read and its statement opened by the
  // previous encoding. Reading again would lose that line.
  if (iter_obj.sm_state != KZV_ZEQ_STMNT_SM_START) {
    ZEQ_TRY(read_body_line(trace, iter_obj));
    if (iter_obj.ended) return MAP_STATUS_OK;
    ZEQ_TRY(ZEQ_LOG_FAILURE(trace, kzv_zeq_statement_fetch_item_data(ctx, out, iter_obj),
                            "ERR:kzv_zeq_statement_fetch_item_data failed"));
  }
  // An "if" line takes idle to start, which opens the statement, and then start to in_if, so that
  // its conditions get encoded. A marker stays in start, and its body begins with the next line.
  take_transition(iter_obj);  // the line that opened the statement may also begin its body
  return MAP_STATUS_OK;
}

status encode_line(const call& call, policy_iterator& iter_obj) {
  char* line = iter_obj.item_data_str.data();
  switch (iter_obj.sm_state) {
    case KZV_ZEQ_STMNT_SM_IN_IF:
      // The parser splits the line in place. That does no harm, because the event was taken from
      // it earlier and the next read replaces it.
      return kzv_zeq_route_policy_condition_iter(call.ctx, call.out, line);
    case KZV_ZEQ_STMNT_SM_IN_ACTION:
      return kzv_zeq_route_policy_action_iter(call.ctx, call.node, call.out, line, iter_obj.flags);
    default:
      return MAP_STATUS_OK;  // a marker
  }
}

// OpenConfig statements stand side by side: an if-block holds no other, and no statement begins
// inside one, where it would lose the block's conditions.
status check_nesting(const log_site& site, const policy_iterator& iter_obj, bool if_seen) {
  // Reached for an "if" that follows an action inside a block. One that directly follows another
  // if-line is already invalid in the matrix.
  if (if_seen && iter_obj.sm_event == KZV_ZEQ_STMNT_SM_EVENT_IF) {
    kzv_oc_error_path(site.ctx);
    return ZEQ_FAIL(site, MAP_STATUS_INVALID_ARGS, "ERR:Nested if is not supported");
  }
  const bool begins_inside = if_seen && iter_obj.sm_state == KZV_ZEQ_STMNT_SM_START;
  return begins_inside ? refuse_statement(site) : MAP_STATUS_OK;
}

// Writes one statement, from the current line to its endif or to where the next one begins.
status kzv_zeq_statement_data_encode(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out,
                                     policy_iterator& iter_obj) {
  const trace_scope trace{ctx, __func__};
  bool if_seen = false;
  do {
    // Set from the line about to be encoded, not from the one read below. After a marker, the
    // statement's own "if" is therefore checked while this is still false and does not count as
    // nested.
    if_seen |= iter_obj.sm_state == KZV_ZEQ_STMNT_SM_IN_IF;
    // Encoding comes before reading, because `kzv_zeq_subtree_iter_next` hands over a current line
    // that is still to be written.
    ZEQ_TRY(encode_line({ctx, __func__, leaf, out}, iter_obj));
    ZEQ_TRY(read_body_line(trace, iter_obj));
    if (iter_obj.ended) {
      // Logs, but reports success; `ended` then stops the loop in `read_policy`.
      return ZEQ_FAIL(trace, MAP_STATUS_OK, "Skiping !! end-policy is found in statement");
    }
    ZEQ_TRY(ZEQ_LOG_FAILURE(trace, kzv_zeq_statement_fetch_item_data(ctx, out, iter_obj),
                            "ERR:kzv_zeq_statement_fetch_item_data failed with error"));
    // Runs after the fetch, which may already have opened a statement. That entry goes away when
    // `read_policy` withdraws the policy.
    ZEQ_TRY(check_nesting(trace, iter_obj, if_seen));
  } while (iter_obj.sm_state != KZV_ZEQ_STMNT_SM_START &&
           iter_obj.sm_state != KZV_ZEQ_STMNT_SM_IDLE);
  return MAP_STATUS_OK;
}

// ---- The policy

// A policy that is being deleted has no entry of its own to remove.
status withdraw_policy(kzv_map_ctx* ctx, status result) {
  if (ctx->last_list_entry) kzv_map_datatree_remove_last_subtree(ctx, ctx->last_list_entry);
  return result;
}

status read_policy(const call& call) {
  policy_iterator iter_obj{call.node->value};
  const bool headed = take_header(iter_obj.save_ptr, "route-policy");
  status result = headed ? collect_marker_names(call, iter_obj) : refuse_format(call);

  while (result == MAP_STATUS_OK && !iter_obj.ended) {
    const status found = kzv_zeq_subtree_iter_next(call.ctx, call.out, iter_obj);
    // Text that cannot be read while looking for the next statement drops this policy but reports
    // success. The same statuses from inside a statement body are passed on to the caller, after
    // the same withdrawal.
    const bool unreadable = found == ZEQ_STATEMENT_UNSUPPORTED || found == MAP_STATUS_NO_SUBTREE;
    if (found != MAP_STATUS_OK) {
      return withdraw_policy(call.ctx, unreadable ? MAP_STATUS_OK : found);
    }
    // "end-policy" was found where a statement could have begun, so there is no line to encode.
    if (iter_obj.ended) break;
    result = kzv_zeq_statement_data_encode(call.ctx, call.node, call.out, iter_obj);
  }
  return result == MAP_STATUS_OK ? result : withdraw_policy(call.ctx, result);
}

}  // namespace

status kzv_zeq_vz_policy_data_to_oc(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out) {
  const call call{ctx, __func__, leaf, out};
  return checked(call, [&] {
    if (get_operation_skipped(ctx)) {
      ZEQ_TRC(call, "TRC:" POLICY_DATA "Get Operation Skipped !!!!");
      return MAP_STATUS_OK;
    }
    if (leaf->value) return read_policy(call);
    return ZEQ_FAIL(call, MAP_STATUS_NO_SUBTREE,
                    "ERR:" POLICY_DATA "Policy data policy_data_str is not found !!");
  });
}

}  // namespace oczeq
