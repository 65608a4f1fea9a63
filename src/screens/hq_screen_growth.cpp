// The headquarters building: one stage per completed set, every part built once and hidden,
// and on a reward visit the helicopter's drop of the newest part (or its own landing).
#include <algorithm>

#include "board/sprite_sheets.h"
#include "core/game.h"
#include "engine/transition.h"
#include "screens/hq_screen.h"

namespace zembrio::screens {

using engine::easing::inOutQuad;
using engine::easing::inQuad;

namespace {

// The shared colour order for silos and crates. The words are also the beginnings of sequence
// names, as in "red" + "silophase1", so they must match the sprite sheets.
constexpr std::array<const char*, 5> kColours = {"red", "green", "blue", "yellow", "white"};

// Floor looks by pairs of stages: 1-2, 3-4, ..., 19-20, then 21 on.
constexpr std::array<std::array<const char*, 5>, 11> kFloorLooks = {{
    {"redbaseoff"},
    {"redbaseon"},
    {"greenbaseon", "greenlayeroff"},
    {"greenbaseon", "greenlayeron"},
    {"bluebaseon", "bluelayeron", "bluelayeroff"},
    {"bluebaseon", "bluelayeron", "bluelayeron"},
    {"yellowbaseon", "yellowlayeron", "yellowlayeron", "yellowlayeroff"},
    {"yellowbaseon", "yellowlayeron", "yellowlayeron", "yellowlayeron"},
    {"whitebaseon", "whitelayeron", "whitelayeron", "whitelayeron", "whitelayeroff"},
    {"whitebaseon", "whitelayeron", "whitelayeron", "whitelayeron", "whitelayeron"},
    {"whitebaseon", "whitelayeron", "whitelayeron", "whitelayeron", "whitelayerdiamond"},
}};

// One shadow per four stages up to 20, as each new floor arrives: 1 to 4 give "hqshadow1", 17 to
// 20 "hqshadow5". The two roof stages then have their own, and 22 keeps its shadow for all later
// stages.
std::string shadowOf(int n) {
  if (n < 1) return "";
  if (n >= 22) return "hqshadow7";
  if (n == 21) return "hqshadow6";
  return "hqshadow" + std::to_string((n - 1) / 4 + 1);
}

// The truck entries (1-5) by the stage that brings them, and their colours.
constexpr std::array<std::pair<int, int>, 4> kTruckStages = {{{4, 2}, {8, 4}, {12, 1}, {16, 5}}};
// Indexed by truck number minus 1. The order differs from kColours, so a truck number must not be
// used with that table.
constexpr std::array<const char*, 5> kTruckColours = {"yellow", "green", "red", "blue", "white"};

}  // namespace

// Works out a stage from its number alone, without looking at what is on screen, so stages can be
// shown in any order, also backwards. Stage 0 is a site with just the red truck.
HqLook hqLookOf(int n) {
  HqLook l;
  n = std::clamp(n, 0, 40);
  // A floor is added at 1, 5, 9, 13 and 17. Stage 9 gives 8 / 4 + 1 = 3 floors and row 8 / 2 = 4
  // of the looks: "bluebaseon", "bluelayeron", "bluelayeroff".
  const int floorsShown = n >= 1 ? std::min(5, (n - 1) / 4 + 1) : 0;
  const auto& looks = kFloorLooks[std::min(10, std::max(0, (n - 1) / 2))];
  // Short rows of the table end in null pointers, which must not be assigned to a string. The
  // floor count stops the loop before them, so both have to change together.
  for (int k = 0; k < floorsShown; ++k) l.floors[k] = looks[k];
  l.shadow = shadowOf(n);
  for (int c = 0; c < 5; ++c) {
    // Silos come at 2, 6, 10, 14 and 18. A silo is in phase 1 only in its own stage; the crate of
    // the next stage brings phase 2.
    const int first = 2 + 4 * c;
    if (n >= first) l.silos[c] = std::string(kColours[c]) + (n > first ? "silophase2" : "silophase1");
  }
  // The red truck is there at every stage and so has no entry in kTruckStages.
  l.trucks[2] = true;
  for (auto [stage, entry] : kTruckStages) l.trucks[entry - 1] = n >= stage;
  l.truckShadows = l.trucks;
  l.billboard = n >= 20;
  l.roof = n >= 22 ? "ceiling2" : n == 21 ? "ceiling1" : "";
  l.bank = n >= 23;
  l.landingPad = l.helicopterParked = n >= 24;
  return l;
}

// Stages 1 to 18 follow a cycle of four: floor, silo, crate, truck. From 19 on the items are
// listed one by one. Stage 0 and those above 24 yield kind none, which updateHq takes as nothing
// to fly.
HqItem hqItemOf(int n) {
  using K = HqItem::Kind;
  if (n >= 1 && n <= 17 && (n - 1) % 4 == 0) {
    // Stage 9 gives k = 2: floor 3, hanging as "bluelayeroff". Floors and trucks count from 1 in
    // `index`, silos and crates from 0.
    const int k = (n - 1) / 4;
    return {K::floor, k + 1, kFloorLooks[std::min(10, (n - 1) / 2)][k], 0, -7};
  }
  if (n >= 2 && n <= 18 && (n - 2) % 4 == 0) {
    const int c = (n - 2) / 4;
    return {K::silo, c, std::string("noshadow") + kColours[c] + "silo", 0, 30};
  }
  if (n >= 3 && n <= 15 && (n - 3) % 4 == 0) {
    const int c = (n - 3) / 4;
    return {K::crate, c, std::string(kColours[c]) + "right", 0, 9};
  }
  for (auto [stage, entry] : kTruckStages)
    if (n == stage) return {K::truck, entry, std::string(kTruckColours[entry - 1]) + "right", -11, 14};
  switch (n) {
    case 19:
      return {K::whiteCrate, 4, "whiteright", 0, 9};
    case 20:
      return {K::billboard, 0, "", 0, 80};
    case 21:
      return {K::roof, 0, "ceiling1", 0, 0};
    case 22:
      return {K::roof, 0, "ceiling2", 0, 25};
    case 23:
      return {K::bank, 0, "", 0, 32};
    case 24:
      return {K::helicopter, 0, "", 0, 0};
    default:
      return {};
  }
}

// Starts from the previous stage and adds the new item in its hanging look; runDrop then lifts
// that item. At stage 9 the lower floors are still green and turn blue only when the third floor
// lands and hqLookOf(9) is applied.
HqLook hqLookBeforeDrop(int n) {
  using K = HqItem::Kind;
  const HqItem item = hqItemOf(n);
  if (item.kind == K::none) return hqLookOf(n);
  HqLook l = hqLookOf(n - 1);
  // A floor keeps the shadow of the building without it; anything else casts the new one.
  if (item.kind != K::floor) l.shadow = shadowOf(n);
  // Crates take the default branch, since a look has no field for them: runDrop shows the crate
  // itself and applyLook hides it again.
  switch (item.kind) {
    case K::floor:
      l.floors[item.index - 1] = item.look;
      break;
    case K::silo:
      l.silos[item.index] = item.look;
      break;
    case K::truck:
      l.trucks[item.index - 1] = true;
      // A truck in the air casts no shadow on the ground; the look applied after landing turns it
      // on.
      l.truckShadows[item.index - 1] = false;
      break;
    case K::billboard:
      l.billboard = true;
      break;
    case K::roof:
      l.roof = item.look;
      // Stage 21 already has "whitelayerdiamond" as its top floor. During the drop of 22 it goes
      // back to the plain layer until the second roof is down.
      l.floors[4] = "whitelayeron";
      break;
    case K::bank:
      l.bank = true;
      break;
    case K::helicopter:
      l.landingPad = true;
      break;
    default:
      break;
  }
  return l;
}

// Runs once; a set floors_[0] marks the building as made. Order of creation is order of drawing,
// so moving a block changes what covers what. The sequences given here are only starting values
// that applyLook replaces.
void HqScreen::createHqBuilding() {
  if (floors_[0]) return;
  engine::Group& root = ctx_.stage().rootGroup();
  const float s = ctx_.gui.scaler, car = ctx_.gui.carScale;
  auto sprite = [&](engine::Group& parent, const char* table, const std::string& seq, const std::string& name,
                    float scale) {
    auto sp = ctx_.sheets->newSprite(parent, table, seq);
    sp->name = name;
    sp->xScale = sp->yScale = scale;
    sp->isVisible = false;
    return sp;
  };
  helicopter_ = sprite(root, "hqHelicopterSequenceData", "helicopteranim", "hqHelicopter", s);

  hqBuildingGroup_ = root.newGroup("hqBuildingGroup");
  engine::Group& b = *hqBuildingGroup_;
  const float fx = W() / 2, fy = H() / 2 - S(103);
  for (int k = 0; k < 5; ++k) {
    floors_[k] = sprite(b, "hqBuildingSequenceData", "redbaseoff", "hqBuildingFloor" + std::to_string(k + 1), s);
    floors_[k]->x = fx;
    floors_[k]->y = fy - S(23) * static_cast<float>(k);
  }
  buildingShadow_ = sprite(b, "hqBuildingShadowSequenceData", "hqshadow1", "hqBuildingShadow", s);
  buildingShadow_->x = fx;
  buildingShadow_->y = fy + S(71);
  roof_ = sprite(b, "hqBuildingSequenceData", "ceiling1", "hqBuildingRoof", s);
  roof_->x = fx;
  roof_->y = fy - S(113);
  // In the order of kColours, in design units from the centre of the first floor. The front silos,
  // red and green, are created last so that they cover the ones behind.
  const std::array<engine::Point, 5> siloAt = {
      {{-70, -14}, {70, -14}, {-64, -70}, {64, -70}, {128, -70}}};
  for (int c : {4, 2, 3, 1, 0}) {  // drawn white, blue, yellow, green, red
    const std::string colour = kColours[c];
    // Subtracting 32 turns an ASCII lower-case letter into its capital: "red" becomes "hqRedSilo".
    silos_[c] = sprite(b, "hqBuildingSilosSequenceData", colour + "silophase1",
                       "hq" + std::string(1, static_cast<char>(colour[0] - 32)) + colour.substr(1) + "Silo", s);
    silos_[c]->x = fx + S(siloAt[c].x);
    silos_[c]->y = fy + S(siloAt[c].y);
  }
  bank_ = b.newImageRect(ctx_.sheets->imageFile("bankicon"), S(68), S(102));
  bank_->name = "hqBank";
  bank_->x = fx + S(150);
  bank_->y = fy + S(4);
  bank_->isVisible = false;
  parkHqTrucks();
  // The crown is placed from the red truck's position, so the trucks must be parked first. It
  // needs no hiding because that truck shows at every stage. On Apple platforms crown_ stays
  // empty.
  if (!ctx_.flags.isApple) {
    crown_ = b.newImageRect(ctx_.sheets->imageFile("carCrown"), 26, 36);
    crown_->name = "hqCarCrown";
    crown_->xScale = crown_->yScale = car;
    crown_->x = cars_[2]->x + S(20);
    crown_->y = cars_[2]->y - S(47);
  }
  landingPad_ = sprite(b, "hqHelicopterSequenceData", "landingpad", "heliCopterLandingPad", s);
  landingPad_->x = W() / 2 + S(176);
  landingPad_->y = H() / 2 + S(70);
  landingPadShadow_ =
      sprite(b, "hqHelicopterSequenceData", "landingpadshadow1", "heliCopterLandingPadShadow", s);
  landingPadShadow_->x = landingPad_->x;
  landingPadShadow_->y = landingPad_->y;

  // The crates get a group of their own because the mask applies to a whole group and must not cut
  // the building.
  hqCargoDropGroup_ = root.newGroup("hqCargoDropGroup");
  cargo_ = sprite(*hqCargoDropGroup_, "cargoSequenceData", "redright", "hqCargo", car);
  whiteCargo_ = sprite(*hqCargoDropGroup_, "whiteCargoSequenceData", "whiteright", "whiteCargo", car);
}

void HqScreen::parkHqTrucks() {
  const float car = ctx_.gui.carScale;
  const float y0 = H() / 2 - S(8);
  // Shifts each truck by up to two design units either way so that the row looks less rigid.
  // parkedX_ keeps the chosen place.
  const int jitter = static_cast<int>(S(2));
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k + 1);
    carShadows_[k] = ctx_.sheets->newSprite(*hqBuildingGroup_, "truckShadowSequenceData", "rightcargo0");
    carShadows_[k]->name = "hqCarShadow" + n;
    cars_[k] = ctx_.sheets->newSprite(*hqBuildingGroup_, "truckSequenceData",
                                      std::string(kTruckColours[k]) + "right");
    cars_[k]->name = "hqCar" + n;
    parkedX_[k] = W() / 2 - S(200) + static_cast<float>(ctx_.randomInt(-jitter, jitter));
    for (auto& sp : {cars_[k], carShadows_[k]}) {
      sp->xScale = sp->yScale = car;
      sp->x = parkedX_[k];
      // The red truck, k = 2, stands at y0 and the others at steps of 66 units: the first is 132
      // above it, the fifth 132 below.
      sp->y = y0 + S(66) * static_cast<float>(k - 2);
      sp->isVisible = false;
    }
  }
}

