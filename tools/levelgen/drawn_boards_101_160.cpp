#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 101 to 160 drawn by hand (docs/levels.md has the plan); the rest of the stretch is
// still made by the recipes. One key opens every bridge and presses every button of a board.
// clang-format off
const DrawnLevel kBoards[] = {
    // 101: The white truck's bridge opens only when the red truck presses its button: the stack crosses
    // after.
    {101, "wr", {".....~.+--+",
              ".....~.|..|",
              ".....~.|..o",
              ".+-+.~.|..|",
              ".|.|.~.|..|",
              ".y.|.~.|..r",
              ".|.|.~.|BY|",
              ".|.+bx-+--|",
              ".|...~.|..|",
              ".|...~R|..|",
              ".+1..~++.2+"}},
    // 102: One button on the row of houses: the blue truck takes the row and presses, the white truck and its
    // stack take the loop above.
    {102, "wb", {"...Y+--+G..",
              ".+-+++o+-+.",
              ".y..|..|.|.",
              ".|..|..|.|.",
              ".g..|..2.|.",
              ".r..+-b+-+.",
              ".+---1.|.|.",
              "~~~~~~~x~x~",
              "B......|.|.",
              "|......|.+R",
              "+------+.++"}},
    // 103: One press closes the open bridge and opens the other: the white truck crosses first, the red truck
    // takes the long way to press late.
    {103, "wr", {".+-b---+R..",
              ".1.....|-+.",
              ".|.....y.|.",
              ".|.....|.|.",
              ".+-+---+.|.",
              "~~~=~~~~~x~",
              "...|+--++|.",
              "Y..||..|o+.",
              "+--+|..|..2",
              "|..B|..|..|",
              "+--+++-+-r+"}},
    // 104: Three bridges, one press: the blue and white trucks cross the open ones before the red truck's
    // press, and the white one comes back over the third.
    {104, "wrb", {".1...~.....",
              ".+---=-g-+.",
              ".....~...|B",
              "3-b--=---+-",
              "G....~...y.",
              "|....~...|.",
              "|....~.+-+.",
              "|..Y.~.|...",
              "+----x-+or+",
              ".....~R|.||",
              ".....~-+.2+"}},
    // 105: A crate on the crossing: the red truck takes it while the white truck goes round its little loop,
    // then the white truck's press opens both bridges.
    {105, "wr", {".........1+",
              "2----+...||",
              ".....|...++",
              "..o--r-gy+.",
              "..|..|.....",
              "..|..+--+..",
              "~~x~~~~~x~~",
              "..|...G.|.Y",
              "..+---+-+-+",
              "R.......|..",
              "+-------+.."}},
    // 106: A button that rises: the white truck's press lifts the red truck's button, and the red truck comes
    // the long way to press it after the white truck has crossed.
    {106, "wr", {".....~+---+",
              ".+-o+~2Y.Gr",
              ".|..+x----|",
              ".|...~+---+",
              ".y...~|...|",
              ".|...~|...|",
              ".|...~|...|",
              ".g...~+---+",
              ".|.+-=---*+",
              ".|.|R~.....",
              "1+.+-~....."}},
    // 107: A button on the crossing: the red truck takes its loop, so that its press comes after the white
    // truck has crossed the open bridge.
    {107, "wr", {".....~.2--+",
              ".+--+~....|",
              ".|..+=-+..|",
              ".b...~.|..|",
              ".|...~.|..|",
              ".|...~+o-r+",
              ".y...~||.||",
              ".|R..~||.++",
              ".|---x+|B.Y",
              ".|...~.+---",
              ".1...~....."}},
    // 108: The long round: the blue and white trucks cross the open bridges, the red truck presses at the top
    // of its round, and the white truck comes home over the closed one.
    {108, "wbr", {".....~.....",
              "+----=----+",
              "|....~ro-+|",
              "|....~|.R|y",
              "|....~3--||",
              "|+-b-=+-+|g",
              "||...~|B|||",
              "|+2..~|-+|b",
              "|YGB.~+--+|",
              "|----x----+",
              "1....~....."}},
    // 109: The coast road: the white truck's round over two bridges, and the red truck's loop so that its
    // press comes after both others have crossed.
    {109, "wbr", {".....~.....",
              "+----=----+",
              "|....~.RB.|",
              "|....~o-|.y",
              "|....~|.|.|",
              "|+-b-=+-+.|",
              "||...~r...g",
              "1|2..~+3-+|",
              "Y++G.~+--+|",
              "-----x----+",
              ".....~....."}},
    // 110: Everything of the set: two buttons, three bridges, the white truck's loop and the red truck's long
    // way round.
    {110, "wbr", {".+----2.1-g",
              ".|........y",
              ".b..R.o+--+",
              ".|..|.||..|",
              ".|..|.|+--+",
              "~=~~=~x~~~~",
              ".|..*.|.Y.G",
              ".|B.|.+----",
              ".+-.|..+-+.",
              "....|..|.|3",
              "....+--r-++"}},
    // 111: A crate on the crossing: the red truck's short way would come by before the blue truck and take
    // its crate, so the red truck goes round its loop.
    {111, "rb", {"+--+.......",
              "1..|.......",
              "...+-+-+...",
              "...+-+.|...",
              ".......|..B",
              "+------b---",
              "|......|...",
              "|......r...",
              "|R.....|...",
              "|------+...",
              "+2........."}},
    // 112: Two crossings, a crate on each: the blue truck takes its bump so that the red truck is first at
    // the one, and is still first itself at the other.
    {112, "rb", {"1--+...R...",
              "...|...|...",
              "...|...|...",
              ".++|...|...",
              ".|||...|..B",
              "+++r---b---",
              "|..|...|...",
              "|..|...|...",
              "|..+---+...",
              "|..........",
              "2.........."}},
    // 113: The long wait: the blue truck takes its deep bump while the red truck comes the long way round the
    // north to its crate on the crossing and presses for the blue truck's bridge; the yellow truck is first
    // at the other crossing.
    {113, "rby", {"+---+~...YB",
              "|...|~.+--|",
              "|.1.|~.|..|",
              "+-+.|~.|..|",
              "....|~.|..|",
              "+++-rx-y--+",
              "|||.|~.|...",
              "b||.o~.|..3",
              "|++R|~.|..|",
              "|..-+~.|..|",
              "+-2..~.+--+"}},
    // 114: The loop that waits also presses: the red truck comes to the crossing after the blue truck, and
    // its button opens the blue truck's bridge on the way.
    {114, "rb", {"2.1+..~....",
              "|..|..~....",
              "|+-+..~...B",
              "|o.|..~...|",
              "|+-+..~...|",
              "+--b--x---+",
              "...|..~....",
              "...r..~....",
              "R..|..~....",
              "---+..~....",
              "......~...."}},
    // 115: One wait brings another: the blue truck waits for the red truck at the first crossing, and so the
    // yellow truck must wait for the blue one at the second.
    {115, "rby", {"..2--+-+...",
              "+1...+-+..R",
              "+----r-----",
              ".....|.....",
              ".....|.....",
              ".....|.....",
              "Y....|.....",
              "---y-b-++-+",
              ".B...|.||.|",
              ".----+.++.|",
              "......3---+"}},
    // 116: The white truck takes any crate it drives over: it goes round its loop so that the blue truck has
    // taken its crate off the crossing first.
    {116, "wb", {"....+-y---+",
              "....g.....1",
              "..+-+......",
              "..|.|......",
              "B.+-+......",
              "----b-----+",
              "....|.....|",
              "....|.....|",
              "....|.G..Y|",
              "....+-----|",
              "........2-+"}},
    // 117: Two crossings on the white truck's road, a crate on each: the white truck comes along the north
    // shore and goes round its little ring so that the red truck, come along the south shore, has taken its
    // crate off the first; then it takes its bump so that the blue truck, come down the east from the far
    // corner, has taken its crate off the second. With the green crate on top it meets the green house first.
    {117, "wrb", {"+----+...++",
                  "|++R.1.B.3|",
                  "||||.++|..|",
                  "+++r-y+bg+|",
                  "...|...|.||",
                  "...|...|.||",
                  "...|.Y.|G||",
                  "...|.--+-+|",
                  "...|...|..|",
                  "...|...+--+",
                  "...+----2.."}},
    // 118: Two crossings on one road: the blue truck takes its bump so that the red and the yellow trucks
    // have taken their crates first.
    {118, "rby", {"....2+.....",
              ".....+-+...",
              ".....+-+..R",
              "1----r-----",
              ".....|.....",
              ".....b.....",
              "Y....|.....",
              "-----y----+",
              ".....|.B..|",
              ".....+--..3",
              "..........."}},
    // 119: Crossing twice: the blue truck waits for the red truck's crate and press at the first crossing,
    // and is first at the second with its own crate.
    {119, "rb", {"...+-2.....",
              "...+-+.....",
              "1----r-o+..",
              ".....|..|..",
              "~~~~~x~~x~~",
              ".....|..|..",
              "R....|..|..",
              "-----b--+..",
              ".B...|.....",
              ".----+.....",
              "..........."}},
    // 120: Everything of the set: three trucks, a crate on each crossing, a bridge the red truck's button
    // opens, and the blue truck's bump that waits for both.
    {120, "rby", {"1..+-+-2...",
              "|..+-+.....",
              "+----r-o-+.",
              ".....|..R|.",
              ".....|..-+.",
              "~~~~~x~~~~~",
              ".....b.....",
              "Y....|.....",
              "-----y----+",
              "B....|....|",
              "-----+.3--+"}},
    // 121: Only one truck can drive the narrow way: the blue truck takes it, and the red truck, whose way
    // round is the shorter, gives way.
    {121, "rb", {"+----1.....",
              "|..........",
              "|+-------+R",
              "||.......|+",
              "+r+.....+++",
              "..+-----+.B",
              "+b+.....+++",
              "||.......|.",
              "||.......|.",
              "|+-------+.",
              "+----2....."}},
    // 122: The narrow way both ways: the red truck goes east round the north, the blue truck comes west
    // through the middle.
    {122, "rb", {"+-1........",
              "|..........",
              "|+-------+R",
              "||.......|+",
              "+r+.....+++",
              "B.+-----+..",
              "+++.....+b+",
              ".|.......||",
              ".|.......||",
              ".+-------+|",
              ".......2--+"}},
    // 123: Three trucks, one narrow way: the yellow truck has no way round, so the red and the blue trucks
    // both go round.
    {123, "rby", {"...........",
                  "..+-------+",
                  "..|......R|",
                  "1.|....+--+",
                  "+-r+...|.Y.",
                  ".3y+---+--.",
                  "+-b+...|.B.",
                  "2.|....+--+",
                  "..|.......|",
                  "..+-------+",
                  "..........."}},
    // 124: A crate on the narrow way: only the red truck may drive it, so the blue truck fetches its crate
    // and goes the long way round.
    {124, "rb", {".....1----+",
              "..........|",
              "R+-------+|",
              "+|.......||",
              "+++.....+++",
              "B.+--r--+..",
              "+++.....+b+",
              ".|.......||",
              ".|.......||",
              ".+-------+|",
              "2---------+"}},
    // 125: Two narrow ways round a lake: each is one truck's, so of three trucks one goes round by the coast.
    {125, "rby", {"...+----+..",
                  "1..|....|.R",
                  "+r-+....+-+",
                  "...+----+..",
                  "2..|~~~~|.B",
                  "+b-+~~~~+-+",
                  "...|~~~~|..",
                  "...+----+.Y",
                  "+y-+....+-+",
                  "3..|....|..",
                  "...+----+.."}},
    // 126: The way round has a closed bridge: the blue truck takes the narrow way and presses the button on
    // it, which opens the bridge for the red truck going round.
    {126, "rb", {"+-1...~....",
              "|.....~....",
              "|+----x--+R",
              "||....~..|+",
              "+r+.....+++",
              "..+-o---+.B",
              "+b+.....+++",
              "||.......|.",
              "||.......|.",
              "|+-------+.",
              "+--2......."}},
    // 127: The yellow truck has the narrow way, and its press opens the red truck's bridge round the north;
    // the blue truck comes from the far east for its crate and goes round the south.
    {127, "rby", {"1.....~....",
              "|.+---x---+",
              "|.|...~..R|",
              "|.|....+--+",
              "+-r+...|..Y",
              ".3y+-o-+---",
              "+-b+...|.B.",
              "|.|....+--+",
              "|.|.......|",
              "|.+-------+",
              "+--------2."}},
    // 128: The blue crate lies on the narrow way, where the blue truck's road crosses it: the red truck would
    // come by first and take it, so it goes round the north, crossing the blue truck's road after it.
    {128, "rb", {"+---1.B....",
              "|....++....",
              "|+---+---+R",
              "||...|...||",
              "+r+..|..+++",
              "..+--b--+..",
              ".....|....2",
              ".....|....|",
              ".....|....|",
              ".....|....|",
              ".....+----+"}},
    // 129: Two narrow ways cross in the middle, and both trucks would reach the crossing in the same tick:
    // the blue truck takes its bump, the red one's is longer.
    {129, "rb", {".2---+.....",
              "1....b+....",
              "|....||....",
              "|....++....",
              "|.+-+|.....",
              "|.|.||....R",
              "+r+-++-----",
              ".....|.....",
              ".....|.....",
              ".....|B....",
              ".....+-...."}},
    // 130: Everything of the set: the yellow truck's crate lies on the red truck's way round, its press on
    // the narrow way opens the red truck's bridge and closes the blue truck's middle way, so the blue truck,
    // come from the far east, goes round by the south.
    {130, "rby", {"+-1.+-----+",
              "|...|..~..|",
              "|.+-y--x-+|",
              "|.|.|..~R|3",
              "+-r+|..+++Y",
              "...+o--+---",
              "+-b+.~.|B.2",
              "|.+--=-+-+|",
              "|.|..~...||",
              "+-+------++",
              "..+------+."}},
    // 131: The white truck goes round its ring the right way, so that the top crate meets its house first,
    // and the red truck takes its bump to let it pass the crossing first.
    {131, "wr", {"...2--+....",
              "....Y.r....",
              "...+--+---+",
              "...|..|...|",
              "...|..++..|",
              "+yb+..||..|",
              "|..|..++..|",
              "1..|..|B..|",
              "...+--+---+",
              "......+R...",
              "......+-..."}},
    // 132: The white truck's right way round takes the east side of its ring, which is the blue truck's short
    // way: the blue truck goes round by the coast.
    {132, "wb", {".......2+..",
              "....Y...b-+",
              "1..+----+.|",
              "|..|....|.|",
              "+yg+....|.|",
              "...|....|.|",
              "...|...G|.|",
              "...+----+B|",
              "........+++",
              "...........",
              "..........."}},
    // 133: Both at once: the white truck's right way round crosses the red truck's road, where the red truck
    // takes its bump, and takes the blue truck's short way, so the blue truck goes round.
    {133, "wrb", {".....2.3...",
              ".....r.|...",
              "....Y|.b-+.",
              "...+-+-+.|.",
              "...|++.|.|.",
              "1yg+||.|.|.",
              "...|++G|.|.",
              "...+-+-+B|.",
              ".....|R+++.",
              ".....+-....",
              "..........."}},
    // 134: A stack of three: the white truck's short cut up the middle is the red truck's road, so it goes
    // all the way round by the east and crosses the red truck twice.
    {134, "wr", {"..2----+...",
              "....G.Yr...",
              "...+---+-+.",
              "...|...|.|.",
              "...|...|.|.",
              "+gyb...|.|.",
              "1..|...|.|.",
              "...|B..|.|.",
              "...+---+-+.",
              ".......|R..",
              ".......+-.."}},
    // 135: The red truck's press on its way down opens the bridge on the white truck's way round; the white
    // truck's short cut is the red truck's road, so it goes round over the bridge.
    {135, "wr", {"...+------2",
              "...rY.G....",
              ".+-+---+...",
              ".|.o...|...",
              ".|.|...|...",
              "~x~|...byg+",
              ".|.|...|..1",
              ".|.|..B|...",
              ".+-+---+...",
              "..R|.......",
              "..-+......."}},
    // 136: The white truck's yellow crate lies on the crossing of the red truck's road: the red truck takes
    // its bump so that the white truck has taken it first, and the white truck's top crate meets its house
    // first.
    {136, "wr", {"+----+.....",
              "|....|.....",
              "|....g.....",
              "1....|.....",
              ".....|....R",
              "+r+-+y-----",
              "|.+-+|.....",
              "|....|Y.G..",
              "|....+-+-..",
              "|..........",
              "+-2........"}},
    // 137: The meeting of 133 from the east, with every truck come from a far corner: the red truck's bump
    // and the blue truck's coast road still wait for the white truck's round.
    {137, "wrb", {"3--+.+---2.",
              "...|.r....1",
              ".+-b.|.Y..|",
              ".|.+-+-+..|",
              ".|.|.++|..|",
              ".|.|.||+gy+",
              ".|.|G++|...",
              ".|B+-+-+...",
              ".+++R|.....",
              "....-+.....",
              "..........."}},
    // 138: Two crates on the red truck's road: the red truck's bump lets the white truck take its crate off
    // the first crossing, and the blue truck, come round from the east, has taken its own off the second long
    // before.
    {138, "wrb", {"+----+..+-+",
              "|....|..|.|",
              "|....g..|.|",
              "1....|..|.3",
              ".....|..|.R",
              "+r+-+y--b--",
              "|.+-+|..|..",
              "|....|Y.|.G",
              "|....+-++--",
              "|.......|.B",
              "+-2.....+-+"}},
    // 139: The long round: the white truck, come from the far east, picks its blue crate and then its green
    // one so that the green is on top, after the yellow truck's press has closed the middle way; the yellow
    // truck's press opens the red truck's bridge just in time.
    {139, "rwy", {"+-1.+-----+",
              "|...|..~..|",
              "|.+-y--x-+|",
              "|.|.|..~R|3",
              "+-r+|..+++Y",
              "...+o--+---",
              "+-b+.~.|B..",
              "|.+--=-+-+.",
              "|.|..~..G|2",
              "+-+-g----++",
              "..+------+."}},
    // 140: Everything of the set: the red truck presses for the white truck's bridge on its way down, then
    // takes its bump at the crossing, and the white truck's right way round meets both.
    {140, "wr", {".....2+.~..",
              "....Y.r.~..",
              "...+--+-x-+",
              "...|..o.~.|",
              "...|..++~.|",
              "1yb+..||..|",
              "...|..++..|",
              "...|..|B..|",
              "...+--+---+",
              "......+R...",
              "......+-..."}},
    // 141: The blue house stands on the red truck's short way, and it takes only a blue crate: the blue truck
    // delivers and stays there, so the red truck goes round.
    {141, "rb", {"1-----r---+",
              "..........|",
              "..........|",
              "....+---+.|",
              "R...|.B.|.|",
              "+---+-+-+-+",
              "......|....",
              "......|....",
              "......b....",
              "......|....",
              "...2--+...."}},
    // 142: The yellow house stands on the narrow way: the yellow truck delivers and stays, so the red and the
    // blue trucks, come from the far corners, both go round.
    {142, "rby", {"+-------1..",
              "|.+-------+",
              "|.|......R|",
              "|.|....+--+",
              "+-r+.Y.|...",
              ".3y+-+-+...",
              "+-b+...|.B.",
              "|.|....+--+",
              "|.|.......|",
              "|.+-------+",
              "+-------2.."}},
    // 143: Two houses on the way: the blue house closes the red truck's short way and the yellow house its
    // first way round, so the red truck goes the long way by the north.
    {143, "rby", {"1-----r---+",
              "....+---+.|",
              "3...|..Y|.|",
              "+y--+---+.|",
              "R...|..B|.|",
              "+---+--++-+",
              ".......|...",
              "2......|...",
              "|......b...",
              "|......|...",
              "+------+..."}},
    // 144: 142 from the other side, with a bridge on the blue truck's way round by the south: the yellow
    // truck presses on its way to its house and opens it.
    {144, "rby", {"..1-------+",
              "+-------+.|",
              "|R......|.|",
              "+--+....|.|",
              "...|.Y.+r-+",
              "...+-+o+y3.",
              ".B.|...+b-+",
              "+--+....|.|",
              "|~......|.|",
              "+x------+.|",
              ".~2-------+"}},
    // 145: 143 from the other side, with a bridge on the red truck's long way: the yellow truck presses on
    // its way in and opens it.
    {145, "rby", {"+---r-----1",
              "|.+---+....",
              "|.|Y.~x~..3",
              "|.+---+o-y+",
              "|.|B..|...R",
              "+-++--+----",
              "...|......2",
              "...|......|",
              "...b......|",
              "...|......|",
              "...+------+"}},
    // 146: The white truck may pass the green house only with a green crate on top: with the blue one on top
    // it goes round, delivers it and comes back, and the red truck takes its bump at the crossing.
    {146, "wr", {"...2--+....",
              "......r....",
              "......++...",
              "1.....||...",
              "|....G++B..",
              "+gb+--+--+.",
              "...|..|..|.",
              "...|..|..|.",
              "...+--+--+.",
              "......|R...",
              "......+-..."}},
    // 147: A street of three houses: the blue and the yellow house stand on the red truck's short way along
    // it, the red one on the blue truck's and the blue one on the yellow truck's, so all three go round by
    // the back streets. The red truck, come along the north shore, takes the north one; the blue truck the
    // south one; and the yellow truck, whose way up passes the red crate on the crossing, takes its deep bump
    // so that the red truck has taken it first.
    {147, "rby", {"+---------+",
                  "1.........|",
                  ".+-+-----+|",
                  ".|.|.....||",
                  ".|R|.B.Y.||",
                  "+b-+-+---r+",
                  "||...|++.|.",
                  "||...|||.|.",
                  "|+---+++-+.",
                  "|....|.....",
                  "2....y----3"}},
    // 148: Three crates past three houses: the white truck's top crate is for the far house, so it goes round
    // and comes back through the other two; the blue truck, come down the east, shares the ring with it, one
    // on each of its two roads, and the red truck takes its bump to cross both after them.
    {148, "wrb", {"..+---+....",
                  "1.2...r....",
                  "|.....++...",
                  "|.....||...",
                  "|...GB++Y..",
                  "+gby--+--+3",
                  "B..|..|..|b",
                  "+--+--+--++",
                  "...+--+--+.",
                  "......|R...",
                  "......+-..."}},
    // 149: Both ways round are shut: the yellow house stands on the red truck's north road and the blue
    // house on its south road, so the red truck takes the middle way, over the bridge the yellow truck
    // opens with its press, come along the south shore and up the east side. The red truck waits round its
    // loop in the north-west (its straight way would also take the blue crate, which the blue truck fetches
    // on its way down from the north-east), then drives the long way round by the south to its house, just
    // below where it started.
    {149, "rby", {".+--+......",
                  ".|Y++-----2",
                  ".++++--y--+",
                  ".|.||~....|",
                  ".|.||~....o",
                  "+r-b+x---+|",
                  "||.|.~..B||",
                  "1+-+----+||",
                  "R........||",
                  "---------+|",
                  "3---------+"}},
    // 150: Everything of the set: the white truck goes round past the green house, over the bridge the yellow
    // truck's press opens, and the red truck takes its bump at the crossing.
    {150, "wry", {".2----+.3-+",
              "1.....r...y",
              "|.....++..o",
              "|.....||.Y|",
              "|....G++B-+",
              "+gb+--+--+.",
              "...|..|..|.",
              "...|..|.~x~",
              "...+--+--+.",
              "......|R...",
              "......+-..."}},
    // 151: Everything of the island at full size: the blue house closes the red truck's short way. The yellow
    // truck comes along the north shore, takes its crate off the red truck's crossing and presses for the
    // blue truck's bridge; the blue truck, come from the far corner, goes round the south bank to cross after
    // the press; the red truck goes round its ring and its deep bump to reach the blue truck's crossing after
    // the blue crate is gone.
    {151, "rby", {"..+------+.",
                  "1.3......|R",
                  "|......B.|+",
                  "+r+----++y+",
                  "..|....|||.",
                  "+-+.++.||oY",
                  "|.|.||.||+-",
                  "+-+++++b+..",
                  "~~~~~~~x~~~",
                  "+------+...",
                  "+------+--2"}},
    // 152: The red crate lies on the white truck's short cut up the middle, and the red truck takes it just
    // as the white truck would come by: so the white truck goes round by the east, where the blue crate lies
    // on its street. It takes its little loop so that the blue truck has taken that crate first, and with the
    // green crate on top meets the green house before the yellow one.
    {152, "wbr", {"...........",
                  ".Y...G.+2..",
                  ".+-+-+-+-+.",
                  ".|...|.|.|.",
                  "R|...|.|.|.",
                  "++---r-+-++",
                  ".|...|.|.||",
                  ".|...|.|.||",
                  "1++y-g-b-+|",
                  ".++B...|..|",
                  "...+---+..3"}},
    // 153: The yellow house closes the red truck's way round by the north, so the red truck takes the narrow
    // way, where the yellow crate lies: it takes its little loop at the start so that the yellow truck, come
    // along the bottom road, has lifted it first. The blue truck gives way and goes round by the south,
    // crossing the yellow truck's road after it.
    {153, "rby", {"...........",
                  ".....Y...+1",
                  "R+---+---++",
                  "+|...|...||",
                  "+++..|..+r+",
                  "B.+--y--+..",
                  "+++..|..+b+",
                  ".|...|...||",
                  ".|...|...||",
                  ".+---+---+|",
                  ".3---+..2-+"}},
    // 154: One press turns four bridges: the white truck goes over its open bridge to fetch its crates and
    // comes home over the closed one, the blue truck takes its crate off the white truck's street and crosses
    // its open bridge, and the red truck goes round its ring so that its press comes after both are over and
    // before the white truck is back.
    {154, "wrb", {"..+-+.+--+.",
                  "..2G|.|Y.3.",
                  ".1-++-b-+..",
                  ".|+-r.|.|..",
                  ".||.|.|.|..",
                  ".|+-o.|.|..",
                  "~=~~x~=~x~~",
                  ".|..|.|.|..",
                  ".+-g+-+y+..",
                  "....|R|B...",
                  "....+-+-..."}},
    // 155: The blue house closes the red truck's short way, and its way round has a closed bridge: the blue
    // truck presses on its way in and opens it, and the red truck crosses the blue truck's road after it.
    {155, "rb", {"...........",
                 "1..........",
                 "|....B...R.",
                 "+r+--+--+-.",
                 "..|..+-b+o+",
                 "..|..~..|.|",
                 "..+--x--+.|",
                 ".....~....|",
                 "..........|",
                 "..........2",
                 "..........."}},
    // 156: Two houses close the red truck's short way: it goes round by the south, over the bridge the yellow
    // truck's press opens on its way in, and takes its bump beside the road so that the blue truck has taken
    // its crate off the crossing first.
    {156, "rby", {"...........",
                  "...........",
                  ".....B.Y.R.",
                  "1r+--+-++-.",
                  ".2|..|.||..",
                  ".||..|.++oy",
                  ".|++.|..|.3",
                  ".|++.|..|..",
                  ".||..|~.|..",
                  ".|+--bx-+..",
                  ".+---+~...."}},
    // 157: Two houses close the red truck's short way along the top; on its way round lie the yellow crate
    // and the blue crate, each on a crossing of its own truck's road: the red truck takes its little loop so
    // that the yellow truck, come from the far corner, and the blue truck, come round by the south, have
    // taken both first.
    {157, "rby", {"...........",
                  "..........1",
                  "R...B.Y...|",
                  "--+--++++r+",
                  "2.|..|.|++.",
                  "|.|..|.|++.",
                  "|.+--b-y+..",
                  "|....|.|...",
                  "+----+.|...",
                  ".......|..3",
                  ".......+--+"}},
    // 158: The island's lessons in small: the blue house closes the red truck's short way, so it goes round
    // by the south, where the blue crate lies on the crossing of the blue truck's road; the red truck takes
    // its bump so that the blue truck has taken its crate first.
    {158, "rb", {"...........",
                 "1..........",
                 "|....B....R",
                 "+r+--+--+--",
                 ".++..|..|.2",
                 ".++..|..|.|",
                 "..+--b--+.|",
                 ".....|....|",
                 ".....+----+",
                 "...........",
                 "..........."}},
    // 159: The white truck clears the way: it comes along the north shore, takes the yellow crate off the red
    // truck's crossing and then the green one off the blue truck's, so the green crate, on top, goes to the
    // first house. The red truck fetches its crate round its ring and takes its deep bump to come to its
    // crossing after the white truck; the blue truck's short way up would come too soon, so it goes round by
    // the west.
    {159, "wrb", {"+----+.....",
                  "1....|.....",
                  ".....|.....",
                  "R....|.+r+.",
                  "++---y++-+2",
                  ".....|||..B",
                  ".....|++..+",
                  "+---+g-b--+",
                  "|...||.G..Y",
                  "|...|+-+--+",
                  "+---+-3...."}},
    // 160: The island's last level: the town of 151 turned about, with the white truck in the blue truck's
    // place. The yellow truck takes its crate off the red truck's crossing and presses for the white truck's
    // bridge; the white truck goes round the south bank, where it gathers the green crate, crosses after the
    // press and takes the blue crate off the red truck's crossing on top of it, so it meets the blue house
    // before the green one, both on the red truck's short way; the red truck waits round its ring and its
    // deep bump.
    {160, "rwy", {".+------+..",
                  "R|......3.1",
                  "+|.B...G..|",
                  "+y++----+r+",
                  ".|||....|..",
                  "Yo||.++.+-+",
                  "-+||.||.|.|",
                  "..+b+++++-+",
                  "~~~x~~~~~~~",
                  "...+---g--+",
                  "2--+------+"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards101to160() { return kBoards; }

}  // namespace zembrio::levelgen
