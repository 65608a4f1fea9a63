/*
 * Loads the finished levels and their hints from an assets directory and checks them against the
 * game's own rules. Loading turns the stored records into boards, and the two checks then take a
 * board alone, or a board with its hint and par. Problems are gathered as readable messages
 * instead of stopping the work, so one pass can report many of them. The functions share no state,
 * and an empty list of messages means that nothing was found.
 */
#include "levelgen/shipped.h"

#include <fstream>
#include <sstream>

#include "rules/board_build.h"
#include "rules/hint_record_format.h"
#include "rules/hint_replay.h"
#include "rules/legality.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"
#include "rules/run.h"

namespace zembrio::levelgen {

namespace fs = std::filesystem;
using rules::Cell;
using rules::Colour;
using rules::Direction;
using rules::Material;

namespace {

// No value means the file could not be opened; an empty file still gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string at(int cell) { return "cell " + std::to_string(cell); }

}  // namespace

// The level numbers come first because the file names of the unpacked levels are worked out from
// them; without them no level is loaded at all. Later problems cost only the level or hint
// concerned. Skipped levels leave gaps, so go by an entry's level field and not by its position in
// the list.
Shipped loadShipped(const fs::path& assets) {
  Shipped shipped;
  auto fault = [&](std::string message) { shipped.faults.push_back(std::move(message)); };
  const fs::path numbersFile = assets / "levelnumbers.json";
  const auto numbersText = readFile(numbersFile);
  if (!numbersText) {
    fault(numbersFile.string() + ": missing");
    return shipped;
  }
  const auto numbers = rules::readLevelNumbers(*numbersText, numbersFile.string());
  if (!numbers) {
    fault(numbers.error);
    return shipped;
  }

  // Either list stays empty when its file is missing or cannot be read, and the loop below takes
  // that as nothing to load.
  std::vector<rules::ShortLevelRecord> packed;
  std::vector<std::optional<rules::HintRecord>> packedHints;
  const fs::path levelData = assets / "leveldata4.dat";
  const fs::path hintData = assets / "vihjedata3.dat";
  if (auto text = readFile(levelData)) {
    auto read = rules::readLevelData(*text, levelData.string());
    if (read) packed = std::move(*read.value);
    else fault(read.error);
  }
  if (auto text = readFile(hintData)) {
    auto read = rules::readHintData(*text, hintData.string());
    if (read) packedHints = std::move(*read.value);
    else fault(read.error);
  } else if (!packed.empty()) {
    // Missing hints count as a fault only once packed levels were read; a missing level data file
    // is passed over in silence.
    fault(hintData.string() + ": missing");
  }

  for (int level = 1; level <= rules::kLevelCount; ++level) {
    ShippedLevel entry;
    entry.level = level;
    const std::string name = "level " + std::to_string(level);
    if (level <= rules::kPackedLevelCount) {
      // A record without tiles stands for a level that is not there, which is no fault. Level 1
      // sits at index 0, so empty records must keep their place in the list.
      if (packed.empty() || packed[level - 1].tiles.empty()) continue;
      auto board = rules::buildBoard(packed[level - 1], level, name);
      if (!board) {
        fault(board.error);
        continue;
      }
      entry.board = std::move(*board.value);
      if (!packedHints.empty()) entry.hint = packedHints[level - 1];
    } else {
      const rules::LevelFiles files = rules::levelFiles(assets, level, *numbers.value);
      const auto text = readFile(files.levelFile);
      // An absent level file just skips the level, while one that is there but cannot be read is
      // reported.
      if (!text) continue;
      auto record = rules::readLongLevelRecord(*text, files.levelFile.string());
      if (!record) {
        fault(record.error);
        continue;
      }
      auto board = rules::buildBoard(*record.value, level, name);
      if (!board) {
        fault(board.error);
        continue;
      }
      entry.board = std::move(*board.value);
      // The level is kept whatever happens here: no hint file leaves the hint empty without a
      // word, and a broken one adds a fault.
      if (const auto hintText = readFile(files.hintFile)) {
        auto hint = rules::readHintRecord(*hintText, files.hintFile.string());
        if (hint) entry.hint = *hint.value;
        else fault(hint.error);
      }
    }
    shipped.levels.push_back(std::move(entry));
  }
  return shipped;
}

// Cells count from 1 along the rows, so adding or taking away the grid width gives the cell below
// or above.
std::vector<std::string> dataFaults(const rules::Board& board) {
  std::vector<std::string> faults;
  for (int c = 1; c <= rules::kCellCount; ++c) {
    const rules::Tile& tile = board.tile(static_cast<Cell>(c));
    if (tile.material == Material::House) {
      // The last row has nothing below it, so this must come before the lookup of the cell
      // underneath.
      if (rules::cellRow(c) == rules::kGridHeight) {
        faults.push_back("house in the last row at " + at(c));
        continue;
      }
      const rules::Tile& below = board.tile(static_cast<Cell>(c + rules::kGridWidth));
      if (!below.dropPoint.forced() || below.dropPoint.colour != tile.houseColour) {
        faults.push_back("house at " + at(c) + " has no drop point of its colour below it");
      }
    }
    if (tile.hasBridge()) {
      // An opening bridge spans a river: a straight road with water on both banks across it.
      const bool horizontal = tile.shape == rules::Shape::Horizontal;
      const bool vertical = tile.shape == rules::Shape::Vertical;
      const Direction bankA = horizontal ? Direction::Up : Direction::Left;
      const Direction bankB = horizontal ? Direction::Down : Direction::Right;
      // Beyond the edge of the board counts as not water, so a bridge there is reported too.
      const auto isWater = [&board, c](Direction d) {
        const Cell n = rules::neighbour(static_cast<Cell>(c), d);
        return n != rules::kNoCell && board.tile(n).material == Material::Water;
      };
      if ((!horizontal && !vertical) || !isWater(bankA) || !isWater(bankB)) {
        faults.push_back("bridge at " + at(c) + " does not span a river on a straight road");
      }
    }
    if (tile.dropPoint.forced()) {
      // The first row has no cell above, hence the test before the lookup. Colour is not compared
      // here, since the house's own check does that.
      const bool underHouse = c > rules::kGridWidth && board.tile(static_cast<Cell>(c - rules::kGridWidth)).material == Material::House;
      if (!underHouse) faults.push_back("drop point at " + at(c) + " is not below a house");
    }
  }
  for (const rules::Vehicle& v : board.vehicles) {
    const rules::Tile& tile = board.tile(v.start);
    if (tile.groundCargo != Colour::None) faults.push_back("vehicle starts on a crate at " + at(v.start));
    // Any kind of drop point counts here, not just the forced ones.
    if (tile.dropPoint.kind != rules::DropPointKind::None) faults.push_back("vehicle starts on a drop point at " + at(v.start));
    for (Colour crate : v.cargo) {
      if (crate != Colour::None) faults.push_back("vehicle at " + at(v.start) + " starts loaded");
    }
  }
  return faults;
}

// Works in stages, each relying on the one before: the hint's vehicles must exist before it is
// replayed, and the replay must be legal before it is run.
std::vector<std::string> hintFaults(const rules::Board& board, const rules::HintRecord& hint, int par) {
  std::vector<std::string> faults;
  int moving = 0;
  for (int i = 0; i < rules::kHintVehicles; ++i) {
    // A slot names its vehicle by start cell, and 0 marks an unused slot.
    if (hint.hintCarId[i] == 0) continue;
    ++moving;
    if (rules::vehicleAt(board, static_cast<Cell>(hint.hintCarId[i])) < 0) {
      faults.push_back("hint vehicle " + std::to_string(i + 1) + " names " + at(hint.hintCarId[i]) + ", where no vehicle starts");
    }
  }
  if (moving == 0) faults.push_back("the hint moves no vehicle");
  if (!faults.empty()) return faults;

  // The replay starts from the board as loaded: no player drop point is placed.
  const rules::HintReplay replay = rules::replayHint(board, hint);
  if (!replay.legal) {
    faults.push_back("the hint does not draw: " + replay.problem);
    return faults;
  }
  // This does not end the check: the run below still goes ahead, so one hint can give up to three
  // messages.
  if (const rules::PlanCheck strict = rules::checkStrictPlan(replay.board); !strict) {
    faults.push_back("the hint is not strictly legal: " + std::string(rules::planFaultName(strict.fault)) + " (vehicle " +
                     std::to_string(strict.vehicle + 1) + ", line " + std::to_string(strict.index + 1) + ")");
  }
  const rules::RunResult result = rules::runToEnd(replay.board);
  if (!result.success) {
    faults.push_back("the hint's run fails: " + std::to_string(result.cargosDelivered) + " of " +
                     std::to_string(result.cargosTotal) + " crates delivered");
  }
  // A shorter run is a fault as well: 18 steps against a par of 20 is reported just like 22.
  if (result.steps != par) {
    faults.push_back("the hint takes " + std::to_string(result.steps) + " steps, par is " + std::to_string(par));
  }
  return faults;
}

}  // namespace zembrio::levelgen
