// oczeq-map: loads the plug-in the way the router's framework would, and runs it on one document.
#include <dlfcn.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <vector>

#include "host/bad_input.h"
#include "host/command.h"

namespace {

constexpr char library_name[] = "liboczeq.so";
constexpr const char* entry_points[] = {"kzv_map_reg_oczeq_cfg", "kzv_map_reg_oczeq_private_oper"};

void* loaded(void* address) { return address ? address : throw host::bad_input(dlerror()); }

// The library stays loaded until the process ends.
std::vector<kzv_map_reg> register_trees() {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(library_name);
  void* library = loaded(dlopen(path.c_str(), RTLD_NOW));
  std::vector<kzv_map_reg> trees;
  for (const char* name : entry_points) {
    reinterpret_cast<void (*)(kzv_map_reg*)>(loaded(dlsym(library, name)))(&trees.emplace_back());
  }
  return trees;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is reported like any other failed write
  std::ios::sync_with_stdio(false);
  try {
    const host::arguments given = host::read_arguments({argv + 1, argv + argc});
    if (!given.help) {
      return host::map_document(register_trees(), given, std::cin, std::cout, std::cerr);
    }
    return (std::cout << host::usage).flush() ? EXIT_SUCCESS : host::exit_bad_input;
  } catch (const std::exception& fault) {
    std::cerr << host::speaker << fault.what() << '\n';
    return host::exit_bad_input;
  }
}
