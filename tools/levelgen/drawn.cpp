#include "levelgen/drawn.h"

#include <cstring>
#include <random>

#include "levelgen/bound.h"
#include "levelgen/build.h"
#include "levelgen/drawn_boards.h"
#include "levelgen/generate.h"
#include "levelgen/recipe.h"
#include "levelgen/shipped.h"
#include "rules/board_build.h"
#include "rules/legality.h"
#include "rules/run.h"
#include "rules/solver.h"

namespace zembrio::levelgen {

namespace {

Colour colourOfLetter(char c) {
  switch (c) {
    case 'r':
      return Colour::Red;
    case 'g':
      return Colour::Green;
    case 'b':
      return Colour::Blue;
    case 'y':
      return Colour::Yellow;
    case 'w':
      return Colour::White;
    default:
      return Colour::None;
  }
}

// The vehicles' colours: the trucks', and 'p' for the pink hoverboard.
Colour vehicleColourOfLetter(char c) { return c == 'p' ? Colour::Pink : colourOfLetter(c); }

bool isBridgeLetter(char c) { return c == '=' || c == 'x'; }
bool isButtonLetter(char c) { return c == 'o' || c == '*'; }

bool isRoadLetter(char c) {
  return c == '-' || c == '|' || c == '+' || (c >= '1' && c <= '9') || colourOfLetter(c) != Colour::None ||
         isBridgeLetter(c) || isButtonLetter(c);
}

// The sides a road letter may open at all.
SideMask reach(char c) {
  if (c == '-') return rules::kSideLeft | rules::kSideRight;
  if (c == '|') return rules::kSideUp | rules::kSideDown;
  return rules::kAllSides;
}

// A hover-world road cell with no road beside it is a pad on the grass (or a footbridge over a
// river): it lies across between two grass cells where it can, else upright, else it opens
// toward whatever grass it has. The loaded board opens it toward all its grass anyway; the sides
// give its look.
SideMask padSides(const DrawnLevel& drawn, Cell c) {
  auto grass = [&](Direction d) {
    const Cell n = rules::neighbour(c, d);
    return n != rules::kNoCell && drawn.rows[(n - 1) / rules::kGridWidth][(n - 1) % rules::kGridWidth] == '.';
  };
  const char ch = drawn.rows[(c - 1) / rules::kGridWidth][(c - 1) % rules::kGridWidth];
  const SideMask across = rules::kSideLeft | rules::kSideRight;
  const SideMask upright = rules::kSideUp | rules::kSideDown;
  if (ch != '|' && grass(Direction::Left) && grass(Direction::Right)) return across;
  if (ch != '-' && grass(Direction::Up) && grass(Direction::Down)) return upright;
  SideMask sides = 0;
  for (Direction d : rules::kDirections) {
    if (grass(d) && (reach(ch) & rules::sideOf(d))) sides |= rules::sideOf(d);
  }
  return sides;
}

}  // namespace

const DrawnLevel* drawnLevel(int level) {
  for (auto boards : kDrawnStretches) {
    for (const DrawnLevel& d : boards()) {
      if (d.level == level) return &d;
    }
  }
  return nullptr;
}

std::optional<Design> designOf(const DrawnLevel& drawn, std::string* why) {
  auto fail = [&](const std::string& what) -> std::optional<Design> {
    if (why) *why = "drawn level " + std::to_string(drawn.level) + ": " + what;
    return std::nullopt;
  };
  auto letter = [&](Cell c) -> char {
    if (c == rules::kNoCell) return ' ';
    return drawn.rows[(c - 1) / rules::kGridWidth][(c - 1) % rules::kGridWidth];
  };
  for (int row = 0; row < rules::kGridHeight; ++row) {
    if (drawn.rows[row] == nullptr || std::strlen(drawn.rows[row]) != rules::kGridWidth) {
      return fail("row " + std::to_string(row + 1) + " is not 11 cells wide");
    }
  }
  Design design;
  design.level = drawn.level;
  design.hover = drawn.level > rules::kLastPackedLevel;
  const int trucks = static_cast<int>(std::strlen(drawn.trucks));
  for (int v = 0; v < trucks; ++v) {
    const Colour colour = vehicleColourOfLetter(drawn.trucks[v]);
    if (colour == Colour::None) return fail(std::string("no vehicle colour '") + drawn.trucks[v] + "'");
    if (colour == Colour::Pink && !design.hover) return fail("the hoverboard flies only from level 281 on");
    if (colour == Colour::Pink && std::strchr(drawn.trucks, 'p') != drawn.trucks + v)
      return fail("more than one hoverboard");
  }
  std::vector<bool> placed(trucks, false);
  for (int k = 1; k <= rules::kCellCount; ++k) {
    const Cell c = static_cast<Cell>(k);
    const char ch = letter(c);
    DesignCell& cell = design.at(c);
    if (ch == ' ') {
      cell.material = Material::Grass2;
    } else if (ch == '.') {
      cell.material = Material::Grass;
    } else if (ch >= 'A' && ch <= 'Z' && colourOfLetter(static_cast<char>(ch - 'A' + 'a')) != Colour::None) {
      cell.material = Material::House;
      cell.house = colourOfLetter(static_cast<char>(ch - 'A' + 'a'));
      if (!isRoadLetter(letter(rules::neighbour(c, Direction::Down)))) {
        return fail("the house at cell " + std::to_string(k) + " has no road below it");
      }
    } else if (ch == '~') {
      // A river's look: it flows on toward the water and bridges beside it, and out to the sea
      // past a lone end.
      cell.material = Material::Water;
      for (Direction d : rules::kDirections) {
        const char n = letter(rules::neighbour(c, d));
        const char beyond = letter(rules::neighbour(rules::neighbour(c, d), d));
        if (n == '~' || isBridgeLetter(n) || (isRoadLetter(n) && beyond == '~'))
          cell.sides |= rules::sideOf(d);
      }
      for (Direction d : rules::kDirections) {
        if (cell.sides == rules::sideOf(d)) cell.sides |= rules::sideOf(rules::opposite(d));
      }
      if (cell.sides == 0) cell.sides = rules::kSideUp | rules::kSideDown;
    } else if (isRoadLetter(ch)) {
      cell.material = Material::Road;
      // One key opens every bridge and presses every button of a drawn level.
      if (isBridgeLetter(ch)) {
        cell.bridge = KeyColour::Violet;
        cell.bridgeOpen = ch == '=';
      }
      if (isButtonLetter(ch)) {
        cell.button = KeyColour::Violet;
        cell.buttonUp = ch == 'o';
      }
      for (Direction d : rules::kDirections) {
        const Cell n = rules::neighbour(c, d);
        if ((reach(ch) & rules::sideOf(d)) && isRoadLetter(letter(n)) &&
            (reach(letter(n)) & rules::sideOf(rules::opposite(d)))) {
          cell.sides |= rules::sideOf(d);
        }
      }
      if (cell.sides == 0 && design.hover) cell.sides = padSides(drawn, c);
      if (cell.sides == 0) return fail("the road at cell " + std::to_string(k) + " leads nowhere");
      cell.crate = colourOfLetter(ch);
      if (ch >= '1' && ch <= '9') {
        const int v = ch - '1';
        if (v >= trucks || placed[v])
          return fail("truck " + std::string(1, ch) + " has no colour or stands twice");
        placed[v] = true;
        DesignVehicle vehicle;
        vehicle.start = c;
        vehicle.colour = vehicleColourOfLetter(drawn.trucks[v]);
        design.vehicles.push_back(vehicle);
      }
    } else {
      return fail(std::string("no such letter '") + ch + "'");
    }
  }
  for (int v = 0; v < trucks; ++v) {
    if (!placed[v]) return fail("truck " + std::to_string(v + 1) + " is not on the board");
  }
  // The hover world's grass is the hoverboard's ground: the picture alone says where the sea is.
  if (!design.hover) seaAroundRoads(design);
  finishVehicles(design);
  return design;
}

std::optional<Design> makeDrawn(const DrawnLevel& drawn, int par, std::string* why) {
  std::optional<Design> design = designOf(drawn, why);
  if (!design) return std::nullopt;
  auto fail = [&](const std::string& what) -> std::optional<Design> {
    if (why) *why = what;
    return std::nullopt;
  };
  if (drawn.maxPlayerDropPoints < 0 || drawn.maxPlayerDropPoints > 1) {
    return fail("a level lets the player place drop points (1) or not (0), not " +
                std::to_string(drawn.maxPlayerDropPoints));
  }
  design->maxPlayerDropPoints = drawn.maxPlayerDropPoints;
  const rules::Board board = boardOf(*design);
  // The shipped levels' own checks, here too, so a drawing that could never ship says why at once.
  if (const std::vector<std::string> faults = dataFaults(board); !faults.empty()) return fail(faults.front());
  if (design->maxPlayerDropPoints > 0) {
    if (const std::string fault = dropPointFault(board, par); !fault.empty()) return fail(fault);
  }
  // The hoverboard's grass can be too wide for the solver to search through. Where the bound
  // (each vehicle as if alone) meets par, it proves the par as it does for the generated hover
  // levels, and its plan is the solution; where vehicles get in each other's way, the solver.
  if (design->hover) {
    std::mt19937_64 rng(static_cast<std::uint64_t>(drawn.level));
    for (bool sides : {false, true}) {
      const bool narrows = sides && par >= kRoomiestPar;
      if (lowerBound(board, sides, narrows).steps != par) continue;
      if (adoptSolution(*design, par, sides, narrows, rng).empty()) return design;
    }
  }
  rules::SolverOptions options;
  options.nodeBudget = 4'000'000;
  const rules::SolverResult solved = rules::solve(board, options);
  if (solved.status != rules::SolveStatus::Optimal) {
    return fail("the solver proves no optimum (" + std::string(rules::solveStatusName(solved.status)) +
                ", lower bound " + std::to_string(solved.lowerBound) + ")");
  }
  if (solved.steps != par) return fail("the optimum is " + std::to_string(solved.steps) + ", not par");
  for (std::size_t v = 0; v < solved.routes.size(); ++v) design->vehicles[v].route = solved.routes[v];
  finishVehicles(*design);
  rules::Board check = boardOf(*design);
  if (!rules::checkStrictPlan(check, solved.routes)) return fail("the solution is not strictly legal");
  if (!rules::drawPlan(check, solved.routes)) return fail("the solution does not draw");
  const rules::RunResult result = rules::runToEnd(check);
  if (!result.success || result.steps != par) return fail("the solution does not win at par");
  return design;
}

}  // namespace zembrio::levelgen
