#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 251 to 280 drawn by hand (docs/levels.md has the plan); the rest of the stretch is
// still made by the recipes. Grass far from every road turns to sea.
// clang-format off
const DrawnLevel kBoards[] = {
    // 251: Three trucks, three crossings: the red and the blue truck would meet where their roads cross;
    // red's loop would bring it to the yellow truck's crossing just as yellow comes, so blue takes its
    // loop.
    {251, "rby", {"1..+-b2....",
                  "++.++..+--+",
                  "||.||..|..|",
                  "++.++..|.Ry",
                  "r..|...|.||",
                  "+--+---+-+|",
                  "...|...|..|",
                  "Y..|...|..|",
                  "---+---+..3",
                  "B..|.......",
                  "---+......."}},
    // 255: A parked truck closes the red truck's short way: its way round crosses the blue and the yellow
    // trucks' roads and would come to yellow's crossing just as yellow does, so red takes its loop and
    // comes after both.
    {255, "rbyg", {"..2-+......",
                   "....b.Y....",
                   "....|.|.R..",
                   "1r+-+4+-+..",
                   "..|.|.|.|..",
                   "..|.|.|.|..",
                   "..|.|.|.|..",
                   "..+++-+-+.3",
                   "..++|.|...|",
                   "...B|.|...|",
                   "...-+.+-y-+"}},
    // 257: A chain at two crossings: the blue truck waits by its loop for the red truck, and would then
    // come to the yellow truck's crossing just as yellow does, so yellow waits by its loop too.
    {257, "rby", {"3.2+b+.....",
                  "|R.++|.....",
                  "|----+--r-1",
                  "|....|.....",
                  "|....|.....",
                  "|....|.....",
                  "|....|...Y.",
                  "+-++y+----.",
                  "..++.|.....",
                  "...B.|.....",
                  "...--+....."}},
    // 256: Where to wait: the red truck's crate lies on the crossing with the blue truck's road, so blue
    // must come later; its loop before the yellow truck's crossing would bring it there just as yellow
    // comes, so blue waits by the loop after it.
    {256, "rby", {"..+-------+",
                  "..|...Y...|",
                  "..|...-+..1",
                  "B.|....|++.",
                  "--r-++-++++",
                  "..|.++.|..|",
                  "..|....|..b",
                  "R.|....|..|",
                  "--+....|..|",
                  ".......|..|",
                  "..3-y--+..2"}},
    // 259: A parked truck closes the blue truck's short way; its way round crosses the red truck's road
    // where red's crate lies, so blue waits by its loop at the top until red has taken it; the yellow
    // truck crosses both roads ahead of them.
    {259, "rbyg", {"3.2b--++..1",
                   "|.....||..|",
                   "|...+-++..|",
                   "y...|.|...|",
                   "|...|.4...|",
                   "|...|.|...|",
                   "|.+-r-+---+",
                   "|.|.|Y|....",
                   "+-+-+-|..B.",
                   "R.|.+-+---.",
                   "--+........"}},
    // 267: The white truck clears the way on both sides of the rivers: it takes the green crate off the
    // red truck's road and the yellow one off the blue truck's, and both wait by their loops; its stack
    // comes off in the order of its houses.
    {267, "rwb", {".2---+.....",
                  "1-++-g-r-+.",
                  "..++.|...|.",
                  "~~~~~=~~~=~",
                  "+--+.|...|.",
                  "+3.|.|R..|.",
                  "+-++.|---+.",
                  "~~=~~=~~~~~",
                  "..b..|B....",
                  "..+--y-.Y.G",
                  ".....+-----"}},
    // 264: The white truck takes the green crate off the red truck's road, crosses the upper river and
    // presses: the press opens its own bridge and the blue truck's on the lower river and closes the red
    // truck's on the upper one, so red waits by its loop for the crate yet must be over before the press,
    // and blue comes up after it.
    {264, "rwb", {".2---+.....",
                  "1-++-gr+...",
                  "..++.|.|...",
                  "~~~~~=~=~~~",
                  ".....|.|.B.",
                  ".....|.|R|.",
                  ".o---+.+-|.",
                  "~x~~~~~~~x~",
                  "3|.....G.|.",
                  "|+------.|.",
                  "+--b-----+."}},
    // 273: 264's window on rivers that run down: the white truck takes the green crate off the red truck's
    // road and presses; red waits by its loop for the crate yet must be over the river before the press,
    // and the press opens the blue truck's bridge and the white truck's own.
    {273, "rwb", {".1.~...~..3",
                  "2|.~..+x-+|",
                  "|++~..o~.||",
                  "|++~..|~.|b",
                  "||.~..|~.||",
                  "+g-=--+~.||",
                  ".r.~..R~.||",
                  ".+-=---~G||",
                  "...~B..~-+|",
                  "...~---x+.+",
                  "...~...~+-+"}},
    // 272: The short side or the long side: the red truck's short way round the block would cross the blue
    // and the yellow trucks' roads just as they come, so red takes the long side below.
    {272, "rby", {"1Y.+---b--+",
                  "|--+-+....2",
                  "|..|.|.....",
                  "|+-+-+---+.",
                  "r|.|.|...|R",
                  "++.|.|...+-",
                  ".|.|.y...|.",
                  ".|.|.|...|.",
                  ".+-+-+---+.",
                  ".B.|.|.....",
                  ".--+.+----3"}},
    // 252: A chain of waits with two crates each: the red and the blue truck would meet where their roads
    // cross; blue's loop would bring it to the yellow truck's crossing just as yellow comes, so red takes
    // its loop at the top, and that brings red to yellow's other crossing just as yellow comes there, so
    // yellow takes its loop too.
    {252, "rby", {".......++..",
                  ".1--r-r+++.",
                  "..++.+---++",
                  "+b++-+-b+||",
                  "|R...|.R|||",
                  "|----+--++|",
                  "2....|B.|.|",
                  "B+---+--+.|",
                  "-+...y....|",
                  "Y..Y.y.3+++",
                  "-----+..++."}},
    // 253: A parked truck closes the red truck's short way: its way round comes to the blue truck's crossing
    // just as blue does, and red's loop would bring it to the yellow truck's crossing as yellow comes, so
    // blue takes its loop by its start.
    {253, "rbyg", {"++.........",
                   "++--+..Y..Y",
                   "|.++|+-----",
                   "2.+++++....",
                   "..|.b||....",
                   "+r+4+++r--+",
                   "|...b|....|",
                   "1..B|yR...|",
                   ".+--+|++.R|",
                   ".|.B.|.+--+",
                   ".+--.+y--3."}},
    // 254: Each one's crate on the other's road: the red crate lies where the blue truck comes onto the red
    // road, and the blue crate where the red truck comes onto the blue road, so red must be first at the
    // one and blue at the other: blue waits by its loop at the start and red by both of its loops, and
    // red's late way home meets the yellow truck, which waits by its loop.
    {254, "rby", {".++........",
                  ".2+-+......",
                  "1---r++r+..",
                  "....|++.++.",
                  "++.RbY..++.",
                  "||+-|-+.|..",
                  "|||.+-+-b-+",
                  "|||.R.|.|.|",
                  "||+---+-+.|",
                  "|3Y.++|.BB|",
                  "y---++y.--+"}},
    // 260: Everything of the set: a parked truck closes the red truck's short way, and its way round crosses
    // the blue truck's road where the blue crate lies; blue comes a tick after red's first loop would, so
    // red waits by both of its loops, and so late it comes to the yellow truck's crossing just as yellow
    // does, and yellow takes its loop.
    {260, "rbyg", {"...........",
                   "....+--b--+",
                   "..+-b-+...|",
                   ".++.|.|...|",
                   ".++.|.r..Y2",
                   "..|.|.|.R|R",
                   "1+r4+-+--+-",
                   "++BB|....++",
                   ".Y--+....++",
                   "+----y-3.|.",
                   "+----y---+."}},
    // 262: The white truck's press opens the bridges of the lower river, its own, the red and the blue
    // truck's, and closes those of the upper river behind it: blue crosses the upper river at once and waits
    // by all three of its loops, red by its loop, to come to the lower bridges after the press.
    {262, "wbr", {"...........",
                  "1-g-y-+.2++",
                  "......g..b+",
                  "~~~~~~=~~=~",
                  "+-r--+|..++",
                  "++.+o++.+++",
                  "3+.|.|..++.",
                  "~~~x~x~~~x~",
                  "...|G|YG.|.",
                  "R.R+-+--B++",
                  "----r+..--+"}},
    // 263: The white truck takes the green crate off the red truck's crossing on its way up over both rivers:
    // red winds through its three loops to come after it, and so late it would meet the blue truck where
    // their roads cross, so blue waits by its loop.
    {263, "wrb", {"+----b---+.",
                  "|.....G.Y++",
                  "3....+---++",
                  "~~~~~=~~~=~",
                  ".++++|..R|R",
                  "r++++gr--+-",
                  "2.++.|...|.",
                  "~~~~~=~~~=~",
                  ".....|...b.",
                  "+-y--+B.B|.",
                  "+1....---+."}},
    // 280: Everything of the island: a parked truck closes the red truck's short way to its houses; the white
    // truck carries its two crates over both rivers and presses in the middle, which opens the lower
    // river's bridges and closes the upper's; red and blue must be over the upper river before the press
    // and at the lower bridges after it, so both take the longest way round the loops at the top.
    {280, "wrbg", {"...++...++.",
                   "y-+++2.3+++",
                   "+1|++r.b+++",
                   "~~=~~=~=~~~",
                   "..|..r.|...",
                   "..+go+-+-+.",
                   ".....|.|.|.",
                   "~~~~~x~x~x~",
                   "+----+Y|G|.",
                   "|R..R4-+-+B",
                   "+----+.+---"}},
    // 261: The white truck alone across two rivers: it carries the yellow crate from the top over both and
    // takes the green one off the red truck's lower crossing; red is first at the upper crossing, and winds
    // through its three loops to come after the white truck at the lower one. Below, the blue crate lies
    // on the white road's crossing and the blue truck takes it before the white truck comes.
    {261, "wrb", {"+---------+",
                  "|.........|",
                  "+1.....y--+",
                  "~~~~~~~=~~~",
                  "...+++-+--r",
                  ".++|++R|++|",
                  "2+++..-g+++",
                  "~~~~~~~=~~~",
                  "+------b--+",
                  "|.+3.YG|.B|",
                  "+-+..--+.-+"}},
    // 268: The press and the cleared crossing together: the white truck's press at the top opens the lower
    // river's bridges and closes the upper's, so the blue truck crosses the upper river at once and winds
    // through its yard until the press; the white truck takes the green crate off the red truck's crossing,
    // so red waits by its loops, and below the blue truck crosses the white road just behind it.
    {268, "wrb", {"+------+...",
                  "1..3..+y...",
                  ".+-+..o....",
                  "~=~~~~x~~~~",
                  "+++.+-+++-r",
                  "+b+.2R|+++|",
                  "+++.++g-+++",
                  "~x~~~~x~~~~",
                  ".+----+---+",
                  "..Y..G|..B|",
                  "..----+..-+"}},
    // 279: 261's two clearings on rivers that run down: the white truck climbs the west bank with the
    // yellow crate, crosses the red truck's ring and takes the green crate off its second crossing, so red
    // winds through both of its loops to come after it; the blue truck takes its crate off the white
    // road's crossing beyond the second river first.
    {279, "wrb", {"...........",
                  "...~+-r~++B",
                  "...~++|~|+-",
                  "...~++|~|..",
                  ".+-=+-g=b-+",
                  ".|.~++|~|.|",
                  ".|.~++|~|.|",
                  ".y.~2.|~|.|",
                  "++.~|R|~3.|",
                  "|..~+-+~YG|",
                  "+1.~...~--+"}},
    // 277: The red truck presses for the white truck: its press on the way to its crate opens both of the
    // white truck's bridges, and then it must wait by both of its loops for the white truck to take the
    // green crate off its crossing; below, the blue truck takes its crate off the white road's crossing
    // first.
    {277, "wrb", {"+---y---+..",
                  "|.......|..",
                  "1.....+-+..",
                  "~~~~~~x~~~~",
                  ".2++--+o--r",
                  "..++R.|.++|",
                  "....+-g-+++",
                  "~~~~~~x~~~~",
                  "+-----b---+",
                  "|..Y.G|..B|",
                  "3..---+..-+"}},
    // 278: The window pressed from below: the blue truck's press at the far end of its road closes the
    // upper river's bridge and opens the lower's, so the white truck must be over the upper river before
    // it and at the lower bridge after it, and waits by its loop at the top; so late, it makes the red
    // truck wait by both of its loops for the green crate on its crossing.
    {278, "wrb", {"+-++--y+...",
                  "|.++...|...",
                  "1......|...",
                  "~~~~~~~=~~~",
                  ".2++---+--r",
                  "..++R..|++|",
                  "....+--g+++",
                  "~~~~~~~x~~~",
                  "+------b--+",
                  "|3.Y.G.|.B|",
                  "++.----+.-o"}},
    // 276: The window pressed on the way home: the blue truck takes its crate off the white truck's road and
    // presses, which closes white's first bridge and opens its second, so blue winds through its yard to
    // press while white is between the rivers, then drives round the heads of both rivers to its house;
    // white takes the green crate off the red truck's ring, so red waits by both of its loops, and white's
    // stack comes off in the order of its houses below the second river.
    {276, "wrb", {"+---------+",
                  "|..~+-r~..|",
                  "|.B~++|~+-o",
                  "+--~++|~|..",
                  ".+-=+-gxb-+",
                  ".|.~++|~++|",
                  ".|.~++|~++|",
                  ".y.~|R|~++|",
                  "++.~2-+~++|",
                  "|.1~YG.~3.|",
                  "+-+~------+"}},
    // 275: The window pressed from the far bank: the blue truck's press closes the white truck's first bridge
    // and opens its second, so blue winds through both of its yards to press while white is between the
    // bridges; white takes the green crate off the red truck's ring on the way, so red waits by both of
    // its loops, and white's stack of two comes off in the order of its houses.
    {275, "wrb", {"........++.",
                  "...~+-r~++B",
                  "...~++|~+o-",
                  "...~++|~|..",
                  ".+-=+-gxb-+",
                  ".|.~++|~++|",
                  ".|.~++|~++|",
                  ".y.~|.|~+3|",
                  "++.~2R|~YG|",
                  "|.1~+-+~--+",
                  "+-+~......."}},
    // 271: Two presses in order: the blue truck's button is down until the red truck's press raises it. Red's
    // press opens the white truck's first bridge and closes its second, so white waits in its yard at the
    // top; blue's press must come while white is between the rivers, so blue winds through its yard, and
    // white's stack of three comes off in the order of its houses.
    {271, "wrb", {".....+++...",
                  "+-y--+++...",
                  "+1...+++...",
                  "~~~~~x~~~~~",
                  "+r--+|....R",
                  "|...+++o---",
                  "+--2.gy--+.",
                  "~~~~~~~~~=~",
                  "+++++----++",
                  "b++++BYGY3|",
                  "*--------++"}},
    // 266: The stack's order on a ring: taken the short way, the yellow crate would lie under the green one,
    // so the white truck goes the long way round for the green crate first. The red truck's crate lies on
    // their crossing and would go on top of white's stack, so white winds through its yard until red, forced
    // round its own ring by its first crate, has taken it.
    {266, "wr", {"...........",
                  "+---------+",
                  "1-+-y----g+",
                  "~~=~~~~~~~~",
                  "RR++++.+-+.",
                  "+-++++.|.|.",
                  "+-r----+.+.",
                  "~~=~~~~~~=~",
                  "+-+.+---2++",
                  "|.YG++....|",
                  "+---.+---r+"}},
    // 265: Each waits for the other: the white truck carries the yellow crate up over both rivers, and its
    // press between them opens its own upper bridge and both of the red truck's, so red winds round the
    // loop by its start until the press; the red crate lies on their crossing, so white then winds round
    // its loop until red has taken it. The blue truck takes its crate off red's road first.
    {265, "wrb", {"++...+-+...",
                  "2+-r-+-+..Y",
                  "..+--+-----",
                  "~~x~~x~~~~~",
                  "..|..|++...",
                  ".B+--r++o+.",
                  ".----b---+3",
                  "~~~~~x~~~=~",
                  "+----+R.R|.",
                  "+--------|.",
                  ".1--y----+."}},
    // 258: A parked truck closes the red truck's short way down the east side. Its long way round comes to
    // the blue truck's crossing just as blue does, and red has no loop to wait by, so blue takes its loop
    // at the top; so late, blue would meet the yellow truck where their roads cross, so yellow loops too.
    {258, "rbyg", {"+-y-+...+-+",
                   "|+--+b++|.|",
                   "|++.|++||.r",
                   "|.2.|..|1.|",
                   "|+--+--+-++",
                   "y|.++..b.|.",
                   "||B++.B|.|.",
                   "||--+--+.4.",
                   "||..|.YY.|.",
                   "3|..+---R|.",
                   ".+-------+."}},
    // 269: The white truck carries the yellow crate over both rivers and takes the green one off the red
    // truck's crossing; its press between the rivers closes both bridges of the upper river and the blue
    // truck's on the lower, and opens red's and its own. Red must be over the upper river before the press
    // yet behind white at the crossing, and would then meet blue where blue crosses its road, so red takes
    // the long way round its loops at the top, as late as the press allows; blue comes up before the press,
    // takes its crate off the white road and winds round the west end to its house.
    {269, "wrb", {"+---y----+.",
                  "|++r---+++2",
                  "1++----++|.",
                  "~~~~~~~=~=~",
                  "+-----+|.|B",
                  "|+---o+g-+|",
                  "+b---+++--+",
                  "~x~~~=~x~~Y",
                  "++R3-+R+r.|",
                  "|.+-----+G|",
                  "+---------+"}},
    // 274: Two rivers that cross cut the island into four corners. The red truck's press closes the bridges
    // the white and the blue truck cross first and opens the ones they cross next, so red winds through
    // its yard and its loop until white is over the upper bridge, while blue hurries over its own before
    // it. Blue's button comes up with red's press; blue's press must come after white is over the east
    // bridge and before it reaches the lower one, so blue winds round its loop in the south-east. White's
    // stack comes off in the order of its houses: the green crate, taken last, first.
    {274, "rbw", {"+--y+~+---+",
                  "|++.+=+..g+",
                  "|++..~.++|.",
                  "|++o.~2++++",
                  "++-+3~++++b",
                  "~=~x~~~=~x~",
                  "++.|.~.++|*",
                  "+rY|.~G++||",
                  "R|++-=-+-+|",
                  "|1.++~.|.B+",
                  "+---+~.+--+"}},
    // 270: The generated board, drawn turned east-west so the coin board hides nothing: the white truck
    // gathers a stack of three round the island, the blue crate first and the green last, and brings them
    // home top first, while the red truck takes its crate by its start round the south to its house.
    {270, "rw", {"YG1....+--+",
                 "+-+-+--g+.|",
                 "|+r.+.....|",
                 "||........|",
                 "||........y",
                 "||......R.|",
                 "||......+.|",
                 "||.....++.|",
                 "||B..2-+-b+",
                 "+++....|...",
                 ".+-----+.  "}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards251to280() { return kBoards; }

}  // namespace zembrio::levelgen
