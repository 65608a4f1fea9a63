/*
 * Builds the dialog's objects and afterwards works by showing and hiding three sibling groups: the
 * panel, the use button and the video offer. open chooses between the last two by the stock in
 * Progress. A press on the use button first plays a short bounce, and the hint is spent when that
 * ends, so the state is checked again there. A rewarded video adds its hint through the services,
 * and Hints::addHints then calls showStock to swap the offer for the use button. Closing and
 * spending both clear the board's grey and report the closing to the services.
 */
#include "services/hint_dialog.h"

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "engine/transition.h"
#include "services/services.h"

namespace zembrio::services {

namespace {
const engine::Color kLabel{1, 1, 1, 1};
const engine::Color kShadow{0, 0, 0, 0.35f};
}  // namespace

void HintDialog::create() {
  // Rests on the main group's handle being alive, which is also what open checks before building.
  if (created()) return;
  core::GameContext& ctx = ctx_;
  const float cx = ctx.W() / 2, cy = ctx.H() / 2;
  auto S = [&](float units) { return ctx.S(units); };
  engine::Group& root = ctx.stage().rootGroup();
  hintDialogGroup = root.newGroup("hintDialogGroup");
  hintUseGroup = root.newGroup("hintUseGroup");
  hintOfferGroup = root.newGroup("hintOfferGroup");

  hintDialog = hintDialogGroup->newImageRect(ctx.sheets->imageFile("iapDialog"), S(512), S(512));
  hintDialog->name = "hintDialog";
  hintDialog->x = cx;
  hintDialog->y = cy;
  // The panel keeps taps on it from reaching the board below.
  hintDialog->addTouchListener([](const engine::TouchEvent&) { return true; });

  closeButton = ctx.sheets->newSprite(*hintDialogGroup, "bigCityNavigationSequenceData", "color10close");
  closeButton->name = "hintCloseButton";
  closeButton->xScale = closeButton->yScale = ctx.gui.scaler;
  closeButton->x = cx + S(240);
  closeButton->y = cy - S(240);
  closeButton->addTouchListener(
      [this](const engine::TouchEvent& e) { return closeHintDialogButtonTouched(e); });

  hintCounterBox = hintDialogGroup->newImageRect(ctx.sheets->imageFile("iapCounterBox"), S(128), S(128));
  hintCounterBox->name = "hintCounterBox";
  hintCounterBox->x = cx + S(136);
  hintCounterBox->y = cy - S(170);
  hintCounterBox->alpha = 0.4f;

  // With a second font set, the counter's title sits 10 units lower and the video row's text 4
  // units lower.
  const bool second = !ctx.gui.font2.empty();
  const std::string& textFont = ctx.gui.textFont();
  // Makes each text twice. The shadow is created first so that the label draws over it, and is
  // moved by the same offset right and down. The pair are separate objects: whoever changes one
  // must change the other, as setCounter does.
  auto text = [&](engine::Group& group, const std::string& value, float x, float y, const std::string& font,
                  float size, float width, engine::TextStyle::Align align, float shadowOffset,
                  const char* name, engine::Handle<engine::Text>& shadow,
                  engine::Handle<engine::Text>& label) {
    const engine::TextStyle style{.font = font, .size = S(size), .width = S(width), .align = align};
    shadow = group.newText(value, x + S(shadowOffset), y + S(shadowOffset), style);
    shadow->name = std::string(name) + "Shadow";
    shadow->fill = kShadow;
    label = group.newText(value, x, y, style);
    label->name = name;
    label->fill = kLabel;
  };
  const float counterY = hintCounterBox->y - S(10);
  text(*hintDialogGroup, std::to_string(ctx.data.progress.hintsLeft), hintCounterBox->x, counterY,
       ctx.gui.font, 60, 256, engine::TextStyle::Align::center, 6, "counterText", counterTextShadow,
       counterText);
  text(*hintDialogGroup, ctx.text("hintsLeft"), cx - S(80), counterY + (second ? S(10) : 0), textFont, 60,
       512, engine::TextStyle::Align::center, 6, "counterTitleText", counterTitleTextShadow,
       counterTitleText);

  // Belongs to hintUseGroup and not to the button's own group, so it stays still while the button
  // moves. It lies 20 units below the button, and a press moves the button down 16 of them.
  useHintButtonShadow = hintUseGroup->newImageRect(ctx.sheets->imageFile("iapOkButton"), S(216), S(216));
  useHintButtonShadow->name = "useHintButtonShadow";
  useHintButtonShadow->x = cx;
  useHintButtonShadow->y = cy + S(40) + S(20);
  useHintButtonShadow->fill = {0, 0, 0, 1};
  useHintButtonShadow->alpha = 0.5f;
  useHintButtonGroup = hintUseGroup->newGroup("useHintButtonGroup");
  // The resting place is noted before a press can move the group; useHintButtonTouched starts from
  // it, so pressing again in mid-bounce does not shift the button.
  useHintOriginalX = useHintButtonGroup->x;
  useHintOriginalY = useHintButtonGroup->y;
  useHintButton = useHintButtonGroup->newImageRect(ctx.sheets->imageFile("iapOkButton"), S(216), S(216));
  useHintButton->name = "useHintButton";
  useHintButton->x = cx;
  useHintButton->y = cy + S(40);
  useHintButton->addTouchListener([this](const engine::TouchEvent& e) { return useHintButtonTouched(e); });
  text(*useHintButtonGroup, ctx.text("showHint"), cx - S(4), cy + S(40) - S(8), textFont,
       ctx.gui.fonts.showHintFontSize, 160, engine::TextStyle::Align::center, 4, "useHintText",
       useHintTextShadow, useHintText);

  // On Apple these handles stay empty. open and hintOfferButtonTouched test videoHintButton before
  // using the row; its texts and watchAdButton are made in the same block, so that one test covers
  // them.
  if (!ctx.flags.isApple) {
    const float rowY = cy - S(60);
    videoHintButton = hintOfferGroup->newImageRect(ctx.sheets->imageFile("iapPurchaseButton"), S(432), S(76));
    videoHintButton->name = "videoHintButton";
    videoHintButton->x = cx;
    videoHintButton->y = rowY;
    videoHintButton->addTouchListener(
        [this](const engine::TouchEvent& e) { return hintOfferButtonTouched(e); });
    text(*hintOfferGroup, " 1 " + ctx.text("hintsingular") + " ", cx + S(2),
         rowY - S(8) + (second ? S(4) : 0), textFont, 32, 400, engine::TextStyle::Align::left, 4,
         "videoHintText", videoHintTextShadow, videoHintText);
    watchAdButton = hintOfferGroup->newImageRect(ctx.sheets->imageFile("watchAdButton"), S(94), S(56));
    watchAdButton->name = "watchAdButton";
    watchAdButton->x = cx + S(146);
    watchAdButton->y = rowY - S(3);
  }
  // New objects would show at once; they stay hidden until open.
  hide();
}

void HintDialog::hide() {
  for (auto* g : {&hintDialogGroup, &hintUseGroup, &hintOfferGroup}) {
    // The test lets hide run before create has built the groups.
    if (*g) (*g)->isVisible = false;
  }
}

void HintDialog::setCounter(int stock) {
  // One test covers both texts, since create makes them together.
  if (!counterText) return;
  counterText->setText(std::to_string(stock));
  counterTextShadow->setText(std::to_string(stock));
}

bool HintDialog::videoRowEnabled() const {
  const core::BuildFlags& f = ctx_.flags;
  // The video service is asked only when both build flags allow ads.
  return f.adsAllowed && f.videoAdsAllowed && ctx_.services->rewardedVideo().canOfferVideo();
}

void HintDialog::open() {
  // The first menu builds it; a level started without one (a test, the editor) builds it here.
  if (!created()) create();
  const int stock = ctx_.data.progress.hintsLeft;
  ctx_.services->setBoardDesaturation(1);
  // A video earned after the dialog was last closed changed the stock behind its back.
  setCounter(stock);
  // The panel comes forward first and the chosen group after it; the other way round the panel
  // would cover the buttons.
  hintDialogGroup->toFront();
  hintDialogGroup->isVisible = true;
  // A stock of 1 already shows the use button; the offer appears at 0.
  if (stock > 0) {
    hintUseGroup->toFront();
    hintUseGroup->isVisible = true;
    hintOfferGroup->isVisible = false;
    return;
  }
  hintOfferGroup->toFront();
  hintOfferGroup->isVisible = true;
  hintUseGroup->isVisible = false;
  if (!videoHintButton) return;
  // Decided at the opening only: a video that turns up later waits for the next opening.
  const bool enabled = videoRowEnabled();
  // The alpha is also the row's state: hintOfferButtonTouched ignores taps while it is below 1, so
  // a disabled look must keep it under 1.
  videoHintButton->alpha = enabled ? 1 : 0.5f;
  videoHintButton->desaturation = enabled ? 0 : 1;
  videoHintText->alpha = enabled ? 1 : 0.5f;
  videoHintTextShadow->alpha = enabled ? 1 : 0;
  watchAdButton->alpha = enabled ? 1 : 0;
}

void HintDialog::showStock() {
  if (!created()) return;
  setCounter(ctx_.data.progress.hintsLeft);
  // The stock is not tested again, because addHints calls this right after adding to it.
  hintOfferGroup->isVisible = false;
  hintUseGroup->toFront();
  hintUseGroup->isVisible = true;
}

bool HintDialog::closeHintDialogButtonTouched(const engine::TouchEvent& event) {
  // Returning true for ignored touches too keeps them from reaching what lies beneath.
  if (event.phase != engine::TouchPhase::ended || !ctx_.data.current.uiactive) return true;
  ctx_.services->playSound("switchsound");
  ctx_.services->setBoardDesaturation(0);
  hide();
  if (ctx_.screen->helpButton) ctx_.screen->helpButton->setSequence("helpactive");
  ctx_.services->hintDialogClosed();
  return true;
}

// The release sets the button 16 units down and lets it ease back over 400 ms. Nothing is spent
// yet: spendAfterPress runs at the end of that movement, and the dialog may have been closed by
// then.
bool HintDialog::useHintButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended) return true;
  ctx_.services->playSound("switchsound");
  useHintButtonGroup->x = useHintOriginalX;
  useHintButtonGroup->y = useHintOriginalY + ctx_.S(16);
  ctx_.transitions.store("hintButtonTouchReady",
                         engine::to(ctx_.scheduler(), useHintButtonGroup, {.y = useHintOriginalY}, 400, 0,
                                    engine::easing::outQuad, [this] { spendAfterPress(); }));
  return true;
}

