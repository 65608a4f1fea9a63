#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// The hover world's first island, drawn by hand: each board teaches one thing (docs/levels.md
// has the plan). On these levels grass is the hoverboard's ground and only blanks are sea.
// clang-format off
const DrawnLevel kBoards[] = {
    // 282: The stack holds three: fetch three, deliver them top first, then fetch three more.
    {282, "p", {"..... .....",
                ".r.g. .G.R.",
                "..b.. .-.-.",
                "..... ..Y..",
                "........-..",
                ".....1.....",
                "...........",
                ".y.r. .B.G.",
                "..g.. .-.-.",
                "..... ..R..",
                "........-.."}},
    // 283: Water is a wall: crates and houses face each other across a lake, and the hoverboard flies round
    // it twice.
    {283, "p", {"...........",
                ".r..y..b.G.",
                ".........-.",
                "..~~~~~~...",
                "..~~~~~~...",
                "..~~~~~~...",
                "..~~~~~~...",
                "........R..",
                ".B..Y..R-..",
                ".-..-..-.1.",
                "g.........."}},
    // 284: A spit one cell wide is flown once: the house at its end is the last stop, so its crate, in the
    // far corner, must come on top.
    {284, "p", {"b..........",
                ".r...g...y.",
                "...........",
                "...~~~~~...",
                "....1......",
                "...........",
                ".G..R..Y...",
                ".-..-..-...",
                "...........",
                "....... .B ",
                "        .- "}},
    // 285: Two lanes round a lake, closed at the blue house, and a spit two wide into it: every boundary
    // is flown once, so the hoverboard goes out along one lane and back along the other, up the spit by one
    // side and down by the other, and its stack comes out in the order of the houses on the way.
    {285, "p", {" ......... ",
                "1...b.g..y ",
                " .~~~~~~~  ",
                " .~~~~~~~  ",
                "R.~~~~~~~.B",
                "-.~~r.~~~.-",
                "..~~..~~~..",
                "..~~..~~~..",
                "..~Y..~G~..",
                "...-...-...",
                ".......... "}},
    // 286: Doors line the only way on: each door takes the top crate, so the stack must come in door order.
    {286, "p", {"           ",
                " ......    ",
                " .r....    ",
                " ......RGB ",
                " ......----",
                " ...1..    ",
                " ......    ",
                " ......    ",
                " ..g...    ",
                " ......    ",
                " b.....    "}},
    // 287: Two halves meet at one cell, crossed once: whatever the far half wants must be on board when the
    // hoverboard crosses.
    {287, "p", {"..... b....",
                ".r..G .R.Y.",
                "....- .-.-.",
                "..y.. .....",
                "..... .....",
                ".1... .....",
                "..... .....",
                "..... ...Y.",
                "..... ...-.",
                "..g.. .B...",
                "y......-..."}},
    // 288: Two halves meet at two cells, each crossed once: over by the top one, lifting the blue crate
    // that lies on it, with the crates the east half wants, and back by the bottom one with its two, the
    // last one up on top for the first door home.
    {288, "p", {"..... .....",
                ".....b.....",
                "..~.. ..~..",
                "..~.. ..~.R",
                "Y.~.. ..~.-",
                "-.~.. ..~..",
                "..~.G .g~r.",
                "..~.- ..~y.",
                "..~.. ..~B.",
                ".........-.",
                ".1... ....."}},
    // 289: Doors on the only way into the far field: the far house's crate goes in first, at the bottom of
    // the stack.
    {289, "p", {"...........",
                ".r...g...B.",
                "......~~~-.",
                ".1....~~~.y",
                "......~~~..",
                ".b.........",
                "......RG   ",
                ".....-----.",
                ".....    Y.",
                ".....  ..-.",
                ".....  ...."}},
    // 290: All of the island's first flights together: two halves meet at two cells, and the top one is the
    // red house's door. Over through the door with the red crate on top and the blue one under it for the
    // east half, where the yellow crate goes in before the blue; back by the bottom cell with the green one.
    {290, "p", {"   .. ...  ",
                ".....R.....",
                "~~...-.y~.g",
                "..... ..~..",
                "..... ..~.B",
                "..~.. ..~.-",
                "b.~.G ..~..",
                "..~.- ..~..",
                "r.~.. ..~Y.",
                "...1.....-.",
                ".........  "}},
    // 291: One river, two footbridges, each crossed once: over with the three crates the far bank wants, back
    // with the two it gives.
    {291, "p", {".....~.....",
                ".B...~...b.",
                ".-...-.....",
                "y....~.....",
                "..G..~.g...",
                "..-..~.....",
                ".y...~.....",
                ".....~..r..",
                ".R...-.Y.Y.",
                ".-...~.-.-.",
                ".....~..1.."}},
    // 292: Three footbridges: over with the yellow crate, back with the blues, over again with the last
    // three; the far bank is visited twice.
    {292, "p", {"g....~.....",
                ".....-.....",
                ".....~.R.G.",
                "....r~.-.-.",
                "r....~.....",
                ".....-....R",
                ".B.B.~....-",
                ".-.-.~.b...",
                "y....~....b",
                ".....-...Y.",
                "....1~...-."}},
    // 293: A river that bends: the field in its corner is entered by one footbridge and left by the other, so
    // the two crates for it come in and the two from it go out.
    {293, "p", {"r...~......",
                "....~.R..G.",
                "....-.-..-.",
                "..g.~......",
                "....~.b..y.",
                "....~~|~~~~",
                "...........",
                ".B.........",
                ".-.........",
                "..........Y",
                "1.........-"}},
    // 294: One footbridge only: crossed once, so the near bank's own work comes first and the far bank's
    // three crates go over together, in the order of their houses.
    {294, "p", {"......~....",
                ".b...y~..R.",
                "......~..-.",
                "..Y...~....",
                "..-...~..G.",
                "......-..-.",
                "......~....",
                "1.r...~..B.",
                "......~..-.",
                "....g.~....",
                "......~...."}},
    // 295: Two rivers, three banks: in by the north footbridges, out by the south ones, and the middle bank
    // is crossed twice, once each way.
    {295, "p", {"g..~...~...",
                "...-...-.R.",
                "...~.G.~.-.",
                ".B.~.-.~...",
                "r-.~.Y.~..b",
                "...~.-.~...",
                "...~...~...",
                "...~...~...",
                "...~...~...",
                "...-...-...",
                "..1~...~..y"}},
    // 296: Doors right behind the footbridge: the only way onto the far bank runs under three houses, so the
    // three crates come in the doors' order, the first door's on top.
    {296, "p", {"r....~     ",
                ".....~     ",
                ".....~     ",
                ".....~     ",
                ".....~RGB~~",
                ".....----..",
                "..g..~~~~..",
                ".....~y....",
                ".Y.Y.~.....",
                ".-.-.-.....",
                "b...1~....y"}},
    // 297: Two rivers crossing make four fields round a pond of water, one footbridge between each two: the
    // way round them is a ring, and the second red crate rides it at the bottom of the stack for three
    // fields.
    {297, "p", {"..b..~....r",
                ".R...-.....",
                ".-...~.....",
                ".....~..G.r",
                ".....~1.-..",
                "~|~~~~~~~|~",
                ".....~.....",
                "y..B.~.Y.R.",
                "...-.~.-.-.",
                ".....-.....",
                ".....~....g"}},
    // 298: A river with a head: out round its head over the grass, where the way is free, back over the one
    // footbridge with the last load.
    {298, "p", {"r..........",
                "...........",
                ".....~...G.",
                ".....~...-.",
                "..y..~....b",
                ".....~.....",
                ".B...~..R..",
                ".-...~..-..",
                ".....-.....",
                ".Y...~..g..",
                ".-.1.~....."}},
    // 299: Three footbridges and a spit: the last house stands at the end of a strip one cell wide, flown
    // into once, so its crate rides the last crossing at the bottom of the stack.
    {299, "p", {".....~.....",
                ".....-....g",
                ".G.R.~.....",
                ".-.-.~r....",
                ".....~....r",
                "R  ..-.....",
                "-....~.B.B.",
                "   b.~.-.-.",
                "b....~....y",
                ".Y...-.....",
                ".-...~.1..."}},
    // 300: Everything of the river together: out round its head with two reds and the yellow under them, back
    // over the one footbridge with a full stack, straight into three doors that take it top first.
    {300, "p", {"r.........b",
                "...........",
                ".....~..G..",
                ".....~..-..",
                ".....~.....",
                ".....~.....",
                "..RYB~..R..",
                "..----..-..",
                "..~~~~.....",
                "..r.1~.....",
                "y....~....g"}},
    // 301: The truck's road has one gap in the water beside it, the hoverboard's only way south: flown
    // straight, the hoverboard would meet the truck there, so it starts with a step aside and crosses just
    // behind it.
    {301, "rp", {".....2.....",
                 ".....b.....",
                 ".....g.....",
                 "...........",
                 "~~~~~.~~~~R",
                 "1-r--------",
                 "~~~~~.~~~~~",
                 "G...Y......",
                 "-...-......",
                 "..........B",
                 ".y........-"}},
    // 302: The one road over the river is the truck's: the hoverboard may cross the truck's road but never
    // fly along it, so its crates go over by the far footbridge.
    {302, "rp", {".....~.....",
                 ".b...~.G.Y.",
                 "..2..~.-.-.",
                 ".y...~....R",
                 "1-r--------",
                 ".g...~.B...",
                 ".....~.-..Y",
                 ".....~....-",
                 ".....~.....",
                 ".....-.....",
                 ".....~..y.."}},
    // 303: A yellow crate lies on the truck's road, where the truck would pick it up and could not deliver
    // its own: the hoverboard takes it off first, and the truck drives its loop to give it time.
    {303, "rp", {"...........",
                 "g.2..~~~~~.",
                 ".....~+-+~~",
                 ".....~|~|~~",
                 "R....~|~|~~",
                 "----y-+-+r1",
                 ".....~~~~~~",
                 "Y.....G.B..",
                 "-.....-.-..",
                 "..........b",
                 "..........."}},
    // 304: The hoverboard's way out of its pocket is one cell wide and comes out over the truck's road at the
    // very tick the truck would get there: the hoverboard cannot wait, so the truck gives way round its loop.
    {304, "rp", {"           ",
                 "+r-1 .g... ",
                 "|    .   . ",
                 "| ++ . 2.b ",
                 "| || .  R  ",
                 "+-++-----  ",
                 "~~~~~.~~~~~",
                 ".G....Y...y",
                 ".-....-....",
                 ".....Y...B.",
                 "y....-...-."}},
    // 305: The yellow crate lies where the hoverboard crosses the truck's road, and the truck, driving
    // straight, would come first and take it: so it drives the long way round its lake, and the
    // hoverboard, round its own pond with the blue and green crates, takes the yellow one off a tick before
    // the truck comes.
    {305, "rp", {"+--+~g.....",
                 "|~~|~......",
                 "|~~|~~~~~b.",
                 "|~~|~.....2",
                 "|~~|~~.~~~~",
                 "+--+--y---+",
                 "|~~~~~.~~~|",
                 "|~.G....Y~|",
                 "r~.-.B..-~|",
                 "|~R..-...~|",
                 "1~--------+"}},
    // 306: The yellow crate on the truck's road and the truck's bridge together: the hoverboard takes the
    // crate off while the truck winds round its loop, and the crate rides at the bottom of the stack the long
    // way round by the footbridge.
    {306, "rp", {".....~     ",
                 ".++.2~     ",
                 ".||..~     ",
                 ".||..~~~~~R",
                 "1++y---r---",
                 ".....~~~~~~",
                 "b....~..B.Y",
                 ".....~..-.-",
                 ".....-...B.",
                 ".....~.G.-.",
                 "g....~.-..b"}},
    // 307: The road over the lake runs along the island, and it is the hoverboard's only way on and off:
    // in from the north with its stack, out at the south foot, so the truck drives round the lake. The
    // yellow crate lies on that foot, where the road over the lake meets the bottom one, and the truck,
    // round the lake, would be there first: so it also takes the loop in the north-east corner.
    {307, "rp", {"~g..g.b.+-+",
                 "~.....2.|~|",
                 "+------++-+",
                 "|~~~~~~|~~|",
                 "|~.....|~~|",
                 "|~.B.G.|~~|",
                 "|~.-.-.|~~|",
                 "|~R~~~~|~~|",
                 "|~-----y--+",
                 "r~G.Y.B...b",
                 "1~-.-.-...."}},
    // 308: The hoverboard's pocket opens onto the truck's road at the truck's tick, so the truck takes its
    // loop; then the bridge over the river is the truck's, and the crates go round by the far footbridge, the
    // two last ones in their houses' order.
    {308, "rp", {"     ......",
                 "  1  ..G.Y.",
                 "  r+ ..-.-.",
                 "  ++ ...B..",
                 "  |.....-..",
                 "~~|~~~~~~~|",
                 "..|..b.....",
                 ".~|g..~~~~.",
                 ".~|.y.~.B..",
                 "2~|R..~.-..",
                 " ~+-......b"}},
    // 309: Two crates on the truck's road, at the two gaps where the hoverboard crosses it: the yellow one
    // it lifts going south, the blue one coming back north to its house. Driving straight, the truck would
    // be at the blue crate first, so it drives the long way round its lake and the hoverboard lifts the
    // crate two ticks before it comes.
    {309, "rp", {"+--+~      ",
                 "|~~|~.g..  ",
                 "|~~|~...B  ",
                 "|~~|~..2-  ",
                 "|~~|~.~~.~~",
                 "+--+-y--b-+",
                 "|~R~~.~~.~|",
                 "|~|~Y..G.~|",
                 "r~|~-..-.~|",
                 "|~|~....~~|",
                 "1~+-------+"}},
    // 310: The truck's red crate lies where the hoverboard crosses its road, and the hoverboard, flying
    // straight, would be there first and lift it, with no way to bring it to the red house. So it does its
    // waiting on an errand: round the little square beside its start it takes the yellow crate to the
    // yellow house, and crosses behind the truck; alone it would leave that errand for the way home. The
    // start pocket has no room to dawdle, which keeps the proof small. Then round the west pond with the
    // blue crate for its house, back over the truck's road by the south gap, and home up the middle with
    // the green crate on top of the blue.
    {310, "rp", {"..g.~ ~....",
                 ".~~.++~.GB.",
                 ".~~.||~.--.",
                 ".~~.1|~...Y",
                 ".~~.~|~.~.|",
                 ".....r.b.2.",
                 ".~~.~|~.~..",
                 ".GBg.|....y",
                 "---b~|R~~~~",
                 " ~~~~|----+",
                 "     +----+"}},
};
// clang-format on

}  // namespace

// Levels 281 to 310 drawn by hand; the rest of the stretch is still made by the recipes.
std::span<const DrawnLevel> drawnBoards281to310() { return kBoards; }

}  // namespace zembrio::levelgen
