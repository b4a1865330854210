// oczeq-bench HOST FOLDER: times the host on large documents, which it writes into the folder,
// beside xmllint, which only reads and prints the OpenConfig document.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tests/bench/documents.h"

namespace {

using std::string;
using command = std::vector<string>;

constexpr int repeats = 5;
constexpr size_t growth = 10;

struct cost {
  double seconds;
  double mebibytes;
};

cost run_once(command words, const string& output) {
  std::vector<char*> arguments;
  for (string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  const bool ran =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0 &&
      wait4(child, &status, 0, &usage) == child;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!ran || status != 0) throw std::runtime_error(words[0] + " failed on " + words.back());
  return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

// The fastest run is the one least disturbed.
cost measure(const command& words) {
  std::vector<cost> runs(repeats);
  std::ranges::generate(runs, [&] { return run_once(words, "/dev/null"); });
  return std::ranges::min(runs, {}, &cost::seconds);
}

void require_whole(const string& file, const bench::workload& load, size_t count) {
  std::ifstream document{file};
  size_t found = 0;
  for (string line; std::getline(document, line);) found += line.find(load.item) != line.npos;
  if (found != count) throw std::runtime_error(file + " holds " + std::to_string(found) + " items");
}

struct road {
  string name;
  cost taken;
};

struct result {
  cost xmllint;
  std::vector<road> roads;
};

result measure_roads(const string& host, const string& folder, const bench::workload& load,
                     size_t count) {
  const string openconfig = folder + "/openconfig.xml";
  const string native = folder + "/native.xml";
  const string answer = folder + "/answer.xml";
  const auto read_back = [&] {
    run_once({host, "to-openconfig", native}, answer);
    require_whole(answer, load, count);
    return measure({host, "to-openconfig", native});
  };
  bench::write_document(openconfig, load.openconfig, count);
  run_once({host, "to-native", openconfig}, native);
  result all{measure({"xmllint", openconfig}),
             {{"to native", measure({host, "to-native", openconfig})}, {"and back", read_back()}}};
  if (load.operational) {
    bench::write_document(native, *load.operational, count);
    all.roads.push_back({"as state", read_back()});
  }
  for (const string& file : {openconfig, native, answer}) std::filesystem::remove(file);
  return all;
}

void report(const string& host, const string& folder, const bench::workload& load) {
  const result usual = measure_roads(host, folder, load, load.count);
  const result large = measure_roads(host, folder, load, load.count * growth);
  std::printf("\n%zu %s\n  %-10s %7.3f s %7.1f MiB\n", load.count, load.name, "xmllint",
              usual.xmllint.seconds, usual.xmllint.mebibytes);
  for (size_t i = 0; i < usual.roads.size(); ++i) {
    const cost& taken = usual.roads[i].taken;
    std::printf(
        "  %-10s %7.3f s %7.1f MiB   of xmllint: time %.2f, memory %.2f   %zux the input, whole: "
        "time %.1fx\n",
        usual.roads[i].name.c_str(), taken.seconds, taken.mebibytes,
        taken.seconds / usual.xmllint.seconds, taken.mebibytes / usual.xmllint.mebibytes, growth,
        large.roads[i].taken.seconds / taken.seconds);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: oczeq-bench HOST FOLDER");
  std::printf("Wall time and peak memory, the fastest of %d runs.\n", repeats);
  for (const bench::workload& load : bench::workloads()) report(argv[1], argv[2], load);
} catch (const std::exception& fault) {
  std::fprintf(stderr, "oczeq-bench: %s\n", fault.what());
  return 1;
}
