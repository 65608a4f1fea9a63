// The coin card: the coins held and the levels completed, with the game-network button. It
// runs along the bottom of the map and the headquarters, and sits in the result panel after a
// won level. Built once (on the first main menu) and never removed.
#pragma once

#include <string_view>

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::services {

class CoinCard {
 public:
  explicit CoinCard(core::GameContext& ctx) : ctx_(ctx) {}
  CoinCard(const CoinCard&) = delete;
  CoinCard& operator=(const CoinCard&) = delete;

  // `createLicenseGroup`: builds the card hidden from the present numbers; later calls do nothing.
  void create();
  bool created() const { return licenseGroup.alive(); }
  // `showLicenseGroup`: "hidden", "show" (in the result panel) or "showfull" (at home).
  // Any other mode only ends a running pop of the money texts.
  void show(std::string_view mode);
  // Where the result panel's centre stands, for "show"; the panel's Part sets it.
  void setResultPanelPosition(float x, float y);
  // Rewrite the two numbers (" " and the number).
  void setMoney(int money);
  void setLevelsCompleted(int count);
  void refreshNumbers();

  engine::Handle<engine::Group> licenseGroup;
  engine::Handle<engine::Sprite> trophyButton;
  engine::Handle<engine::Image> licenseCoin, licenseCheckmark;
  engine::Handle<engine::Text> moneyCount, moneyCountShadow, levelCompletionCount, levelCompletionCountShadow;
  float trophyOriginalX = 0, trophyOriginalY = 0;
  float licenseCoinScale = 1;

 private:
  core::GameContext& ctx_;
  bool panelPlaced_ = false;
  float panelX_ = 0, panelY_ = 0;
};

// The form every number on the card takes: a space, then the number.
std::string cardNumber(int n);

}  // namespace zembrio::services
