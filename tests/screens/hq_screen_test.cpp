// The headquarters: the stage of every count of complete sets, the reward drop of the newest
// part, the late landmarks, leaving mid-way, the red truck, the swipe, the rating prompt, the
// credits window and the fireworks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "hq_fixture.h"
#include "rules/level_tables.h"
#include "screens/hq_fireworks.h"
#include "services/service_ids.h"
#include "services/services.h"

namespace zembrio::screens {
namespace {

using testing::HqGame;

// The index here is the storey counted from zero, so HqLook::floors[k] pairs with kFloors[k],
// while HqItem counts its floors from one.
const std::array<std::string, 5> kFloors = {"hqBuildingFloor1", "hqBuildingFloor2", "hqBuildingFloor3",
                                            "hqBuildingFloor4", "hqBuildingFloor5"};
// The order is the order in which the silos are built, so the last non-empty entry of
// HqLook::silos is the newest silo of a stage. Both that array and HqItem use this index from
// zero.
const std::array<std::string, 5> kSilos = {"hqRedSilo", "hqGreenSilo", "hqBlueSilo", "hqYellowSilo",
                                           "hqWhiteSilo"};

// Closes the headquarters through the same event the screen listens to, then gives the game 400 ms
// to finish. A failing ASSERT returns from this helper alone, so the calling test runs on after
// it.
void leave(HqGame& g) {
  ASSERT_NE(g.hq(), nullptr);
  g.hq()->group()->dispatchEvent("exitHq");
  g.driver->step();
  g.driver->wait(400);
  ASSERT_EQ(g.hq(), nullptr);
}

// What the island shows must be what the look says, sprite by sprite.
void expectShows(HqGame& g, const HqLook& look, int n) {
  SCOPED_TRACE("stage " + std::to_string(n));
  for (int k = 0; k < 5; ++k) {
    // An empty sequence name in the look means the part is absent at this stage. The sprite's own
    // sequence is compared just for parts that should be seen, since a hidden one has no expected
    // sequence.
    EXPECT_EQ(g.shown(kFloors[k]), !look.floors[k].empty()) << kFloors[k];
    if (!look.floors[k].empty()) {
      EXPECT_EQ(g.seq(kFloors[k]), look.floors[k]);
    }
    EXPECT_EQ(g.shown(kSilos[k]), !look.silos[k].empty()) << kSilos[k];
    if (!look.silos[k].empty()) {
      EXPECT_EQ(g.seq(kSilos[k]), look.silos[k]);
    }
    // Sprite names count the trucks from one and the look counts them from zero, so trucks[2] is
    // hqCar3, the red one.
    const std::string car = "hqCar" + std::to_string(k + 1);
    EXPECT_EQ(g.shown(car), look.trucks[k]) << car;
    // A truck's shadow needs both flags: a truck that is absent must have no shadow even if its
    // shadow flag is set.
    EXPECT_EQ(g.shown("hqCarShadow" + std::to_string(k + 1)), look.trucks[k] && look.truckShadows[k]) << car;
  }
  EXPECT_EQ(g.shown("hqBuildingShadow"), !look.shadow.empty());
  if (!look.shadow.empty()) {
    EXPECT_EQ(g.seq("hqBuildingShadow"), look.shadow);
  }
  EXPECT_EQ(g.shown("hqBuildingRoof"), !look.roof.empty());
  if (!look.roof.empty()) {
    EXPECT_EQ(g.seq("hqBuildingRoof"), look.roof);
  }
  EXPECT_EQ(g.shown("companyLogo"), look.billboard);
  EXPECT_EQ(g.shown("hqBank"), look.bank);
  EXPECT_EQ(g.shown("heliCopterLandingPad"), look.landingPad);
}

// The stages as the game's design gives them, independent of the code's own table.
struct StageCase {
  // floors, silos and trucks are counts of the parts present. ground and top are the sequences of
  // the lowest and highest floor present, and lastSilo is that of the newest silo. An empty string
  // stands for a part that is not there.
  int n;
  int floors;
  const char* ground;
  const char* top;
  const char* shadow;
  int silos;
  const char* lastSilo;
  int trucks;
  bool billboard;
  const char* roof;
  bool bank, helicopter;
};

// Stages left out of the list, such as 7 or 10, are not compared with the design here. The row for
// 40 repeats the one for 24, which pins down that the building itself stops growing there.
const StageCase kStages[] = {
    {0, 0, "", "", "", 0, "", 1, false, "", false, false},
    {1, 1, "redbaseoff", "redbaseoff", "hqshadow1", 0, "", 1, false, "", false, false},
    {2, 1, "redbaseoff", "redbaseoff", "hqshadow1", 1, "redsilophase1", 1, false, "", false, false},
    {3, 1, "redbaseon", "redbaseon", "hqshadow1", 1, "redsilophase2", 1, false, "", false, false},
    {4, 1, "redbaseon", "redbaseon", "hqshadow1", 1, "redsilophase2", 2, false, "", false, false},
    {5, 2, "greenbaseon", "greenlayeroff", "hqshadow2", 1, "redsilophase2", 2, false, "", false, false},
    {6, 2, "greenbaseon", "greenlayeroff", "hqshadow2", 2, "greensilophase1", 2, false, "", false, false},
    {8, 2, "greenbaseon", "greenlayeron", "hqshadow2", 2, "greensilophase2", 3, false, "", false, false},
    {9, 3, "bluebaseon", "bluelayeroff", "hqshadow3", 2, "greensilophase2", 3, false, "", false, false},
    {12, 3, "bluebaseon", "bluelayeron", "hqshadow3", 3, "bluesilophase2", 4, false, "", false, false},
    {13, 4, "yellowbaseon", "yellowlayeroff", "hqshadow4", 3, "bluesilophase2", 4, false, "", false, false},
    {16, 4, "yellowbaseon", "yellowlayeron", "hqshadow4", 4, "yellowsilophase2", 5, false, "", false, false},
    {17, 5, "whitebaseon", "whitelayeroff", "hqshadow5", 4, "yellowsilophase2", 5, false, "", false, false},
    {18, 5, "whitebaseon", "whitelayeroff", "hqshadow5", 5, "whitesilophase1", 5, false, "", false, false},
    {19, 5, "whitebaseon", "whitelayeron", "hqshadow5", 5, "whitesilophase2", 5, false, "", false, false},
    {20, 5, "whitebaseon", "whitelayeron", "hqshadow5", 5, "whitesilophase2", 5, true, "", false, false},
    {21, 5, "whitebaseon", "whitelayerdiamond", "hqshadow6", 5, "whitesilophase2", 5, true, "ceiling1", false,
     false},
    {22, 5, "whitebaseon", "whitelayerdiamond", "hqshadow7", 5, "whitesilophase2", 5, true, "ceiling2", false,
     false},
    {23, 5, "whitebaseon", "whitelayerdiamond", "hqshadow7", 5, "whitesilophase2", 5, true, "ceiling2", true,
     false},
    {24, 5, "whitebaseon", "whitelayerdiamond", "hqshadow7", 5, "whitesilophase2", 5, true, "ceiling2", true,
     true},
    {40, 5, "whitebaseon", "whitelayerdiamond", "hqshadow7", 5, "whitesilophase2", 5, true, "ceiling2", true,
     true},
};

// Checks the table behind hqLookOf without opening a screen. The tests that draw the island take
// hqLookOf as their yardstick, so a wrong entry in it would show up here and not there.
TEST(HqGrowth, TheLookOfEachStageIsTheDesignedOne) {
  for (const StageCase& c : kStages) {
    SCOPED_TRACE("stage " + std::to_string(c.n));
    const HqLook l = hqLookOf(c.n);
    int floors = 0, silos = 0, trucks = 0;
    for (int k = 0; k < 5; ++k) {
      floors += l.floors[k].empty() ? 0 : 1;
      silos += l.silos[k].empty() ? 0 : 1;
      trucks += l.trucks[k] ? 1 : 0;
    }
    EXPECT_EQ(floors, c.floors);
    if (c.floors > 0) {
      // At stage 5 two floors are present: floors[0] must be greenbaseon and floors[1]
      // greenlayeroff. With a single floor, as at stage 1, both checks read floors[0], which is
      // why ground and top are equal in those rows.
      EXPECT_EQ(l.floors[0], c.ground);
      EXPECT_EQ(l.floors[c.floors - 1], c.top);
    }
    EXPECT_EQ(l.shadow, c.shadow);
    EXPECT_EQ(silos, c.silos);
    // Guards the index: with no silos, as at stages 0 and 1, c.silos - 1 would be -1.
    if (c.silos > 0) {
      EXPECT_EQ(l.silos[c.silos - 1], c.lastSilo);
    }
    // The count alone does not say which trucks are there; the checks after the loop name the
    // truck that joins at 4, 8, 12 and 16, where the count rises to 2, 3, 4 and 5.
    EXPECT_EQ(trucks, c.trucks);
    EXPECT_TRUE(l.trucks[2]) << "the red truck stands at every stage";
    EXPECT_EQ(l.billboard, c.billboard);
    EXPECT_EQ(l.roof, c.roof);
    EXPECT_EQ(l.bank, c.bank);
    EXPECT_EQ(l.helicopterParked, c.helicopter);
    EXPECT_EQ(l.landingPad, c.helicopter);
  }
  // Trucks come in the order green, blue, yellow, white.
  EXPECT_TRUE(hqLookOf(4).trucks[1]);
  EXPECT_TRUE(hqLookOf(8).trucks[3]);
  EXPECT_TRUE(hqLookOf(12).trucks[0]);
  EXPECT_TRUE(hqLookOf(16).trucks[4]);
}

// One game walks through all 41 stages, so something left over from one visit would spoil the
// next. Each pass must end with leave, which also proves that the screen is gone before the next
// visit.
TEST(HqGrowth, EveryCountOfSetsShowsItsStageOnAPlainVisit) {
  HqGame g;
  for (int n = 0; n <= 40; ++n) {
    g.visit(n, false);
    EXPECT_EQ(g.hq()->stage(), n);
    expectShows(g, hqLookOf(n), n);
    // expectShows does not look at the helicopter, so it is checked here. On a plain visit it is
    // seen from stage 24 on, parked with its rotor still.
    EXPECT_EQ(g.shown("hqHelicopter"), n >= 24) << n;
    if (n >= 24) {
      EXPECT_EQ(g.seq("hqHelicopter"), "helicopterstopped");
    }
    EXPECT_FALSE(g.data().menu.hqAnimationBusy) << "a plain visit leaves the swipe free at once";
    // The two crates belong to the drops of reward visits, so neither may be seen on a plain one.
    EXPECT_FALSE(g.shown("hqCargo"));
    EXPECT_FALSE(g.shown("whiteCargo"));
    leave(g);
  }
}

TEST(HqGrowth, SetsCountInAnyOrder) {
  HqGame g;
  // The stage follows how many sets are complete, not which ones: two complete sets give stage 2
  // although set 1 is not among the requirements.
  g.completeSets(2, 17);
  g.data().progress.levelsCompleted[400] = true;  // one level of the last set is not a set
  g.enter(false);
  EXPECT_EQ(g.hq()->stage(), 2);
  expectShows(g, hqLookOf(2), 2);
}

// An empty string means that the landmark must not exist at all, which is stricter than being
// hidden. The hoverboard has a flag of its own because it is drawn by separate sprites beside the
// pond.
struct LandmarkCase {
  int n;
  const char *castle, *clock, *pond;
  bool hoverboard;
  const char* garden;
};

// The landmarks come one after another and keep their final look once grown. At 33, for example,
// the castle stays at castle4 and the clock tower at clocktowerphase4 while the pond starts at
// pondphase1.
TEST(HqLateStages, LandmarksGrowFromTheTwentyFifthSet) {
  const LandmarkCase cases[] = {
      {24, "", "", "", false, ""},
      {25, "castle1", "", "", false, ""},
      {28, "castle4", "", "", false, ""},
      {29, "castle4", "clocktowerphase1", "", false, ""},
      {31, "castle4", "clocktowerphase3", "", false, ""},
      {33, "castle4", "clocktowerphase4", "pondphase1", false, ""},
      {35, "castle4", "clocktowerphase4", "pondphase3", false, ""},
      {36, "castle4", "clocktowerphase4", "pondphase3", true, ""},
      {37, "castle4", "clocktowerphase4", "pondphase3", true, "garden1"},
      {40, "castle4", "clocktowerphase4", "pondphase3", true, "garden4"},
  };
  HqGame g;
  for (const auto& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.n));
    g.visit(c.n, false);
    // std::pair{...} deduces const char* for both members, so the four entries share one type and
    // can sit in one braced list whatever the lengths of their names.
    for (auto [name, look] : {std::pair{"hqCastle", c.castle}, std::pair{"clockTower", c.clock},
                              std::pair{"pond", c.pond}, std::pair{"hqGarden", c.garden}}) {
      EXPECT_EQ(g.find(name).alive(), *look != 0) << name;
      if (*look) {
        EXPECT_EQ(g.seq(name), look) << name;
      }
    }
    EXPECT_EQ(g.shown("pondCar"), c.hoverboard);
    EXPECT_EQ(g.shown("pondCarShadow"), c.hoverboard);
    if (c.hoverboard) {
      EXPECT_EQ(g.seq("pondCar"), "pinkleft");
    }
    leave(g);
  }
}

