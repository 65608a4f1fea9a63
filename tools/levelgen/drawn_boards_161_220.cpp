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
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards161to220() { return kBoards; }

}  // namespace zembrio::levelgen
