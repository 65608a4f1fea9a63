#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 391 to 400 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard.
// Where the hoverboard's press comes in time on its own shortest errand, the bound (each vehicle's own
// errand at its shortest, every bridge counted as open) proves the par, and the run of the bound's plan
// shows the press is in time; where the press must wait for a truck to be over (393, 395, 396, 398),
// the solver proves it. In 397 no press is needed: the bound proves it, the truck's errand walled off from
// the hoverboard by its two sea-bound ends.
// clang-format off
const DrawnLevel kBoards[] = {
    // 391: Everything together, on a clean board: the hoverboard starts on a jetty in the river whose only
    // way off is the footbridge with the button, so its first move opens the red truck's bridge. The blue
    // truck crosses the red truck's road before it comes; the hoverboard takes two loads over the river.
    {391, "prb", {"G....-.g...",
                  "-.YR.~....r",
                  "..--~~.G..r",
                  "..b~1o.-...",
                  "R...~~.g..b",
                  "-...B~...B.",
                  "....-~.B.-.",
                  "y....~ |  .",
                  "2    ~ b R ",
                  "+-r--x-+-- ",
                  "     ~ +--3"}},
    // 392: One press, two bridges: the red and the blue trucks come down side by side to their closed
    // bridges, and the hoverboard's corner is left only over the button, so its first move opens both. South
    // of the river the two trucks' roads cross: the blue truck is over the crossing before the red one comes.
    // The hoverboard works its field in two sweeps.
    {392, "prb", {" 2 3  ... 1",
                  " r b  .G.Bo",
                  " | |  b-.-.",
                  " | |  .....",
                  " | |  ..Y.g",
                  "~x~x~ y.-..",
                  " | |  .G...",
                  " | |R .-..r",
                  " +-+- b...R",
                  "   |B .B..-",
                  "   +- .-.g."}},
    // 393: The press that closes: the blue truck's bridge is open and the red truck's closed, and the one
    // button turns both. The hoverboard takes the blue crate off its start and presses on its third move,
    // just after the blue truck is over and before the red one comes; south of the river it works round the
    // bank and brings the yellow and green crates home over the footbridge.
    {393, "prb", {"....r. +--+",
                  ".R.Y.G r R|",
                  ".-.-.- |+-|",
                  "1..B.. |+-+",
                  ".b.-.. | 3 ",
                  "~o~~|~~x~=~",
                  "r...g. | |2",
                  "...B.. | b|",
                  "...-.. +-++",
                  "y...R. B | ",
                  "b...-. --+ "}},
    // 394: One truck, two crossings of one river: the red truck drives south over one closed bridge and back
    // north over the other, and one press opens both. The hoverboard's corner is left only over the button,
    // so its first move opens them; it works its field north and back while the truck goes round.
    {394, "pr", {".G...  2   ",
                 ".-.Yg  | R ",
                 "...-.  r | ",
                 "b....  | | ",
                 ".Y...  | | ",
                 ".-B.. ~x~x~",
                 ".R-..  | | ",
                 ".-.gy  | | ",
                 "y...r  +-+ ",
                 " ..G.      ",
                 "1o.-.      "}},
    // 395: Two buttons on the hoverboard's two ways over the river: the press on its way south, with the blue
    // crate beside its start on board, opens both trucks' bridges and pops the second button up, and the way
    // home over that button closes them again, so the blue truck, coming down from the north, and the red
    // truck, going up after crossing the blue truck's road, must both be over before the hoverboard comes
    // home.
    {395, "prb", {".r.... +--+",
                  "G.Y.B. rR3|",
                  "-.-.-. ||||",
                  "..R.b1 |+++",
                  "..-... | | ",
                  "~*~~o~~x~x~",
                  "bg.... | |2",
                  "..B... | b|",
                  "..-..y +-++",
                  "....R. B | ",
                  "r...-. --+ "}},
    // 396: Each presses for the other: the hoverboard's press opens both trucks' bridges and closes its own
    // way home, and the button on the red truck's north road, popped up by that press, opens the way home
    // again once the red truck is round; the blue truck crosses the red truck's road twice.
    {396, "prb", {"....y. +--*",
                  ".BbR.G |R3|",
                  ".-.-.- ||||",
                  "1..Y.. |+++",
                  "...-.. | | ",
                  "~o~~=~~x~x~",
                  "...g.b | |2",
                  "...B.. | b|",
                  "r..-.. +r++",
                  ".Y.... B | ",
                  ".-...y --+ "}},
    // 397: The hoverboard flies over the truck's road: the red truck's one road winds the whole board, west,
    // east, west and east again, from the crate by its start, walled in by the sea, to its house in the far
    // corner, so the hoverboard can never take its errand. The hoverboard combs its lanes between the truck's
    // rows, each lane once: its two crates from the top row come off at the houses on the way back west, the
    // lane below goes out east for two more and back west to the blue house, and the last lane leads to the
    // yellow house in the corner, crossing the truck's third row just after the truck is by.
    {397, "pr", {"....g..y.  ",
                 "+--------r2",
                 "|.  G.Y..  ",
                 "|.1.-.-....",
                 "+---------+",
                 "..B......y|",
                 "..-......b|",
                 "+---------+",
                 "|........YR",
                 "|........-|",
                 "+---------+"}},
    // 398: The board turned about, and the other truck presses: the hoverboard's press opens both trucks'
    // bridges and closes its own way home, and the button on the blue truck's last corner opens it again,
    // just after the red truck, which crosses the blue truck's road twice, is off its bridge.
    {398, "prb", {"+--+ ......",
                  "|3R| G.RbB.",
                  "|||| -.-.-.",
                  "+++| ..Y..1",
                  " | | ..-...",
                  "~x~x~~=~~o~",
                  "2| | b.gy..",
                  "|b | ..B...",
                  "++r+ ..-..r",
                  " |B  ....Y.",
                  " *-  y...-."}},
    // 399: The red truck's causeway crosses the river on a closed bridge, and the only button is on the
    // hoverboard's middle footbridge: the hoverboard flies over it first, and the truck finds its bridge
    // open. Then a load goes east over the north footbridge and one comes back over the south one.
    {399, "pr", {".g ..~.....",
                 "..BG.-...r.",
                 "..--.~.....",
                 ".....~.b.Y.",
                 ".y...o1..-.",
                 "b..G.~.B...",
                 ".R.-.~.-.g.",
                 ".-...-.....",
                 "     ~   R ",
                 "2-r--x---- ",
                 "     ~     "}},
    // 400: The last errand: the hoverboard's corner is left only over the button, which opens both bridges of
    // the red truck's way down over the river and back up; the blue truck crosses the bottom of the red
    // truck's way long before it comes, and the hoverboard sweeps its field in two loads, north first.
    {400, "prb", {"1o...  2   ",
                  " BY..  | R ",
                  ".--..  r | ",
                  "....y  | | ",
                  "r...g  | | ",
                  "G...G ~x~x~",
                  "-...-  |B| ",
                  ".....  ||| ",
                  ".....  +++ ",
                  ".R..g   b  ",
                  "b-...   3  "}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards391to400() { return kBoards; }

}  // namespace zembrio::levelgen
