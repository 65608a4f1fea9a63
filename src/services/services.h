// Hints, results and online services as the rest of the game calls them: the sound-effect
// player, the board's grey cover, the drop-point markers, the help button, the coin card.
#pragma once

#include <string_view>

#include "core/context.h"
#include "engine/display.h"
#include "services/coin_card.h"
#include "services/game_network.h"
#include "services/hint_dialog.h"
#include "services/hints.h"
#include "services/rewarded_video.h"
#include "services/tutorials.h"

namespace zembrio::services {

class Services {
 public:
  explicit Services(core::GameContext& ctx)
      : ctx_(ctx),
        coinCard_(ctx),
        gameNetwork_(ctx),
        rewardedVideo_(ctx),
        hintDialog_(ctx),
        hints_(ctx, hintDialog_),
        tutorials_(ctx) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  bool playSound(std::string_view key);
  void setBoardDesaturation(float intensity);
  void createDropPointHelpMarkers();
  void updateHelpButtonState() { hints_.updateHelpButtonState(); }
  void pulseHintButton() { hints_.pulseHintButton(); }
  // `addHints`; `videoCounted` when the rewarded video has already booked the view for today.
  bool addHints(int count, bool videoCounted = false) { return hints_.addHints(count, videoCounted); }
  void showHintForLevel() { hints_.showHintForLevel(); }
  void drawHint(const rules::HintRecord* hint) { hints_.drawHint(hint); }
  // The tutorials of levels 1 (the hand that draws from the first truck), 51 (the hand on the
  // centre tile: player drop points) and 21 (the crate picture); number 1, 3 or 4.
  void createTutorialHand() { tutorials_.createTutorialHand(); }
  bool showTutorial(int kind) { return tutorials_.showTutorial(kind); }
  // Play hides the hand; the level's teardown removes the hand and the crate picture.
  void hideTutorialHand() { tutorials_.hideHand(); }
  void removeTutorials() { tutorials_.removeAll(); }
  Tutorials& tutorials() { return tutorials_; }
  bool helpButtonTouched(const engine::TouchEvent& event) { return hints_.helpButtonTouched(event); }
  // `createLicenseGroup` (once) and `showLicenseGroup`: "hidden", "show" or "showfull".
  void createLicenseGroup() {
    coinCard_.create();
    gameNetwork_.attachTrophyButton();
  }
  void showLicenseGroup(std::string_view mode);
  CoinCard& coinCard() { return coinCard_; }
  bool hintDialogOpen() const { return hintDialog_.isOpen(); }
  HintDialog& hintDialog() { return hintDialog_; }
  // The level's start and teardown put the dialog away.
  void hideHintDialog() { hintDialog_.hide(); }
  // The dialog went away (closed, or a hint spent in it).
  void hintDialogClosed() { tutorials_.hintDialogClosed(); }
  // The online services. The core calls gameNetwork().signIn() at the application start and
  // rewardedVideo().start() once the game screen is built; the level's teardown calls
  // rewardedVideo().removeBlackFader().
  GameNetwork& gameNetwork() { return gameNetwork_; }
  RewardedVideo& rewardedVideo() { return rewardedVideo_; }
  bool closeHintDialogButtonTouched(const engine::TouchEvent& event) {
    return hintDialog_.closeHintDialogButtonTouched(event);
  }
  // `createHintDialog`; it is built once, with the first menu, and its group tells that the
  // result box and the coin card are built too.
  void createHintDialog() { hintDialog_.create(); }
  bool hintDialogBuilt() const { return hintDialog_.created(); }

 private:
  core::GameContext& ctx_;
  CoinCard coinCard_;
  GameNetwork gameNetwork_;
  RewardedVideo rewardedVideo_;
  HintDialog hintDialog_;
  Hints hints_;
  Tutorials tutorials_;
};

}  // namespace zembrio::services
