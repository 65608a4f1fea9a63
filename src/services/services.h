// Hints, results and online services as the rest of the game calls them: the sound-effect
// player, the board's grey cover, the drop-point markers, the help button, the coin card.
#pragma once

#include <string_view>

#include "core/context.h"
#include "engine/display.h"
#include "services/coin_card.h"
#include "services/game_network.h"
#include "services/rewarded_video.h"

namespace zembrio::services {

class Services {
 public:
  explicit Services(core::GameContext& ctx)
      : ctx_(ctx), coinCard_(ctx), gameNetwork_(ctx), rewardedVideo_(ctx) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  bool playSound(std::string_view key);
  void setBoardDesaturation(float intensity);
  void createDropPointHelpMarkers();
  void updateHelpButtonState();
  void pulseHintButton();
  // The tutorials of levels 1 (the hand that draws from the first truck), 51 (the hand on the
  // centre tile: player drop points) and 21 (the crate picture); number 1, 3 or 4.
  void createTutorialHand() {}
  void showTutorial(int) {}
  bool helpButtonTouched(const engine::TouchEvent& event);
  // `createLicenseGroup` (once) and `showLicenseGroup`: "hidden", "show" or "showfull".
  void createLicenseGroup() {
    coinCard_.create();
    gameNetwork_.attachTrophyButton();
  }
  void showLicenseGroup(std::string_view mode);
  CoinCard& coinCard() { return coinCard_; }
  bool hintDialogOpen() const { return false; }
  // The online services. The core calls gameNetwork().signIn() at the application start and
  // rewardedVideo().start() once the game screen is built; the level's teardown calls
  // rewardedVideo().removeBlackFader().
  GameNetwork& gameNetwork() { return gameNetwork_; }
  RewardedVideo& rewardedVideo() { return rewardedVideo_; }
  bool closeHintDialogButtonTouched(const engine::TouchEvent& event);
  // `createHintDialog`; it is built once, with the first menu, and its group tells that the
  // result box and the coin card are built too.
  void createHintDialog();
  bool hintDialogBuilt() const { return false; }

 private:
  core::GameContext& ctx_;
  CoinCard coinCard_;
  GameNetwork gameNetwork_;
  RewardedVideo rewardedVideo_;
};

}  // namespace zembrio::services