// Sets every part on each call, hidden ones included, so nothing of an earlier stage remains. The
// helicopter is the exception: it is parked when the look says so but not hidden otherwise, which
// is left to updateHq.
void HqScreen::applyLook(const HqLook& look) {
  for (int k = 0; k < 5; ++k) {
    floors_[k]->isVisible = !look.floors[k].empty();
    if (!look.floors[k].empty()) floors_[k]->setSequence(look.floors[k]);
    silos_[k]->isVisible = !look.silos[k].empty();
    if (!look.silos[k].empty()) silos_[k]->setSequence(look.silos[k]);
    cars_[k]->isVisible = look.trucks[k];
  }
  roof_->isVisible = !look.roof.empty();
  if (!look.roof.empty()) roof_->setSequence(look.roof);
  companyLogo_->isVisible = look.billboard;
  bank_->isVisible = look.bank;
  landingPad_->isVisible = look.landingPad;
  cargo_->isVisible = whiteCargo_->isVisible = false;
  if (look.helicopterParked) parkHelicopter();
  setHqShadows(look);
}

void HqScreen::setHqShadows(const HqLook& look) {
  buildingShadow_->isVisible = !look.shadow.empty();
  if (!look.shadow.empty()) buildingShadow_->setSequence(look.shadow);
  for (int k = 0; k < 5; ++k) carShadows_[k]->isVisible = look.trucks[k] && look.truckShadows[k];
}

