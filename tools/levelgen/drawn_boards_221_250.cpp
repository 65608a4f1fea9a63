#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 221 to 250 drawn by hand (docs/levels.md has the plan); the rest of the stretch is
// still made by the recipes. Grass far from every road turns to sea.
// clang-format off
const DrawnLevel kBoards[] = {
    // 221: The white truck takes the blue crate off the red truck's only road; the red truck goes the long
    // way round so that it comes after.
    {221, "rw", {"+-+..+----+",
                 "|.|..|....|",
                 "|.|..|....|",
                 "r.|..|....|",
                 "|.|..|...R|",
                 "|.+-+b----|",
                 "|.|.||....|",
                 "|.+-+|..B.|",
                 "|....+---.|",
                 "|.........|",
                 "1.........2"}},
    // 222: Two crates on the red truck's road and two ways between them: the white truck takes the short
    // way to clear both in time, the red truck the long one.
    {222, "rw", {"YB.........",
                 "---+...+--2",
                 "...|...|...",
                 "...|+-+|...",
                 "...||.||...",
                 "+--b+.+y--+",
                 "|..|...|..|",
                 "|..|...|..r",
                 "|..|...|..|",
                 "|..+---+R.|",
                 "+--------.1"}},
    // 223: One white truck clears the way for two: a green crate off the red truck's road, a yellow one off
    // the blue truck's, and both wait by their loops.
    {223, "rbw", {".....+----+",
                  ".....|....|",
                  ".....|...R|",
                  "+-+-+g-r--|",
                  "|.+-+|....3",
                  "|B...|.....",
                  "|----y-++b+",
                  "|GY..|.||.|",
                  "|----+.++.|",
                  "|.........|",
                  "1....2----+"}},
    // 224: The white truck's way down crosses both roads side by side: the yellow crate lies on the red
    // truck's road, the green one on the blue truck's. Both start too early and first drive round the ring
    // they start on; blue's ring has a bump, without which it would meet the white truck on the crossing.
    {224, "rbw", {"...........",
                  ".+-----+.R.",
                  ".+----3|.|.",
                  "+------y-++",
                  "|.+---2g+|r",
                  "1+|...|||++",
                  "|||++.|||.B",
                  "||+++-+|b.|",
                  "++.G..Y||.|",
                  "..+----|+-+",
                  "..+----+..."}},
    // 225: The white truck drives round the square and takes the crates off three of its four crossings;
    // the blue truck, beside the square, is far too early and first drives round its ring to cross behind
    // the white truck at both its crossings; the red truck's long road round the top brings it down after
    // the white truck and through the middle after the blue one.
    {225, "rbw", {"+---------+",
                  "+1...+----+",
                  "..+--y--+B.",
                  "++|..|..|-+",
                  "|||..|..|.|",
                  "|2g--+--g+|",
                  "|||..|..||b",
                  "|||.G|YG|++",
                  "|||.-+--+..",
                  "++|.R+---r+",
                  "..3.------+"}},
    // 226: The red truck's crate lies on the white truck's way: this time the white truck waits by its loop
    // and lets the red truck take it first.
    {226, "rw", {".....+----+",
                 ".....|....|",
                 ".....|....|",
                 ".....|....1",
                 ".....|.....",
                 "+b+-+ry---+",
                 "|.|.||....|",
                 "|.+-+|..BY|",
                 "|....|..--+",
                 "|....|....R",
                 "+--2.+-----"}},
    // 227: The white truck drives against the red truck: it takes the far crate first so that its stack
    // comes off in the order of its houses, and the red truck goes round the bottom behind it.
    {227, "rw", {"YG.....+--2",
                 "---+...|...",
                 "...|+-+|...",
                 "...||.||...",
                 "...||.||...",
                 "+--g+.+y--+",
                 "|..|...|..|",
                 "|..|...|..r",
                 "|R.|...|..|",
                 "+-.+---+..|",
                 "....1-----+"}},
    // 228: Two crossings with the red truck: the white truck must take the blue crate before it comes, the
    // red truck its own crate before the white one comes; a green truck crosses both roads.
    {228, "rgw", {"+-+..+----+",
                  "3.|B.|....|",
                  "..|--+--+.|",
                  "..|..g..|.2",
                  "..|..|..|..",
                  "+-b--+--r++",
                  "|.|..|..|.|",
                  "|.|..|..|R|",
                  "++|..|G.|-+",
                  "++|..+-.|..",
                  "1.+-----+.."}},
    // 229: A chain: the white truck clears the yellow crate for the red truck, and the red truck takes its
    // crate off the blue truck's road; each waits for the one before.
    {229, "rbw", {"2b-+...+--3",
                  "..R+--+|...",
                  "+--|..||...",
                  "|..+--+|++.",
                  "|..|...|||.",
                  "+--r---y+++",
                  "...|...|..|",
                  "...|...|..1",
                  "B..|...|...",
                  "|..|...|..Y",
                  "+--+...+---"}},
    // 230: Everything of the set: the white truck waits by its long loop for the red truck's crate, then
    // takes the green crate off the blue truck's road before the blue truck comes round its loop; its own
    // stack of two comes off in the order of its houses.
    {230, "rbw", {"1-+..2----+",
                  "..|.......|",
                  "..|.......b",
                  "3+r-y--+..|",
                  "|||....|+-+",
                  "++|....||.|",
                  "..|B...|+-+",
                  "..|----g--+",
                  "..|YG..|..R",
                  "..|----+..|",
                  "..+-------+"}},
    // 232: One press, three bridges: the white truck crosses its open bridge, presses the button behind it,
    // and the press closes that bridge and opens the red and the blue trucks' bridges just as both of them
    // come, each by its loop.
    {232, "rbw", {".B...~.3--+",
                  "Y----x-+.R|",
                  "--+..~.|.+|",
                  "+-r--x-+-+|",
                  "++|..~.|..y",
                  "|||..~.|..|",
                  "++|..~.|..|",
                  "|.+o-=-+--+",
                  "|....~.++..",
                  "|....~.b+.2",
                  "+--1.~.+--+"}},
    // 233: A press that closes a bridge: the white truck must wait by its loop until the red truck is over
    // the open bridge, and its press then opens its own bridge and the blue truck's, which waits by its
    // loop too.
    {233, "wrb", {".....+-1.+3",
                  ".+--2|...|.",
                  ".|...y+..++",
                  ".r...++..++",
                  ".|...o...|.",
                  "~=~~~x~~~x~",
                  "++R..|...|.",
                  "|.|..|...b.",
                  "|.|..|..Y|.",
                  "|.|.B+---|.",
                  "+-+.-----+."}},
    // 234: A relay of presses: the red truck's press opens the white truck's bridge and closes the blue
    // truck's; the white truck waits by its loop for it, crosses and presses the second button, which opens
    // the blue truck's bridge again, and the blue truck waits by its loop for that.
    {234, "wrb", {"++y-+~.....",
                  "++..1~.....",
                  ".+---x*---+",
                  ".....~....|",
                  "+-o-+~Y...|",
                  "|R..|~|...|",
                  "|---+~+---+",
                  "|....~.+-+.",
                  "rB..+=-+-++",
                  "|---+~....|",
                  "+--2.~3b--+"}},
    // 235: A second button puts the bridge back: the white truck's press opens the blue truck's bridge and
    // brings up the button on the red truck's road, so the red truck waits by its loop until the blue truck
    // is over.
    {235, "wrb", {"1--+.~.2-+.",
                  "...y.~...++",
                  "...o.~...||",
                  "3..|.~...r+",
                  "|..|.~...*.",
                  "+b-+-x---++",
                  "..Y|.~...||",
                  "+--|.~...||",
                  "|..|.~.R.||",
                  "|..|.~B--+|",
                  "+--+.~----+"}},
    // 236: The yellow truck's press opens the red truck's bridge and closes the blue truck's: blue is over
    // first by its straight way, and red, far too early, waits by both its loops.
    {236, "rby", {"+-b........",
                  "|R|.Y~+---+",
                  "|||+-~1...|",
                  "||++-=--+.|",
                  "||.|3~..|++",
                  "2|.o|~..|++",
                  ".|.||~..|.|",
                  "++-+|~++|.|",
                  "|r--+x+++-+",
                  "|.y+|~B.|..",
                  "+-+++~+-+.."}},
    // 237: The red truck goes over and back, and the blue truck's press must fall between: blue's straight
    // way would close the open bridge before red is over, so blue waits by its loop; the press opens red's
    // way back and the yellow truck's bridge, and yellow, early too, waits by its own.
    {237, "rby", {".....~.....",
                  ".....~+b-+.",
                  "+----=+--++",
                  "|.+3.~++Y||",
                  "|.++.~++|||",
                  "|.++.~o.||r",
                  "|R|.+x+-+||",
                  "|||.|~|..2|",
                  "|++-+x+---+",
                  "|.|.+~|...B",
                  "1.+y+~+---+"}},
    // 238: The button lies on the crossing of the red and blue trucks' roads, and whoever passes first
    // presses it: the press must come once the yellow truck is over its open bridge after its long way round,
    // blue comes to it just then, and red, whose straight way would meet blue there, waits by its loop and
    // passes the button behind it to its own bridge.
    {238, "rby", {"+-y-+~.....",
                  "|1B.+=----+",
                  "||-+.~....|",
                  "|++|.~+--+|",
                  "|++|.~|..||",
                  "3|.|.~|..||",
                  ".|.b.~|..||",
                  "++-o-x+..||",
                  "|r.|2~YR.||",
                  "|+-+|~|--+|",
                  "+---+~+---+"}},
    // 239: The blue truck presses for the white truck: the white truck waits by its loop for the press,
    // crosses, and takes the green crate off the red truck's road before the red truck comes round its
    // loop.
    {239, "bwr", {"+-+..~.+--+",
                  "1.b..~.rR.|",
                  "..o..~.|--+",
                  ".2+++x-g-+.",
                  "..|++~.|.|.",
                  "..|..~.|.|.",
                  ".B|..~.|.|.",
                  "+-|..~.++|.",
                  "|.|..~.++|G",
                  "|.|..~.|.+-",
                  "+-+..~.+3.."}},
    // 240: Everything of the set: the yellow truck's press must fall once the red truck is over the open
    // bridge, so yellow drives round its ring first; the press opens the blue truck's bridge, and blue, far
    // too early by its straight way, drives round its own ring; red comes back by the lower bridge.
    {240, "rby", {".....~+---+",
                  "+---+~|..Yy",
                  "+1..|~+---|",
                  "....+=---+|",
                  ".....~+-+||",
                  "..+--xb.|||",
                  ".++-+~+2|r|",
                  ".|++|~+-+|o",
                  "++B|+x---+|",
                  "|.-+R~.+--+",
                  "+----~.+--3"}},
    // 241: Two rivers, one button: the red truck's press opens the lower river's bridge and closes the
    // upper one's, so the blue truck must be over the upper river first, and red takes its loop to come
    // after.
    {241, "rb", {"...........",
                 "1-r+-+.B...",
                 "...|.|.+-+.",
                 "...+-+...|.",
                 "~~~=~~~~~=~",
                 "...|.....|.",
                 "2..+-o-+.|.",
                 "+-----b+-+.",
                 "~~~~~~~x~~~",
                 "..R....|...",
                 "..+----+..."}},
    // 242: Three trucks, one press: the blue truck crosses the upper river before the red truck presses,
    // the yellow truck crosses the lower river after it; red and yellow each wait by their loops.
    {242, "rby", {"+-r+-+.....",
                  "|..|.|B....",
                  "+1.+-+---+.",
                  "~~~=~~~~~=~",
                  "+-2|.....|Y",
                  "|..+-o-+.++",
                  "+-----b+-++",
                  "~~~~~~~x~x~",
                  "+y-+--++-+R",
                  "|..|..||..|",
                  "+3.+--++--+"}},
    // 243: The press falls between two crossings: the red truck crosses both rivers, and the blue truck's
    // press must come while red is between them, so blue takes its loop.
    {243, "rb", {"..+-------1",
                 "..r........",
                 "..|........",
                 "~~=~~~~~~~~",
                 "B.|.....+-+",
                 "+-+--o--b-+",
                 "..|....2--+",
                 "~~x~~~~~~~~",
                 "..|..R.....",
                 "..+--+.....",
                 "..........."}},
    // 244: Two presses by one truck, two rivers running down: the first opens the right river's bridges
    // and closes the left one's, the second puts them back; the yellow truck crosses between the presses,
    // the blue truck after the second, each by its loop.
    {244, "rby", {"...~...~..3",
                  "+r-=o--x*+|",
                  "|..~...~.||",
                  "|..~Y..~.||",
                  "|..~---x++y",
                  "1..~+-+~|||",
                  "...~|2|~+++",
                  "B..~|||~.|.",
                  "---=b||~.|.",
                  "...~|||~.|R",
                  "...~+++~.++"}},
    // 245: Two rivers that cross: the red truck's press opens its own bridge and the blue truck's and
    // closes the yellow truck's, which is over first; blue would reach the crossing before red has taken
    // its crate off it, so blue takes its long loop.
    {245, "rby", {".....~....B",
                  ".....~.+---",
                  "..o--x-r-+R",
                  "..|..~.|.++",
                  "..|..~.|...",
                  "~~=~~~~x~~~",
                  "..|..~.b...",
                  "..|..~Y+-++",
                  "3y+--=-|..|",
                  "..|..~.+-++",
                  ".1+..~2--+."}},
    // 246: A relay over two rivers: the red truck's press opens the blue truck's bridge over the upper
    // river and the lower river's bridges for itself and the yellow truck; blue's press beyond closes them
    // again, so blue takes its loop at the top until yellow is over.
    {246, "rby", {".......+-+.",
                  "B+--*--+-+.",
                  "-+.......|.",
                  "~~~~~~~~~x~",
                  "+r-o+.+--+.",
                  "|...|.b...Y",
                  "+--1|.+-2++",
                  "~~~~x~~~~x~",
                  "+y--+----+.",
                  "|...+----+R",
                  "+--3.....++"}},
    // 247: A parked truck closes the red truck's near way round to the upper river: the straight way would
    // press before the blue truck is over both rivers, so red must go the far way round.
    {247, "rbg", {"....+---+.1",
                  "..B.|.+3+.|",
                  ".++.+-+-+r+",
                  "~=~~~~=~~~~",
                  ".|....++...",
                  ".|.....|...",
                  ".|.+--o+...",
                  "~=~x~~~~~~~",
                  ".|.|......R",
                  ".|.+------+",
                  ".+---b-2..."}},
    // 248: One open bridge over the upper river, and the red truck's only way is over it: the blue truck
    // must leave it to red and go round by the button to the closed one, taking its loop so as to press
    // only when red is over; the press opens the lower river for red and the yellow truck.
    {248, "rby", {"1---+...+-+",
                  "....+---+++",
                  "....|..2+o.",
                  "~~~~=~~~~x~",
                  "Y...+----++",
                  "+--+|.....b",
                  ".+-++.+--++",
                  "~x~x~~x~~~~",
                  "3|.|.R|....",
                  "|+-+r+|..B.",
                  "+y-+..+--+."}},
    // 249: A window for the blue truck: it must come to the crossing after the red truck has taken its
    // crate there, yet be over the upper river before red's press closes it, so blue takes its loop; the
    // yellow truck goes the long way round below to come to the lower bridge after the press.
    {249, "rby", {"++........R",
                  "1|.+-+B...+",
                  ".|.|.+-.+-+",
                  "~=~=~~~~x~~",
                  ".|.|....|..",
                  ".+-r----o.Y",
                  "...|.....+-",
                  "~~~=~~~~~x~",
                  "3y-+----+++",
                  "...b--+2|.|",
                  "...+--+.+-+"}},
    // 250: Everything of the set: a parked truck closes the red truck's near way round, and the straight
    // way would press before the blue truck is over the upper river; the press falls between red's own two
    // crossings, and the yellow truck goes the long way round below to reach its bridge after it.
    {250, "rbyg", {"....+---+.1",
                   "..B.|.+4+.|",
                   "..|.+-+-+r+",
                   "~~=~~~=~~~~",
                   "..|...|..Y.",
                   "..|...o.2|.",
                   "..+---+b+|.",
                   "~~~~~~x~~x~",
                   "+3.R..|..++",
                   "|..---+...|",
                   "+---y-----+"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards221to250() { return kBoards; }

}  // namespace zembrio::levelgen
