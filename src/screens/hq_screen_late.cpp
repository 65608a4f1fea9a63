// The late stages: castle, clock tower, pond (with the pink hoverboard from 36) and garden,
// four steps each from the 25th completed set on, popping in with a chime on a reward visit.
#include <algorithm>

#include "board/sprite_sheets.h"
#include "screens/hq_screen.h"

namespace zembrio::screens {

namespace {

struct Landmark {
  const char* name;
  const char* table;
  std::array<const char*, 4> looks;
  float dx, dy;  // from the bank's centre, design units
  int first;     // the count that shows its first look
  const char* delayKey;
  const char* tweenKey;
};

constexpr std::array<Landmark, 4> kLandmarks = {{
    {"hqCastle", "hqCastleSequenceData", {"castle1", "castle2", "castle3", "castle4"}, 80, -100, 25,
     "castleRewardDelay", "castleAppear"},
    {"clockTower", "clockTowerSequenceData",
     {"clocktowerphase1", "clocktowerphase2", "clocktowerphase3", "clocktowerphase4"}, 174, 0, 29,
     "clocktowerRewardDelay", "clockTowerAppear"},
    {"pond", "pondSequenceData", {"pondphase1", "pondphase2", "pondphase3", "pondphase3"}, 174, 140, 33,
     "pondRewardDelay", "pondAppear"},
    {"hqGarden", "gardenSequenceData", {"garden1", "garden2", "garden3", "garden4"}, 79, 5, 37,
     "gardenRewardDelay", "gardenAppear"},
}};

}  // namespace

void HqScreen::updateLandmark(int which, int n) {
  const Landmark& l = kLandmarks[which];
  auto& sprite = landmarks_[which];
  const float s = ctx_.gui.scaler;
  if (!sprite) {
    sprite = ctx_.sheets->newSprite(*hqIslandGroup_, l.table, l.looks[0]);
    sprite->name = l.name;
    sprite->x = bank_->x + S(l.dx);
    sprite->y = bank_->y + S(l.dy);
    // Stacked castle, clock tower, pond, hoverboard, garden whatever order they are made in.
    int index = hqIslandGroup_->numChildren() - 1;
    for (int later = which + 1; later < 4; ++later)
      if (landmarks_[later]) index = std::min(index, hqIslandGroup_->indexOf(landmarks_[later].get()));
    if (which < 3 && pondCarShadow_) index = std::min(index, hqIslandGroup_->indexOf(pondCarShadow_.get()));
    hqIslandGroup_->insert(index, sprite);
  }
  sprite->xScale = sprite->yScale = s;
  sprite->setSequence(l.looks[std::min(3, n - l.first)]);
  if (which == 2) updatePondCar(n);
  if (showReward_ && n >= l.first && n < l.first + 4) {
    storeTimer(l.delayKey, 500, [this, which, s] {
      const Landmark& lm = kLandmarks[which];
      auto& sp = landmarks_[which];
      sp->xScale = sp->yScale = 1.2f * s;
      storeTween(lm.tweenKey, sp, {.xScale = s, .yScale = s}, 500, 0, engine::easing::outQuad);
      playSound("bigsuccesssound");
    });
  }
}

void HqScreen::updatePondCar(int n) {
  if (pondCar_) pondCar_->removeSelf();
  if (pondCarShadow_) pondCarShadow_->removeSelf();
  const float car = ctx_.gui.carScale;
  const auto& pond = landmarks_[2];
  pondCarShadow_ = ctx_.sheets->newSprite(*hqIslandGroup_, "hoverboardShadowSequenceData", "leftcargo0");
  pondCarShadow_->name = "pondCarShadow";
  pondCarShadow_->alpha = 0.5f;
  pondCar_ = ctx_.sheets->newSprite(*hqIslandGroup_, "truckSequenceData", "pinkleft");
  pondCar_->name = "pondCar";
  const int above = hqIslandGroup_->indexOf(pond.get()) + 1;
  hqIslandGroup_->insert(above, pondCarShadow_);
  hqIslandGroup_->insert(above + 1, pondCar_);
  for (auto& sp : {pondCar_, pondCarShadow_}) {
    sp->xScale = sp->yScale = car;
    sp->x = pond->x;
    sp->y = pond->y - S(2);
    sp->isVisible = n >= 36;
  }
}

}  // namespace zembrio::screens
