#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 371 to 380 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. Each
// truck needs the hoverboard's press: it opens a closed bridge, or turns an open one shut, so that a truck
// must be over before it (375, 377, 379). The truck's road is walled off from the hoverboard's grass by sea
// and water, so that the hoverboard cannot take over the truck's errand.
// clang-format off
const DrawnLevel kBoards[] = {
    // 371: One truck, one bridge, one button on the grass: the red truck winds round the south of its road to
    // its closed bridge, and the hoverboard flies over the button by its start long before the truck comes;
    // then it carries the south bank's crates home over the river.
    {371, "pr", {"....r. +--+",
                 ".R.Y.G |R |",
                 ".-.-.- || |",
                 "1..... || |",
                 ".o.... |+-+",
                 "~|~~|~~x~~~",
                 "r...g. |+-+",
                 "...... |2 |",
                 "...... |  |",
                 "y...R. |  |",
                 "....-. +r-+"}},
    // 372: The button first: the red truck starts just above its closed bridge and is on it at its fourth
    // move, so the hoverboard's first three moves must take it to the button, though its crates lie the other
    // way; then the truck drives the long way round the south to its house.
    {372, "pr", {"g..b..     ",
                 ".Y...R 2   ",
                 ".-.1.- |   ",
                 "..B... |   ",
                 "..-.o. |   ",
                 "~|~~~|~x~~~",
                 "...... | R ",
                 ".R..G. | -+",
                 ".-..-. |  |",
                 "...... |  |",
                 "y.r..r +r-+"}},
    // 373: The button on the footbridge, and the board turned about: the hoverboard's one way south over the
    // river presses it, and the red truck, winding round the south of its road, finds its bridge open.
    {373, "pr", {"+--+ .r....",
                 "| R| G.Y.R.",
                 "| || -.-.-.",
                 "| || ..B..1",
                 "+-+| ..-...",
                 "~~~x~~|~~o~",
                 "+-+| .g...r",
                 "| 2| ......",
                 "|  | ......",
                 "|  | .R...y",
                 "+-r+ .-...b"}},
    // 374: One press, two trucks: the blue truck comes down from the north and is on its closed bridge at its
    // fourth move, the red truck comes up from the south across the blue truck's road; the button on the
    // grass three moves from the hoverboard's start opens both bridges, so it is the hoverboard's first
    // errand.
    {374, "prb", {"+-r+ ......",
                  "|3R| R...Yb",
                  "|||| -.1.-.",
                  "+++| ...B..",
                  " | | .o.-..",
                  "~x~x~|~~~|~",
                  "2| | ......",
                  "|b | ....R.",
                  "++-+ ....-.",
                  " | B ......",
                  " +-- r..r.y"}},
    // 375: The press that closes: the blue truck's bridge is open and the red truck's closed, and the button
    // turns both; the hoverboard may press only once the blue truck is over, and before the red one comes.
    {375, "prb", {"y...r. +--+",
                  ".G...R r R|",
                  ".-.1.- |+-|",
                  "...... |+-+",
                  "..o... | 3 ",
                  "~|~~|~~x~=~",
                  "...... | |2",
                  ".B..Y. | b|",
                  ".-..-. +-++",
                  "...... B | ",
                  "g..b.. --+ "}},
    // 376: The truck takes the long way: the button lies out on the south bank, far on in the hoverboard's
    // round, so the red truck drives round the loop of its road instead of straight to its bridge.
    {376, "pr", {".r.... +--+",
                 ".R.Y.G r R|",
                 ".-.-.- | ||",
                 "1..... | ||",
                 "...... | ++",
                 "~|~~|~~x~~~",
                 "r...g. +--2",
                 ".....o |  |",
                 "...... |  |",
                 "y...R. |  |",
                 "....-. +--+"}},
    // 377: The press that closes, and the long way: the button turns the blue truck's open bridge and the red
    // truck's closed one, so it may be pressed only once the blue truck is over; that is too late for the red
    // truck's straight way, so the red truck drives round its loop while the hoverboard works the south bank.
    {377, "prb", {".r.... +--+",
                  ".R.Y.G rR3|",
                  ".-.-.- ||||",
                  "1.B.b. |+++",
                  "..-... | | ",
                  "~|~~|~~x~=~",
                  "r...g. +-+2",
                  ".....o |Bb|",
                  "...... |-+|",
                  "y...R. |  |",
                  "....-. +--+"}},
    // 378: Both straight over: one press opens both trucks' closed bridges, and the blue truck is on its
    // bridge at its fourth move, so the hoverboard presses by its third; then the red truck may take its
    // straight way, over the blue truck's road before the blue truck comes, and leave its loop alone.
    {378, "prb", {"...... +--+",
                  ".B..Y. rR3|",
                  ".-1.-. ||||",
                  "...... |+++",
                  "...o.. | | ",
                  "~|~~~|~x~x~",
                  "y..... +-+2",
                  ".....R |Bb|",
                  ".....- |-+|",
                  "...... |  |",
                  "r....b +--+"}},
    // 379: One truck both ways over the river: the red truck goes south over its open bridge with the crate
    // from its north road and comes home over the closed one with the crate from the south. The one press
    // turns both, so it must fall while the truck is on the south bank: the hoverboard starts right over the
    // button, yet must take its north bank round first (its red crate goes south with it), and the way home
    // over the far footbridge comes too late.
    {379, "pr", {"...g.. +--+",
                 "r....Y rR |",
                 ".....- |++|",
                 "...G.. | ||",
                 ".1.-.. | |2",
                 "~o~~~|~=~x~",
                 "...y.. | ++",
                 "...... |  |",
                 "b..... |  r",
                 "..B.R. |R |",
                 "..-.-. +--+"}},
    // 380: Everything together, the board turned about: the red truck goes out over its open bridge and
    // comes home over its closed one, and the hoverboard's only press is on its way home, over the button,
    // after its whole south round: too late for the red truck's straight way through the middle of the south
    // bank, so the truck takes the long way round it. The north bank's only way round ends at the yellow
    // houses, so the hoverboard cannot go round it first, and flying straight over the button would shut
    // the red truck's bridge before it is over.
    {380, "pr", {"+---+ .....",
                 "|R  | .~YY.",
                 "|+  | .~--.",
                 "||  | .~b.~",
                 "2|  | .1.g.",
                 "~x~~=~~o~|~",
                 "++  | .....",
                 "|+--r ..y..",
                 "|   | y.~..",
                 "|   | .B~G.",
                 "+---+ .-.-."}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards371to380() { return kBoards; }

}  // namespace zembrio::levelgen
