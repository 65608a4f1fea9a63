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
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards101to160() { return kBoards; }

}  // namespace zembrio::levelgen
