/*
 * Turns the words of the command line into one arguments record, or throws bad_input with a hint
 * at the help text. The command must come first, because it fixes both the direction and the
 * default kind, and the direction then limits which kinds are accepted. Options and the file may
 * follow in any order.
 */
#include "host/arguments.h"

#include <algorithm>

#include "host/bad_input.h"
#include "kzv_map.h"

namespace host {

const std::string_view usage =
    R"(usage: oczeq-map to-native     [--kind edit|get-config|get] [-v] [FILE]
       oczeq-map to-openconfig [--kind get-config|get]      [-v] [FILE]

Maps OpenConfig routing policy to the router's native models, and back.

  to-native      An edit (the default kind) becomes native policy and set texts;
                 a read becomes the native nodes that answer it.
  to-openconfig  Native configuration or operational data becomes OpenConfig.
                 Only kind get (the default) covers operational data.
  FILE           NETCONF XML with one top node. Without it, standard input is read.
  -v             Show the library's error log on standard error; -vv its trace too.

Exit status: 0 mapped, 1 refused by the library, 2 wrong usage or unusable input or output.
)";

namespace {

// As this does not return, defaults_of and read_kind can end on a call to it without a value of
// their own.
[[noreturn]] void refuse(const std::string& complaint) {
  throw bad_input(complaint + " (see oczeq-map --help)");
}

arguments defaults_of(const std::string& command) {
  if (command == "to-native") return {.way = direction::to_native, .kind = KZV_MAP_KIND_EDIT};
  if (command == "to-openconfig") {
    return {.way = direction::to_openconfig, .kind = KZV_MAP_KIND_GET};
  }
  refuse("unknown command '" + command + "'");
}

uint32_t read_kind(const std::string& name, direction way) {
  if (name == "get") return KZV_MAP_KIND_GET;
  if (name == "get-config") return KZV_MAP_KIND_GET_CONFIG;
  if (name == "edit" && way == direction::to_native) return KZV_MAP_KIND_EDIT;
  refuse("this command has no kind '" + name + "'");
}

}  // namespace

arguments read_arguments(std::span<const char* const> words) {
  const auto asks_for_help = [](std::string_view word) { return word == "--help" || word == "-h"; };
  // Help is looked for among all the words before anything else is checked, so it wins even over
  // an unknown command.
  if (std::ranges::any_of(words, asks_for_help)) return {.help = true};
  if (words.empty()) refuse("a command is missing");

  arguments result = defaults_of(words.front());
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string word = words[i];
    if (word == "--kind") {
      if (++i == words.size()) refuse("--kind needs a value");
      result.kind = read_kind(words[i], result.way);
    } else if (word == "-v" || word == "-vv") {
      // The letters are added up: -v gives 1, -vv gives 2, and -v given twice also gives 2.
      result.verbosity += word.size() - 1;
    } else if (word.starts_with('-')) {
      refuse("unknown option '" + word + "'");
    } else if (result.file) {
      refuse("more than one file");
    } else {
      result.file = word;
    }
  }
  return result;
}

}  // namespace host
