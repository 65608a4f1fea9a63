#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 51 to 100 drawn by hand (docs/levels.md has the plan); the rest of the stretch is still
// made by the recipes. A board's last number, 1, lets the player place drop points.
// clang-format off
const DrawnLevel kBoards[] = {
    // 51: A drop point on the crossing the truck passes twice: it sets its crate down there and takes it
    // up again on the way back.
    {51, "r", {"...........",
               "...........",
               "...........",
               ".....+r+...",
               ".....|.|...",
               "1-r--+-+...",
               ".....|.....",
               ".....|.....",
               ".....|.R.R.",
               ".....+----.",
               "..........."}, 1},
    // 52: Two trucks cross: the blue one passes first, so a drop point there would give the red truck the
    // blue crate.
    {52, "rb", {"1-+........",
                "..|..2.....",
                "..|..|.....",
                "..|..b.....",
                "..|..|.....",
                "..+--+--r-+",
                ".....|..R.|",
                ".....|..+-+",
                ".....|...B.",
                ".....+----.",
                "..........."}, 1},
    // 53: Two crossings and two ways of the same length: each truck may take the other's corner.
    {53, "rb", {"+--+.......",
                "2..b.......",
                "...|.......",
                "+r-+---+...",
                "|..|...|...",
                "|..|...|...",
                "|..|...|..B",
                "|..+---+--+",
                "|......|R..",
                "|......+-..",
                "+---1......"}, 1},
    // 54: Three trucks, two crossings on the blue truck's way: a drop point on either hands its crate on.
    {54, "rby", {"1..+2......",
                 "|..b.......",
                 "|..|.......",
                 "+r-+------+",
                 "...|.....R|",
                 "...|.....-+",
                 "...|......Y",
                 "+y-+-------",
                 "|..|.......",
                 "|..|B......",
                 "+3.+-......"}, 1},
    // 55: Two crates and two houses for the red truck; the blue truck crosses the yellow one's road a tick
    // apart.
    {55, "rby", {"......2....",
                 "...R..|.R..",
                 "+r---r+--..",
                 "|.....|....",
                 "|.....b....",
                 "1Y....|....",
                 ".-----+-y-+",
                 "......|...3",
                 ".B....|....",
                 ".-----+....",
                 "..........."}, 1},
    // 56: The white truck's stack across two crossings: the blue truck passes both first.
    {56, "wb", {".....2.....",
                ".....|.G...",
                "+y-g-+---+.",
                "|....|...|.",
                "|....|...|.",
                "|....b...r.",
                "1....|...|.",
                "..Y..|R..|.",
                "..---+---+.",
                ".....|.B...",
                ".....+--..."}, 1},
    // 57: Drop points only on the red truck's own crossing; the blue and yellow trucks share one narrow
    // way, where none can go.
    {57, "rby", {".....+r+...",
                 ".....|.|...",
                 "+r---+-+.RR",
                 "|....+-----",
                 "+--1.......",
                 "....B.2....",
                 "....|.|....",
                 "....|.b...Y",
                 "3y+-+-+-+--",
                 "..|.....|..",
                 "..+-----+.."}, 1},
    // 58: Three trucks, three crossings, two crates each: every crossing is free, and every one is harmless
    // only left alone.
    {58, "rby", {"+--+.....YY",
                 "2..|...+---",
                 "...b...y...",
                 "...|...|...",
                 "...|...|.RR",
                 "+r-+-r-+---",
                 "|..|...|...",
                 "|..|...y...",
                 "|..|B..|B..",
                 "|..+-b-+-..",
                 "+---1..+--3"}, 1},
    // 59: A crate on a crossing is no place for a drop point; the free crossing is passed by the red truck
    // first.
    {59, "rb", {"..2+...B...",
                "...|...|...",
                "...|...|...",
                "...|...|...",
                "...|...|..R",
                "1--r---+---",
                "...|...|...",
                "...|...|...",
                "...+-b-+...",
                "...........",
                "..........."}, 1},
    // 60: Both crossings free: the first truck to pass a drop point uses it up, even when it carries
    // nothing.
    {60, "rb", {".2-+.......",
                "...|.......",
                "...b.......",
                "...|..+r...",
                "...|..||...",
                "1--+--++...",
                "...|..|R...",
                "...|B.+-...",
                "...+-......",
                "...........",
                "..........."}, 1},
    // 61: The white truck presses the button on its way, and the blue truck's bridge is open when it
    // comes.
    {61, "wb", {"+---2.~....",
                "|.....~....",
                "+-b---x---+",
                "......~...|",
                "......~...|",
                "......~...|",
                ".....Y~...|",
                "+y-o--~...|",
                "|.....~...|",
                "|.....~B..|",
                "+----1~-+-+"}},
    // 62: The blue truck would reach its bridge before the red truck's press: it takes the little loop and
    // comes later.
    {62, "rb", {"...+--2....",
                "+r-+-----o+",
                "|+-+.R....|",
                "1|.|.-----+",
                ".+-+.......",
                "~~~x~~~~~~~",
                "...|.......",
                "...b......B",
                "...+-------",
                "...........",
                "..........."}},
    // 63: One press opens the red truck's bridge and closes the blue one's: the blue truck crosses first,
    // while the red one takes the loop before its button.
    {63, "rb", {"+--2.~.....",
                "|....~.....",
                "+----=-b--+",
                ".....~....|",
                ".....~B...|",
                ".....~----+",
                ".+-+.~.....",
                ".|.|.~.....",
                "++-+ox-r--+",
                "|....~R...|",
                "+-1..~----+"}},
    // 64: A second button, down until the first is pressed, would close the bridge again: the red truck
    // goes round it.
    {64, "rb", {"+----2~....",
                "+-----xb--+",
                "......~...|",
                "...+-+~...|",
                "...|.|~...|",
                "+ro+*+~.B.|",
                "|....|~.--+",
                "|....|~....",
                "|.R..|~....",
                "|.---+~....",
                "1.....~...."}},
    // 66: The white truck's one press opens two bridges: the red truck's long road brings it late enough,
    // the blue one loops.
    {66, "wbr", {"+--1.....Y3",
                 "+y---o----|",
                 "..........|",
                 "2.........|",
                 "+-+-+.....|",
                 "..+-+.+---+",
                 "~~x~~~x~~~~",
                 "..|...|....",
                 "..b...r....",
                 "..|.B.|...R",
                 "..+--.+----"}},
    // 67: Between two presses: the first opens the blue truck's bridge, the second closes it; the blue
    // truck loops to cross in between.
    {67, "yb", {"+--b+~.....",
                "|...|~.....",
                "|...+x-+-+2",
                "|...B~.|.|.",
                "+----~.|.|.",
                ".....~.+-+.",
                "+oy-+~.....",
                "|...*~.....",
                "|Y.++~.....",
                "|--+.~.....",
                "+---1~....."}},
    // 68: One press, two bridges: the blue truck crosses its open bridge just before the yellow truck's
    // press closes it, and the red truck's opens in time.
    {68, "ybr", {"+---2~.....",
                 "|....~.....",
                 "|....~....B",
                 "+----=-b--+",
                 ".....~3....",
                 "+y-o+~+---+",
                 "|.Y.|~....|",
                 "|R--+~....|",
                 "|-r--x+...|",
                 "|....~+---+",
                 "+---1~....."}},
    // 69: The red truck crosses its open bridge and then presses the button that closes it behind it and
    // opens the blue truck's: the blue truck takes the long loop.
    {69, "rb", {"+------1...",
                "+r+.....+-+",
                "..|.+---+.|",
                "..|.|...|.|",
                "..|.+---+.2",
                "~~=~~~~~x~~",
                "..|.....|..",
                "R.+o-+..b..",
                "|....|..|..",
                "|....|..|.B",
                "+----+..+--"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards051to100() { return kBoards; }

}  // namespace zembrio::levelgen
