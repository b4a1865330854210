/*
 * Turns one action line of a policy statement into OpenConfig leaves. The entry point at the end
 * turns away lines with parameters, then read_action walks a table of openings, and the first that
 * fits picks the reader for the rest of the line. Readers take words in order and write through
 * add_bgp_leaf or read_result, and expect_end refuses what they leave over. The caller must pass
 * the same flags for the lines of one statement, since they show what earlier lines have filled. A
 * clash with an earlier line gives ZEQ_STATEMENT_UNSUPPORTED.
 */
#include "kzv_map_zeq_utils/action_parser.h"

#include <cstring>
#include <utility>

#include "kzv_map_zeq_utils/oc_output.h"
#include "kzv_map_zeq_utils/set_parser.h"
#include "kzv_map_zeq_utils/tokenizer.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "oczeq.h"
#include "src/call.h"

namespace oczeq {
namespace {

struct action : call {
  const char* line;  // whole only up to the end of the opening
  words rest;
  // Outlives this object: what a reader sets here decides how the statement's later lines are
  // judged.
  stmnt_action_flags& flags;
  const char* result;
  tree_node* actions = nullptr;
};

status refuse(const action& current) { return report(current.ctx, MAP_STATUS_INVALID_ARGS); }

status refuse_value(const action& current, const char* noun, const char* value) {
  ZEQ_ERR(current, "Action not supported: Unsupported %s value - %s", noun, value);
  return refuse(current);
}

// A word that is left over would say something that the answer does not.
status expect_end(action& current) {
  if (current.rest.at_end()) return MAP_STATUS_OK;
  // The tokenizer has cut the line behind the opening, so only the first word is printed from it.
  // For "    set med 5 6" the indent is 4 and the word 3 long, so a precision of 7 prints "
  // set", and the message ends with the stray 6.
  const size_t indent = std::strspn(current.line, blanks);
  const auto first_word = static_cast<int>(indent + std::strcspn(current.line + indent, blanks));
  ZEQ_ERR(current, "Action not supported: %.*s: %s", first_word, current.line, current.rest.next());
  return refuse(current);
}

// `path` begins below the statement's actions.
status add_bgp_leaf(action& current, const char* path, const char* value,
                    uint32_t new_instance = KZV_MAP_SAME_INSTANCE) {
  // Opened for the first BGP leaf and kept for the others of the line. A line that writes only a
  // result does not come through here.
  if (!current.actions) {
    ZEQ_TRY(
        open_container(current.ctx, current.out, ZEQ_STATEMENT_PATH "/actions", current.actions));
  }
  return oc_output{current.ctx, current.actions, KZV_NS_BGP_POLICY}.add(path, value, new_instance);
}

// ---- Results and BGP attributes

constexpr char accept_route[] = "ACCEPT_ROUTE";
constexpr char reject_route[] = "REJECT_ROUTE";

status read_result(action& current) {
  return oc_output{current.ctx, current.out, KZV_NS_ROUTING_POLICY}.add(
      ZEQ_STATEMENT_PATH "/actions/config/policy-result", current.result);
}

status read_final_result(action& current) {
  // Points to a constant with static storage, so it stays good for later lines. "pass" goes
  // straight to read_result and leaves this unset, which keeps the lines after it open to
  // translation.
  current.flags.final_result = current.result;
  return read_result(current);
}

status read_prepend(action& current) {
  const char* asn = current.rest.next();
  // A missing count means one prepend: "prepend as-path 65001" gives repeat-n 1 and asn 65001.
  const char* count = current.rest.at_end() ? "1" : current.rest.next();
  if (!is_word(asn) || !is_word(count) || kzv_map_trim_strcmpbeg(asn, "most-recent") ||
      kzv_map_does_it_have(asn, ".")) {
    return refuse(current);
  }
  // Written before the own-as test, because with own-as no asn leaf follows and repeat-n alone
  // records the prepend. The renderer puts own-as back when asn is absent.
  ZEQ_TRY(add_bgp_leaf(current, "bgp-actions/set-as-path-prepend/config/repeat-n", count));
  if (kzv_map_trim_strcmpbeg(asn, "own-as")) return MAP_STATUS_OK;
  return add_bgp_leaf(current, "bgp-actions/set-as-path-prepend/config/asn", asn);
}

status read_origin(action& current) {
  const char* word = current.rest.next();
  if (!word) return MAP_STATUS_OK;
  const char* origin = to_oc(origins, word);
  if (!origin) return refuse(current);
  return add_bgp_leaf(current, "bgp-actions/config/set-route-origin", origin);
}

status read_local_preference(action& current) {
  const char* word = current.rest.next();
  if (!word) return MAP_STATUS_OK;
  if (!zeq_is_number(word)) return refuse_value(current, "local-preference", word);
  return add_bgp_leaf(current, "bgp-actions/config/set-local-pref", word);
}

status read_next_hop(action& current) {
  // Refused by name, because the lookup below falls back to the word itself and would copy these
  // as if they were a next hop.
  constexpr const char* untranslated[] = {"discard", "unchanged", "peer-address", "ipv6-global"};
  const char* word = current.rest.next();
  if (!word) return MAP_STATUS_OK;
  if (is_one_of(word, untranslated) || !is_word(word)) return refuse(current);
  return add_bgp_leaf(current, "bgp-actions/config/set-next-hop",
                      to_oc(named_next_hops, word, word));
}

status read_med(action& current) {
  const char* word = current.rest.next();
  if (!zeq_is_valid_med(word)) return refuse(current);
  const bool relative = *word == '+' || *word == '-';
  // The exchange stands first so that an absolute value raises the flag too. "set med 200" after
  // "set med 100" just replaces the leaf, but "set med +5" after it would need a sum, which the
  // one leaf cannot hold.
  if (std::exchange(current.flags.med_seen, true) && relative) return ZEQ_STATEMENT_UNSUPPORTED;
  return add_bgp_leaf(current, "bgp-actions/config/set-med", word);
}

// ---- Communities

#define COMMUNITY_MEMBERS "bgp-actions/set-community/inline/config/communities"

// Only what the way to native accepts: no wildcard, range or other named community.
status add_community(action& current, const char* member, uint32_t index) {
  if (zeq_is_well_known_community(member) || !zeq_is_valid_community(member, native_form)) {
    return refuse(current);
  }
  // A named community is written as an identity and gets its namespace in a second call. Other
  // members are copied as they are and are done after the first.
  const char* identity = to_oc(named_communities, member);
  ZEQ_TRY(
      add_bgp_leaf(current, COMMUNITY_MEMBERS, identity ? identity : member, KZV_MAP_NEW_INSTANCE));
  if (!identity) return MAP_STATUS_OK;
  // `index` picks the entry just added, so it has to count the members without a name as well: a
  // named second member needs 1. It can start at 0 for the line because comm_action_seen admits
  // one community line per statement.
  return kzv_map_datatree_add_data_list_ns(current.ctx, current.actions,
                                           "actions/" COMMUNITY_MEMBERS, KZV_NS_BGP_TYPES, index);
}

// The index goes unused, as these values get no namespace. The parameter is there to fit
// community_action::add_member.
status add_ext_community(action& current, const char* member, uint32_t) {
  text value{ext_community_tag};
  const status result = kzv_zeq_get_ext_com_val(member, value);
  // An unsupported member becomes a refusal that names it in the log. Other failures of the
  // conversion go back unchanged.
  if (result == ZEQ_STATEMENT_UNSUPPORTED) return refuse_value(current, "ext-community", member);
  ZEQ_TRY(result);
  return add_bgp_leaf(current, "bgp-actions/set-ext-community/inline/config/communities",
                      value.c_str(), KZV_MAP_NEW_INSTANCE);
}

// What differs between the two kinds of community, so that the same readers serve both. The paths
// begin below the statement's actions, as add_bgp_leaf expects.
struct community_action {
  status (*add_member)(action& current, const char* member, uint32_t index);
  const char* reference;
  const char* method;
  const char* options;
};

// Must keep static storage, since read_set and read_delete take it by reference as a template
// argument.
constexpr community_action communities{
    add_community,
    "bgp-actions/set-community/reference/config/community-set-ref",
    "bgp-actions/set-community/config/method",
    "bgp-actions/set-community/config/options",
};
constexpr community_action ext_communities{
    add_ext_community,
    "bgp-actions/set-ext-community/reference/config/ext-community-set-ref",
    "bgp-actions/set-ext-community/config/method",
    "bgp-actions/set-ext-community/config/options",
};

status read_members(action& current, const community_action& kind) {
  words members;
  // The members get a tokenizer of their own, and current.rest goes on behind the list, where
  // read_set looks for "additive".
  if (!current.rest.take_list(members)) return refuse(current);
  uint32_t index = 0;
  while (const char* member = members.next()) ZEQ_TRY(kind.add_member(current, member, index++));
  return add_bgp_leaf(current, kind.method, "INLINE");
}

status read_reference(action& current, const community_action& kind) {
  const char* set = current.rest.next();
  if (!set || !is_name(set)) return refuse(current);
  ZEQ_TRY(add_bgp_leaf(current, kind.reference, set));
  return add_bgp_leaf(current, kind.method, "REFERENCE");
}

status read_operand(action& current, const community_action& kind) {
  return current.rest.at_list() ? read_members(current, kind) : read_reference(current, kind);
}

// The kind is a template argument and not a parameter, so that each instance is a plain function
// that fits action_form::read.
template <const community_action& kind>
status read_set(action& current) {
  ZEQ_TRY(read_operand(current, kind));
  // The operand has to be read first, as "additive" stands behind it. Taking the word also keeps
  // expect_end from finding it. "set community NAME additive" gives ADD, and without the last word
  // REPLACE.
  return add_bgp_leaf(current, kind.options, current.rest.take("additive") ? "ADD" : "REPLACE");
}

template <const community_action& kind>
status read_delete(action& current) {
  ZEQ_TRY(read_operand(current, kind));
  // "additive" is not taken here, so after a delete it is left over and expect_end refuses the
  // line.
  return add_bgp_leaf(current, kind.options, "REMOVE");
}

// ---- Lines

struct action_form {
  const char* opening;
  status (*read)(action& current);
  // Raised by the first line of this form, and bars a second one. Null where a repeat may replace
  // the leaf or where, as for med, the reader judges it.
  bool stmnt_action_flags::*once = nullptr;
  // Null for the forms that set attributes, which is why they are refused after "done" or "drop".
  const char* result = nullptr;
};

// Set and delete of one kind share a flag, as both fill the same container: "delete community in"
// after "set community" is refused.
constexpr action_form action_forms[] = {
    {"done", read_final_result, nullptr, accept_route},
    {"pass", read_result, nullptr, accept_route},
    {"drop", read_final_result, nullptr, reject_route},
    {"prepend as-path ", read_prepend, &stmnt_action_flags::prepend_seen},
    {"set community ", read_set<communities>, &stmnt_action_flags::comm_action_seen},
    {"delete community in ", read_delete<communities>, &stmnt_action_flags::comm_action_seen},
    {"set extcommunity rt ", read_set<ext_communities>, &stmnt_action_flags::ext_comm_action_seen},
    {"delete extcommunity rt in ", read_delete<ext_communities>,
     &stmnt_action_flags::ext_comm_action_seen},
    {"set origin ", read_origin},
    {"set local-preference ", read_local_preference},
    {"set next-hop ", read_next_hop},
    {"set med ", read_med},
};

status read_action(const call& call, char* line, stmnt_action_flags& flags) {
  for (const action_form& form : action_forms) {
    char* rest = after_opening(line, form.opening);
    if (!rest) continue;
    // A line that is never run may only repeat the result.
    const bool misleads =
        flags.final_result && !kzv_map_do_these_match(form.result, flags.final_result);
    // The flag goes up before the line is read. After "done", a "pass" or a second "done" goes on,
    // since both carry ACCEPT_ROUTE, while "drop" stops here.
    if (misleads || (form.once && std::exchange(flags.*form.once, true))) {
      return ZEQ_STATEMENT_UNSUPPORTED;
    }
    action current{call, line, words{rest}, flags, form.result};
    ZEQ_TRY(form.read(current));
    return expect_end(current);
  }
  ZEQ_TRC(call, "No mapping done for action %s", line);
  return report(call.ctx, MAP_STATUS_INVALID_ARGS);
}

}  // namespace

status kzv_zeq_route_policy_action_iter(kzv_map_ctx* ctx, tree_node* leaf, tree_node* out,
                                        char* line, stmnt_action_flags& flags) {
  const call call{ctx, __func__, leaf, out};
  return checked(call, [&] {
    ZEQ_TRC(call, "Processing action: %s", line);
    // Looked for on the whole line, before the readers cut it into words and before a leaf is
    // written.
    if (!has_parameter(line)) return read_action(call, line, flags);
    ZEQ_ERR(call, "ERR:VZZEQ:REV:ACTION_ITER: Action contains parameter(s)!");
    return report(ctx, MAP_STATUS_INVALID_ARGS);
  });
}

}  // namespace oczeq
