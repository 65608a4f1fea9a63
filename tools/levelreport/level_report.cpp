#include "level_report.h"

#include <algorithm>
#include <sstream>

#include "rules/hint_replay.h"
#include "rules/run.h"

namespace zembrio::tools {

using rules::Board;
using rules::Cell;
using rules::Colour;

namespace {

constexpr int kLevelsPerSet = 10;
constexpr int kSetsPerIsland = 4;
constexpr int kIslands = 10;

char colourLetter(Colour c) {
  switch (c) {
    case Colour::Red:
      return 'r';
    case Colour::Green:
      return 'g';
    case Colour::Blue:
      return 'b';
    case Colour::Yellow:
      return 'y';
    case Colour::White:
      return 'w';
    case Colour::Pink:
      return 'p';
    case Colour::None:
      break;
  }
  return '?';
}

char upper(char c) { return static_cast<char>(c - 'a' + 'A'); }

std::string plural(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The most crates any vehicle holds at once while the plan runs.
int tallestStack(const Board& board) {
  rules::RunState run = rules::startRun(board);
  int tallest = 0;
  do {
    for (int v = 0; v < board.vehicleCount(); ++v) {
      const auto& cargo = run.vehicles[v].cargo;
      tallest = std::max(tallest, static_cast<int>(std::count_if(cargo.begin(), cargo.end(), [](Colour c) {
                           return c != Colour::None;
                         })));
    }
  } while (rules::tick(board, run));
  return tallest;
}

}  // namespace

LevelFacts factsOf(const StoredLevel& level) {
  LevelFacts f;
  f.level = level.level;
  f.present = true;
  f.par = rules::levelPar(level.level);
  const Board& board = level.board;
  f.vehicles = board.vehicleCount();
  for (const rules::Vehicle& v : board.vehicles) {
    ++f.vehiclesByColour[static_cast<int>(v.colour)];
    f.hoverboard = f.hoverboard || v.isCopter();
  }
  f.crates = rules::cargosTotal(board);
  for (Cell c = 1; c <= rules::kCellCount; ++c) {
    const rules::Tile& t = board.tile(c);
    f.houses += t.material == rules::Material::House ? 1 : 0;
    f.bridges += t.hasBridge() ? 1 : 0;
    f.buttons += t.hasButton() ? 1 : 0;
  }
  f.playerDropPoints = board.maxPlayerDropPoints > 0;
  if (level.hint) {
    f.hasHint = true;
    const rules::HintReplay replay = rules::replayHint(board, *level.hint);
    const rules::RunResult run = rules::runToEnd(replay.board);
    f.hintWins = replay.legal && run.success;
    f.hintSteps = run.steps;
    for (const auto& route : replay.board.routes) f.hintVehicles += route.empty() ? 0 : 1;
    if (f.hintWins) f.stack = tallestStack(replay.board);
  }
  return f;
}

std::string boardPicture(const Board& board) {
  std::string out;
  for (int row = 1; row <= rules::kGridHeight; ++row) {
    out += "  ";
    for (int column = 1; column <= rules::kGridWidth; ++column) {
      const Cell c = static_cast<Cell>(rules::cellOf(row, column));
      const rules::Tile& t = board.tile(c);
      char ch = '.';
      switch (t.material) {
        case rules::Material::Grass2:
          ch = ' ';
          break;
        case rules::Material::Water:
          ch = '~';
          break;
        case rules::Material::House:
          ch = upper(colourLetter(t.houseColour));
          break;
        case rules::Material::Grass:
          ch = '.';
          break;
        case rules::Material::Road:
          ch = t.shape == rules::Shape::Horizontal ? '-' : t.shape == rules::Shape::Vertical ? '|' : '+';
          if (t.hasBridge()) ch = t.bridgeOpen ? '=' : 'x';
          if (t.hasButton()) ch = t.buttonUp ? 'o' : '*';
          if (t.groundCargo != Colour::None) ch = colourLetter(t.groundCargo);
          break;
      }
      const int v = rules::vehicleAt(board, c);
      if (v >= 0) ch = static_cast<char>(v < 9 ? '1' + v : '0');
      out += ch;
    }
    out += "\n";
  }
  return out;
}

std::string levelReport(const StoredLevel& level, const LevelFacts& f) {
  std::ostringstream out;
  out << "level " << level.level << " (" << level.source << ")\n";
  out << boardPicture(level.board);
  out << "  legend: - | + road, = x bridge open/closed, o * button up/down, RGBY house, rgby crate,\n"
         "          1-9 vehicle in run order, ~ water, . grass, blank outside the island\n";
  out << "vehicles:";
  for (int v = 0; v < level.board.vehicleCount(); ++v) {
    const rules::Vehicle& vehicle = level.board.vehicles[v];
    out << " " << (v + 1) << "=" << rules::colourName(vehicle.colour)
        << (vehicle.isCopter() ? " hoverboard" : " truck") << "@" << static_cast<int>(vehicle.start);
  }
  out << "\nmechanics: " << plural(f.vehicles, "vehicle") << ", "
      << plural(f.vehiclesByColour[5], "white truck") << (f.hoverboard ? ", hoverboard" : "") << ", "
      << plural(f.crates, "crate") << ", " << plural(f.houses, "house") << ", " << plural(f.bridges, "bridge")
      << ", " << plural(f.buttons, "button") << (f.playerDropPoints ? ", player drop points" : "")
      << (f.stack > 1 ? ", stacks of " + std::to_string(f.stack) : "") << "\n";
  out << "par: " << f.par << "\n";
  if (!f.hasHint) {
    out << "hint: none (" << level.hintProblem << ")\n";
  } else {
    out << "hint: " << f.hintSteps << " steps, " << f.hintVehicles << " moving, "
        << (f.hintWins ? "wins" : "does NOT win") << (f.hintWins && f.hintSteps == f.par ? ", at par" : "")
        << "\n";
  }
  if (f.solved) {
    const rules::SolverResult& s = *f.solved;
    out << "solver: " << rules::solveStatusName(s.status);
    if (s.hasPlan()) out << ", " << s.steps << " steps";
    out << ", lower bound " << s.lowerBound << ", " << s.expanded << " nodes\n";
  }
  if (f.own) {
    const levelgen::OwnErrands& e = *f.own;
    out << "own errands: " << e.moving << " moving, " << e.sum << " steps alone"
        << (e.alone > 0 ? ", " + plural(e.alone, "vehicle") + " that cannot alone" : "") << ": "
        << (!e.known ? "not proven"
            : e.win  ? "they win together as they are"
                     : "they must work together")
        << "\n";
  }
  return out.str();
}

namespace {

constexpr std::string_view kTablesMark = "<!-- levelreport --summary writes everything below this line -->";

}  // namespace

std::string planOf(const std::string& page) {
  const std::size_t mark = page.find(kTablesMark);
  return mark == std::string::npos ? std::string() : page.substr(0, mark);
}

std::string summaryPage(const std::vector<LevelFacts>& levels, std::uint64_t nodeBudget,
                        const std::string& plan) {
  std::ostringstream out;
  out << (plan.empty() ? std::string("# Levels\n\n") : plan) << kTablesMark << "\n\n";
  out << "## The levels as shipped\n\n"
         "Written by `levelreport --summary`; do not edit below the mark by hand. One row per set of ten\n"
         "levels: how many of its levels are shipped, vehicles per level, crates, bridges and buttons in "
         "all,\n"
         "levels with the hoverboard and with player drop points, the range of par, hints that win at "
         "exactly\n"
         "par, and levels whose par the solver proved optimal within its budget. Every par is also proven "
         "by\n"
         "the generator's lower bound on all winning plans or, where the vehicles must work together, by "
         "the\n"
         "solver (the level tests check it); the solver's count is a second, independent proof";
  if (nodeBudget > 0) {
    out << " within\n"
        << nodeBudget
        << " expanded nodes per level. The budget counts nodes, not time, so these figures are\n"
        << "the same on every machine.";
  } else {
    out << ", not run\nfor this page.";
  }
  out << " \"Own errands win\" counts, of the levels where two or more vehicles move in\n"
         "the hint, those where each vehicle could drive its own shortest errand and all would still win\n"
         "together: low where a set's idea is that the vehicles work together.\n";
  struct Totals {
    int present = 0, minVehicles = 0, maxVehicles = 0, crates = 0, bridges = 0, buttons = 0, hover = 0,
        drops = 0, minPar = 0, maxPar = 0, atPar = 0, proven = 0, solved = 0, together = 0, ownWin = 0,
        ownUnknown = 0;
    void add(const LevelFacts& f) {
      if (!f.present) return;
      minVehicles = present == 0 ? f.vehicles : std::min(minVehicles, f.vehicles);
      maxVehicles = std::max(maxVehicles, f.vehicles);
      minPar = present == 0 ? f.par : std::min(minPar, f.par);
      maxPar = std::max(maxPar, f.par);
      ++present;
      crates += f.crates;
      bridges += f.bridges;
      buttons += f.buttons;
      hover += f.hoverboard ? 1 : 0;
      drops += f.playerDropPoints ? 1 : 0;
      atPar += f.hintWins && f.hintSteps == f.par ? 1 : 0;
      if (f.own) {
        ++together;
        ownWin += f.own->known && f.own->win ? 1 : 0;
        ownUnknown += f.own->known ? 0 : 1;
      }
      if (f.solved) {
        ++solved;
        proven += f.solved->status == rules::SolveStatus::Optimal && f.solved->steps == f.par ? 1 : 0;
      }
    }
    std::string range(int lo, int hi) const {
      if (present == 0) return "-";
      return lo == hi ? std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi);
    }
    std::string row(const std::string& name) const {
      return "| " + name + " | " + std::to_string(present) + " | " + range(minVehicles, maxVehicles) + " | " +
             std::to_string(crates) + " | " + std::to_string(bridges) + " | " + std::to_string(buttons) +
             " | " + std::to_string(hover) + " | " + std::to_string(drops) + " | " + range(minPar, maxPar) +
             " | " + std::to_string(atPar) + " | " + (solved == 0 ? "-" : std::to_string(proven)) + " | " +
             ownShare() + " |\n";
    }
    std::string ownShare() const {
      if (solved == 0 || together == 0) return "-";
      return std::to_string(ownWin) + " of " + std::to_string(together) +
             (ownUnknown > 0 ? " (" + std::to_string(ownUnknown) + " unproven)" : "");
    }
  };
  const std::string header =
      "| levels | shipped | vehicles | crates | bridges | buttons | hoverboard | player drops | par | hint "
      "at par | "
      "proven optimal | own errands win |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  Totals all;
  for (int island = 1; island <= kIslands; ++island) {
    out << "\n### Island " << island << "\n\n" << header;
    for (int set = 0; set < kSetsPerIsland; ++set) {
      const int first = ((island - 1) * kSetsPerIsland + set) * kLevelsPerSet + 1;
      Totals t;
      for (const LevelFacts& f : levels) {
        if (f.level >= first && f.level < first + kLevelsPerSet) t.add(f);
      }
      out << t.row(std::to_string(first) + "-" + std::to_string(first + kLevelsPerSet - 1));
    }
  }
  for (const LevelFacts& f : levels) all.add(f);
  out << "\n### All levels\n\n" << header << all.row("1-400");
  std::vector<const LevelFacts*> broken;
  for (const LevelFacts& f : levels) {
    if (f.present && (!f.hintWins || f.hintSteps != f.par)) broken.push_back(&f);
  }
  if (!broken.empty()) {
    out << "\nLevels whose hint does not win at par:";
    for (const LevelFacts* f : broken) out << " " << f->level;
    out << "\n";
  }
  return out.str();
}

}  // namespace zembrio::tools
