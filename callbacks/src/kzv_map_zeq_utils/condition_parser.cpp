/*
 * Turns the condition line of a statement, from "if" to "then", into leaves of its OpenConfig
 * conditions. kzv_zeq_route_policy_condition_iter cuts the line at each "and" and matches the
 * phrases against a table of openings, whose entry says which reader takes the remaining words and
 * where the leaves go. Conditions can be joined by "and" alone, and one phrase that does not fit
 * refuses the whole line. An array of flags, one for each table entry, lives as long as the line
 * and keeps a second phrase from filling the place of the first.
 */
#include "kzv_map_zeq_utils/condition_parser.h"

#include <utility>

#include "kzv_map_zeq_utils/oc_output.h"
#include "kzv_map_zeq_utils/tables.h"
#include "kzv_map_zeq_utils/tokenizer.h"
#include "kzv_map_zeq_utils/validators.h"
#include "kzv_map_zeq_utils/vocabulary.h"
#include "oczeq.h"
#include "src/call.h"

#define CONDITION_ITER "ERR:VZZEQ:REV:CONDITION_ITER: "
#define PROCESS_CONDITION "ERR:VZZEQ:REV:PROCESS_CONDITION: "

namespace oczeq {
namespace {

constexpr char any[] = "ANY";
constexpr char invert[] = "INVERT";
constexpr char all[] = "ALL";

// One way to begin a condition, and the match-set option that it stands for.
struct spelling {
  // Null marks an unused slot of condition_form::spellings, which the search skips.
  const char* opening = nullptr;
  // Null for a condition that has no match-set-options leaf, such as "apply ".
  const char* option = nullptr;
};

struct condition;

// A statement can hold each form once. Leaves are named from the statement's conditions.
struct condition_form {
  spelling spellings[3];
  status (*read)(condition& current);
  // Empty or ending in a slash, because add_leaf puts "config/" directly behind it.
  const char* container;
  const char* leaf;
  vocabulary values = {};  // none: the value is copied
  // Set when the value is an identity, which needs a namespace besides that of the leaf.
  bool is_identity = false;
};

struct condition : log_site {
  const condition_form& form;
  const char* option;
  words rest;  // after the opening
  tree_node* conditions;
};

status refuse_condition(const log_site& site) {
  return ZEQ_FAIL(site, ZEQ_STATEMENT_UNSUPPORTED,
                  PROCESS_CONDITION "Unsupported tag is specified in route-policy");
}

// Adds a leaf to the config of the form's container.
status add_leaf(const condition& current, const char* leaf, const char* value, bool is_identity,
                uint32_t new_instance = KZV_MAP_SAME_INSTANCE) {
  // One path serves two calls. For the value of "as-path length " it is
  // "conditions/bgp-conditions/as-path-length/config/value": add() gets it from offset 11, behind
  // the anchor, and the namespace call gets it whole.
  constexpr std::string_view anchor = "conditions/";
  text path{"vz-zeq-condition"};
  if (!path.append({anchor, current.form.container, "config/", leaf})) return MAP_STATUS_NO_MEMORY;

  // The container also decides the namespace, so the path of a BGP form has to begin with
  // "bgp-conditions/".
  const bool bgp = std::string_view{current.form.container}.starts_with("bgp-conditions/");
  const oc_output answer{current.ctx, current.conditions,
                         bgp ? KZV_NS_BGP_POLICY : KZV_NS_ROUTING_POLICY};
  ZEQ_TRY(answer.add(path.c_str() + anchor.size(), value, new_instance));
  if (!is_identity) return MAP_STATUS_OK;
  return kzv_map_datatree_add_data_ns(current.ctx, current.conditions, path.c_str(),
                                      KZV_NS_POLICY_TYPES);
}

// Null unless just one word is left, and that is neither an inline set nor a call with arguments.
const char* last_word(condition& current) {
  const char* word = current.rest.next();
  // The second next() only tests for leftovers. It uses up a word, but just where the result is
  // null anyway.
  return current.rest.next() || zeq_is_inline_set(word) ? nullptr : word;
}

status read_value(condition& current) {
  const condition_form& form = current.form;
  const char* word = last_word(current);
  // With a vocabulary, a word that it lacks is refused. Without one the word is copied, so "med eq
  // 50" gives med-eq 50.
  const char* value = form.values.empty() ? word : to_oc(form.values, word);
  if (!is_word(value)) return refuse_condition(current);
  return add_leaf(current, form.leaf, value, form.is_identity);
}

// A policy to call, or a set to match and how.
status read_name(condition& current) {
  const char* name = last_word(current);
  if (!name || !is_name(name)) return refuse_condition(current);
  ZEQ_TRY(add_leaf(current, current.form.leaf, name, false));
  // The match-set forms have an option for each spelling: "not tag in NAME" adds tag-set NAME and
  // then INVERT. "apply NAME" ends here with call-policy alone.
  if (!current.option) return MAP_STATUS_OK;
  return add_leaf(current, "match-set-options", current.option, false);
}

status read_comparison(condition& current) {
  // Takes the comparison off the phrase, so that read_value finds a single word left. The operator
  // is written as an identity whatever the form says of its value.
  const char* comparison = to_oc(operators, current.rest.next());
  if (!comparison) return refuse_condition(current);
  ZEQ_TRY(add_leaf(current, "operator", comparison, true));
  return read_value(current);
}

status read_next_hops(condition& current) {
  words addresses;
  // The list has to use up the phrase; a word behind it refuses the condition before an address is
  // written.
  if (!current.rest.take_list(addresses) || current.rest.next()) return refuse_condition(current);
  while (const char* address = addresses.next()) {
    // The slash is tested apart from is_member, because the leaf takes addresses and not prefixes.
    if (!is_member(address) || kzv_map_does_it_have(address, "/")) {
      return ZEQ_FAIL(current, ZEQ_STATEMENT_UNSUPPORTED,
                      PROCESS_CONDITION "Unsupported value is specified in next-hop in");
    }
    // The new instance keeps the addresses apart as entries of one leaf-list.
    ZEQ_TRY(add_leaf(current, current.form.leaf, address, false, KZV_MAP_NEW_INSTANCE));
  }
  return MAP_STATUS_OK;
}

// "not ... matches-every" is missing on purpose: INVERT is the opposite of ANY alone.
// clang-format off
constexpr condition_form condition_forms[] = {
    {{{"apply "}},
     read_name, "", "call-policy"},
    {{{"destination in ", any}, {"not destination in ", invert}},
     read_name, "match-prefix-set/", "prefix-set"},
    {{{"tag in ", any}, {"not tag in ", invert}},
     read_name, "match-tag-set/", "tag-set"},
    {{{"protocol is "}, {"protocol eq "}},
     read_value, "", "install-protocol-eq", protocols, true},
    {{{"community matches-any ", any}, {"community matches-every ", all},
      {"not community matches-any ", invert}},
     read_name, "bgp-conditions/match-community-set/", "community-set"},
    {{{"community length "}},
     read_comparison, "bgp-conditions/community-count/", "value"},
    {{{"extcommunity rt matches-any ", any}, {"extcommunity rt matches-every ", all},
      {"not extcommunity rt matches-any ", invert}},
     read_name, "bgp-conditions/match-ext-community-set/", "ext-community-set"},
    {{{"as-path length "}},
     read_comparison, "bgp-conditions/as-path-length/", "value"},
    {{{"as-path in ", any}, {"not as-path in ", invert}},
     read_name, "bgp-conditions/match-as-path-set/", "as-path-set"},
    {{{"med eq "}, {"med is "}},
     read_value, "bgp-conditions/", "med-eq"},
    {{{"origin is "}},
     read_value, "bgp-conditions/", "origin-eq", origins},
    {{{"next-hop in "}},
     read_next_hops, "bgp-conditions/", "next-hop-in"},
    {{{"local-preference eq "}, {"local-preference is "}},
     read_value, "bgp-conditions/", "local-pref-eq"},
    {{{"route-type is "}},
     read_value, "bgp-conditions/", "route-type", route_types},
};
// clang-format on

using seen_flags = bool[std::size(condition_forms)];

status kzv_zeq_route_policy_process_condition(kzv_map_ctx* ctx, tree_node* out, text& phrase,
                                              seen_flags& seen) {
  const trace_scope trace{ctx, __func__};
  ZEQ_TRC(trace, "Processing condition: %s", phrase.c_str());
  // Comes from a line such as "if then", or from two "and" in a row.
  if (phrase.empty()) return refuse_condition(trace);
  for (const condition_form& form : condition_forms) {
    for (const spelling& spelled : form.spellings) {
      char* rest = spelled.opening ? after_opening(phrase.data(), spelled.opening) : nullptr;
      if (!rest) continue;
      // The flag belongs to the form and not to the spelling: "tag in A and not tag in B" is
      // refused, as both would fill match-tag-set. `form` must stay a reference into the table, or
      // the subtraction gives no index.
      if (std::exchange(seen[&form - condition_forms], true)) return ZEQ_STATEMENT_UNSUPPORTED;
      condition current{trace, form, spelled.option, words{rest}, nullptr};
      // Opened only after a form has matched, so an unknown phrase leaves no empty container
      // behind.
      ZEQ_TRY(open_container(ctx, out, ZEQ_STATEMENT_PATH "/conditions", current.conditions));
      return form.read(current);
    }
  }
  return refuse_condition(trace);
}

// Gathers the words up to the next "and" or "then", and tells which of the two it was.
status gather_phrase(const log_site& site, words& line, text& phrase, bool& last) {
  phrase.clear();
  while (const char* word = line.next()) {
    // Set anew for each word, so it is false when the phrase ends at "and" and the caller goes on
    // to the next.
    last = kzv_map_do_these_match(word, "then");
    if (last || kzv_map_do_these_match(word, "and")) return MAP_STATUS_OK;
    if (kzv_map_do_these_match(word, "or")) {
      return ZEQ_FAIL(site, ZEQ_STATEMENT_UNSUPPORTED, CONDITION_ITER "OR not supported!");
    }
    // Dropped wherever it stands, not only at the start of the line.
    if (kzv_map_do_these_match(word, "if")) continue;
    // Words are joined again with one blank, the way the openings are spelled, so the spacing of
    // the line does not matter: "med   eq 50" is matched as "med eq 50".
    if (!phrase.append({phrase.empty() ? "" : " ", word})) {
      return ZEQ_FAIL(site, MAP_STATUS_NO_MEMORY,
                      CONDITION_ITER "Failed to copy condition_str string!");
    }
  }
  // The line ran out first. What has been gathered of the last phrase is given up, since its end
  // is not certain.
  return ZEQ_FAIL(site, ZEQ_STATEMENT_UNSUPPORTED, CONDITION_ITER "Condition without then!");
}

}  // namespace

const char* const kzv_zeq_match_set_options_str[] = {any, invert};

status kzv_zeq_route_policy_condition_iter(kzv_map_ctx* ctx, tree_node* out, char* line) {
  const trace_scope trace{ctx, __func__};
  // Asked before the tokenizer cuts the line and before a leaf is written.
  if (has_parameter(line)) {
    ZEQ_ERR(trace, CONDITION_ITER "Condition contains parameter(s)!");
    return report(ctx, MAP_STATUS_INVALID_ARGS);
  }
  words rest{line};
  text phrase{"vz-zeq-condition"};
  seen_flags seen = {};
  for (bool last = false; !last;) {
    ZEQ_TRY(gather_phrase(trace, rest, phrase, last));
    // Whatever the reason, the caller is told that the statement is unsupported. Leaves of earlier
    // phrases are not taken back here, so the status must be looked at before `out` is used.
    if (kzv_zeq_route_policy_process_condition(ctx, out, phrase, seen) != MAP_STATUS_OK) {
      return ZEQ_STATEMENT_UNSUPPORTED;
    }
  }
  // Words behind "then" are no conditions and nothing here would pass them on, so they refuse the
  // line.
  if (rest.at_end()) return MAP_STATUS_OK;
  return ZEQ_FAIL(trace, ZEQ_STATEMENT_UNSUPPORTED, CONDITION_ITER "Words after then!");
}

}  // namespace oczeq