// The press has ended: one hint buys this level's solution, if the dialog is still open and
// the level has one to show.
void HintDialog::spendAfterPress() {
  core::GameContext& ctx = ctx_;
  // Read at the end of the press, not at the touch, so it is the level current at that moment.
  const int level = ctx.data.current.level;
  // Missing level data or a level without a solution gives false, which goes into spendHint along
  // with whether the dialog is still open.
  const bool hasHint = ctx.levelData != nullptr && ctx.levelData->hint(level) != nullptr;
  if (core::spendHint(ctx.data.progress, level, hasHint, isOpen())) {
    hide();
    setCounter(ctx.data.progress.hintsLeft);
    // Saved before the solution starts to draw, so the spent hint is already recorded when the
    // player sees it.
    ctx.game->saveGame();
    ctx.services->setBoardDesaturation(0);
    ctx.services->hintDialogClosed();
    ctx.services->showHintForLevel();
  } else if (!isOpen()) {
    ctx.services->setBoardDesaturation(0);
  }
  // Runs after either outcome, because a bought level has its own button look.
  ctx.services->updateHelpButtonState();
}

bool HintDialog::hintOfferButtonTouched(const engine::TouchEvent& event) {
  if (event.phase != engine::TouchPhase::ended || !videoHintButton || videoHintButton->alpha < 1) return true;
  ctx_.services->playSound("switchsound");
  // The day's allowance is checked at the tap; with none left the tap makes its sound and starts
  // no video.
  if (ctx_.data.progress.videoHintsLeftToday > 0) {
    // The callback holds the context and not the dialog, so it does not use this object when the
    // video ends.
    core::GameContext* ctx = &ctx_;
    // Passing true makes Hints::addHints leave the day's allowance alone: the stock goes from 0 to
    // 1 and videoHintsLeftToday is unchanged there.
    ctx_.services->rewardedVideo().showVideo([ctx] { ctx->services->addHints(1, true); });
  }
  return true;
}

}  // namespace zembrio::services
