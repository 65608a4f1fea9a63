#include "screens/hq_screen.h"

#include "core/game_screen.h"

namespace zembrio::screens {

HqScreen::HqScreen(core::GameContext& ctx, bool) : ctx_(ctx) {
  group_ = ctx_.stage().rootGroup().newGroup();
  group_->name = "hqScreen";
}

HqScreen::~HqScreen() { removeMenuAssets(); }

void HqScreen::updateHq(std::optional<int>, bool) {}

bool HqScreen::removeMenuAssets() {
  if (creditsGroup) creditsGroup->removeSelf();
  if (ctx_.screen && ctx_.screen->hud.flagPole) ctx_.screen->hud.flagPole->isVisible = false;
  if (group_) group_->removeSelf();
  return true;
}

void HqScreen::closeCreditsWindow() {
  if (creditsGroup) creditsGroup->isVisible = false;
}

void HqScreen::updateFlagPole() {
  if (!ctx_.data.progress.parMode() && ctx_.screen) ctx_.screen->hud.flagPole->isVisible = false;
}

}  // namespace zembrio::screens