// Used both for still stages and at the end of the landing. The helicopter joins the building's
// group before it is placed, so that its coordinates mean the same as the pad's.
void HqScreen::parkHelicopter() {
  hqBuildingGroup_->insert(helicopter_);
  helicopter_->x = landingPad_->x;
  helicopter_->y = landingPad_->y;
  helicopter_->setSequence("helicopterstopped");
  helicopter_->isVisible = true;
  helicopter_->toFront();
  landingPadShadow_->setSequence("landingpadshadow2");
  landingPadShadow_->isVisible = true;
}

// Puts the crate at its landing place beside its silo and works out the mask for that place. It
// must run before runDrop lifts the crate, as both the mask position and the drop target come from
// here.
void HqScreen::setHqCargoColor(int colour) {
  static constexpr std::array<const char*, 4> masks = {"housemaskred", "housemaskgreen", "housemaskblue",
                                                       "housemaskyellow"};
  static constexpr std::array<engine::Point, 4> maskOffsets = {{{0, -41}, {0, -41}, {-10, -39}, {-11, -39}}};
  // There are four masks, one for each colour but white; the white crate is a separate sprite that
  // runDrop places itself.
  const int c = std::clamp(colour, 0, 3);
  // A mask left by an earlier drop would cut the new crate while it still hangs.
  hqCargoDropGroup_->clearMask();
  cargo_->setSequence(std::string(kColours[c]) + "right");
  cargo_->x = silos_[c]->x + S(11);
  cargo_->y = silos_[c]->y - S(9);
  maskFile_ = ctx_.sheets->imageFile(masks[c]);
  maskAt_ = {cargo_->x + S(maskOffsets[c].x), cargo_->y + S(maskOffsets[c].y)};
}

