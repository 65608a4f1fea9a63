#include "levelgen/drawn.h"

#include <cstring>

#include "levelgen/build.h"
#include "levelgen/generate.h"
#include "rules/legality.h"
#include "rules/run.h"
#include "rules/solver.h"

namespace zembrio::levelgen {

namespace {

// The designer's boards, by level. Each one teaches one thing, the first ones one idea a level
// (docs/levels.md has the plan). Grass far from every road turns to sea.
// clang-format off
const DrawnLevel kDrawn[] = {
    // 2: The road turns: follow it to the house.
    {2, "r", {"...........",
              ".1-------+.",
              ".........|.",
              ".+---r---+.",
              ".|.........",
              ".+-------+.",
              "...R.....|.",
              "...+-----+.",
              "...........",
              "...........",
              "..........."}},
    // 3: A choice at a junction: the way that heads off first is the shorter one.
    {3, "y", {"...........",
              ".+-------+.",
              ".|.+-+...|.",
              ".|.|.|.Y.|.",
              ".|.|.|.+-+.",
              ".|.|.|.|...",
              ".|.|.+-+...",
              ".+-+.......",
              ".|........1",
              ".|........|",
              ".+--y-----+"}},
    // 4: A dead end points at the house: trucks never turn back, so take the way round.
    {4, "g", {"...........",
              ".+-------+.",
              ".|.......|.",
              ".|...G...|.",
              ".|...----+.",
              ".|...|.....",
              ".|...|.....",
              ".+---+.....",
              ".....g.....",
              ".....|.....",
              "...1-+....."}},
    // 5: Two crates: a truck carries more than one.
    {5, "r", {"...........",
              ".1---r---+.",
              ".........|.",
              ".........|.",
              ".+---r---+.",
              ".|.........",
              ".|.R...R...",
              ".+-----+...",
              "...........",
              "...........",
              "..........."}},
    // 6: Round the ring the right way: a house before its crate ends the run.
    {6, "b", {"+----b----+",
              "|.........|",
              "|.........|",
              "b.........|",
              "|.........|",
              "|.........|",
              "|.B..B..B.|",
              "+-----+b--+",
              "......|....",
              ".+----+...1",
              ".+--------+"}},
    // 7: A road that crosses itself: the truck passes the crossing twice.
    {7, "y", {"...........",
              "...........",
              ".....+y-+..",
              ".....|..|..",
              ".....|..|..",
              ".+---+--+Y.",
              ".|...|...|.",
              ".|...|...|.",
              ".|...|...|.",
              ".1...+---+.",
              "..........."}},
    // 8: A house of another colour on the short way: its door refuses the truck.
    {8, "r", {"...........",
              ".+--------+",
              ".|........|",
              ".|........|",
              ".|.B.....R|",
              ".+-------+|",
              ".|.......++",
              ".r.........",
              ".|.........",
              ".+--------+",
              ".........1+"}},
    // 9: A second truck: two errands at once, through one crossing at different times.
    {9, "rb", {"...........",
              ".+---b+....",
              ".|....|....",
              ".2....|....",
              "......|...R",
              ".+-r--+---+",
              ".|....|....",
              ".|....|....",
              ".|....|...B",
              ".1....+---+",
              "..........."}},
    // 10: Two ways of one length: one of them meets the other truck on the crossing.
    {10, "yg", {"...........",
              "...........",
              "....+-----+",
              "1y--++...G|",
              ".|..||...++",
              ".|2g+|.....",
              ".|...|...Y.",
              ".+---+---+.",
              "...........",
              "...........",
              "..........."}},
    // 11: Two trucks that must not meet: one takes the little loop and comes later.
    {11, "rb", {".....2.....",
              ".....b.R...",
              ".....|.+-+.",
              ".....|...|.",
              ".....|...|.",
              "1r+-++---+.",
              "..+-+|...B.",
              ".....|...++",
              ".....|....|",
              ".....+----+",
              "..........."}},
    // 12: One narrow way for two: the truck that loses least takes the long way round.
    {12, "rb", {"+1         ",
              "|..+---+...",
              "|..|   |..B",
              "|..|   +--+",
              "r..|   |...",
              "+--+---+...",
              "...|   |...",
              "...|   +--+",
              "...b   ...|",
              "+--+   R..|",
              "+-2    +--+"}},
    // 13: A crate on the crossing: its own truck must take it before the other comes by.
    {13, "rb", {"..1--+...B.",
              ".....|...++",
              ".....|....|",
              ".....|....|",
              "...++|....|",
              "+-b++r----+",
              "|....|.....",
              "2R...|.....",
              ".+...|.....",
              ".+---+.....",
              "..........."}},
    // 14: A third truck: three errands crossing one another in time.
    {14, "ryg", {"...........",
              "......G....",
              "...2..++...",
              "...y...|...",
              "1r-+---+--+",
              "...|...|..|",
              "...|...|.R|",
              "...|.Y.g.++",
              "...+-+.3...",
              "...........",
              "..........."}},
    // 15: Three trucks, two on one stretch: one of them takes the side road.
    {15, "rby", {"..Y....2...",
              "..++...b...",
              "...|...|...",
              "1r-+---++..",
              "...|...||..",
              "...|...||..",
              "B..|...||..",
              "+--+---++..",
              "...|...|...",
              "...y...|R..",
              "...3...++.."}},
    // 16: Two crates each: two trucks cross four times and never meet.
    {16, "rb", {"...2....B..",
              "...b...++..",
              "1-r+---+-+.",
              "...|...|.|.",
              "...b...|.r.",
              ".R.|.R.|.|.",
              ".+-+---+-+.",
              "...|.B.|...",
              "...+---+...",
              "...........",
              "..........."}},
    // 17: A parked truck blocks the short way: the detour meets the other truck.
    {17, "rby", {".....+-2...",
              ".....b+....",
              ".....++...R",
              "1r+3-+-+--+",
              "..|..|.|...",
              "..+--+-+...",
              ".....|.....",
              ".....|..B..",
              ".....+--+..",
              "...........",
              "..........."}},
    // 18: The narrow way and a crate on the crossing together.
    {18, "rb", {"+1         ",
              "|..+---+..B",
              "|..|   |..+",
              "|..|   +--+",
              "|..|   |...",
              "+--r---+...",
              "..++   |...",
              "..++   +--+",
              "...b   ...|",
              "+--+   R..|",
              "2      +--+"}},
    // 19: Three trucks: a late one must wait by taking its loop.
    {19, "ryg", {"1.....G....",
              "|..2..++...",
              "|..y...|...",
              "+r-+---+--+",
              "...|...|..|",
              "...|...|.R|",
              "...|.Y+g.++",
              "...+-+||...",
              "......++...",
              ".......|...",
              ".......+--3"}},
    // 20: Everything so far: a parked truck, a loop, a crate on a crossing, three trucks.
    {20, "rbyg", {".....+-2...",
              ".....b+....",
              ".....++...R",
              "1r+3-+-+--+",
              "..|..|.|...",
              "..+--+-+.G.",
              "+----g---+.",
              "|....|.....",
              "4....|.B...",
              ".....+-+...",
              "..........."}},
    // 21: The white truck's stack: go round the way that puts the first house's crate on top.
    {21, "w", {".......Y.B.",
              ".....+---+.",
              "...+-+-+...",
              "...|.|.|...",
              "...b.|.y...",
              "...|.|.|...",
              "...|.|.|...",
              "...+-+-+...",
              ".....|.....",
              ".....1.....",
              "..........."}},
    // 22: Three crates on a white truck: the last one picked up is the first delivered.
    {22, "w", {"...........",
              ".1-y-b-g-+.",
              ".........|.",
              ".+-------+.",
              ".|.........",
              ".+-------+.",
              ".....YB.G|.",
              ".....+---+.",
              "...........",
              "...........",
              "..........."}},
    // 23: A house in the middle of the errand: deliver one crate before picking up the next.
    {23, "w", {"...........",
              ".1--r----+.",
              "....G....|.",
              ".+-----+.|.",
              ".|.....|.|.",
              ".|.....|.b.",
              ".g..R..|.|.",
              ".|..+--+.|.",
              ".|...B...|.",
              ".+-------+.",
              "..........."}},
    // 24: The white truck delivers any colour: a red crate rides with it beside the red truck.
    {24, "rw", {".1---+.....",
              ".....r.....",
              ".....|.....",
              ".....|.Y.B.",
              "+rby-+----+",
              "|....|...R|",
              "|....|...++",
              "|....|.....",
              "|....|....R",
              "|....+----+",
              "+---2......"}},
    // 25: A long round with three crates: only one way round keeps the stack in order.
    {25, "w", {"...Y+-+....",
              ".+--+.+-y+.",
              ".|+-+.++.|.",
              ".r|.|.||.|.",
              ".||.+-+|R|B",
              "+++....+-++",
              "||.......|.",
              "||.......b.",
              "||.......|.",
              "|+-------+.",
              "+------1..."}},
    // 26: One narrow way for two: the white truck and its stack take the long way round.
    {26, "rw", {"         1+",
              "...+---+..|",
              "BY.|   |..|",
              "+--+   |..|",
              "...|   |..r",
              "...+---+--+",
              "...|   |...",
              "+--+   |...",
              "|...   y...",
              "|..R   +-b+",
              "+--+    2-+"}},
    // 27: A crate off the short way goes to the bottom of the stack: fetch it first.
    {27, "w", {".......Y.B.",
              ".....y---+.",
              ".....b...|.",
              "..+--+...|.",
              "..|..|...|.",
              "..|..|...|.",
              "..|..|.G.|.",
              "..g--+.+-+.",
              ".....|.....",
              ".....|.....",
              ".....+----1"}},
    // 28: A crate on the crossing: the white truck takes it before the red truck comes by.
    {28, "wr", {".1---+.....",
              "2....|.....",
              "|....g.....",
              "|....|.....",
              "|..++|.....",
              "+-r++y----+",
              "....G|....|",
              "+---+|....|",
              "|....|....|",
              "|..Y.|.R..|",
              "+--+-+.+--+"}},
    // 29: The same crossing, and a third truck that passes it in between.
    {29, "wrb", {"+-3..+---1.",
              "+--+.|....2",
              ".+-+.gB...|",
              ".+b--+-...|",
              ".....|++..|",
              "+----y++r-+",
              "|....|G....",
              "|....|+---+",
              "|....|....|",
              "|..R.|.Y..|",
              "+--+.+-+--+"}},
    // 30: Everything of the white truck: a stack of two, a crate on the crossing, the narrow way.
    {30, "rw", {"   +-+  1-+",
              "Y..+ +-+..|",
              "+B.|   |..|",
              "+--+   |..|",
              "...|   |..|",
              "...+---r--+",
              "...|   ++..",
              "+--+   ++..",
              "|...   b...",
              "|..R   +-y+",
              "+--+     2+"}},
    // 31: Two trucks cross twice; the stretch between the crossings is the blue truck's: its crate
    // lies there.
    {31, "rb", {"....2......",
              "....|......",
              "....|......",
              "..1r+-+....",
              "....b.|....",
              "..R.|.|....",
              "..+-+-+....",
              "....|.B....",
              "....+-+....",
              "...........",
              "..........."}},
    // 32: Both trucks would meet on the crossing: the one whose loop is shorter takes it.
    {32, "rb", {".....2.....",
              ".....b-+...",
              ".....|.|...",
              ".....+-+...",
              ".....|..R..",
              "1r+-++--+..",
              "..+-+|...B.",
              ".....|...++",
              ".....|....|",
              ".....+----+",
              "..........."}},
    // 33: One loop, two crossings: the red truck comes later to both and meets neither truck.
    {33, "rbg", {".....2.....",
              ".....b...G.",
              ".....|..++.",
              ".....|..|..",
              ".....|..|.R",
              "1r+-++--+-+",
              "..+-+|..|..",
              ".....|B.|..",
              ".....++.|..",
              "........|..",
              ".....3-g+.."}},
    // 34: Head-on: both trucks want the short road between two crossings; one drives round.
    {34, "rb", {"...........",
              "...........",
              "...........",
              "...+---+...",
              "...|...|..R",
              "1r-+---+--+",
              "...|...|...",
              ".B.|...|...",
              ".+-+...b...",
              ".......|...",
              ".......2..."}},
    // 36: The obvious loop would make the red truck meet the green one later: the blue truck loops.
    {36, "rbg", {".....2.....",
              ".....b.....",
              ".....++....",
              ".....++G...",
              ".....|.-+.R",
              "1r+-++--+--",
              "..+-+|B.|..",
              ".....+-.|..",
              "........|..",
              "........|..",
              "...3g---+.."}},
    // 37: Two crates each, crossing twice: the blue truck would come a tick too early and loops.
    {37, "rb", {"..2-+......",
              "....b......",
              "1+-++--r-+.",
              ".+-+|....|.",
              "....|....|.",
              "....b....r.",
              "....|....|.",
              "....|....|.",
              "+---+----+.",
              "|RR.|...BB.",
              "+-+.+----+."}},
    // 38: The short road for two, and a third truck across both roads.
    {38, "rbg", {".....3.....",
              ".....g.....",
              ".....|.....",
              "...+-+-+...",
              "...|.|.|..R",
              "1r-+-+-+--+",
              "...|.|.|...",
              ".B.|.|.|...",
              ".+-+.|.b...",
              "..G..|.|...",
              "..+--+.2..."}},
    // 39: Three trucks, two crossings, one loop, seen from the other side.
    {39, "rbg", {".....+-2...",
              ".G...b.....",
              ".++..|.....",
              "..|..|.....",
              "R.|..|.....",
              "+-+--++-+r+",
              "..|..|+-+.|",
              "..|.B|....1",
              "..|.++.....",
              "..|........",
              "..+g---3..."}},
    // 40: All the timing together: two crossings, one truck's own stretch, and a loop for the third.
    {40, "rbg", {"....2......",
              "....|......",
              "....|......",
              "..1r+-+...3",
              "....bG|+-+g",
              "..R.|-++-++",
              "..+-+-+....",
              "....|...B..",
              "....+---+..",
              "...........",
              "..........."}},
    // 41: A closed bridge, and its button on a side road before it: take the press on the way.
    {41, "y", {".....~.....",
              ".....~.....",
              ".....~.....",
              "..+o+~.....",
              "..|.|~....Y",
              "+y+-+x-----",
              "|....~.....",
              "1....~.....",
              ".....~.....",
              ".....~.....",
              ".....~....."}},
    // 42: The blue truck's bridge opens only when the red truck presses the button.
    {42, "rb", {"......~.B..",
              ".+r-o+~.-+.",
              ".|..R|~..|.",
              ".1..-+~..|.",
              "......~..|.",
              "+b----x--+.",
              "|.....~....",
              "|.....~....",
              "|.....~....",
              "|.....~....",
              "+----2~...."}},
    // 43: An open bridge, and a button on the short way that would close it: go round the button.
    {43, "g", {"......~....",
              "......~..G.",
              "......~..+.",
              "......~..|.",
              "......~..|.",
              "+g+o+-=--+.",
              "|.|.|.~....",
              "|.+-+.~....",
              "|.....~....",
              "|.....~....",
              "+1....~...."}},
    // 44: One press opens both bridges: the red truck must come late enough for the blue one's press.
    {44, "rb", {"1....~.....",
              "|....~+-+..",
              "++-+rx+.++.",
              ".+-+.~...|.",
              ".....~...|.",
              ".....~R..|.",
              ".....~---+.",
              ".....~.....",
              "+bo--x---+.",
              "|....~B..|.",
              "+---2~---+."}},
    // 45: The button turns every bridge: cross the open one, press, and come back over the other.
    {45, "y", {".....~++.++",
              ".....~|+-+|",
              "+y---=+...|",
              "|....~....|",
              "|....~....o",
              "|....~....|",
              "|....~....|",
              "|.YY.~....|",
              "+----x-+..|",
              "|+-+.~.y..|",
              "++.+1~.+--+"}},
    // 46: Three trucks and a river: the yellow truck opens the red one's bridge on its way.
    {46, "ryg", {"..~.G.....1",
              "..~++..2..|",
              "..~|...y..|",
              "+-x+---+-r+",
              "|.~|...o...",
              "|R~|...|...",
              "++~g+Y.|...",
              "..~||+-+...",
              "..~++......",
              "..~|.......",
              "3--+......."}},
    // 47: A bridge opened from the other side, and one stretch for two trucks.
    {47, "rby", {".2-+.~...Y.",
              "...b.~.+-+.",
              "...o.~.|...",
              "..++-x-+-r1",
              "..||.~.|...",
              "..||.~.|...",
              "..||.~.|..B",
              "..++---+--+",
              "...|.~.|...",
              "..R|.~.y...",
              "..++.~.3..."}},
    // 48: The blue truck presses the button in time for the red one's bridge.
    {48, "rbg", {".~...2.....",
              ".~...b.....",
              ".~..++.....",
              ".~.G++.....",
              "R~+-.o.....",
              "-x+--++-+r1",
              ".~|.B|+-+..",
              ".~|.-+.....",
              ".~|........",
              ".~|........",
              ".~+---g3..."}},
    // 49: Two crates each, crossing four times, and the red truck opens the blue one's bridge.
    {49, "rb", {"..B....2...",
              "..++...b...",
              ".+-+---+ro1",
              "~|~|~~~x~~~",
              ".r.|...b...",
              ".|.|.R.|.R.",
              ".+-+---+-+.",
              "...|.B.|...",
              "...+---+...",
              "...........",
              "..........."}},
    // 50: A river across the island: the red truck opens the only bridge for the blue one.
    {50, "rbg", {"......2....",
              "......|....",
              "~~~~~~x~~~~",
              "3...+-+o1..",
              "g+-+rGb....",
              "++-++-|.R..",
              "....+-+-+..",
              "..B...|....",
              "..+---+....",
              "...........",
              "..........."}},
};
// clang-format on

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

}  // namespace

const DrawnLevel* drawnLevel(int level) {
  for (const DrawnLevel& d : kDrawn) {
    if (d.level == level) return &d;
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
  const int trucks = static_cast<int>(std::strlen(drawn.trucks));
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
      if (cell.sides == 0) return fail("the road at cell " + std::to_string(k) + " leads nowhere");
      cell.crate = colourOfLetter(ch);
      if (ch >= '1' && ch <= '9') {
        const int v = ch - '1';
        if (v >= trucks || placed[v])
          return fail("truck " + std::string(1, ch) + " has no colour or stands twice");
        placed[v] = true;
        DesignVehicle vehicle;
        vehicle.start = c;
        vehicle.colour = colourOfLetter(drawn.trucks[v]);
        design.vehicles.push_back(vehicle);
      }
    } else {
      return fail(std::string("no such letter '") + ch + "'");
    }
  }
  for (int v = 0; v < trucks; ++v) {
    if (!placed[v]) return fail("truck " + std::to_string(v + 1) + " is not on the board");
  }
  seaAroundRoads(design);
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
  const rules::Board board = boardOf(*design);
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
