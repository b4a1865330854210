/*
 * Carries one document through the library: reads it into a request, picks the mapper by the top
 * node, runs that mapper and writes the resulting tree. The steps share the request, which must be
 * filled before a mapper can be chosen and must have its log sinks before the run. A refusal by
 * the mapper becomes an exit status with an explanation on the message stream, while unusable
 * input or output leaves as bad_input.
 */
#include "host/command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "host/bad_input.h"
#include "host/xml_reader.h"
#include "host/xml_writer.h"
#include "oczeq.h"

namespace host {
namespace {

constexpr size_t shows_errors = 1;
constexpr size_t shows_trace = 2;

std::string status_name(uint32_t status) {
  static const std::map<uint32_t, std::string> names = {
      {MAP_STATUS_NO_SUBTREE, "MAP_STATUS_NO_SUBTREE"},
      {MAP_STATUS_INVALID_ARGS, "MAP_STATUS_INVALID_ARGS"},
      {MAP_STATUS_NO_MEMORY, "MAP_STATUS_NO_MEMORY"},
      {MAP_STATUS_UNSUPPORTED_TAG, "MAP_STATUS_UNSUPPORTED_TAG"},
      {MAP_STATUS_KEY_ERROR, "MAP_STATUS_KEY_ERROR"},
      {MAP_STATUS_KEY_DELETE, "MAP_STATUS_KEY_DELETE"},
      {MAP_STATUS_DEVIATION, "MAP_STATUS_DEVIATION"},
      {MAP_STATUS_SKIP_ENTRY, "MAP_STATUS_SKIP_ENTRY"},
      {MAP_STATUS_AUGMENT_REFUSED, "MAP_STATUS_AUGMENT_REFUSED"},
      {ZEQ_STATEMENT_UNSUPPORTED, "ZEQ_STATEMENT_UNSUPPORTED"},
  };
  const auto known = names.find(status);
  // A status outside the table is shown as a decimal number, so 5 becomes "status 5".
  return known == names.end() ? "status " + std::to_string(status) : known->second;
}

// Reads the input and answers the mapper for it.
kzv_map_mapper* load(std::span<const kzv_map_reg> trees, const arguments& given,
                     std::istream& standard_input, kzv::request& request) {
  try {
    std::ifstream file;
    if (given.file) file.open(*given.file, std::ios::binary);
    // Without a file name the stream was never opened and is still good, so this fires only when
    // open has failed, and errno then tells why.
    if (!file) throw bad_input(std::strerror(errno));
    read_xml(given.file ? file : standard_input, request);
    return pick_mapper(trees, given.way, request);
  } catch (const bad_input& fault) {
    // Faults of reading and of choosing the mapper both gain the name of the input here; other
    // exceptions, such as bad_alloc, pass unchanged.
    throw bad_input(given.file.value_or("standard input") + ": " + fault.what());
  }
}

// Unless the error log is shown at once, it is kept in `errors` for a refusal.
void listen(kzv::request& request, size_t verbosity, std::ostream& messages, std::string& errors) {
  const kzv::log_sink show = [&](std::string_view line) { messages << std::string{line} + '\n'; };
  const kzv::log_sink keep = [&](std::string_view line) { errors.append(line).push_back('\n'); };
  // With -v the lines go straight to `messages` and `errors` stays empty, so a refusal does not
  // print them twice.
  request.listen(kzv::log_channel::errors, verbosity >= shows_errors ? show : keep);
  if (verbosity >= shows_trace) request.listen(kzv::log_channel::trace_buffer, show);
}

void explain_refusal(std::ostream& messages, const kzv::request& request, uint32_t status) {
  messages << speaker << "refused: " << status_name(status) << '\n';
  if (const char* path = request.reported_error_path()) {
    messages << speaker << "error path: " << path << '\n';
  }
  if (request.deviation) messages << speaker << request.deviation << '\n';
}

void warn_of_gaps(std::ostream& messages, const kzv::request& request) {
  for (const std::string& key : request.withdrawn_keys) {
    messages << speaker << "warning: policy '" << key << "' cannot be translated and is left out\n";
  }
  for (const auto& [list, key] : request.incomplete_entries) {
    messages << speaker << "warning: " << list << " '" << key
             << "' cannot be translated and is answered without its members\n";
  }
}

std::string_view envelope_of(const arguments& given) {
  if (given.way == direction::to_openconfig) return "data";
  return given.kind == KZV_MAP_KIND_EDIT ? "config" : "filter";
}

}  // namespace

kzv_map_mapper* pick_mapper(std::span<const kzv_map_reg> trees, direction way,
                            const kzv::request& request) {
  // There must be a first child, which read_xml ensures by refusing a document without a top node.
  const kzv::node& top = kzv::children(request.input).front();
  const auto is_top = [&](std::string_view name, std::string_view ns) {
    return name == top.name && ns == top.ns;
  };
  // Name and namespace must both match, and the first tree that fits wins.
  for (const kzv_map_reg& tree : trees) {
    if (way == direction::to_native && is_top(tree.oc_top, tree.oc_ns)) return tree.ox_mapper;
    if (way == direction::to_openconfig && is_top(tree.native_top, tree.native_ns)) {
      return tree.xo_mapper;
    }
  }
  throw bad_input(std::string{"unknown top node '"} + top.name + "' of namespace '" + top.ns +
                  "' for this command");
}

exit_status map_document(std::span<const kzv_map_reg> trees, const arguments& given,
                         std::istream& standard_input, std::ostream& output,
                         std::ostream& messages) {
  // Declared before the request, so that it outlives the sink that refers to it.
  std::string errors;
  kzv::request request{given.kind};
  kzv_map_mapper* mapper = load(trees, given, standard_input, request);
  listen(request, given.verbosity, messages, errors);

  if (const uint32_t status = request.run(mapper); status != MAP_STATUS_OK) {
    explain_refusal(messages, request, status);
    messages << errors;
    // Nothing has been written to `output` by this function yet, so a refused document yields no
    // partial answer.
    return exit_refused;
  }
  warn_of_gaps(messages, request);
  write_xml(output, request.output, envelope_of(given));
  return exit_mapped;
}

}  // namespace host