// Called by a timer at 1600 ms, when the crate has been falling for 200 of its 300 ms. The mask
// lies at the landing place, so setting it from the start would hide the crate hanging high above.
void HqScreen::enableHqCargoMask() {
  if (!hqCargoDropGroup_ || maskFile_.empty()) return;
  hqCargoDropGroup_->setMask(maskFile_);
  hqCargoDropGroup_->maskX = maskAt_.x;
  hqCargoDropGroup_->maskY = maskAt_.y;
  hqCargoDropGroup_->maskScaleX = hqCargoDropGroup_->maskScaleY = ctx_.gui.carScale;
}

// Gives an empty handle for none and for the helicopter, which finishRunningDrop relies on after
// an interrupted landing.
engine::Handle<engine::Node> HqScreen::itemNode(const HqItem& item) const {
  using K = HqItem::Kind;
  switch (item.kind) {
    case K::floor:
      return floors_[item.index - 1];
    case K::silo:
      return silos_[item.index];
    case K::crate:
      return cargo_;
    case K::whiteCrate:
      return whiteCargo_;
    case K::truck:
      return cars_[item.index - 1];
    case K::billboard:
      return companyLogo_;
    case K::roof:
      return roof_;
    case K::bank:
      return bank_;
    default:
      return {};
  }
}

