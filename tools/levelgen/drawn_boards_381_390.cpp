#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 381 to 390 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. Two
// trucks' roads cross, and a button lies on a gap of one of them: whichever vehicle passes it first
// presses it, and the one press turns every bridge. So the press decides which truck must be over the
// river first, and with it who waits at the crossing. The solver proves each par.
// clang-format off
const DrawnLevel kBoards[] = {
    // 381: The button on the blue truck's road, past its crossing with the red truck, closes red's open
    // bridge. Either truck could wait by its loop at the crossing, but if red waits, blue presses before
    // red is over; so blue takes its loop and red goes straight over. The hoverboard works the south-west
    // first and crosses the blue truck's road behind it.
    {381, "bpr", {".......~...",
                  ".GY 1 .~gYy",
                  ".-| b .-.-.",
                  "....++.~...",
                  "    ++.~ .R",
                  "3++r+--=---",
                  " ++ | .~ . ",
                  ".y..o..-...",
                  "..Y.|..~.G.",
                  "g.-.|.B~.-.",
                  "...2+--~..y"}},
    // 382: There and back: the red truck's crate lies over the river, and its road goes out over the
    // open bridge and comes home over the closed one. The button on the blue truck's road turns both, so
    // it must go down after red is out and before red is home. Blue's straight way would press it far
    // too early, so blue circles the ring it starts on first, and passes the crossing behind red. The
    // hoverboard carries the yellow crates west and the green ones east over the two footbridges.
    {382, "bpr", {"g....~....y",
                  ".Y.Y.-.G.G.",
                  ".-.-.~.-.-.",
                  ".....~2....",
                  "g....-.B..y",
                  "     ~ -o  ",
                  "+----=--+-+",
                  "|    ~ +b1|",
                  "r    ~R| ||",
                  "+----x-| |3",
                  "     ~ +-+ "}},
    // 383: The hoverboard passes first: the button on the blue truck's road opens the red truck's closed
    // bridge, but blue comes by long after red is on it, so the hoverboard's first two moves press it;
    // then it sweeps the south, takes three crates north and brings the last one back south.
    {383, "rpb", {".......    ",
                  ".G.Y.G. 1  ",
                  ".-.-.-y r  ",
                  "....... |  ",
                  "~|~~~|~~x~~",
                  "....2.. |  ",
                  "B . . . | 3",
                  "----o---+b+",
                  "  . . . | R",
                  "g....Y. + |",
                  "...yg-. +-+"}},
    // 384: The hoverboard clears the way: a yellow crate lies on the blue truck's road, where blue would
    // pick it up and be stuck with it, so the hoverboard's first three moves take it off just before blue
    // comes by. Past the crossing, blue presses the button that opens the red truck's closed bridge, but
    // red's straight way brings it there first, so red circles the ring by its start. The hoverboard takes
    // the yellow crate to the north, and a yellow and a green one from the north over the footbridge.
    {384, "rpb", {"      y....",
                  "  +-+ .Y.Gg",
                  "  ++1 .-.-.",
                  "B  | .. ...",
                  "-o-+-y-b-3 ",
                  ".. | .. ...",
                  ".. r .2....",
                  "~~~x~~~~|~~",
                  "   |R g....",
                  "   +- .G.Y.",
                  "      .-.-."}},
    // 386: Two buttons, one press: each truck has a button on its road, and whichever is passed first
    // turns both bridges and puts the other button down with it. Red's lies just before its closed bridge,
    // and passing it straight away would shut the blue truck's open bridge before blue is over; so red
    // circles the long ring by its start, and blue, once over, presses its own and opens red's way. The
    // hoverboard takes a green and a yellow crate out of the north-west over red's corner, and carries a
    // yellow one from the south up one footbridge to the house between the rivers and down the other.
    {386, "rbp", {"y..~       ",
                  "3..~2---+  ",
                  "g.+x-o-r+1+",
                  "..|~    |||",
                  ".R|~.Y. b||",
                  ".-+~.-. |++",
                  "...~|~|~=~~",
                  "..Yy.G. |  ",
                  "B.-..-. o  ",
                  "+       +-+",
                  "+--------++"}},
    // 387: The press that opens one bridge and closes the other: the blue truck's bridge is open and the
    // red truck's closed, and the button on blue's road turns both. The hoverboard must press after blue is
    // over and so goes round the corner by its start first; the red truck drives round the long loop of its
    // road to come to its bridge after the press.
    {387, "rpb", {".......    ",
                  ".G.Y.G. 1  ",
                  ".-.-.-. +-+",
                  "....... +-+",
                  "~|~~~~~~x~~",
                  ".....2.~r  ",
                  "B ... .~| 3",
                  "----o--=+b+",
                  "  . . .~| R",
                  "g......~+ |",
                  "...y.g.~+-+"}},
    // 385: The press that shuts the hoverboard's own bridge: the button on the blue truck's road closes
    // the open bridge the hoverboard takes east with both green crates, and opens the red truck's. So
    // blue circles the ring it starts on until the hoverboard is over, and red circles its own ring, takes
    // its crate off the crossing just before blue comes by, and is at its bridge just after the press.
    // The hoverboard comes home by the footbridge with the yellow crates.
    {385, "bpr", {".....~.y...",
                  "Y...Y~.G.G.",
                  "-...-~.-.-.",
                  "..2 -=-....",
                  ".g.g.~.   .",
                  ".....-...y.",
                  "  +-+~+---+",
                  "  +1+~|   |",
                  "+3-r-x+   |",
                  "++ oB~R   |",
                  "   b-~----+"}},
    // 388: The press that turns the blue truck's own way home: blue goes out over its open bridge and
    // comes home over the closed one its press opens. The press also shuts the red truck's open bridge
    // and opens the hoverboard's way home. Red's road dips round its crate and brings it to its bridge
    // just as blue would press, so blue circles the loop in its corner to let red over first; the
    // hoverboard goes out over the footbridge and comes home over the bridge the press opened.
    {388, "bpr", {"..b.y.~....",
                  ".G.Y.-x-YgB",
                  ".-.-..~.-.-",
                  "2.....-..y.",
                  "      ~B   ",
                  "  +---x-1+ ",
                  "  o   ~  |R",
                  "+-++ +=--+-",
                  "| |+r+~  | ",
                  "| +-b-=-+++",
                  "+---3 ~ +-+"}},
    // 390: Everything of the set at once. The hoverboard starts shut in a pocket whose one way out is the
    // button on the blue truck's road, with a crate to deliver there and one to take along, so it cannot
    // press before its thirteenth move. The press closes blue's open bridge and opens red's: blue, down
    // from the far end of its winding road, is over first and comes over the button just behind the
    // hoverboard; red, round the south-east from its start, would be at its bridge too soon and winds round
    // the little square before the crossing. North of the river the hoverboard brings that crate and five
    // more to six houses on both sides of red's road.
    {390, "bpr", {"   .g..y...",
                  "+-+.G.R.Y.g",
                  "| |.-.|.-..",
                  "| |Y.G|Y.G.",
                  "b |-.-|-.-.",
                  "1 |...|.y.g",
                  " ~=~|~x~~~B",
                  "  +-o-+----",
                  ".gG . ++3r+",
                  "..-.. ++  |",
                  ".y..2 +---+"}},
    // 389: In 390 the hoverboard presses and the blue truck follows; here blue presses and the hoverboard
    // follows it out. The button on blue's road opens blue's closed bridge and red's closed one in the west,
    // and closes red's open bridge in the east, which red must be over first; so blue, straight from its
    // corner by red's crate, would press too soon and circles the loop past their crossing. The hoverboard is
    // shut in a pocket whose one way out is the button: it fetches the yellow crate from the corner by red's
    // start, takes the green one beside it to the green house there, and leaves just behind the blue truck.
    // Its three crates come off the stack last one first: yellow to the house up the west strip, green to the
    // one at its foot, and yellow back up the other lane.
    {389, "bpr", {"...-..y....",
                  ".R.~.......",
                  ".--x+----+g",
                  ".Y.~|~~~~=~",
                  ".-.~..++ | ",
                  "B+-x-o++-++",
                  "-+.~ .   +|",
                  "..Y~.2..3||",
                  "..-~..gy||b",
                  ".G.~.G. |||",
                  ".-.~.-. +r1"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards381to390() { return kBoards; }

}  // namespace zembrio::levelgen