// From stage 25 on a reward is a short swelling of the landmark and not a falling part, so the
// swipe is not held off. The chime sounds between 450 and 560 ms, with the landmark visibly
// enlarged by then, and by 1100 ms it is back at its normal scale.
TEST(HqLateStages, ARewardVisitPopsOnlyTheLandmarkOfItsStage) {
  HqGame g;
  // Sprites at rest are drawn at the interface scale, so sizes are compared with this value and
  // not with 1.
  const float s = g.ctx().gui.scaler;
  for (auto [n, pops] : {std::pair{29, "clockTower"}, std::pair{36, "pond"}, std::pair{38, "hqGarden"}}) {
    SCOPED_TRACE(n);
    // The list of played sounds keeps growing over the whole game, so each pass compares with the
    // count taken before its visit.
    const int chimes = g.played("bigsuccesssound");
    g.visit(n, true);
    EXPECT_FALSE(g.data().menu.hqAnimationBusy) << "no drop after the building is finished";
    // Stage 36 adds the hoverboard, yet the sprite that swells is the pond. The hoverboard itself
    // must already be there before the swelling starts.
    if (n == 36) {
      EXPECT_TRUE(g.shown("pondCar")) << "the hoverboard comes at once";
    }
    g.until(450);
    EXPECT_EQ(g.played("bigsuccesssound"), chimes);
    g.until(560);
    EXPECT_EQ(g.played("bigsuccesssound"), chimes + 1);
    for (const char* name : {"hqCastle", "clockTower", "pond", "hqGarden"}) {
      auto sp = g.findAs<engine::Sprite>(name);
      // Landmarks of later stages do not exist yet; at 29 there is no pond and no garden to
      // measure. The castle does exist then and must keep its scale.
      if (!sp) continue;
      if (std::string(name) == pops) {
        EXPECT_GT(sp->xScale, s * 1.05f) << name;
      } else {
        EXPECT_FLOAT_EQ(sp->xScale, s) << name;
      }
    }
    g.until(1100);
    EXPECT_FLOAT_EQ(g.findAs<engine::Sprite>(pops)->xScale, s);
    leave(g);
  }
}

