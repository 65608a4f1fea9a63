// levelgen: builds the game's levels and their hints into the assets folder.
//
//   levelgen --assets DIR [--levels 1-400] [--seed N] [--jobs N] [--attempts N] [--from-attempt N]
//   [--verbose] levelgen --try FILE [--par N] [--drops 1] [--level N] [--budget N]
//
// Levels 1-280 go into the packed "leveldata4.dat" and "vihjedata3.dat" (other levels already
// there are kept), levels 281-400 into their own level and hint files. The same seed gives the
// same files on every run.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "levelgen/bound.h"
#include "levelgen/drawn.h"
#include "levelgen/errands.h"
#include "levelgen/generate.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"
#include "rules/solver.h"

namespace fs = std::filesystem;
using namespace zembrio;

namespace {

// The whole file as raw bytes, or nothing when it cannot be opened. An empty file gives an empty
// string, so callers can tell it from a missing one.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes to a ".tmp" neighbour and renames it over the target, so a write that fails halfway
// leaves the old file as it was. The neighbour shares the target's folder, which keeps the rename
// within one file system.
bool writeFile(const fs::path& path, const std::string& text) {
  std::error_code ec;
  // An error here is not looked at: if the folder is really missing, opening the temporary file
  // fails next.
  fs::create_directories(path.parent_path(), ec);
  const fs::path temp = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename; some platforms refuse to rename an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out.flush()) return false;
  }
  fs::rename(temp, path, ec);
  return !ec;
}

// A board being drawn (its truck colours on the first line, then its eleven rows, as a drawn
// level spells them): its shortest solution, and whether each truck's own errand would do; with
// `drops`, whether the player's drop points may be offered on it.
int tryDrawing(const fs::path& file, int level, int par, int drops, std::uint64_t budget) {
  const auto text = readFile(file);
  if (!text) {
    std::fprintf(stderr, "levelgen: cannot read %s\n", file.c_str());
    return 1;
  }
  std::vector<std::string> lines;
  std::stringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() < 1 + rules::kGridHeight) {
    std::fprintf(stderr, "levelgen: %s needs a line of truck colours and 11 rows\n", file.c_str());
    return 1;
  }
  // Editors often strip trailing blanks, so short rows are filled up with spaces to the full grid
  // width; longer ones are cut. This has to come before the c_str() calls below, because a resize
  // may move the text.
  for (std::size_t i = 1; i < lines.size(); ++i) lines[i].resize(rules::kGridWidth, ' ');
  levelgen::DrawnLevel drawn;
  drawn.level = level;
  drawn.trucks = lines[0].c_str();
  for (int r = 0; r < rules::kGridHeight; ++r) drawn.rows[r] = lines[1 + r].c_str();
  std::string why;
  const auto design = levelgen::designOf(drawn, &why);
  if (!design) {
    std::fprintf(stderr, "levelgen: %s\n", why.c_str());
    return 1;
  }
  // Drop points are set on a copy only, so the solver below works on the design as it was drawn.
  levelgen::Design offered = *design;
  offered.maxPlayerDropPoints = drops;
  if (drops > 0) {
    // With par 0, the default, this is the stricter judgement that also counts roads without a
    // free crossing.
    const std::string fault = levelgen::dropPointFault(levelgen::boardOf(offered), par);
    std::printf("player drop points: %s\n", fault.empty() ? "may be offered" : fault.c_str());
  }
  const rules::Board board = levelgen::boardOf(*design);
  if (design->hover) {
    // Where the bound meets par it proves it (see makeDrawn), whatever the solver manages.
    std::printf("bound %d, keeping sides %d, driven %d, driven keeping sides %d\n",
                levelgen::lowerBound(board).steps, levelgen::lowerBound(board, true).steps,
                levelgen::avoidingBound(board).steps, levelgen::avoidingBound(board, nullptr, true).steps);
  }
  rules::SolverOptions options;
  options.nodeBudget = budget;
  const rules::SolverResult solved = rules::solve(board, options);
  std::printf("solver: %s, %d steps, lower bound %d, %llu nodes\n",
              std::string(rules::solveStatusName(solved.status)).c_str(), solved.steps, solved.lowerBound,
              static_cast<unsigned long long>(solved.expanded));
  for (std::size_t v = 0; v < solved.routes.size(); ++v) {
    std::printf("truck at %d (%zu):", board.vehicles[v].start, solved.routes[v].size());
    for (rules::Cell c : solved.routes[v]) std::printf(" %d", c);
    std::printf("\n");
  }
  if (solved.hasPlan()) {
    // Measured against the length of the plan just found, not against --par, which may be absent
    // or differ from it.
    const levelgen::OwnErrands own = levelgen::ownErrands(board, solved.routes, solved.steps);
    std::printf("own errands: %d moving, sum %d%s, %d cannot alone: %s\n", own.moving, own.sum,
                own.known ? "" : " (not proven)", own.alone,
                own.win ? "they win together" : "they must work together");
  }
  // makeDrawn judges the drawing as generateLevel would for a drawn level; its design is only
  // reported on here, not saved.
  if (par > 0) {
    const auto made = levelgen::makeDrawn(drawn, par, &why);
    std::printf("par %d: %s%s\n", par, made ? "met" : "NOT met: ", made ? "" : why.c_str());
  }
  // 0 means the drawing could be read and examined, even when it has no solution or misses par.
  return 0;
}

