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
#include <span>
#include <stdexcept>
#include <vector>

#include "tests/bench/documents.h"

namespace {

using std::string;
using command = std::vector<string>;

// Odd, so that a median is one of the ratios.
constexpr int pairs = 15;
constexpr int pairs_for_growth = 5;
// The large documents hold this many times the usual count, so a host whose time is proportional
// to its input shows a growth near 10.
constexpr size_t growth = 10;

struct cost {
  double seconds;
  double mebibytes;
};

// Runs the command with its output sent to a file and waits for it; the time includes starting the
// process. `words` is a copy because posix_spawnp takes writable char pointers, and these point
// into it until the call is over.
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
  // A nonzero status covers both a failing exit code and death by a signal. The message takes the
  // last word as the input document, so commands must keep it in that place.
  if (!ran || status != 0) throw std::runtime_error(words[0] + " failed on " + words.back());
  // Linux reports ru_maxrss in kibibytes, so 51200 becomes 50 mebibytes.
  return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

struct comparison {
  std::vector<double> time, memory;  // sorted ratios
};

// A machine's speed drifts, so each run is set only against the reference's run just before it.
comparison compare(const command& reference, const command& subject, int count) {
  comparison ratios;
  while (count-- > 0) {
    const cost base = run_once(reference, "/dev/null");
    const cost taken = run_once(subject, "/dev/null");
    ratios.time.push_back(taken.seconds / base.seconds);
    ratios.memory.push_back(taken.mebibytes / base.mebibytes);
  }
  // Sorted apart from each other, so equal places in the two lists need not come from the same
  // pair of runs.
  std::ranges::sort(ratios.time);
  std::ranges::sort(ratios.memory);
  return ratios;
}

void print(const char* label, const std::vector<double>& sorted) {
  // For 15 sorted ratios the median is index 7, with seven on either side; for 5 it is index 2.
  std::printf("   %s %.2f (%.2f-%.2f)", label, sorted[sorted.size() / 2], sorted.front(),
              sorted.back());
}

// Counts the lines that hold a tag, not its occurrences, so two on one line count once. With a
// count of 1000 and 2 times per item, 2000 lines are expected.
void require_whole(const string& file, const bench::workload& load, size_t count) {
  for (const auto& [tag, times] : load.whole) {
    std::ifstream document{file};
    size_t found = 0;
    for (string line; std::getline(document, line);) found += line.find(tag) != line.npos;
    if (found != count * times) {
      throw std::runtime_error(file + " holds " + std::to_string(found) + " of " + tag);
    }
  }
}

struct road {
  const char* name;
  command words;
};

// Writes the documents, whose names begin with `stem`, and sees that they are answered whole. The
// first road's is the OpenConfig document.
std::vector<road> prepare(const string& host, const string& stem, const bench::workload& load,
                          size_t count) {
  const string openconfig = stem + "openconfig.xml";
  const string native = stem + "native.xml";
  const string operational = stem + "operational.xml";
  const string answer = stem + "answer.xml";
  std::vector<road> roads{{"to native", {host, "to-native", openconfig}},
                          {"and back", {host, "to-openconfig", native}}};
  bench::write_document(openconfig, load.openconfig, count);
  // This run also makes the input of the way back, so it must come before the loop below.
  run_once(roads.front().words, native);
  if (load.operational) {
    bench::write_document(operational, *load.operational, count);
    roads.push_back({"as state", {host, "to-openconfig", operational}});
  }
  // Only the roads to OpenConfig are checked, but a loss on the way to native can show here too,
  // since the second road reads that output. Each run overwrites `answer`, so it is checked at
  // once.
  for (const road& back : std::span{roads}.subspan(1)) {
    run_once(back.words, answer);
    require_whole(answer, load, count);
  }
  std::filesystem::remove(answer);
  return roads;
}

void report(const string& host, const string& folder, const bench::workload& load) {
  const std::vector<road> usual = prepare(host, folder + "/", load, load.count);
  const std::vector<road> large = prepare(host, folder + "/large-", load, load.count * growth);
  sync();  // or the writing of those files would disturb the first runs
  // Reads the OpenConfig document whichever road it is set against, so the roads share one
  // yardstick.
  const command xmllint{"xmllint", usual.front().words.back()};
  std::printf("\n%zu %s\n", load.count, load.name);
  for (size_t i = 0; i < usual.size(); ++i) {
    const comparison ratios = compare(xmllint, usual[i].words, pairs);
    std::printf("  %-9s", usual[i].name);
    print("time", ratios.time);
    print("memory", ratios.memory);
    // Here the road's own run on the usual document is the reference, not xmllint.
    print("growth", compare(usual[i].words, large[i].words, pairs_for_growth).time);
    std::printf("\n");
    std::fflush(stdout);
  }
  for (const auto& roads : {usual, large}) {
    // A road's last word is its own input, so this removes the documents that prepare left.
    for (const road& done : roads) std::filesystem::remove(done.words.back());
  }
}

}  // namespace

// A failed run or an incomplete answer ends the whole benchmark with exit status 1; otherwise main
// falls off its end, which returns 0.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: oczeq-bench HOST FOLDER");
  std::printf(
      "Median (least-greatest) of the ratios of runs that alternate.\n"
      "time, memory: the host's wall time and peak memory, with xmllint's as 1; %d pairs\n"
      "growth: the host's time for %zu times the input; %d pairs\n",
      pairs, growth, pairs_for_growth);
  for (const bench::workload& load : bench::workloads()) report(argv[1], argv[2], load);
} catch (const std::exception& fault) {
  std::fprintf(stderr, "oczeq-bench: %s\n", fault.what());
  return 1;
}