// The building parts that stand still unless they are the drop.
const std::vector<std::string> kParts = {
    "hqBuildingFloor1", "hqBuildingFloor2", "hqBuildingFloor3", "hqBuildingFloor4", "hqBuildingFloor5",
    "hqBuildingShadow", "hqBuildingRoof",   "hqRedSilo",        "hqGreenSilo",      "hqBlueSilo",
    "hqYellowSilo",     "hqWhiteSilo",      "hqBank",           "hqCar1",           "hqCar2",
    "hqCar4",           "hqCar5",           "companyLogo",      "hqCargo",          "whiteCargo"};

// Translates the newest part into the name of the sprite that falls. The indexes differ by kind:
// floor 2 is kFloors[1], silo 2 is kSilos[2], the blue one, and truck 2 is hqCar2. A kind without
// a falling sprite gives an empty name, which the caller rejects.
std::string itemName(const HqItem& item) {
  switch (item.kind) {
    case HqItem::Kind::floor:
      return kFloors[item.index - 1];
    case HqItem::Kind::silo:
      return kSilos[item.index];
    case HqItem::Kind::crate:
      return "hqCargo";
    case HqItem::Kind::whiteCrate:
      return "whiteCargo";
    case HqItem::Kind::truck:
      return "hqCar" + std::to_string(item.index);
    case HqItem::Kind::billboard:
      return "companyLogo";
    case HqItem::Kind::roof:
      return "hqBuildingRoof";
    case HqItem::Kind::bank:
      return "hqBank";
    default:
      return "";
  }
}

