// One run of the host: a document in, a mapper's answer out.
#pragma once

#include <iosfwd>
#include <span>

#include "host/arguments.h"
#include "platform/src/request.h"

namespace host {

enum exit_status { exit_mapped = 0, exit_refused = 1, exit_bad_input = 2 };

// Begins every message of the host's own.
inline constexpr std::string_view speaker = "oczeq-map: ";

// The mapper that one of the registered `trees` has for the top node of `request`. Throws
// bad_input.
kzv_map_mapper* pick_mapper(std::span<const kzv_map_reg> trees, direction way,
                            const kzv::request& request);

// Throws bad_input.
exit_status map_document(std::span<const kzv_map_reg> trees, const arguments& given,
                         std::istream& standard_input, std::ostream& output,
                         std::ostream& messages);

}  // namespace host
