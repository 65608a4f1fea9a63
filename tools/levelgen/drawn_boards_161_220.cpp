#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 161 to 220 drawn by hand (docs/levels.md has the plan); the rest of the stretch is
// still made by the recipes. Parked trucks are never white and never of a colour with work on
// the board, so they stand where they are drawn.
// clang-format off
const DrawnLevel kBoards[] = {
    // 171: A parked truck on the short way: the way round is one truck's road, so the other goes further.
    {171, "brg", {"+--------2B",
              "|.........|",
              "|.........|",
              "+--r+---+.|",
              "...|....|.|",
              "+b-+-3+-+-+",
              "|..|..|.|..",
              "|..|..|.|..",
              "|..+--+.|..",
              "|.......|.R",
              "1.......+-+"}},
    // 172: A parked truck on the short way: the way round crosses the other truck's road just as it comes.
    {172, "rbyg", {"+--3..+-b-+",
              "|.....+--+|",
              "|.....+--+|",
              "y-+---+-+.|",
              "..|...|.|2+",
              "+-+-4-+-+-+",
              "++|...|.|.|",
              ".r|...|.|.|",
              "+++---+-+.|",
              "|..1.B|R|Y|",
              "+--+.-+-+-+"}},
    // 173: A crate on the way round a parked truck: its own truck must take it before the other comes by.
    {173, "rbg", {"+----+.....",
              "|....|.....",
              "2....|.....",
              "..+--b--+..",
              "..|..|..|..",
              "+r+-3+--+-+",
              "1.|..|..|.|",
              "..|..|..|.|",
              "..+--+--+.|",
              "..B..|...R|",
              "..+--+...-+"}},
    // 175: One truck: a parked truck on the short way, a yellow door on the next; the long way round is the one.
    {175, "bg", {"...........",
              "+b---+.....",
              "|....|...B.",
              "1.+--+-2-+.",
              "..|...Y..|.",
              "..+------+.",
              "..|......|.",
              "..|......|.",
              "..|......|.",
              "..|......|.",
              "..+------+."}},
    // 176: The red truck's two short ways: a parked truck closes one, the blue truck needs the other.
    {176, "rbgy", {".....+-b--2",
              ".....+-+...",
              "+r-+-+----+",
              "|.B|.|..Y.|",
              "|.|3.|..|.|",
              "|.||R|..|.|",
              "|.|+-+--+-+",
              "|.|..|..|..",
              "|.|..|..|..",
              "|.|..|.4+y+",
              "1.+--+.+--+"}},
    // 177: A parked truck closes the blue truck's loop to its button: the red truck presses it on its way.
    {177, "bryg", {"+-r--+~.B..",
              "|....|~Y+-+",
              "|...+o~|..|",
              "+--+|4~|..|",
              "...2|+~|..|",
              "+b--+-x+--+",
              "|.+1|.~|3..",
              "|.|.|.~++-+",
              "|.|.|.~y..|",
              "|.|.|R~|..|",
              "+-+.+-~+--+"}},
    // 178: A red crate that a parked truck keeps from the red truck: the white truck carries it and loops to let red cross.
    {178, "wrgy", {"+---r+-++..",
              "|...|+-+|..",
              "+-1.3...|..",
              "....|...|..",
              "+-r-+---+-+",
              "|.......|Y|",
              "|+--y---+-+",
              "|4......|.|",
              "|..R....|.|",
              "|..+----+R|",
              "+-2......-+"}},
    // 180: All of it: the yellow truck presses for the blue one, a parked truck, a crate on a bend, a crossing.
    {180, "rbyg", {"+-b----+...",
              "|Y.....|...",
              "+------+oy+",
              "+-2....|..|",
              ".......|3-+",
              "~~~~~~~x~~~",
              "+--+-4-+...",
              "|..|...|..R",
              "|..++.++--+",
              "|...+r+|..B",
              "+-+1...+--+"}},
    // 201: Roads apart: the red truck's button opens the blue truck's bridge, so blue takes the long way round.
    {201, "br", {"+-r--+~+b-+",
              "+--2.|~|..|",
              "+---o+~|..|",
              "|...R.~|..|",
              "+---+.~|..|",
              "......~|..|",
              "+----+~|..|",
              "|....|~|..|",
              "|....+x+--+",
              "|....|~|..B",
              "1----+~+--+"}, 1},
    // 202: A button on the red truck's short way would close the blue truck's bridge: red goes the long way.
    {202, "rb", {"2---------+",
              "..........|",
              "+---------+",
              "|..........",
              "+-------+..",
              "~~~~~~~~=~~",
              ".+----+B|..",
              ".|....|-+-+",
              ".|....|.|.|",
              ".|..R.|.+b+",
              "1r-o--+...."}, 1},
    // 203: Two presses: the red truck's first button opens both bridges and its second closes them; cross between.
    {203, "ybr", {"+2+~+-----+",
              "b-+x+B....|",
              "|.|~.-----+",
              "|.|~3......",
              "+-+~+r----+",
              "...~R.....o",
              "+-+~---*--+",
              "|.|~.Y.....",
              "|.|~.-----+",
              "y-+x+.....|",
              "1-+~+-----+"}, 1},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards161to220() { return kBoards; }

}  // namespace zembrio::levelgen