// Stops the tweens and timers of a drop or landing in progress. Any new delayed step must be added
// to these lists, or it would fire into the next stage.
void HqScreen::finishRunningDrop() {
  for (const char* t : {"itemdrop", "helicopterfly", "helicopterLanding"}) ctx_.transitions.cancel(t);
  for (const char* t : {"cargoMaskEnabler", "delayedHelicopterLandingSound", "delayedHelicopterLanded",
                        "delayedHelicopterSlowDown", "delayedHelicopterLandingDelay"})
    ctx_.timers.cancel(t);
  if (dropStage_ == 0) return;
  // The roof of stage 22 is the one the drop of 21 carried: it is about to be lifted again.
  if (auto n = itemNode(dropItem_); n && dropStage_ != 22) n->y = dropTargetY_;
  dropStage_ = 0;
}

// Entry point for showing a stage: ends a running drop, finds the stage, adds landmarks (from 25,
// 29, 33 and 37), then shows the finished look or starts a flight. hqAnimationBusy is set at the
// start and cleared at once if nothing flies, otherwise when the item or the helicopter is down.
void HqScreen::updateHq(std::optional<int> testValue, bool animate) {
  if (torn_) return;
  core::MenuState& menu = ctx_.data.menu;
  menu.hqAnimationBusy = true;
  finishRunningDrop();
  int n = countCompleteSets();
  if (testValue) {
    helicopter_->toFront();
    // Only the presence of testValue counts; the number comes from the menu state. A value of 95
    // gives stage 9.
    n = std::clamp(menu.hqAnimationTestValue / 10, 0, core::kSetCount);
  }
  stage_ = n;
  // Landmarks: castle, clock tower, pond, garden, each above its threshold.
  for (int which = 0; which < 4; ++which)
    if (n > 24 + 4 * which) updateLandmark(which, n);
  if (n == core::kSetCount) startFireworks();

  const HqItem item = animate ? hqItemOf(n) : HqItem{};
  if (item.kind == HqItem::Kind::none) {
    // Nothing flies: the helicopter is seen only parked on its pad.
    if (!(n >= 24)) {
      // Below 24 there is no parked helicopter, and applyLook would leave one from a later stage
      // visible.
      helicopter_->isVisible = false;
      landingPadShadow_->isVisible = false;
    }
    applyLook(hqLookOf(n));
    menu.hqAnimationBusy = false;
    return;
  }
  helicopter_->isVisible = false;
  landingPadShadow_->isVisible = false;
  applyLook(hqLookBeforeDrop(n));
  if (item.kind == HqItem::Kind::helicopter) {
    runLanding();
  } else {
    runDrop(n, item);
  }
}

