#include "levelgen/drawn_boards.h"

namespace zembrio::levelgen {

namespace {

// Levels 341 to 370 of the hover world, drawn by hand set by set (docs/levels.md has the plan); the rest
// of the stretch is still made by the recipes. "p" among the vehicle colours is the hoverboard.
// Where each vehicle may drive its own errand at its shortest, the bound proves the par; it counts
// every bridge as open, so where a truck needs the hoverboard's press, the run of the bound's plan
// shows that the press comes in time. Where one must wait for the other, the solver proves it, so
// those boards keep the hoverboard to strips of land and the trucks to roads between sea and water.
// clang-format off
const DrawnLevel kBoards[] = {
    // 341: The depot and the town: eight crates in four colours wait on the west shore, their houses stand
    // in rows on the east. The hoverboard carries three at a time, so each load goes on in the reverse of
    // the order its houses come.
    {341, "p", {"           ",
                " r.g .R.Y.G",
                " .y...-.-.-",
                " b.........",
                " .1....B.R.",
                " g.r...-.-.",
                " ..........",
                " y.b..G...B",
                " ... .-.Y.-",
                "     ...-..",
                "           "}},
    // 342: A ring of shore round a lagoon: the crates lie along the north and south shores in a row, so
    // the way round the ring fixes the order they stack in; the houses inside take them last first.
    {342, "p", {"...r.g.b...",
                ".         .",
                ".  .RG.B  .",
                ".  .--.-  .",
                "...........",
                ".  ..1..  .",
                ".  Y.B.G  .",
                ".  -.-.-  .",
                "...........",
                ".         .",
                "...y.b.g..."}},
    // 343: A comb: three teeth of land reach north from the village, a crate or two at each tip. Each
    // tooth is a round trip, and what comes out of it last is delivered first.
    {343, "p", {"           ",
                "           ",
                "..  .y  .g ",
                "..  g.  .. ",
                "br  ..  y. ",
                "..  ..  .. ",
                "...G..Y....",
                "...-..-....",
                "....Y..R.G.",
                ".B..-..-.-.",
                ".-....1...."}},
    // 344: The depot and the town again, turned about, with the yellow truck's shore road along the south:
    // it fetches its own crate to the house on the point while the hoverboard works the stacks.
    {344, "py", {"           ",
                 "G.Y.R. g.r ",
                 "-.-.-...y. ",
                 ".........b ",
                 ".R.B....1. ",
                 ".-.-...r.g ",
                 ".......... ",
                 "B...G..b.y ",
                 "-.Y.-. ... ",
                 "..-... Y   ",
                 "2-y-----   "}},
    // 345: Two islands and two narrow necks: a neck can be flown once, so all three crates must come over
    // in one load, stacked in the order the houses on the far side come.
    {345, "p", {"           ",
                ".g..  .... ",
                ".......... ",
                "....  ..B1 ",
                "....  ..-. ",
                "y...  ...G ",
                "....  ...- ",
                "....  .Y.. ",
                ".......-.. ",
                "..b.  .... ",
                "           "}},
    // 346: Two islands and three necks: out over one neck with a load of three, back over another, and out
    // over the last with the second load.
    {346, "p", {".r..  .... ",
                ".......... ",
                "b...  .BR. ",
                "..g.  .--G ",
                "....  ...- ",
                ".1........ ",
                "....  ..B. ",
                "....  Y.-. ",
                "..b.  -..R ",
                "y........- ",
                ".r..  .... "}},
    // 347: The necks of 346 across a wider channel, and the yellow truck's road down the middle: the
    // hoverboard crosses the truck's road three times on its loads while the truck drives its crate to the
    // south.
    {347, "py", {".r.. 2 ...R",
                 ".....+....-",
                 "b... | ..B.",
                 "..g. y ..-G",
                 ".... | ...-",
                 ".1...+.....",
                 ".... | ..B.",
                 ".... | Y.-.",
                 "..b..+.-..R",
                 "y...Y| ...-",
                 ".r..-+ ...."}},
    // 348: The ring again, its crates on the west and east shores: a lap each way, and six houses in two
    // rows inside.
    {348, "p", {"...........",
                ".   . .   .",
                ".   . .   .",
                "r .B.R.Y. y",
                ". .-.-.-. .",
                "g .G.G..B b",
                ". .-.-.1- .",
                "b ....... g",
                ".   . .   .",
                ".   . .   .",
                "..........."}},
    // 349: Two villages over the water, each with crates and houses: some loads stay on their island,
    // some cross, and the stack's order decides which go where.
    {349, "p", {" .r..g...  ",
                " ....1.B.  ",
                " .....y-.  ",
                " Y...R...  ",
                " -...-...  ",
                "  .   ..   ",
                " ........  ",
                " R...Y...  ",
                " -.b.-r..  ",
                " ......G.  ",
                " ....y.-.  "}},
    // 350: Everything of the set: two islands, three necks, a full stack each way, and the yellow truck's
    // causeway between them.
    {350, "py", {".g.....b...",
                 "....r......",
                 ".b.........",
                 "......g...1",
                 ".  .    . Y",
                 ".  .2-y--+-",
                 ".  .    .  ",
                 ".B...G...R.",
                 ".-...-...-G",
                 "...B......-",
                 "...-......."}},
    // 351: One inlet splits the island almost in two. The crates wait on the west shore, their houses on the
    // east: up the west, round the inlet's head, down the east, and back round the head with the crate
    // found at the bottom of the east.
    {351, "p", {" ......... ",
                " .r.....R. ",
                " ...Y  .-. ",
                " .g.-  ... ",
                " ....  .G. ",
                " .b..  .-. ",
                " ....  ... ",
                " .1..  .B. ",
                " ....  .-. ",
                " ....  y.. ",
                "           "}},
    // 352: Two inlets, one from the north and one from the south, make the island an S. A load goes the
    // whole way along it, but its first crate, at the bottom of the stack, rides on: the far end's own
    // red crate takes the far red house, and the first comes back along the S with the yellow one.
    {352, "p", {"1.. .......",
                "... ......B",
                ".r. Y.....-",
                "... -......",
                ".g. ......G",
                "... ... ..-",
                ".b. ... ...",
                "....... ..R",
                "....R.. ..-",
                "....-.. ...",
                "....... .yr"}},
    // 353: The S of 352 turned about, with a third way along it: the crate picked up at the foot on the way
    // back goes to the house beside the start, so the last flight is up the whole east shore.
    {353, "p", {"....... ..1",
                "B...... .Y.",
                "-.....Y .-.",
                "......- ..r",
                "G...... .g.",
                "-.. ... ...",
                "... ... .b.",
                "R.. .......",
                "-.. ..R....",
                "... ..-....",
                "ry. .....y."}},
    // 354: The inlet hooks: the houses in the pocket lie just across the water from the crates, but the way
    // to them goes all round the hook's end; the last two crates wait in the two far corners of the
    // south shore, on the way back round, for the houses by the start.
    {354, "p", {"...r.g.b...",
                "...........",
                "..   ..Y R1",
                "..    .-.-.",
                "..         ",
                "..  .R.G.B.",
                "..  .-.-.-.",
                "..  .......",
                "..  .......",
                "..........r",
                "y.........."}},
    // 355: A spiral: the sea winds into the island. The crates wait on the outer shore and their houses
    // stand at the heart of the spiral, so the hoverboard flies all the way round it inward, and back out
    // one turn with the yellow crates.
    {355, "p", {"1..........",
                "....r......",
                "   Y Y   ..",
                "...-.-.. ..",
                "........ .g",
                ".. RGB.. ..",
                ".. ---.. ..",
                ".. .y.y. ..",
                "..       ..",
                "...........",
                "....b......"}},
    // 356: Four inlets, one from the middle of each side, almost meet at the heart: the island is four
    // squares joined only through the middle, each by the two sides of one corner cell, so each square is
    // gone into once, and the start's square once more at the end. Every square's crates are for the next
    // one round the clock. In the southeast the red crate goes on top of the blue one brought from the
    // northeast, so the southeast's own blue crate fills the third place and comes off first, into the blue
    // house there, and the other two ride on to the southwest.
    {356, "p", {"r.... b....",
                "...G1 ...R.",
                ".Yg-. G..-.",
                ".-... -..y.",
                "...........",
                "    ...    ",
                ".gR.......Y",
                "..-.. ....-",
                "....B ..B..",
                "y...- ..-..",
                "..... b.r.."}},
    // 357: An islet in the bay, with a footbridge from each shore: in by one and out by the other, each
    // flown once, so the first load must hold a crate for each of the islet's three houses, and the islet's
    // two yellow crates go on east; what the east shore holds goes round the bay's head to the west.
    {357, "p", {"G..........",
                "-..........",
                ".........Y.",
                "...     .-.",
                ".r. R.G ...",
                "... -.- ...",
                ".g.-.y.-...",
                "... .B. ..g",
                ".b. y-. .Y.",
                "R..     .-.",
                "-1.     ..r"}},
    // 358: A causeway with a bridge crosses the bay's mouth: it is the yellow truck's road, and the truck
    // must drive it, for its crate lies beyond the bridge where only the causeway leads. The hoverboard
    // leaves it the causeway, flies round the bay's head, and crosses the truck's road behind it.
    {358, "py", {".Y.........",
                 ".-........y",
                 ".R.........",
                 ".-..   ..G.",
                 "....   r.-.",
                 "..b.   .R..",
                 "....   .-..",
                 ".g.. ~ ..Y.",
                 "...2-=y---.",
                 ".... ~ ..B.",
                 "1..r ~ ..-."}},
    // 359: Two inlets from the east cut the island into three fingers, joined only by the west shore:
    // crates and houses lie along all three, and a crate's house is seldom on its own finger, so every load
    // goes out to the fingers' tips and back round the inlets' heads in the west.
    {359, "p", {"..g.......y",
                ".....Y...b.",
                "r.R..-.....",
                "..-        ",
                "g.........B",
                "...b...G..-",
                "..Y....-...",
                "..-        ",
                ".......G.R.",
                ".......-B-.",
                ".1....r.-.."}},
    // 360: Everything of the set: the yellow truck's bridge over the river below the bay is closed, and the
    // only button lies in the far northwest, on the hoverboard's way to the bay's head. The truck winds
    // through every bend of its road to meet the press; the hoverboard rounds the head east along the north
    // shore and back one row lower with the blue crate.
    {360, "py", {".r........b",
                 "o..........",
                 ".B.......G.",
                 ".-..   ..-.",
                 ".G.g   ..R.",
                 ".-..   ..-.",
                 "...y   .gY.",
                 "..1.   ..-.",
                 "     ~    Y",
                 "+++++x-y---",
                 "2++++~     "}},
    // 361: A red crate lies on the yellow truck's only road, where the hoverboard's one way south crosses
    // it. The truck would reach it first, and could never deliver it; so the truck takes the loop of its
    // road while the hoverboard, with the blue crate of the north, lifts the red one off and goes on south.
    {361, "py", {"           ",
                 "           ",
                 "  ....1. Y ",
                 "  ...... | ",
                 "  ..b... | ",
                 "     .   | ",
                 "+y+-+r---+ ",
                 "2 +-+.     ",
                 "......g...g",
                 ".R..B..G.G.",
                 ".-..-..-.-."}},
    // 362: The red crate on the yellow truck's road again, but now the truck has no loop to wait by: the
    // hoverboard must go for it at once, leaving the green crate of the north for later, and come back
    // north by the two-lane neck in the east, where it takes the second red crate down with the green one.
    {362, "py", {"           ",
                 "           ",
                 "  g....B...",
                 "  .....-..r",
                 "  ....1....",
                 "     . .Y..",
                 "2y---r---..",
                 "     .   ..",
                 "...........",
                 "b...R.G..R.",
                 "....-.-..-."}},
    // 363: Two crates on the yellow truck's road, where the hoverboard's two ways cross it: the red one is
    // lifted on the way south, the green one on the way back north, and between them the truck winds
    // through the grid of its road so as to come to the second crossing only once the hoverboard is over.
    {363, "py", {"           ",
                 " b.......r ",
                 " .R..B..G. ",
                 " .-..-..-. ",
                 " B...R.... ",
                 " -.1.-.... ",
                 "   .    ..Y",
                 "2y-r++++g--",
                 "   .++++.  ",
                 " ....b.... ",
                 " ......... "}},
    // 364: Both roads come down the board in steps from the northeast to the southwest, and the land
    // between them is a band no wider than they are. The hoverboard starts in the band: it dips west
    // over the yellow road for the green crate long before the yellow truck comes down its steps, then
    // goes south over the red road for the blue one just ahead of the red truck, which circles the loop
    // by its start. The blue crate goes to the house in the southwest corner and the green one the long
    // way round: along the south shore, back over the red road by its east neck, up the band and over
    // the yellow road's top step to the house in the northwest.
    {364, "pyr", {".......    ",
                  ".G   +---y2",
                  ".-   |..   ",
                  ". +--+ . +3",
                  "..|.1  . +r",
                  "Y.g...... |",
                  "+-+  . +--+",
                  "    R. |.. ",
                  "... +b-+ ..",
                  ".B....    .",
                  ".-........."}},
    // 365: The two roads cross in the middle of the board, the yellow one from the west edge and round the
    // east, the red one from the north and along the south, and the four lands between them meet only by
    // the necks over the roads. The hoverboard goes round them once: it lifts the green crate off the
    // yellow road long before the yellow truck, far back in the southwest, comes by, and the blue one off
    // the red road just ahead of the red truck, which circles both loops of its road to let it; the
    // blue crate goes into the southwest's house and the green one from there to the northwest. Of the
    // northwest's two blue crates, the one picked up last goes into the house beside it and the other
    // rides with the first green one round to the northeast.
    {365, "pyr", {".b.     ...",
                  ".G.B 3+ B.G",
                  ".-.- r+ -.-",
                  "b....|...1.",
                  "  .  |  .  ",
                  "+---++--g-+",
                  "| . ++  . |",
                  "y gB++  . |",
                  "2 .-.b... |",
                  "R    |  Y |",
                  "++++++  +-+"}},
    // 366: Each truck's road splits round the crossing where the hoverboard's way crosses it, so a crate of
    // another colour there need not stop it: the yellow truck drives straight through, for the hoverboard,
    // diving south at once with the blue crate beside its start, lifts the green crate one tick ahead of
    // it; the red truck comes to its crossing long before the hoverboard is back, so it goes round by the
    // lower lane, and the hoverboard lifts that green crate on its way north and takes the north shore's
    // two blue crates along to the houses there, blue, green, blue.
    {366, "pyr", {".b.....1...",
                  ".B.G.Bb..bY",
                  ".-.-.-....+",
                  "   . +++. |",
                  "2y---+g+--+",
                  "   .  . .  ",
                  "+r-----+g++",
                  "|  .  .+++|",
                  "3 ...b... |",
                  "  .B.G.B.R|",
                  "  .-.-.-.-+"}},
    // 367: The yellow road comes down the west edge and runs east under the north shore; the red one
    // runs along the south edge and up between the south lands to its house. The hoverboard goes round
    // the three lands, once over each neck: east by the south neck, lifting the blue crate just ahead of
    // the red truck, into the southeast's house; north by the east neck with the southeast's green crate
    // and the one off the yellow road, while the yellow truck goes round the ring by its start; along the
    // north shore to the blue crate in its far corner, and back south by the west neck.
    {367, "pyr", {"  b....... ",
                  "+2...G.G.. ",
                  "|  ..-.-.. ",
                  "|  .     .Y",
                  "++-+-y---g+",
                  "|| .  R  . ",
                  "|| . +-  gB",
                  "++ . |   .-",
                  "B ...b.....",
                  "-... |     ",
                  ".1.. +--r-3"}},
    // 368: The trucks' roads run up and down the board, the yellow one's north and the red one's south,
    // and the hoverboard's way east is the lower neck across both. It takes the green crate beside its
    // start pocket, lifts the green one off the yellow truck's road just before that truck, which must go
    // round the ring by its start, and the blue one off the red truck's road, long before red has come
    // round from the far northwest; the three go blue, green, green into the east shore's houses, and the
    // east's blue crate goes back west by the upper neck, over both roads the trucks have left.
    {368, "pyr", {"+--r--+    ",
                  "+3  Y |  G ",
                  "B 1 | | .-G",
                  "-...|.|.b.-",
                  "... y | ...",
                  "... | | .B ",
                  ".g. | | .- ",
                  "....g.b....",
                  "    | |   R",
                  " +--2 |   +",
                  " +--+ +---+"}},
    // 369: The red road is a ring round the island where the hoverboard starts, and the red truck comes
    // down onto it from the north. Its short way round, by the west, is blocked by a blue crate that the
    // hoverboard can only take at the end, so the hoverboard first clears the long way: it lifts the
    // green crate off the ring's east side before the red truck gets there, takes the blue crate from
    // the southeast corner, and lifts the green one off the yellow road one tick ahead of the yellow
    // truck, which has come all the way up from the southwest corner. On the north shore it weaves
    // between the two lanes, picking up the blue crate on the top one, and fills the three houses there;
    // then it comes down the west for the ring's blue crate and brings it home to the island with the
    // first green one.
    {369, "pyr", {"   ... b...",
                  "  B. .B. G.",
                  " .-. .-. -.",
                  " .       .Y",
                  "+--------g+",
                  "|. 3-+   ..",
                  "|.+--r--+..",
                  "|.|BG   |..",
                  "|.b--1..g..",
                  "y.|R    |..",
                  "2 ++----+.b"}},
    // 370: Both trucks' roads split where a crate of another colour lies on them. The hoverboard dives
    // south at once and lifts the blue crate off the yellow road, coming back over it, so the yellow
    // truck takes the upper lane; the green crate on the red road it takes only after its tour of the
    // south's blue houses, so the red truck goes round by its lower lane, two rows deep. Then it brings
    // both greens to the north shore and flies the two blue crates on the top row home, one to the
    // north shore and the last down the west to the south shore.
    {370, "pyr", {".b..b..1  .",
                  ".. B.Gb  .Y",
                  ".G.-.-... +",
                  ".-...+++. |",
                  "2y---+b+--+",
                  "  .  b.g.  ",
                  "+r-----+g++",
                  "| . BB.+.+|",
                  "|.. --.+-+|",
                  "|. B.. B.R|",
                  "+3.- ..-.-+"}},
};
// clang-format on

}  // namespace

std::span<const DrawnLevel> drawnBoards341to370() { return kBoards; }

}  // namespace zembrio::levelgen