// Runs each drop in three looks: hanging at the start, landed at 1750 ms, and the helicopter gone
// at 3100 ms. It ends at stage 23 because at 24 the helicopter itself is the reward and lands on a
// slower timetable.
TEST(HqGrowth, EachRewardVisitDropsExactlyTheNewestPart) {
  HqGame g;
  g.data().progress.ratingAsked = true;  // no prompt in the way here
  for (int n = 1; n <= 23; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    const int chimes = g.played("bigsuccesssound");
    g.visit(n, true);
    EXPECT_TRUE(g.data().menu.hqAnimationBusy);
    // The look before the drop already includes a floor, roof, truck or other part that hangs in
    // the air, since that part is its own sprite. Sequences that change on landing still have
    // their earlier value here.
    expectShows(g, hqLookBeforeDrop(n), n);
    EXPECT_TRUE(g.shown("hqHelicopter"));
    const std::string item = itemName(hqItemOf(n));
    ASSERT_FALSE(item.empty());
    EXPECT_TRUE(g.shown(item));
    std::map<std::string, float> hanging;
    // Every name in kParts must exist at every stage, hidden or not, because its position is read
    // without a check. The red truck hqCar3 is not in the list, as it drives in on every visit and
    // would always count as moved.
    for (const auto& p : kParts) hanging[p] = g.find(p)->y;
    g.until(1750);
    EXPECT_FALSE(g.data().menu.hqAnimationBusy);
    EXPECT_EQ(g.played("bigsuccesssound"), chimes + 1);
    expectShows(g, hqLookOf(n), n);
    std::set<std::string> moved;
    // Half a unit of tolerance keeps rounding from counting as movement.
    for (const auto& p : kParts)
      if (std::fabs(hanging[p] - g.find(p)->y) > 0.5f) moved.insert(p);
    // Comparing whole sets catches both errors at once: a newest part that did not fall and any
    // other part that moved with it. A crate is hidden by now, but its sprite still holds the
    // position where its fall ended.
    EXPECT_EQ(moved, std::set<std::string>{item});
    g.until(3100);
    EXPECT_FALSE(g.shown("hqHelicopter")) << "the helicopter has flown off";
    leave(g);
  }
}

// Shows which sequences wait for the landing. At stage 5 the new floor already has its own look
// while it hangs, but the ground floor and the shadow keep those of stage 4 until it lands.
TEST(HqGrowth, TheFloorsAndTheRoofChangeAsTheirDropLands) {
  HqGame g;
  g.data().progress.ratingAsked = true;
  g.visit(5, true);
  EXPECT_EQ(g.seq("hqBuildingFloor1"), "redbaseon");
  EXPECT_EQ(g.seq("hqBuildingFloor2"), "greenlayeroff");
  EXPECT_EQ(g.seq("hqBuildingShadow"), "hqshadow1");
  g.until(1750);
  EXPECT_EQ(g.seq("hqBuildingFloor1"), "greenbaseon");
  EXPECT_EQ(g.seq("hqBuildingShadow"), "hqshadow2");
  leave(g);

  g.visit(22, true);
  // A finished stage 21 already shows whitelayerdiamond on the top floor, but while the new roof
  // of stage 22 hangs the floor goes back to whitelayeron, as no roof covers it. The shadow,
  // unlike at stage 5, has its final look from the start.
  EXPECT_EQ(g.seq("hqBuildingFloor5"), "whitelayeron");
  EXPECT_EQ(g.seq("hqBuildingRoof"), "ceiling2");
  EXPECT_EQ(g.seq("hqBuildingShadow"), "hqshadow7");
  g.until(1750);
  EXPECT_EQ(g.seq("hqBuildingFloor5"), "whitelayerdiamond");
  leave(g);

  // The crate falls into its silo behind the silo's mask, then goes.
  g.visit(3, true);
  // The group is fetched once and kept, so the checks follow the same object through the fall. The
  // mask is absent at 1500 ms and present at 1650 ms: put on earlier it would cut the crate off
  // while it is still above the silo.
  auto group = g.find("hqCargoDropGroup");
  g.until(1500);
  EXPECT_EQ(group->mask(), nullptr);
  g.until(1650);
  EXPECT_NE(group->mask(), nullptr);
  g.until(1750);
  EXPECT_FALSE(g.shown("hqCargo"));
  EXPECT_EQ(g.seq("hqRedSilo"), "redsilophase2");
}

// The landing takes until about 4050 ms, against 1750 ms for a falling part, and the swipe stays
// held off for all of it.
TEST(HqGrowth, AtTwentyFourTheHelicopterLandsOnItsPad) {
  HqGame g;
  g.visit(24, true);
  auto heli = g.findAs<engine::Sprite>("hqHelicopter");
  auto pad = g.find("heliCopterLandingPad");
  EXPECT_TRUE(g.shown("heliCopterLandingPad"));
  EXPECT_FALSE(g.shown("heliCopterLandingPadShadow"));
  // Screen y grows downwards, so subtracting 400 puts the waiting helicopter above the pad.
  EXPECT_NEAR(heli->y, pad->y - g.S(400), 1);
  EXPECT_EQ(heli->parent(), g.find("hqBuildingGroup").get()) << "it moves with the island";
  g.until(2950);
  // The pad's shadow sprite doubles as the helicopter's: hidden at first, landingpadshadow1 during
  // the approach and landingpadshadow2 once it has touched down.
  EXPECT_EQ(g.seq("heliCopterLandingPadShadow"), "landingpadshadow1");
  EXPECT_TRUE(g.data().menu.hqAnimationBusy);
  g.until(3300);
  EXPECT_EQ(heli->sequence(), "helicopterslowlandinganim");
  g.until(4050);
  EXPECT_EQ(heli->sequence(), "helicopterstopped");
  EXPECT_EQ(g.seq("heliCopterLandingPadShadow"), "landingpadshadow2");
  EXPECT_NEAR(heli->y, pad->y, 0.5f);
  EXPECT_FALSE(g.data().menu.hqAnimationBusy);
  EXPECT_EQ(g.driver->find("alert").alive(), false) << "the landing asks for no rating";
}

const char* const kHqNames[] = {
    "hqIsland",     "hqIslandGroup",     "hqBuildingGroup", "hqHelicopter", "hqCargoDropGroup",
    "creditsGroup", "creditsPage1Group", "vlStatue",        "hqCastle",     "clockTower",
    "pond",         "pondCar",           "hqGarden",        "hqFireworks",  "companyLogo",
    "hqScreen"};

