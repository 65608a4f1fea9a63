#pragma once
// Pictures of whole boards made of the regular-class board sheets, stacked the way the game
// stacks them, so seams, shadows, proportions and the levels themselves can be judged by eye.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/manifest.h"
#include "rules/board.h"

namespace zembrio::assetgen {

// What one picture shows: the board as the rules built it (routes drawn on it appear as route
// arrows), and what the game adds only to the display.
struct BoardScene {
  rules::Board board;
  std::map<int, std::string> trees;  // cell -> "tree1" .. "tree16"
  std::set<int> litHouses;           // houses shown lit, as after a delivery
};

// Keeps the sheets it has drawn, so that a run of pictures draws each sheet once.
class BoardPainter {
 public:
  explicit BoardPainter(const assets::Manifest& m);
  ~BoardPainter();
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;

  // `scale` below 1 shrinks the whole picture (0.5 gives the small pictures kept with the docs).
  bool write(const BoardScene& scene, const std::string& path, std::string& error, double scale = 1);

 private:
  struct Sheets;
  std::unique_ptr<Sheets> sheets_;
};

// Writes a hand-made sample board to `path`; `hoverWorld` takes the hover world's ground, trees,
// background and the hoverboard.
bool writePreview(const assets::Manifest& m, const std::string& path, bool hoverWorld, std::string& error);

// Writes one picture per shipped level of `levels`, read from the assets folder `levelsDir`:
// to `file` when there is one level and `file` is set, else to "<outDir>/level<N>.png". With
// `withHint` the level's stored solution is drawn as route arrows. A level that cannot be read
// is reported in `problems` and the others are still drawn.
struct LevelPictures {
  std::string levelsDir;
  std::vector<int> levels;
  std::string file;
  std::string outDir;
  bool withHint = false;
  double scale = 1;
};
bool writeLevelPictures(const assets::Manifest& m, const LevelPictures& job, std::vector<std::string>& problems);

}  // namespace zembrio::assetgen
