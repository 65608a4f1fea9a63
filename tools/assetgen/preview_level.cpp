// Pictures of the shipped levels: each read through the same store as the level tools, built by
// the rules, decorated with trees as the game's loader would and drawn by the board compositor.
#include <cstdint>
#include <filesystem>

#include "level_store.h"
#include "preview.h"
#include "rules/hint_replay.h"

namespace zembrio::assetgen {
namespace {

// The loader draws trees at random on every start; a picture takes one fixed draw per level and
// cell, so the same level always looks the same and a changed picture means a changed level.
int treeDraw(int level, int cell, int range) {
  std::uint64_t z = static_cast<std::uint64_t>(level) * 1000003u + static_cast<std::uint64_t>(cell);
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<int>(z % static_cast<std::uint64_t>(range)) + 1;
}

// Trees grow on island grass below row 1, never right below a vehicle's start; the hover world
// has only its own four kinds, more densely before its last island.
std::map<int, std::string> levelTrees(const rules::Board& board, int level) {
  std::map<int, std::string> trees;
  const bool hover = level >= rules::kFirstHoverLevel;
  const int range = hover && level < rules::kFirstFutureLevel ? 40 : 108;
  for (int cell = rules::kGridWidth + 1; cell <= rules::kCellCount; ++cell) {
    if (board.tile(static_cast<rules::Cell>(cell)).material != rules::Material::Grass) continue;
    if (rules::vehicleAt(board, static_cast<rules::Cell>(cell - rules::kGridWidth)) >= 0) continue;
    const int n = treeDraw(level, cell, range);
    if (hover ? n >= 13 && n <= 16 : n < 17) trees[cell] = "tree" + std::to_string(n);
  }
  return trees;
}

}  // namespace

bool writeLevelPictures(const assets::Manifest& m, const LevelPictures& job, std::vector<std::string>& problems) {
  const size_t before = problems.size();
  auto store = tools::LevelStore::open(job.levelsDir);
  if (!store) {
    problems.push_back(store.error);
    return false;
  }
  BoardPainter painter(m);
  for (int level : job.levels) {
    auto stored = store.value->load(level);
    if (!stored) {
      problems.push_back(stored.error);
      continue;
    }
    BoardScene scene;
    scene.board = stored.value->board;
    scene.trees = levelTrees(scene.board, level);
    if (job.withHint) {
      // The board is drawn even when its hint is missing or does not draw: the picture still helps.
      if (!stored.value->hint) {
        problems.push_back("level " + std::to_string(level) + ": no hint: " + stored.value->hintProblem);
      } else {
        rules::HintReplay replay = rules::replayHint(scene.board, *stored.value->hint);
        if (!replay.legal) problems.push_back("level " + std::to_string(level) + ": hint: " + replay.problem);
        scene.board = std::move(replay.board);
      }
    }
    const std::string path = job.levels.size() == 1 && !job.file.empty()
                                 ? job.file
                                 : (std::filesystem::path(job.outDir) / ("level" + std::to_string(level) + ".png")).string();
    std::string error;
    if (!painter.write(scene, path, error, job.scale)) problems.push_back(error);
  }
  return problems.size() == before;
}

}  // namespace zembrio::assetgen