// Each case leaves while timers or tweens are still pending. One of them firing later would act on
// sprites that are gone, play a sound in the menu or leave an object on the stage.
TEST(HqTeardown, LeavingInTheMiddleOfAnyAnimationLeavesNothingBehind) {
  HqGame g;
  // Pairs of stage and moment. Stage 3 at 1650 ms leaves while the crate is masked, 24 at 3100 ms
  // during the landing, 37 at 520 ms around the landmark's chime, and 40 at 2700 ms just after the
  // first rocket, which starts at 2500 ms.
  const std::pair<int, engine::Millis> cases[] = {{1, 300},   {3, 1650},  {4, 1500}, {19, 1450}, {22, 2600},
                                                  {24, 1000}, {24, 3100}, {25, 200}, {29, 400},  {37, 520},
                                                  {40, 2700}, {40, 6000}, {5, 3700}};
  for (auto [n, at] : cases) {
    SCOPED_TRACE("stage " + std::to_string(n) + " at " + std::to_string(at));
    g.visit(n, true);
    g.until(at);
    leave(g);
    for (const char* name : kHqNames) EXPECT_FALSE(g.find(name).alive()) << name;
    // The flag pole belongs to the shared display and outlives the headquarters, so it must be
    // hidden and cannot be expected to be gone.
    EXPECT_FALSE(g.ctx().screen->hud.flagPole->isVisible);
    // A drop cut short never reaches the point where it clears this flag itself, so leaving has to
    // clear it.
    EXPECT_FALSE(g.data().menu.hqAnimationBusy);
    const auto sounds = g.ctx().sounds->played().size();
    const int menus = static_cast<int>(g.ctx().stage().rootGroup().numChildren());
    // The wait runs past whatever was still due: after leaving at 300 ms it reaches 7300 ms, well
    // beyond the truck's departure sound at about 4100 ms.
    g.driver->wait(7000);
    EXPECT_EQ(g.ctx().sounds->played().size(), sounds) << "no chime, rotor or truck after leaving";
    EXPECT_EQ(g.ctx().stage().rootGroup().numChildren(), menus);
  }
}

// On a plain visit the truck comes in from the right, facing left, and by 2150 ms stands left of
// the centre facing right. The loose tolerance allows for a small movement at the parking place.
TEST(HqTruck, APlainVisitParksTheRedTruck) {
  HqGame g;
  g.visit(6, false);
  auto truck = g.findAs<engine::Sprite>("hqCar3");
  EXPECT_EQ(truck->sequence(), "redleft");
  EXPECT_GT(truck->x, g.W() * 0.8f);
  g.until(2150);
  EXPECT_EQ(truck->sequence(), "redright");
  EXPECT_NEAR(truck->x, g.W() / 2 - g.S(200), g.S(2) + 1);
  // The crown is a separate sprite that has to keep its offset of 20 to the right of the truck.
  EXPECT_NEAR(g.find("hqCarCrown")->x, truck->x + g.S(20), 0.5f);
  g.driver->wait(8000);
  EXPECT_NE(g.hq(), nullptr) << "the screen stays until the player leaves";
}

// On the Google build the red truck's coming ends the game-network button's busy press at once.
TEST(HqTruck, TheRedTrucksComingMakesThePressedNetworkButtonUsable) {
  HqGame g;
  services::GameNetwork& network = g.ctx().services->gameNetwork();
  auto trophy = g.ctx().services->coinCard().trophyButton;
  ASSERT_TRUE(trophy && trophy->isVisible);
  ASSERT_TRUE(g.driver->tap("trophyButton"));
  // Asserted before the visit, so that the same check afterwards proves a change and not a button
  // that was idle all along.
  ASSERT_TRUE(network.trophyButtonBusy());
  g.visit(2, false);
  EXPECT_FALSE(network.trophyButtonBusy());
  EXPECT_EQ(trophy->sequence(), "controlleractive");
}

// After a reward the truck stops near the right edge instead of the centre and then drives off by
// itself. The sound comes between 4080 and 4130 ms with the screen still open; by 4300 ms the main
// menu is back.
TEST(HqTruck, AfterARewardTheTruckDrivesOffAndTakesThePlayerBack) {
  HqGame g;
  g.data().progress.ratingAsked = true;
  g.visit(6, true);
  auto truck = g.findAs<engine::Sprite>("hqCar3");
  g.until(2150);
  EXPECT_NEAR(truck->x, g.W() - g.S(200), 0.5f);
  EXPECT_EQ(truck->sequence(), "redright");
  const int swooshes = g.played("closeshavesound");
  g.until(4080);
  EXPECT_EQ(g.played("closeshavesound"), swooshes);
  g.until(4130);
  EXPECT_EQ(g.played("closeshavesound"), swooshes + 1);
  EXPECT_NE(g.hq(), nullptr);
  g.until(4300);
  EXPECT_EQ(g.hq(), nullptr);
  EXPECT_EQ(g.data().view, "mainmenu");
}

TEST(HqTruck, TheDepartingTruckWaitsForTheCreditsToClose) {
  HqGame g;
  g.data().progress.ratingAsked = true;
  g.visit(6, true);
  g.until(500);
  // The statue takes taps even while a part is falling, as the drop does not end before about 1750
  // ms.
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  // Without the credits the screen would have closed by 4300 ms. At 6000 ms the departure is
  // therefore overdue, and closing the window lets it happen within 50 ms.
  g.until(6000);
  ASSERT_NE(g.hq(), nullptr);
  EXPECT_TRUE(g.hq()->creditsOpen());
  g.hq()->closeCreditsWindow();
  g.driver->step();
  g.driver->wait(50);
  EXPECT_EQ(g.hq(), nullptr);
}

