// The hint dialog over the greyed board: the stock, and either the button that spends one hint
// on this level or, with an empty stock, the offer of one hint for a rewarded video (Google
// build only). Built once with the first main menu, then shown and hidden.
#pragma once

#include "core/context.h"
#include "engine/display.h"

namespace zembrio::services {

class HintDialog {
 public:
  explicit HintDialog(core::GameContext& ctx) : ctx_(ctx) {}
  HintDialog(const HintDialog&) = delete;
  HintDialog& operator=(const HintDialog&) = delete;

  // `createHintDialog`: every object, hidden; later calls do nothing.
  void create();
  bool created() const { return hintDialogGroup.alive(); }
  // The dialog is open while its main group shows.
  bool isOpen() const { return hintDialogGroup && hintDialogGroup->isVisible; }
  // The opening: the board greys, the counter shows the stock, and the use group or the offer
  // group (with the video row's state decided now) comes up.
  void open();
  // Hides the three groups (the level's start and teardown); the board's grey is theirs.
  void hide();
  // The stock changed while the dialog is open: the counter follows and the use group shows.
  void showStock();

  bool closeHintDialogButtonTouched(const engine::TouchEvent& event);
  bool useHintButtonTouched(const engine::TouchEvent& event);
  bool hintOfferButtonTouched(const engine::TouchEvent& event);

  engine::Handle<engine::Group> hintDialogGroup, hintUseGroup, hintOfferGroup, useHintButtonGroup;
  engine::Handle<engine::Image> hintDialog, hintCounterBox, useHintButton, useHintButtonShadow,
      videoHintButton, watchAdButton;
  engine::Handle<engine::Sprite> closeButton;
  engine::Handle<engine::Text> counterText, counterTextShadow, counterTitleText, counterTitleTextShadow,
      useHintText, useHintTextShadow, videoHintText, videoHintTextShadow;
  float useHintOriginalX = 0, useHintOriginalY = 0;

 private:
  void setCounter(int stock);
  void spendAfterPress();
  bool videoRowEnabled() const;

  core::GameContext& ctx_;
};

}  // namespace zembrio::services
