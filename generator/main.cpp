// oczeq-generate DESCRIPTION FOLDER: writes a module's generated sources into the folder.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "generator/write_sources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: oczeq-generate DESCRIPTION FOLDER\n";
    return 2;
  }
  try {
    std::ifstream description{argv[1]};
    if (!description) throw std::runtime_error(" cannot be read");
    for (const auto& [name, content] : write_sources(generator::read_model(description))) {
      std::ofstream file{std::filesystem::path{argv[2]} / name};
      if (!(file << content).flush()) throw std::runtime_error(" cannot write " + name);
    }
  } catch (const std::exception& fault) {
    std::cerr << argv[1] << ":" << fault.what() << "\n";
    return 1;
  }
}