// Stage 40 is the exception among reward visits: the truck parks near the centre as on a plain
// visit, so the player is not taken away from the fireworks.
TEST(HqTruck, AfterTheLastSetTheTruckParksForTheFireworks) {
  HqGame g;
  g.visit(40, true);
  EXPECT_TRUE(g.hq()->fireworksRunning());
  g.until(6000);
  ASSERT_NE(g.hq(), nullptr);
  EXPECT_NEAR(g.find("hqCar3")->x, g.W() / 2 - g.S(200), g.S(2) + 1);
}

// Starts near the edge opposite to the direction, which leaves room for the whole distance: dx of
// -0.6 of the width runs from 0.9 to 0.3. The middle point gives the drag a movement before its
// end.
void swipe(HqGame& g, float dx) {
  const float x0 = dx < 0 ? g.W() * 0.9f : g.W() * 0.1f, y = g.H() / 2 + g.S(240);
  g.driver->drag({{x0, y}, {x0 + dx / 2, y}, {x0 + dx, y}});
}

TEST(HqSwipe, ALongLeftSwipeLeavesAndAnythingElseSpringsBack) {
  HqGame g;
  g.visit(10, false);
  g.until(2200);
  // Leaving takes more than three tenths of the screen width. The two left swipes are one unit
  // short of that and one unit beyond it, so the limit is pinned from both sides.
  const float third = 0.3f * g.W();
  swipe(g, -(third - 1));
  EXPECT_NE(g.hq(), nullptr);
  // The flag stays set while the island springs back and clears when the spring has ended, within
  // 400 ms.
  EXPECT_TRUE(g.data().menu.scrollActive);
  g.driver->wait(400);
  EXPECT_FLOAT_EQ(g.find("hqIslandGroup")->x, 0);
  EXPECT_FLOAT_EQ(g.find("hqBuildingGroup")->x, 0);
  EXPECT_FALSE(g.data().menu.scrollActive);

  swipe(g, g.W() * 0.8f);
  g.driver->wait(400);
  EXPECT_NE(g.hq(), nullptr) << "a right swipe only springs back";
  EXPECT_FLOAT_EQ(g.find("hqIslandGroup")->x, 0);

  const int swooshes = g.played("viuhsound");
  swipe(g, -(third + 1));
  g.driver->step();
  EXPECT_EQ(g.hq(), nullptr);
  EXPECT_EQ(g.played("viuhsound"), swooshes + 1);
}

// Goes through the three states that block the swipe, each with a drag of about 0.6 to 0.7 of the
// width, twice what leaving needs, so distance cannot be what keeps the screen open.
TEST(HqSwipe, TheSwipeWaitsForTheDropTheHandOverAndTheCredits) {
  HqGame g;
  g.data().progress.ratingAsked = true;
  g.visit(7, false);
  // The grey cover is still fading out: the menu has not handed over yet.
  ASSERT_TRUE(g.data().menu.enteringHq);
  const float y = g.H() / 2 + g.S(240);
  // The touches go straight to the app with no step between them, so the cover has no time to
  // finish fading before the swipe ends.
  for (auto [phase, x] :
       {std::pair{engine::TouchPhase::began, 0.9f}, std::pair{engine::TouchPhase::moved, 0.5f},
        std::pair{engine::TouchPhase::ended, 0.2f}})
    g.driver->app().touch(phase, engine::kMouseTouchId, x * g.W(), y);
  g.driver->step();
  EXPECT_NE(g.hq(), nullptr);
  EXPECT_FLOAT_EQ(g.find("hqIslandGroup")->x, 0);
  leave(g);

  g.visit(7, true);
  g.until(300);
  swipe(g, -0.6f * g.W());
  g.driver->step();
  EXPECT_NE(g.hq(), nullptr) << "the drop holds the swipe off";
  EXPECT_FLOAT_EQ(g.find("hqIslandGroup")->x, 0);
  g.until(1800);
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  g.driver->wait(350);
  ASSERT_TRUE(g.hq()->creditsOpen());
  swipe(g, -0.6f * g.W());
  g.driver->step();
  EXPECT_NE(g.hq(), nullptr) << "the credits window holds the swipe off";
}

TEST(HqRating, AskedAfterTheNamedDropsUntilAnswered) {
  HqGame g;
  // Makes one reward visit and returns whether the prompt came up, which must be after 1650 ms and
  // by 1800 ms. Inside it uses EXPECT, since an ASSERT cannot return from a lambda that yields a
  // bool. A null button leaves an unexpected prompt unanswered, and the returned true then fails
  // the caller's check.
  auto answer = [&](int stage, const char* button) {
    g.visit(stage, true);
    g.until(1650);
    EXPECT_FALSE(g.driver->find("alert").alive());
    g.until(1800);
    const bool asked = g.driver->find("alert").alive();
    if (asked && button) {
      EXPECT_FALSE(g.driver->find("alertButton3").alive()) << "two buttons on the Google build";
      EXPECT_TRUE(g.driver->tap(button));
    }
    leave(g);
    return asked;
  };
  EXPECT_FALSE(answer(2, nullptr));
  EXPECT_TRUE(answer(3, "alertButton2"));  // maybe later
  // Putting the answer off leaves the flag clear, so the drop at stage 8 may ask again. Stage 4 in
  // between stays silent even so, because its drop is not one that asks.
  EXPECT_FALSE(g.data().progress.ratingAsked);
  EXPECT_FALSE(answer(4, nullptr));
  EXPECT_TRUE(answer(8, "alertButton1"));  // ok
  EXPECT_TRUE(g.data().progress.ratingAsked);
  ASSERT_FALSE(g.urls().empty());
  EXPECT_NE(g.urls().back().find("play.google.com"), std::string::npos);
  // With the flag set by the ok button, later stages no longer ask.
  EXPECT_FALSE(answer(12, nullptr));
  EXPECT_FALSE(answer(20, nullptr));
}