// The item hangs for 1400 ms and falls for 300; the helicopter stays until 2500 ms and then leaves
// upwards. The look before the drop must already be applied, since the item's resting place is
// read from its node.
void HqScreen::runDrop(int n, const HqItem& item) {
  using K = HqItem::Kind;
  if (item.kind == K::crate) setHqCargoColor(item.index);
  if (item.kind == K::whiteCrate) {
    whiteCargo_->x = silos_[4]->x + S(11);
    whiteCargo_->y = silos_[4]->y - S(9);
  }
  engine::Handle<engine::Node> node = itemNode(item);
  if (auto sp = node.as<engine::Sprite>(); sp && !item.look.empty()) sp->setSequence(item.look);
  node->isVisible = true;

  engine::Group& root = ctx_.stage().rootGroup();
  // A helicopter parked earlier is still in the building's group; the flight uses root
  // coordinates.
  root.insert(helicopter_);
  const bool crate = item.kind == K::crate || item.kind == K::whiteCrate;
  helicopter_->x = node->x - S(crate ? 23 : 12) + S(item.xOffset);
  helicopter_->y = item.kind == K::billboard ? H() / 2 - S(430) : S(128);
  helicopter_->setSequence("helicopteranim");
  helicopter_->play();
  helicopter_->isVisible = true;
  playSound("helicopter");

  dropItem_ = item;
  dropStage_ = n;
  // Read before the next line lifts the item. finishRunningDrop uses the value to set down an item
  // whose fall was cut short.
  dropTargetY_ = node->y;
  // A floor, with offset -7, hangs 88 - 7 = 81 units below the helicopter; the billboard, with 80,
  // hangs 168 below.
  node->y = helicopter_->y + S(88) + S(item.yOffset);
  ctx_.transitions.cancel("helicopterfly");
  storeTween("helicopterfly", helicopter_, {.y = -2 * 172 * ctx_.gui.scaler}, 500, 2500, inQuad,
             [this] { helicopter_->isVisible = false; });
  if (item.kind == K::crate) storeTimer("cargoMaskEnabler", 1600, [this] { enableHqCargoMask(); });
  storeTween("itemdrop", node, {.y = dropTargetY_}, 300, 1400, inQuad, [this, n] {
    // Cleared first, so a later finishRunningDrop leaves the landed item alone. Applying the final
    // look then swaps the hanging sequence, adds a truck's shadow and hides a crate.
    dropStage_ = 0;
    applyLook(hqLookOf(n));
    playSound("bigsuccesssound");
    ctx_.data.menu.hqAnimationBusy = false;
    const bool promptStage = n == 3 || n == 8 || n == 12 || n == 16 || n == 20;
    if (promptStage && !ctx_.data.progress.ratingAsked) askForRating();
  });
}

// Stage 24: the helicopter itself is the item. It waits 400 units above the pad, comes down from
// 1500 to 3000 ms, changes to its slower sequence at 3200 and is parked at 4000, when the busy
// flag is cleared.
void HqScreen::runLanding() {
  ctx_.transitions.cancel("helicopterfly");
  hqBuildingGroup_->insert(helicopter_);
  helicopter_->x = landingPad_->x;
  helicopter_->y = landingPad_->y - S(400);
  helicopter_->setSequence("helicopterlandinganim");
  helicopter_->play();
  helicopter_->isVisible = true;
  dropStage_ = 24;
  // With an empty item, finishRunningDrop cancels the landing without moving any part of the
  // building.
  dropItem_ = {};
  storeTimer("delayedHelicopterLandingSound", 500, [this] { playSound("helicopter"); });
  storeTween("helicopterLanding", helicopter_, {.y = landingPad_->y}, 1500, 1500, inOutQuad);
  // The pad shadow appears 100 ms before touchdown; parkHelicopter later replaces it with the
  // second one.
  storeTimer("delayedHelicopterLanded", 2900, [this] {
    landingPadShadow_->setSequence("landingpadshadow1");
    landingPadShadow_->isVisible = true;
  });
  storeTimer("delayedHelicopterSlowDown", 3200, [this] {
    helicopter_->setSequence("helicopterslowlandinganim");
    helicopter_->play();
  });
  storeTimer("delayedHelicopterLandingDelay", 4000, [this] {
    dropStage_ = 0;
    parkHelicopter();
    playSound("bigsuccesssound");
    ctx_.data.menu.hqAnimationBusy = false;
  });
}

}  // namespace zembrio::screens