constexpr const char* kUsage =
    "usage: levelgen --assets DIR [--levels A-B] [--seed N] [--jobs N] [--attempts N] [--from-attempt N] "
    "[--verbose]\n"
    "       levelgen --try FILE [--par N] [--drops 1] [--level N] [--budget N]\n";

// Exit code 2 marks a bad command line, as against 1 for work that failed.
int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

// Reads the options, then either examines one drawing or makes the wanted levels: load the level
// numbers and the packed files, let worker threads fill in the results, join them, and write the
// packed files last.
int main(int argc, char** argv) {
  fs::path assets;
  std::vector<int> wanted;
  for (int l = 1; l <= rules::kLevelCount; ++l) wanted.push_back(l);
  std::uint64_t seed = 1;
  // Half the hardware threads, so 8 give 4 jobs. hardware_concurrency() may return 0 when the
  // count is unknown; the max then still leaves one worker.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
  int attempts = 600;
  int fromAttempt = 0;
  bool verbose = false;
  fs::path trial;
  int trialPar = 0;
  int trialDrops = 0;
  int trialLevel = 1;
  std::uint64_t trialBudget = 4'000'000;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--verbose") {
      verbose = true;
      continue;
    }
    // Every option from here on takes a value, so one standing last on the line is an error.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--assets") {
      assets = value;
    } else if (arg == "--levels") {
      // "281-320" or a list of such: "5,7,281-300".
      wanted.clear();
      std::stringstream list(value);
      for (std::string part; std::getline(list, part, ',');) {
        const auto dash = part.find('-');
        // "281-300" gives a = 281 and b = 300; a plain "7" has no dash and gives 7 for both. Text
        // that is no number becomes 0 in atoi, which the range check below rejects.
        const int a = std::atoi(part.substr(0, dash).c_str());
        const int b = dash == std::string::npos ? a : std::atoi(part.substr(dash + 1).c_str());
        if (a < 1 || b > rules::kLevelCount || a > b) return usage();
        for (int l = a; l <= b; ++l) wanted.push_back(l);
      }
    } else if (arg == "--seed") {
      seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (arg == "--attempts") {
      // The end of the attempt numbers, not a count: --attempts 600 with --from-attempt 590 tries
      // 590 to 599.
      attempts = std::max(1, std::atoi(value.c_str()));
    } else if (arg == "--from-attempt") {
      fromAttempt = std::max(0, std::atoi(value.c_str()));
    } else if (arg == "--try") {
      trial = value;
    } else if (arg == "--par") {
      trialPar = std::atoi(value.c_str());
    } else if (arg == "--drops") {
      trialDrops = std::atoi(value.c_str());
    } else if (arg == "--budget") {
      // Text that is no number parses as 0 and is raised to a budget of 1.
      trialBudget = std::max<std::uint64_t>(1, std::strtoull(value.c_str(), nullptr, 10));
    } else if (arg == "--level") {
      trialLevel = std::atoi(value.c_str());
      if (trialLevel < 1 || trialLevel > rules::kLevelCount) return usage();
    } else if (arg == "--jobs") {
      jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    } else {
      return usage();
    }
  }
  // A trial needs no assets folder and ignores the options for making levels.
  if (!trial.empty()) return tryDrawing(trial, trialLevel, trialPar, trialDrops, trialBudget);
  if (assets.empty() || wanted.empty()) return usage();

  const fs::path numbersFile = assets / "levelnumbers.json";
  const auto numbersText = readFile(numbersFile);
  if (!numbersText) {
    std::fprintf(stderr, "levelgen: cannot read %s\n", numbersFile.c_str());
    return 1;
  }
  // Needed to find the files of the levels beyond the packed ones. It is read before any
  // generating, so a bad file stops the run at once rather than after long work.
  const auto numbers = rules::readLevelNumbers(*numbersText, numbersFile.string());
  if (!numbers) {
    std::fprintf(stderr, "levelgen: %s\n", numbers.error.c_str());
    return 1;
  }

  // The packed files keep whatever levels outside the range they already hold.
  std::vector<rules::ShortLevelRecord> packed(rules::kPackedLevelCount);
  std::vector<std::optional<rules::HintRecord>> packedHints(rules::kPackedLevelCount);
  // When every wanted level lies beyond the packed range, the packed files are neither read nor
  // rewritten.
  const bool touchesPacked = std::any_of(wanted.begin(), wanted.end(), [](int l) { return l <= rules::kPackedLevelCount; });
  if (touchesPacked) {
    // A missing packed file is no error: its slots start out blank. One that exists but does not
    // parse ends the run, since writing at the end would replace its contents.
    if (auto text = readFile(assets / "leveldata4.dat")) {
      auto read = rules::readLevelData(*text, (assets / "leveldata4.dat").string());
      if (!read) {
        std::fprintf(stderr, "levelgen: %s\n", read.error.c_str());
        return 1;
      }
      packed = *read.value;
    }
    if (auto text = readFile(assets / "vihjedata3.dat")) {
      auto read = rules::readHintData(*text, (assets / "vihjedata3.dat").string());
      if (!read) {
        std::fprintf(stderr, "levelgen: %s\n", read.error.c_str());
        return 1;
      }
      packedHints = *read.value;
    }
  }

  // The workers share this index into `wanted` as their queue.
  std::atomic<std::size_t> next{0};
  std::atomic<int> failed{0};
  // Guards the packed records, the writing of level files and the progress output. Generating runs
  // outside it, so the workers hold each other up only briefly.
  std::mutex lock;
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker. Which worker takes it does not
    // matter to the level, whose random numbers depend on seed, level and attempt alone.
    for (std::size_t i = next++; i < wanted.size(); i = next++) {
      const int level = wanted[i];
      const int par = rules::levelPar(level);
      std::string why;
      levelgen::AttemptFailed trace;
      if (verbose) {
        // `start` is the lambda's own copy and is moved on at each call, hence `mutable`: the time
        // printed is that of one attempt, not the total. The lambda takes the lock itself, so
        // generateLevel must not be called with the lock held.
        trace = [&, level, start = std::chrono::steady_clock::now()](int attempt, const std::string& what) mutable {
          const auto now = std::chrono::steady_clock::now();
          const double seconds = std::chrono::duration<double>(now - start).count();
          start = now;
          std::lock_guard<std::mutex> guard(lock);
          std::fprintf(stderr, "level %d attempt %d (%.1f s): %s\n", level, attempt, seconds, what.c_str());
        };
      }
      const auto made = levelgen::generateLevel(level, par, seed, attempts, &why, fromAttempt, trace);
      // Held to the end of this round of the loop, including the file writes.
      std::lock_guard<std::mutex> guard(lock);
      if (!made) {
        std::fprintf(stderr, "level %d (par %d): not made: %s\n", level, par, why.c_str());
        // A level that was not made leaves its packed slot as it was loaded; the worker goes on to
        // the next level.
        ++failed;
        continue;
      }
      const auto hint = levelgen::toHintRecord(made->design);
      if (level <= rules::kPackedLevelCount) {
        // Levels count from 1 and slots from 0, so level 280 goes into slot 279. Packed levels are
        // only kept in memory here and reach the disk after all workers are done.
        packed[level - 1] = levelgen::toShortRecord(made->design);
        packedHints[level - 1] = hint;
      } else {
        const rules::LevelFiles files = rules::levelFiles(assets, level, *numbers.value);
        // The hint file is attempted only once its level file has been written.
        if (!writeFile(files.levelFile, rules::writeLongLevelRecord(levelgen::toLongRecord(made->design))) ||
            !writeFile(files.hintFile, rules::writeHintRecord(*hint))) {
          std::fprintf(stderr, "level %d: cannot write %s\n", level, files.levelFile.c_str());
          ++failed;
          continue;
        }
      }
      std::printf("level %d: par %d, %d attempt(s)\n", level, par, made->attempts);
      // Flushed so that progress shows at once even when the output goes to a file or pipe.
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  // Each thread gets a copy of the lambda, but its captures are references, so all of them share
  // the same queue, records and lock.
  for (unsigned j = 0; j < jobs; ++j) pool.emplace_back(worker);
  // Joining must come before the packed records are read below without the lock, and before the
  // locals the threads refer to go away.
  for (std::thread& t : pool) t.join();

  // Written even when some levels failed, so that those that were made are kept.
  if (touchesPacked) {
    if (!writeFile(assets / "leveldata4.dat", rules::writeLevelData(packed)) ||
        !writeFile(assets / "vihjedata3.dat", rules::writeHintData(packedHints))) {
      std::fprintf(stderr, "levelgen: cannot write the packed files in %s\n", assets.c_str());
      return 1;
    }
  }
  // One failed level is enough for exit code 1, so a calling script notices an incomplete set.
  if (failed > 0) {
    std::fprintf(stderr, "levelgen: %d level(s) not made\n", failed.load());
    return 1;
  }
  return 0;
}
