// levelreport: what each shipped level is made of, and whether its par holds.
//
//   levelreport [--assets DIR] [--budget NODES] [--seconds S] [--jobs N] [--no-solve] LEVELS
//   levelreport --summary [--out FILE] [--plan FILE] [--assets DIR] [--budget NODES] [--jobs N] [--no-solve]
//
// LEVELS as for solve (12, 1-40, 281-300,7). --summary writes the page over all 400 levels to
// FILE (default docs/levels.md in the source tree), below the designer's plan that stands above
// the tables of the --plan page (default the same docs/levels.md). Exit status 1 on a bad argument or when a
// named level cannot be read.

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "level_report.h"

namespace {

using namespace zembrio;

constexpr const char* kUsage =
    "usage: levelreport [--assets DIR] [--budget NODES] [--seconds S] [--jobs N] [--no-solve] LEVELS\n"
    "       levelreport --summary [--out FILE] [--plan FILE] [--assets DIR] [--budget NODES] [--jobs N] "
    "[--no-solve]\n"
    "LEVELS as for solve (12, 1-40, 281-300,7). --summary writes the page over all 400 levels to FILE\n"
    "(default docs/levels.md), below the plan that stands above the tables of the --plan page (default\n"
    "docs/levels.md); its solver counts use a node budget only (default 200000), never a time\n"
    "limit, so they are the same on every machine.\n";

int usage(const std::string& problem) {
  std::cerr << "levelreport: " << problem << "\n" << kUsage;
  return 1;
}

bool parseCount(const std::string& text, long long hi, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size() && out >= 1 && out <= hi;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets";
  std::filesystem::path outFile = std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "docs" / "levels.md";
  std::filesystem::path planFile = outFile;
  rules::SolverOptions solverOptions;
  solverOptions.nodeBudget = 200'000;
  double seconds = 0;
  unsigned jobs = 1;
  bool summary = false;
  bool runSolver = true;
  std::string levelList;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--assets") {
      assets = value();
    } else if (arg == "--out") {
      outFile = value();
    } else if (arg == "--plan") {
      planFile = value();
    } else if (arg == "--summary") {
      summary = true;
    } else if (arg == "--no-solve") {
      runSolver = false;
    } else if (arg == "--budget") {
      if (!parseCount(value(), 1'000'000'000LL, n)) return usage("--budget needs a node count");
      solverOptions.nodeBudget = static_cast<std::uint64_t>(n);
    } else if (arg == "--jobs") {
      if (!parseCount(value(), 256, n) || n < 1) return usage("--jobs needs a count from 1");
      jobs = static_cast<unsigned>(n);
    } else if (arg == "--seconds") {
      if (!parseCount(value(), 86400, n)) return usage("--seconds needs a whole number of seconds");
      seconds = static_cast<double>(n);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else {
      levelList += (levelList.empty() ? "" : ",") + arg;
    }
  }
  // The page is committed: a time limit would make its counts depend on the machine.
  if (summary && seconds > 0) return usage("--summary takes no --seconds: give --budget instead");
  const auto store = tools::LevelStore::open(assets);
  if (!store) return usage(store.error);

  std::vector<int> levels;
  if (summary) {
    for (int level = 1; level <= rules::kLevelCount; ++level) levels.push_back(level);
  } else {
    std::string error;
    levels = tools::parseLevelList(levelList, &error);
    if (levels.empty()) return usage(error);
  }

  int status = 0;
  std::vector<tools::LevelFacts> facts;
  std::vector<std::optional<tools::StoredLevel>> loaded;
  for (int level : levels) {
    if (summary && !store.value->exists(level)) {
      tools::LevelFacts absent;
      absent.level = level;
      facts.push_back(absent);
      loaded.emplace_back();
      continue;
    }
    auto stored = store.value->load(level);
    if (!stored) {
      std::cerr << "level " << level << ": " << stored.error << "\n";
      tools::LevelFacts broken;
      broken.level = level;
      broken.problem = stored.error;
      facts.push_back(broken);
      loaded.emplace_back();
      status = 1;
      continue;
    }
    facts.push_back(tools::factsOf(*stored.value));
    loaded.emplace_back(std::move(*stored.value));
  }
  if (runSolver) {
    // Levels are solved side by side; each writes only its own facts.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
      for (std::size_t i = next++; i < loaded.size(); i = next++) {
        if (!loaded[i]) continue;
        // The hint bounds the search: proving par only needs to rule out shorter plans.
        rules::SolverOptions withHint = solverOptions;
        withHint.incumbent = tools::hintRoutes(*loaded[i]);
        facts[i].solved = tools::solveWithin(loaded[i]->board, withHint, seconds);
        if (withHint.incumbent && facts[i].hintVehicles > 1 && facts[i].hintWins) {
          rules::SolverOptions alone = solverOptions;
          if (seconds > 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            alone.shouldStop = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
          }
          facts[i].own = levelgen::ownErrands(loaded[i]->board, *withHint.incumbent, facts[i].par, alone);
        }
      }
    };
    std::vector<std::thread> pool;
    for (unsigned j = 0; j < jobs; ++j) pool.emplace_back(worker);
    for (std::thread& th : pool) th.join();
  }
  if (!summary) {
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      if (loaded[i]) std::cout << tools::levelReport(*loaded[i], facts[i]) << "\n";
    }
  }
  if (summary) {
    // The plan above the tables is the designer's and stays as written.
    const std::string plan = tools::planOf(tools::readTextFile(planFile).value_or(""));
    std::error_code made;
    if (!outFile.parent_path().empty()) std::filesystem::create_directories(outFile.parent_path(), made);
    if (made) return usage(outFile.parent_path().string() + ": cannot make the folder: " + made.message());
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << tools::summaryPage(facts, runSolver ? solverOptions.nodeBudget : 0, plan);
    if (!out.flush()) return usage(outFile.string() + ": cannot write");
    std::cout << "wrote " << outFile.string() << "\n";
  }
  return status;
}
