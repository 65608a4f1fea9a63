#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 331 to 340 of the hover world, drawn by hand (docs/levels.md has the plan); the rest of the
// stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. One river runs
// down each board, and two trucks' roads cross it and each other; the roads run between sea, so the
// hoverboard crosses them only where grass lies on both sides (a gap), and a truck's crate and house lie
// where the hoverboard cannot carry them. Every gap and footbridge is flown once, and a vehicle on a gap
// or a crossing keeps the others off it that tick.
// clang-format off
const DrawnLevel kBoards[] = {
    // 331: The blue and the red trucks would meet on the crossing of their roads: red waits by its loop
    // while blue passes, then crosses the river. The hoverboard goes about its crates round the river,
    // over the blue truck's road at its two gaps and the red one's at the east gap, long after them.
    {331, "bpr", {"..g. ..~...",
                  ".G..1 .~..y",
                  ".-. b .-...",
                  "..2.|..~...",
                  "    | .~ .R",
                  "3++r+--=---",
                  " ++ | .~ . ",
                  "....|..-...",
                  "..Y.|B.~...",
                  "..-.+-.~...",
                  "....  .~..."}},
    // 332: The hoverboard gives way: its one way east is the gap in the red truck's road beside its start,
    // where red passes on the second tick, so it steps round the corner first and crosses behind red. A
    // blue crate on top of a green one for the near house, both greens over the river past the yellow
    // truck's road, and the last blue crate home by the west footbridge.
    {332, "rpy", {"... ..g...b",
                  "B. 1 B.....",
                  "-. r -.....",
                  ".2.|.......",
                  "...| .....g",
                  "|~~=~|~~|~~",
                  ".Y | .  .  ",
                  ".--+-----y+",
                  ". R| .  . 3",
                  "bG-+ ..G...",
                  ".-.....-..."}},
    // 333: Both at once, the island turned about: the red and the yellow trucks would meet on their crossing
    // below the river, so yellow takes its loop, and the hoverboard flies over the red truck's road one tick
    // ahead of it, on its way round to the crates of the west.
    {333, "rpy", {"....g.. ...",
                  "...b.B +1 B",
                  ".....- r .-",
                  ".......|.2.",
                  "g..... |...",
                  "~~|~~|~=~~|",
                  "  .  . | Y.",
                  "3y-++--+--.",
                  "  .++. |R .",
                  "...G.. +-Gb",
                  "...-.....-."}},
    // 334: 331 the other way round: the hoverboard starts in the southeast, and its way west is the gap on
    // the blue truck's road just below the crossing, where it comes the tick after blue; the red truck waits
    // by its loop at the crossing. Two crates gathered on the way round, the top one for the first house.
    {334, "brp", {".y.~.. ....",
                  "...~. 1..G.",
                  "...-. b .-.",
                  "...~..|..Y.",
                  "R. ~. | .-.",
                  "---=--+r++2",
                  " . ~. | ++ ",
                  "...-..|....",
                  ".g.~.B|....",
                  "...~.-+....",
                  "...~.  ...3"}},
    // 335: Both waits on one board: the hoverboard's way west from its corner is the gap in the red truck's
    // road, just as red comes, so it first goes round the block below; and the yellow truck takes its loop
    // so as to cross after red. Over the river with a green crate, back by the east with the blue one.
    {335, "rpy", {"....... ...",
                  "...b.B +1 B",
                  ".....- r 2-",
                  ".......|...",
                  "g..... |...",
                  "~~|~~|~=~~|",
                  "  .  . | Y.",
                  "3y-++--+--.",
                  "  .++. |R .",
                  "g..G.. +-Gb",
                  "...-.....-."}},
    // 336: The roads the other way about: the red truck comes down the west bank and the blue one over the
    // bridge from the east, and they would meet on their crossing, so red takes its loop. The hoverboard
    // crosses the red truck's road behind it and goes round by both footbridges, east over and west back.
    {336, "rpb", {"... ..~....",
                  ".g 1 .~....",
                  ".. r .-.G..",
                  ".2.|..~.-..",
                  ". ++ .~..y.",
                  "B ++ .~   .",
                  "---+--=b3 .",
                  " R | .~   .",
                  " --+ .~.g..",
                  "G   ..-..Y.",
                  "-.....~..-."}},
    // 337: The hoverboard's green crate lies on the red truck's road, where the hoverboard crosses it on its
    // one way out of the pocket round its start, and the pocket's other green crate must come first: so the
    // red truck drives all the way round its loop in the north until the road is clear. Then the hoverboard
    // goes west over the river, brings the green crate home, fetches the two yellow crates of the west and
    // crosses the blue truck's road at its start, long after it has gone.
    {337, "rpb", {"...y~++++..",
                  "....~++1+g.",
                  ".G..-. r ..",
                  ".-..~..g.2.",
                  "....~. |  .",
                  ".   ~. |  B",
                  "3--b=--+---",
                  ".   ~. | R ",
                  "..y.~. +-- ",
                  ".Y..-..  YG",
                  ".-..~....--"}},
    // 338: A short one, 336 turned about and in other colours: the yellow truck comes down the east bank
    // and the green one over the bridge from the west; yellow takes its loop to cross after green, and the
    // hoverboard, over yellow's road behind it, takes its blue crate west over the river and its red one
    // down the west shore.
    {338, "ypg", {"....~.. ...",
                  "....~. 1 b.",
                  "..B.-. y ..",
                  "..-.~..|.2.",
                  ".r..~. ++ .",
                  ".   ~. ++ G",
                  ". 3g=--+---",
                  ".   ~. | Y ",
                  "....~. +-- ",
                  ".R..-..   .",
                  ".-..~......"}},
    // 339: The hoverboard's blue crate lies on the gap in the yellow truck's road, the one way out of the
    // pocket where the hoverboard starts, and the pocket's red crate must come first: yellow drives once
    // round the ring at its start and reaches the gap the tick after the hoverboard has lifted the crate.
    // The hoverboard takes a second blue crate from the north shore over the north footbridge, leaves it
    // and a red one in the west, comes back by the south footbridge to the middle house, and crosses the
    // green truck's road, long after it, with the pocket's red crate for the south.
    {339, "ypg", {"..~..b.   .",
                  "..-... +++.",
                  "B.~... 1++.",
                  "-.~... y .r",
                  ".r~....b...",
                  "R.~.B. | ..",
                  "-.-.-. | .2",
                  "..~  . |  G",
                  "+-=-g--+--+",
                  "| ~R.. |  Y",
                  "+3~-.. +--+"}},
    // 340: The set's last: the red crate lies on the crossing itself, so the red truck must be the first
    // over it, and this time the blue truck gives way, round the loop at its start east of the river, while
    // red drives straight down the west bank. The hoverboard crosses red's road behind it and goes round by
    // both footbridges, east over and west back.
    {340, "rpb", {"... ..~....",
                  ".g 1 .~....",
                  ".. | .-.G..",
                  ".2.|..~.-..",
                  ".  | .~..y.",
                  "B  | .~ ++.",
                  "---r--=b3+.",
                  " R | .~   .",
                  " --+ .~.g..",
                  "G   ..-..Y.",
                  "-.....~..-."}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards331to340() { return kBoards; }

}  // namespace zembrio::levelgen