// The third button exists here and not on the Google build. Refusing sets the same flag as rating
// does, but opens no page.
TEST(HqRating, AppleDevicesMayRefuseForGood) {
  HqGame g("ipad", engine::Store::Apple);
  g.visit(16, true);
  g.until(1800);
  ASSERT_TRUE(g.driver->find("alertButton3").alive());
  EXPECT_TRUE(g.driver->tap("alertButton3"));  // no thanks
  EXPECT_TRUE(g.data().progress.ratingAsked);
  EXPECT_TRUE(g.urls().empty());
}

TEST(HqCredits, TheStatueOpensPageOneAndThePagesStepWithoutWrapping) {
  HqGame g;
  g.visit(3, false);
  g.until(2200);
  const int jingles = g.played("vihjejingle");
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  EXPECT_EQ(g.played("vihjejingle"), jingles + 1);
  EXPECT_FALSE(g.hq()->creditsOpen()) << "it opens when the statue's spring ends";
  g.driver->wait(320);
  ASSERT_TRUE(g.hq()->creditsOpen());
  EXPECT_TRUE(g.shown("creditsPage1Group"));
  EXPECT_FALSE(g.shown("creditsPage2Group"));
  EXPECT_FALSE(g.shown("creditsLeftButton"));
  EXPECT_TRUE(g.shown("creditsRightButton"));
  EXPECT_FALSE(g.g().mainMenu()->menuPageNavigatorGroup()->isVisible);
  EXPECT_EQ(g.findAs<engine::Text>("creditsVersionText")->text(), "v1.4.6");

  // Two quick steps right end on page 3 alone.
  ASSERT_TRUE(g.driver->tap("creditsRightButton"));
  // The second tap falls into the fade started by the first. Page 2 is then on its way in and out
  // at once, so its alpha must still end at exactly 0 and page 3's at 1.
  g.driver->wait(30);
  ASSERT_TRUE(g.driver->tap("creditsRightButton"));
  g.driver->wait(300);
  EXPECT_EQ(g.data().menu.hqCreditsPageNumber, 3);
  EXPECT_TRUE(g.shown("creditsPage3Group"));
  EXPECT_FLOAT_EQ(g.find("creditsPage3Group")->alpha, 1);
  EXPECT_FLOAT_EQ(g.find("creditsPage2Group")->alpha, 0);
  EXPECT_FALSE(g.shown("creditsPage1Group"));
  // The last page has no right button and the first no left one, which is what keeps the steps
  // from wrapping.
  EXPECT_FALSE(g.shown("creditsRightButton"));
  EXPECT_TRUE(g.shown("greetingsText"));

  // Left, then right within 200 ms: page 2 would be... page 3 again, alone.
  ASSERT_TRUE(g.driver->tap("creditsLeftButton"));
  g.driver->wait(50);
  ASSERT_TRUE(g.driver->tap("creditsRightButton"));
  g.driver->wait(300);
  // A page counts as visible when it is shown and not fully transparent, so an interrupted fade
  // that left a page half seen would bring the sum to 2.
  int visible = 0;
  for (const char* p : {"creditsPage1Group", "creditsPage2Group", "creditsPage3Group"})
    visible += g.shown(p) && g.find(p)->alpha > 0 ? 1 : 0;
  EXPECT_EQ(visible, 1);

  // Closing on page 3 and opening again shows page 1.
  ASSERT_TRUE(g.driver->tap("creditsCloseButton"));
  EXPECT_FALSE(g.hq()->creditsOpen());
  EXPECT_TRUE(g.g().mainMenu()->menuPageNavigatorGroup()->isVisible);
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  g.driver->wait(320);
  EXPECT_TRUE(g.shown("creditsPage1Group"));
  EXPECT_FALSE(g.shown("creditsPage3Group"));
  EXPECT_FALSE(g.shown("creditsLeftButton"));
  // The page number lives in the shared menu data and outlasts the window, so opening has to reset
  // it.
  EXPECT_EQ(g.data().menu.hqCreditsPageNumber, 1);
}

TEST(HqCredits, ButtonsDipAndActOnceTheirTweenEnds) {
  HqGame g;
  g.visit(3, false);
  g.until(2200);
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  g.driver->wait(320);
  // Rate: two presses within the dip act once, at the end of the last one.
  ASSERT_TRUE(g.driver->tap("creditsRateButton"));
  // The second press comes 200 ms after the first and starts the dip anew. At 500 ms nothing has
  // opened, and at 650 ms, 450 ms after the second press, exactly one page has. Were the first dip
  // still running to its end, it would have acted before 500 ms or a second page would follow.
  g.driver->wait(200);
  ASSERT_TRUE(g.driver->tap("creditsRateButton"));
  g.driver->wait(300);
  EXPECT_TRUE(g.urls().empty());
  g.driver->wait(150);
  ASSERT_EQ(g.urls().size(), 1u);
  EXPECT_TRUE(g.data().progress.ratingAsked);
  EXPECT_EQ(g.urls()[0], services::storePageUrl(g.driver->app()));

  ASSERT_TRUE(g.driver->tap("mokkaloButton"));
  // Closing during the dip does not stop its action.
  g.hq()->closeCreditsWindow();
  // The pending action belongs to the press and not to the window, so the page still opens after
  // the window has closed.
  g.driver->wait(450);
  ASSERT_EQ(g.urls().size(), 2u);
  EXPECT_EQ(g.urls()[1], services::promotedGameUrl(g.driver->app(), "mokkalo"));
  EXPECT_NE(g.urls()[1].find("play.google.com"), std::string::npos);

  ASSERT_TRUE(g.driver->tap("vlStatue"));
  g.driver->wait(320);
  ASSERT_TRUE(g.driver->tap("creditsRightButton"));
  g.driver->wait(250);
  ASSERT_TRUE(g.driver->tap("facebookbutton"));
  g.driver->wait(450);
  ASSERT_TRUE(g.driver->tap("twitterbutton"));
  g.driver->wait(450);
  // The list holds every page opened in this test in order: the store, the promoted game, then the
  // two social pages.
  ASSERT_EQ(g.urls().size(), 4u);
  EXPECT_EQ(g.urls()[2], services::facebookPageUrl(g.driver->app()));
  EXPECT_EQ(g.urls()[3], services::twitterPageUrl(g.driver->app()));
}

