// solve: the fewest-step plan of shipped levels or of a level file.
//
//   solve [--assets DIR] [--budget NODES] [--seconds S] [--moving N] [--hint] [--ignore-hint] LEVELS
//   solve [--level N] [options] --file PATH      a long-form level file, built as level N
//
// LEVELS is a list such as 12, 1-40 or 281-300,7. One line per level: its par, the solver's
// steps and whether they are proven optimal, and the nodes searched. --hint also prints the
// plan as a hint record. A level's own hint, when it wins, bounds the search (only shorter plans
// are looked for, which makes proving it optimal cheap); --ignore-hint searches from nothing. The
// exit status is 1 when an argument or a file is wrong.

#include <cstdio>
#include <iostream>
#include <string>

#include "level_store.h"
#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"
#include "rules/solver.h"

namespace {

using namespace zembrio;

struct Options {
  std::filesystem::path assets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";
  rules::SolverOptions solver;
  double seconds = 0;
  bool printHint = false;
  bool useHint = true;
  std::string file;
  int fileLevel = 400;
  std::string levels;
};

constexpr const char* kUsage =
    "usage: solve [--assets DIR] [--budget NODES] [--seconds S] [--moving N] [--hint] [--ignore-hint] "
    "LEVELS\n"
    "       solve [--level N] [options] --file PATH\n"
    "LEVELS is a list such as 12, 1-40 or 281-300,7; --file reads a long-form level file, built as level N\n"
    "(default 400). --budget caps the nodes searched (default 500000), --seconds the time; --hint prints\n"
    "the plan as a hint record; --ignore-hint searches without the level's own hint as a bound.\n";

int usage(const std::string& problem) {
  std::cerr << "solve: " << problem << "\n" << kUsage;
  return 1;
}

bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size() && out >= lo && out <= hi;
  } catch (const std::exception&) {
    return false;
  }
}

void report(int level, int par, const rules::Board& board, const Options& options,
            std::optional<std::vector<std::vector<rules::Cell>>> known = std::nullopt) {
  double ms = 0;
  rules::SolverOptions solverOptions = options.solver;
  if (options.useHint) solverOptions.incumbent = std::move(known);
  const rules::SolverResult result = tools::solveWithin(board, solverOptions, options.seconds, &ms);
  std::printf("level %3d  par %3d  ", level, par);
  if (result.hasPlan()) {
    std::printf("steps %3d  ", result.steps);
  } else {
    std::printf("steps   -  ");
  }
  std::printf("%-26s lower bound %3d  nodes %9llu  %8.1f ms\n",
              std::string(rules::solveStatusName(result.status)).c_str(), result.lowerBound,
              static_cast<unsigned long long>(result.expanded), ms);
  if (options.printHint && result.hasPlan()) std::cout << rules::writeHintRecord(result.hint);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--assets") {
      options.assets = value();
    } else if (arg == "--budget") {
      if (!parseNumber(value(), 1, 1'000'000'000LL, n)) return usage("--budget needs a node count");
      options.solver.nodeBudget = static_cast<std::uint64_t>(n);
    } else if (arg == "--seconds") {
      if (!parseNumber(value(), 1, 86400, n)) return usage("--seconds needs a whole number of seconds");
      options.seconds = static_cast<double>(n);
    } else if (arg == "--moving") {
      if (!parseNumber(value(), 1, rules::kMaxVehicles, n)) return usage("--moving needs a vehicle count");
      options.solver.maxMovingVehicles = static_cast<int>(n);
    } else if (arg == "--hint") {
      options.printHint = true;
    } else if (arg == "--ignore-hint") {
      options.useHint = false;
    } else if (arg == "--file") {
      options.file = value();
    } else if (arg == "--level") {
      if (!parseNumber(value(), 1, rules::kLevelCount, n))
        return usage("--level needs a level from 1 to 400");
      options.fileLevel = static_cast<int>(n);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else {
      options.levels += (options.levels.empty() ? "" : ",") + arg;
    }
  }

  if (!options.file.empty()) {
    const auto text = tools::readTextFile(options.file);
    if (!text) return usage(options.file + ": no such file");
    const auto record = rules::readLongLevelRecord(*text, options.file);
    if (!record) return usage(record.error);
    const auto board = rules::buildBoard(*record.value, options.fileLevel, options.file);
    if (!board) return usage(board.error);
    report(options.fileLevel, rules::levelPar(options.fileLevel), *board.value, options);
    return 0;
  }

  std::string error;
  const std::vector<int> levels = tools::parseLevelList(options.levels, &error);
  if (levels.empty()) return usage(error);
  const auto store = tools::LevelStore::open(options.assets);
  if (!store) return usage(store.error);
  int status = 0;
  for (int level : levels) {
    const auto stored = store.value->load(level);
    if (!stored) {
      std::printf("level %3d  %s\n", level, stored.error.c_str());
      status = 1;
      continue;
    }
    report(level, rules::levelPar(level), stored.value->board, options, tools::hintRoutes(*stored.value));
  }
  return status;
}
