#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 311 to 330 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard. The
// trucks' roads run between sea and water where the hoverboard must not take over their errands, so
// that a button on one side is a press the other side needs.
// From 321 on, houses are the walls: a drop point in a wall of houses is a door, passed only by
// delivering its house's crate there.
// clang-format off
const DrawnLevel kBoards[] = {
    // 311: The yellow truck's road crosses the river on a closed bridge, and the only button is a pad on the
    // hoverboard's grass: the hoverboard flies over it before the truck comes, then goes about its crates.
    {311, "py", {"r......~...",
                 ".....g.~...",
                 ".......-.b.",
                 ".G...R.~...",
                 ".-...-.~.B.",
                 "....o..~.-.",
                 ".1.....~...",
                 ".......~...",
                 "       ~  Y",
                 "2-y----x---",
                 "       ~   "}},
    // 312: The other way round: the hoverboard's only way over the river is a closed footbridge, and the
    // button is on the yellow truck's road, out of the hoverboard's reach; the truck presses it on its way,
    // and the hoverboard fetches the west crates before it crosses.
    {312, "py", {"....~......",
                 "g...~....b.",
                 "....~...G..",
                 "r...x...-..",
                 "....~......",
                 ".1..~..B...",
                 "....~..-...",
                 "....~....R.",
                 "....~....-.",
                 "          Y",
                 "2-y-o------"}},
    // 313: The truck waits: the hoverboard's button is out in the northwest, far on in its round, and the
    // yellow truck would reach its closed bridge too soon by the straight road, so it drives both its loops.
    {313, "py", {".g....~....",
                 "...R.o~.b..",
                 ".r.-..-..B.",
                 "......~..-.",
                 "r1....~....",
                 "..G...~..R.",
                 "..-...~..-.",
                 "      ~   Y",
                 "   +-+~   |",
                 "2+-+-+xy--+",
                 " +-+  ~    "}},
    // 314: The press that opens the hoverboard's footbridge closes the yellow truck's bridge: pressed at
    // once, it would close before the truck is over, so the hoverboard takes its east crate first and never
    // needs the south footbridge back.
    {314, "py", {"..r..~.....",
                 ".....~.....",
                 "..R..~...1.",
                 "..-..x.o...",
                 ".....~.....",
                 ".....~.....",
                 ".....~...G.",
                 ".....-.g.-.",
                 "     ~  Y  ",
                 "2--y-=--+  ",
                 "     ~     "}},
    // 315: One press turns two trucks' bridges: it closes the red truck's open bridge and opens the yellow
    // truck's. The button lies two steps from the hoverboard, but pressed at once it would close the bridge
    // under the red truck, so the hoverboard circles its start and presses on its way to the first crate,
    // once the red truck is over and before the yellow one has come round from its crate.
    {315, "pry", {"   b...g   ",
                  " R ..Y.. Y ",
                  "++ .o-.R | ",
                  "r  .1..- | ",
                  "++ ..... | ",
                  "~=~~|~|~~x~",
                  " | ..... |3",
                  " | .B.G. ||",
                  " | .-.-. ||",
                  " | r...y ||",
                  "2+ ..... y+"}},
    // 316: A second button, down, lies on the north footbridge: the first press pops it up, and crossing
    // there would close the truck's bridge again. The hoverboard presses at its start, takes the red crate
    // home in the east and goes west by the south footbridge, leaving the second button alone.
    {316, "py", {"..b..~.....",
                 ".....~...r.",
                 "..G..*1....",
                 "..-..~o....",
                 ".....~.....",
                 ".B.g.~.....",
                 ".-...~...R.",
                 ".....-...-.",
                 "   Y ~     ",
                 "   +-x-y--2",
                 "     ~     "}},
    // 317: The truck's own press closes the bridges again: the hoverboard presses its button, the yellow
    // truck waits a loop for it, crosses and presses its own button behind the bridge, and the hoverboard,
    // coming round its field, flies over its button a second time to open its footbridge once more.
    {317, "py", {".g...~....y",
                 ".....~..G..",
                 ".r...~..-..",
                 "..o1.x.....",
                 ".....~..R..",
                 ".b...~..-..",
                 ".....~.B.Y.",
                 ".....~.-.-.",
                 "     ~     ",
                 "2y+-+x-*+.Y",
                 "  +-+~  +-+"}},
    // 318: The long wait: the press comes at the end of the hoverboard's round of the west, so the yellow
    // truck winds through all three rows of its road to meet it, and the second button on the north
    // footbridge closes its bridge only once it is over.
    {318, "py", {".g....~...b",
                 "...R..~....",
                 ".r.-..*....",
                 "......~....",
                 "r.....~B...",
                 "..G...~-.R.",
                 ".1-.o.~..-.",
                 "      ~ Y  ",
                 "+----+~ --+",
                 "+-y--+x+  |",
                 "2----+~+--+"}},
    // 319: Each presses for the other: the hoverboard's press opens the truck's bridge and closes its own
    // open footbridge; the truck fetches its two crates along its winding road, crosses and presses behind
    // the bridge, and that opens the footbridge again for the hoverboard, which fills the wait with its west
    // crates.
    {319, "py", {".g...~....y",
                 ".r...~..G..",
                 ".....~..-..",
                 "...1.=..R..",
                 ".b...~..-..",
                 ".....~.B.Y.",
                 "....o~.-.-.",
                 "     ~  YY ",
                 "+-y-+~  --+",
                 "+---+x-*--+",
                 "2-y-+~     "}},
    // 320: Everything of the set: the hoverboard's press opens both trucks' bridges and closes its own open
    // footbridge, the yellow truck's press behind its bridge turns them all again, so the red truck must be
    // over between the two presses and the hoverboard, its west crates loaded, crosses after the second.
    {320, "pry", {" R   ~     ",
                  " +-r-x----2",
                  "     ~     ",
                  "....o~.BG..",
                  ".....=.--g.",
                  ".r.1.~..R..",
                  "...b.~..-..",
                  "     ~   YY",
                  "+-y-+~   -+",
                  "+---+x+   |",
                  "3-y-+~+*--+"}},
    // 321: A wall of houses down the middle, and each drop point in it is a door: the hoverboard passes
    // through it only with that house's crate on top, delivering it as it goes. Four doors and one gap, so
    // the way zigzags through the wall, and each crate is fetched from the far corner of its side before its
    // door.
    {321, "p", {"b.... ....y",
                ".....R.....",
                ".....-.....",
                ".....G.....",
                ".....-.....",
                "1..........",
                ".....B.....",
                ".....-.....",
                ".r...Y.....",
                ".....-.....",
                "..... ....g"}},
    // 322: Two walls of houses and no gap: every way from one field to another is a door. Over both walls by
    // the upper doors, back by the middle ones with the east field's crates, and out through both bottom
    // doors, one after the other, with the last two.
    {322, "p", {"... ..b ..y",
                "..1R... ...",
                "...-...G...",
                "... ...-...",
                "...Y... y..",
                "...-...B...",
                "... ...-...",
                "b.. ... ...",
                "... ... ...",
                ".r.B...Y..g",
                "...-...-..."}},
    // 323: A yard walled by houses, with a door in the west wall and one in the east: the hoverboard starts
    // inside, takes the yard's crates out through the west door, goes round the outside for the crates the
    // yard's own houses want and comes back in by the east door.
    {323, "p", {"...........",
                ".....r.....",
                ".. RG B  ..",
                ".. --.-. ..",
                "..Y1..b. ..",
                "..-.....R..",
                ".. .....-..",
                ".. .y..b ..",
                "..   B   ..",
                ".....-.....",
                ".g.......r."}},
    // 324: Three walls of houses, two doors in each, make four streets, and a lane along the bottom runs
    // under the outer walls and through a third door in the middle one. The hoverboard crosses the middle
    // wall three times, each time by another door, and ends at the east wall's upper door.
    {324, "p", {"g. .. .r ..",
                "..R..Y..G..",
                "..-..-..-..",
                ".b .. r. ..",
                "..B..R..Y..",
                "..-..-..-..",
                ".. .. .y ..",
                ".. .. .. ..",
                ".1 ..G.. ..",
                ".....-.....",
                ".. .y .. g."}},
    // 325: One wall, four doors and no gap: every crossing is a delivery. The yellow crate fetched from the
    // east's far corner rides under the green one, out through the green door, and comes back over last,
    // through the red door, to the yellow one.
    {325, "p", {"..r.. ....y",
                ".....G.....",
                ".....-.....",
                ".....B.....",
                ".....-.....",
                "..... .....",
                ".....R.....",
                ".....-.....",
                ".....Y.....",
                "b....-.....",
                ".1... ...g."}},
    // 326: The yellow truck's road runs down a street between two walls of houses, and the hoverboard
    // crosses it twice, from door to door. Taken straight, its first crossing would meet the truck in the
    // street, so it goes round by the north of its field and crosses just behind the truck.
    {326, "py", {" r..   ... ",
                 " ... Y ... ",
                 " ...R|Gg.. ",
                 " ...-+-.r. ",
                 " ... | ..1 ",
                 " .b. y ... ",
                 " ... | ... ",
                 " ...B|Y... ",
                 " ...-+-... ",
                 " ... | ..R ",
                 " y.. 2 ..- "}},
    // 327: A yard walled by houses, with a wall of two doors inside it. In by the east door after the long
    // way round for the blue crate, then the yard's crates: the stack is full when the hoverboard first
    // passes the green one, so it takes it on its second pass, after the inner doors, and leaves by the west
    // door.
    {327, "p", {"...........",
                "...........",
                ". G       1",
                ". -..Y... .",
                ".R.bg-... .",
                ".-...Br.. .",
                ". ...-...B.",
                ". ...y...-.",
                ".         .",
                "...........",
                "..b........"}},
    // 328: A small yard with two doors and a gap: out by the gap, round the island for both crates, in by
    // the yellow door with the yellow one on top and straight on to the green door from inside.
    {328, "p", {"           ",
                " ......... ",
                " ..  .  .. ",
                " .. ... .. ",
                " .. ...Y.y ",
                " g. ...-.. ",
                " .. 1..G.. ",
                " .. ...-.. ",
                " ..     .. ",
                " ......... ",
                "           "}},
    // 329: The wall of 321 with a river beside the middle field, and the hoverboard's one footbridge east is
    // closed: its button lies on the yellow truck's road along the south shore, out of the hoverboard's
    // reach. The truck presses on its way home; the hoverboard goes west and back twice, through each of the
    // four doors once, and crosses last with the crates the east's houses want.
    {329, "py", {"......r.~..",
                 ".b..G...~..",
                 "....-...~R.",
                 ".r..R..g~-.",
                 "....-...x..",
                 "....B...~..",
                 "..g.-.1.~..",
                 ".b..G...~B.",
                 " ...-...~-.",
                 "2         Y",
                 "+-y---o----"}},
    // 330: Everything of the set: two walls of houses, and between them the yellow truck's road comes from
    // the ring at its start to its house in the west wall, with the red crate on its crossing in the middle
    // field. The hoverboard comes in by the west wall's upper door and fetches a blue crate before it can
    // lift the red one, so the truck drives once round its ring; then out by the east wall's doors and
    // back, and over the west wall's lower ones, each door passed once with its own house's crate on top.
    {330, "py", {"... ...  ++",
                 "1..G...  2+",
                 "...-...  | ",
                 ".g. .b.  y ",
                 "...Y...  | ",
                 "...--r---+ ",
                 "...B...R...",
                 "...-...-...",
                 "...R...G...",
                 "...-...-...",
                 "r.. ... ..g"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards311to330() { return kBoards; }

}  // namespace zembrio::levelgen