TEST(HqCredits, TheBackKeyClosesTheWindowAndASecondTapDoesNothing) {
  HqGame g;
  g.visit(1, false);
  g.until(2200);
  ASSERT_TRUE(g.driver->tap("vlStatue"));
  g.driver->wait(320);
  ASSERT_TRUE(g.hq()->creditsOpen());
  const int jingles = g.played("vihjejingle");
  // Tapping by position rather than by name sends the touch to whatever lies on top at that point,
  // here the open window.
  g.driver->tap(g.find("vlStatue")->x, g.find("vlStatue")->y);
  EXPECT_EQ(g.played("vihjejingle"), jingles) << "a tap on the statue behind the window does nothing";
  const int clicks = g.played("switchsound");
  g.driver->key("back");
  g.driver->step();
  // The key must be used up by the window; passed on, it could close the headquarters as well.
  ASSERT_NE(g.hq(), nullptr);
  EXPECT_FALSE(g.hq()->creditsOpen());
  EXPECT_EQ(g.played("switchsound"), clicks + 1);
}

// Works on a fireworks object of its own at stage 10, where no roof is shown: the roof sprite
// still exists and serves as the place to attach to. The second round proves that a cleaned-up
// object leaves nothing that disturbs a new one.
TEST(HqFireworksTest, BurstsTakeTheThreeEmittersInTurnAndCleanUpCompletely) {
  HqGame g;
  g.visit(10, false);
  auto roof = g.find("hqBuildingRoof");
  for (int round = 0; round < 2; ++round) {
    HqFireworks fx(g.ctx(), roof);
    EXPECT_EQ(fx.currNum(), 0);
    // The fourth launch comes back to the first emitter, which shows the turn starting over after
    // three.
    const int bursts[] = {1, 2, 3, 1};
    for (int expected : bursts) {
      fx.launch();
      g.driver->wait(1100);
      EXPECT_EQ(fx.currNum(), expected);
    }
    // Checked just before the clean-up, since a count of zero afterwards would prove nothing if no
    // particles were alive.
    EXPECT_GT(fx.liveCount(), 0);
    fx.cleanUp();
    EXPECT_EQ(fx.liveCount(), 0);
    EXPECT_FALSE(g.find("hqFireworks").alive());
  }
}

TEST(HqFireworksTest, TenMinutesAtStageFortyStaySteadyAndStopWithTheScreen) {
  HqGame g;
  g.visit(40, false);
  ASSERT_TRUE(g.hq()->fireworksRunning());
  g.until(2400);
  EXPECT_EQ(g.hq()->fireworksParticleCount(), 0) << "the first rocket flies 2500 ms after the start";
  // Keeps the start, when few particles exist, out of the first minute's average.
  g.driver->wait(20000);  // a few bursts in
  std::vector<int> windows;
  int most = 0;
  for (int minute = 0; minute < 10; ++minute) {
    long sum = 0;
    for (int k = 0; k < 60; ++k) {
      g.driver->wait(1000);
      const int live = g.hq()->fireworksParticleCount();
      most = std::max(most, live);
      sum += live;
    }
    // Sixty samples, one a second, smooth out the rise and fall of single bursts, so the ten
    // averages can be compared for a slow drift. The highest single sample is kept apart in most.
    windows.push_back(static_cast<int>(sum / 60));
  }
  EXPECT_LE(most, 126 + 9 + 1 + 64) << "two bursts' sparks, three bursts' smoke and a rocket, roughly";
  const int lo = *std::min_element(windows.begin(), windows.end());
  const int hi = *std::max_element(windows.begin(), windows.end());
  EXPECT_GT(lo, 20);
  // The allowed spread grows with the level: with a lowest average of 40 it is 40 / 4 + 5 = 15.
  EXPECT_LE(hi - lo, lo / 4 + 5) << "the count neither grows nor dies away";
  leave(g);
  EXPECT_FALSE(g.find("hqFireworks").alive());
  // The timer is looked up by name in the shared timers, which outlive the screen, so it has to be
  // stopped explicitly.
  EXPECT_FALSE(g.ctx().timers.get("fireworksTimer").active());
}

TEST(HqFlagPole, ShownInParModeWithEveryCityPerfectAndHiddenWhenTheScreenCloses) {
  HqGame g;
  auto& p = g.data().progress;
  g.completeSets(40);
  // A record equal to par is good enough for a perfect city; it need not be below it.
  for (int l = 1; l <= core::kLevelCount; ++l) p.levelRecord[l] = rules::levelPar(l);
  p.parCountAvailable = p.parCountEnabled = true;
  // The cities judge their sets when the menu is built.
  g.g().closeMainMenu();
  g.g().openMainMenu();
  g.driver->step();
  g.enter(false);
  auto pole = g.ctx().screen->hud.flagPole;
  EXPECT_TRUE(pole->isVisible);
  EXPECT_EQ(pole->sequence(), "flagpoleshadow");
  EXPECT_NEAR(pole->x, g.W() / 2 + g.S(270), 0.5f);
  leave(g);
  EXPECT_FALSE(pole->isVisible);

  // The menu is not rebuilt here, so the headquarters must read the par mode when it opens.
  p.parCountEnabled = false;
  g.enter(false);
  EXPECT_FALSE(pole->isVisible) << "par mode must be on";
  leave(g);

  p.parCountEnabled = true;
  // One move over par on a single level spoils its city and with it the whole condition. The
  // cities' verdict is stale until the menu is built again, hence the closing and opening that
  // follow.
  p.levelRecord[123] = rules::levelPar(123) + 1;
  g.g().closeMainMenu();
  g.g().openMainMenu();
  g.driver->step();
  g.enter(false);
  EXPECT_FALSE(pole->isVisible) << "one level over par";
}

}  // namespace
}  // namespace zembrio::screens
