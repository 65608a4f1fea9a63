/*
 * Builds the game view on the stage and animates two of its pieces, the selection circle and the
 * flag pole. create() lays down the background, title banner, board layers and buttons in stacking
 * order; createStepCounter() adds the counter and the pole in a separate call. Sizes are design
 * units times the scale S. Controls remember the place and scale they were made with, and shadowed
 * texts come in pairs that have to change together. Touches go on to play, services or this
 * class's own handlers.
 */
#include "core/game_screen.h"

#include "board/editor.h"
#include "board/sprite_sheets.h"
#include "core/sound_bank.h"
#include "engine/transition.h"
#include "play/play.h"
#include "services/result_box.h"
#include "services/services.h"

namespace zembrio::core {

namespace {

// Frame sizes of the sheets the controls come from, in design units.
constexpr float kControlHeight = 144;
constexpr float kControlSpacing = 128;
// Measured from the screen's bottom to the button's centre. Half a 144-unit frame is 72, so the
// waiting button's top edge is 128 units out of sight.
constexpr float kRetryBelow = 200;
constexpr float kSettingWidth = 84;
constexpr float kSettingHeight = 110;
constexpr float kTitleBoxWidth = 512;

engine::Handle<engine::Text> newText(engine::Group& parent, const char* name, const std::string& text,
                                     float x, float y, const std::string& font, float size, float width,
                                     engine::TextStyle::Align align) {
  auto t = parent.newText(text, x, y, {.font = font, .size = size, .width = width, .align = align});
  t->name = name;
  return t;
}

void shade(engine::Text& shadow, float alpha) { shadow.setFillColor(0, 0, 0, alpha); }

}  // namespace

// Creation order is drawing order here, so moving a call changes what covers what: the background
// comes first, the board layers later, the buttons above them.
void GameScreen::create() {
  engine::Group& root = ctx_.stage().rootGroup();
  for (const char* colour : {"red", "green", "blue", "yellow"}) {
    houseMasks[colour] = ctx_.sheets->imageFile(std::string("housemask") + colour);
  }

  backgroundGroup = root.newGroup("backgroundGroup");
  currentBg = ctx_.sheets->imageFile("backgroundimage");
  background01 = backgroundGroup->newImageRect(currentBg, ctx_.W(), ctx_.H());
  background01->name = "background01";
  background01->x = ctx_.W() / 2;
  background01->y = ctx_.H() / 2;

  createLevelStartTitle(root);

  auto layer = [&](const std::string& name) { return root.newGroup(name); };
  tileGroup = layer("tileGroup");
  buttonBaseTextureGroup = layer("buttonBaseTextureGroup");
  dropPointGroup = layer("dropPointGroup");
  decorationGroup = layer("decorationGroup");
  arrowGroup = layer("arrowGroup");
  buttonTextureGroup = layer("buttonTextureGroup");
  // One group per grid row lets a lower row be drawn over the one above it. Indices start at 1,
  // and the second test holds the loop to 11 rows even if gridheight is larger.
  for (int row = 1; row <= ctx_.data.constants.gridheight && row <= 11; ++row) {
    rowGroups[row] = layer("rowGroup" + std::to_string(row));
  }

  createControls(root);
  createSettingsFan(root);
  if (ctx_.flags.editorMode) board::createLevelEditorToolbar(ctx_);

  selectionCircle = root.newCircle(0, 0, ctx_.S(100));
  selectionCircle->name = "selectionCircle";
  selectionCircle->setFillColor(1, 1, 1);
  // The same alpha that fadeInSelectionCircle() returns to, so change both together.
  selectionCircle->alpha = 0.12f;
  selectionCircle->isVisible = false;
  const float selectorSize = 1.5f * ctx_.gui.scaledtilesize;
  tileSelector = root.newImageRect(ctx_.sheets->imageFile("selector"), selectorSize, selectorSize);
  tileSelector->name = "tileSelector";
  tileSelector->alpha = 0.9f;
  tileSelector->isVisible = false;
  ctx_.data.current.resultShowing = false;

  topFaderGroup = layer("topFaderGroup");
}

void GameScreen::createLevelStartTitle(engine::Group& root) {
  const float S = ctx_.S(1);
  const float W = ctx_.W(), H = ctx_.H();
  levelStartTitleGroup = root.newGroup("levelStartTitleGroup");
  levelStartTitleGroupOriginalY = levelStartTitleGroup->y;
  levelStartTitleGroup->isVisible = false;
  engine::Group& g = *levelStartTitleGroup;
  LevelStartTitle& t = levelStartTitle;

  t.box = ctx_.sheets->newSprite(g, "levelTitleSequenceData", "color1");
  t.box->name = "levelStartTitleBox";
  t.box->x = W / 2;
  t.box->y = 0.07f * H;
  t.box->xScale = t.box->yScale = S;
  const float bx = t.box->x, by = t.box->y;

  // The Japanese face sits higher in its box than the Latin one.
  const bool ownFont = !ctx_.gui.font2.empty();
  const std::string& bannerFont = ownFont ? ctx_.gui.font2 : ctx_.gui.font;
  const float f = ownFont ? 7 * S : 0;
  const float titleSize = ctx_.S(ctx_.gui.fonts.biggestCitySignFontSize);
  const auto centre = engine::TextStyle::Align::center;
  // Ten units above the box's centre, or three with the second face: with S at 1 and the centre at
  // 80, the text sits at 70 or 77.
  const float tx = bx, ty = by - 10 * S + f;
  t.titleTextShadow =
      newText(g, "titleTextShadow", "", tx + 8 * S, ty + 8 * S, bannerFont, titleSize, 500 * S, centre);
  shade(*t.titleTextShadow, 0.5f);
  t.titleText = newText(g, "titleText", "", tx, ty, bannerFont, titleSize, 500 * S, centre);

  const float boxHalf = 0.5f * kTitleBoxWidth * S;
  t.coinboard = g.newImageRect(ctx_.sheets->imageFile("coinboard"), 88 * S, 96 * S);
  t.coinboard->name = "coinboard";
  // Half of 512 is 256, so this centre lies 240 units right of the box's centre; being 88 wide,
  // the board sticks out 28 units past the edge.
  t.coinboard->x = bx + boxHalf - 16 * S;
  t.coinboard->y = by + 48 * S;
  const float cx = t.coinboard->x - 2 * S, cy = t.coinboard->y - 10 * S;
  t.coinboardTextShadow =
      newText(g, "coinboardTextShadow", "", cx + 4 * S, cy + 4 * S, ctx_.gui.font, 32 * S, 128 * S, centre);
  shade(*t.coinboardTextShadow, 0.5f);
  t.coinboardText = newText(g, "coinboardText", "", cx, cy, ctx_.gui.font, 32 * S, 128 * S, centre);

  const std::string failFile = ctx_.sheets->imageFile("failx");
  // The same picture as the cross, filled with black, slightly lower and to the right, and made
  // first so that the cross lies on it.
  t.failXShadow = g.newImageRect(failFile, 128 * S, 128 * S);
  t.failXShadow->name = "failXShadow";
  t.failXShadow->setFillColor(0, 0, 0);
  t.failXShadow->x = t.coinboard->x + 2 * S;
  t.failXShadow->y = t.coinboard->y + 8 * S;
  t.failXShadow->isVisible = false;
  t.failXShadowOriginalY = t.failXShadow->y;
  t.failX = g.newImageRect(failFile, 128 * S, 128 * S);
  t.failX->name = "failX";
  t.failX->x = t.coinboard->x;
  t.failX->y = t.coinboard->y;
  t.failX->isVisible = false;
  t.failXOriginalY = t.failX->y;

  t.check = g.newImageRect(ctx_.sheets->imageFile("check"), 128 * S, 128 * S);
  t.check->name = "check";
  t.check->x = bx + boxHalf;
  t.check->y = by;
}

// The control comes back hidden, with its starting place and scale noted in the original fields.
// The settings column is laid out from those fields, and the anchor is left for the caller to
// change.
Control GameScreen::newControl(engine::Group& root, const char* name, const std::string& table,
                               const std::string& sequence, float x, float y) {
  Control c;
  c.sprite = ctx_.sheets->newSprite(root, table, sequence);
  c->name = name;
  c->xScale = c->yScale = ctx_.S(1);
  c->x = c.originalX = x;
  c->y = c.originalY = y;
  c.originalScale = ctx_.S(1);
  c->isVisible = false;
  return c;
}

void GameScreen::createControls(engine::Group& root) {
  const float S = ctx_.S(1);
  const float W = ctx_.W(), H = ctx_.H();
  // The listeners copy this pointer and read play or services when a touch arrives, so the context
  // has to outlive the buttons.
  GameContext* ctx = &ctx_;
  const std::string table = "controlButtonSequenceData";

  // The play button's bottom edge is the screen's bottom; stop and fast-forward flank it.
  const float px = W / 2, py = H - 0.5f * kControlHeight * S;
  playButton = newControl(root, "playButton", table, "playup", px, py);
  playButton->addTouchListener(
      [ctx](const engine::TouchEvent& e) { return ctx->play->gamePlayButtonTouched(e); });
  stopButton = newControl(root, "stopButton", table, "stopdown", px - kControlSpacing * S, py);
  stopButton->addTouchListener(
      [ctx](const engine::TouchEvent& e) { return ctx->play->stopButtonTouched(e); });
  ffButton = newControl(root, "ffButton", table, "ffup", px + kControlSpacing * S, py);
  ffButton->addTouchListener([ctx](const engine::TouchEvent& e) { return ctx->play->ffButtonTouched(e); });
  // Retry waits below the screen and takes the play button's place when a run has failed.
  retryButton = newControl(root, "retryButton", table, "retryactive", px, H + kRetryBelow * S);
  // The original position stays below the screen, while these two hold the place the button moves
  // to.
  retryButton.visibleX = px;
  retryButton.visibleY = py;
  retryButton->addTouchListener(
      [ctx](const engine::TouchEvent& e) { return ctx->play->retryButtonTouched(e); });

  helpButton = newControl(root, "helpButton", "helpSequenceData", "helpactive", W - 4 * S, H - 4 * S);
  helpButton->anchorX = 1;
  helpButton->anchorY = 1;
  helpButton->addTouchListener(
      [ctx](const engine::TouchEvent& e) { return ctx->services->helpButtonTouched(e); });
}

// Builds the cog in the corner with a column of four buttons above it. The column is parked left
// of the screen, and visibleX holds the cog's x for when it is shown. The saved settings choose
// the first frames, so progress has to be loaded before this runs.
void GameScreen::createSettingsFan(engine::Group& root) {
  const float S = ctx_.S(1);
  const float H = ctx_.H();
  const Progress& progress = ctx_.data.progress;
  const std::string table = "settingButtonSequenceData";
  // A centre 84 units left of the screen edge leaves the button's right side 42 units outside.
  hiddenSettingButtonX = -kSettingWidth * S;
  const float cogX = 12 * S + 0.5f * kSettingWidth * S;
  visibleSettingButtonX = cogX;
  // 99 units for a height of 110, so neighbours overlap by 11. Measured up from the bottom, the
  // centres are at 55 for the cog, then 154, 253, 352 and 451.
  const float step = 0.9f * kSettingHeight * S;

  cogButton = newControl(root, "cogButton", table, "settingsactive", cogX, H - 0.5f * kSettingHeight * S);
  exitIcon =
      newControl(root, "exitIcon", table, "exitactive", hiddenSettingButtonX, H - 1.4f * kSettingHeight * S);
  sfxButton = newControl(root, "sfxButton", table, progress.sfxVolume == 0 ? "sfxoff" : "sfxon",
                         hiddenSettingButtonX, exitIcon.originalY - step);
  sfxButton.enabled = progress.sfxVolume != 0;
  musicButton = newControl(root, "musicButton", table, progress.musicVolume == 0 ? "musicoff" : "musicon",
                           hiddenSettingButtonX, sfxButton.originalY - step);
  musicButton.enabled = progress.musicVolume != 0;
  parCountButton = newControl(root, "parCountButton", table, progress.parCountEnabled ? "flagon" : "flagoff",
                              hiddenSettingButtonX, musicButton.originalY - step);
  for (Control* c : {&exitIcon, &sfxButton, &musicButton, &parCountButton}) c->visibleX = cogX;

  // The cog lies on top, then the column from the exit icon up.
  for (Control* c : {&parCountButton, &musicButton, &sfxButton, &exitIcon, &cogButton}) (*c)->toFront();

  // These listeners hold this object's address, so it must stay where it is as long as the buttons
  // live.
  cogButton->addTouchListener([this](const engine::TouchEvent& e) { return cogButtonTouched(e); });
  exitIcon->addTouchListener([this](const engine::TouchEvent& e) { return exitIconTouched(e); });
  sfxButton->addTouchListener([this](const engine::TouchEvent& e) { return sfxButtonTouched(e); });
  musicButton->addTouchListener([this](const engine::TouchEvent& e) { return musicButtonTouched(e); });
  parCountButton->addTouchListener([this](const engine::TouchEvent& e) { return parCountButtonTouched(e); });
}

void GameScreen::createStepCounter() {
  const float S = ctx_.S(1);
  const float W = ctx_.W();
  engine::Group& root = ctx_.stage().rootGroup();
  hud.stepCounterGroup = root.newGroup("stepCounterGroup");
  hud.stepCounterGroup->isVisible = false;
  engine::Group& g = *hud.stepCounterGroup;

  auto icon = [&](const char* name, const char* sequence, float x, float y) {
    auto sprite = ctx_.sheets->newSprite(g, "stepIconSequenceData", sequence);
    sprite->name = name;
    sprite->xScale = sprite->yScale = S;
    sprite->x = x;
    sprite->y = y;
    return sprite;
  };
  // The banner margin pushes the whole row down, so it has to be settled before this method runs.
  const float iconY = 40 * S + ctx_.gui.bannerAdMargin;
  hud.stepCounterIcon = icon("stepCounterIcon", "steps", 38 * S, iconY);
  hud.parIcon = icon("parIcon", "par", W - 86 * S, iconY);
  hud.ownRecordIcon = icon("ownRecordIcon", "record", hud.parIcon->x - 110 * S, iconY);

  const std::string& font = ctx_.gui.font;
  const auto left = engine::TextStyle::Align::left;
  // The text box is 256 wide and placed by its centre at 186 units, so left-aligned digits begin
  // at 58, which is 20 units right of the icon's centre.
  const float sx = hud.stepCounterIcon->x + 148 * S, sy = iconY - 8 * S;
  hud.stepCounterShadow =
      newText(g, "stepCounterShadow", " 0", sx + 4 * S, sy + 4 * S, font, 48 * S, 256 * S, left);
  shade(*hud.stepCounterShadow, 0.3f);
  hud.stepCounter = newText(g, "stepCounter", " 0", sx, sy, font, 48 * S, 256 * S, left);

  const float py = iconY - 4 * S;
  const float parX = hud.parIcon->x + 44 * S, bestX = hud.ownRecordIcon->x + 44 * S;
  hud.parCountShadow = newText(g, "parCountShadow", " ", parX + 4 * S, py + 4 * S, font, 24 * S, 0, left);
  shade(*hud.parCountShadow, 0.3f);
  hud.parCount = newText(g, "parCount", " ", parX, py, font, 24 * S, 0, left);
  hud.personalBestShadow =
      newText(g, "personalBestShadow", " ", bestX + 4 * S, py + 4 * S, font, 24 * S, 0, left);
  shade(*hud.personalBestShadow, 0.3f);
  hud.personalBest = newText(g, "personalBest", " ", bestX, py, font, 24 * S, 0, left);

  // A child of the root and not of the counter's group, so hiding the counter leaves the pole
  // alone.
  hud.flagPole = ctx_.sheets->newSprite(root, "flagpoleSequenceData", "flagpole");
  hud.flagPole->name = "flagPole";
  hud.flagPole->xScale = hud.flagPole->yScale = S;
  hud.flagPole->isVisible = false;
  hud.flagPoleOriginalScale = S;
}

// Changes text and shadow together. The leading space matches the starting text, so 12 is written
// as a space and 12. Before createStepCounter() the handles are empty and nothing happens.
void GameScreen::setStepCount(int steps) {
  if (hud.stepCounter) hud.stepCounter->setText(" " + std::to_string(steps));
  if (hud.stepCounterShadow) hud.stepCounterShadow->setText(" " + std::to_string(steps));
}

// A built result box resets its own share buttons and the work ends there. Without one, the flag
// and the picture file are cleared here.
void GameScreen::resetShareButtons() {
  if (services::ResultBox* box = ctx_.play ? ctx_.play->builtResultBox() : nullptr) {
    box->share().reset();
    return;
  }
  ctx_.data.current.photoSaved = false;
  // The picture of the last result is not offered again.
  ctx_.files().remove(services::ResultShare::kPhotoFile);
}

// The running fade is cancelled first, since two at once would both write alpha. isVisible is not
// touched, so a hidden circle stays hidden.
void GameScreen::fadeInSelectionCircle() {
  selectionCircleAnim.cancel();
  selectionCircleAnim = engine::to(ctx_.scheduler(), selectionCircle, {.alpha = 0.12f}, 100);
}

void GameScreen::fadeOutSelectionCircle() {
  selectionCircleAnim.cancel();
  selectionCircleAnim = engine::to(ctx_.scheduler(), selectionCircle, {.alpha = 0.f}, 150);
}

// Drops the pole from above the screen in a chain of four steps: fall 300, squash to 0.8 of its
// height 100, stretch to 1.1 100, settle 200, so 700 in all. Each of the first three starts the
// next from its completion callback, and the running step's handle is kept in hud.flagPoleAnim, so
// cancelling that handle reaches whichever step is under way.
void GameScreen::flagPoleResultAnim() {
  const float S = ctx_.S(1);
  engine::Handle<engine::Sprite> pole = hud.flagPole;
  const float scale = hud.flagPoleOriginalScale;
  pole->x = ctx_.W() / 2 + 160 * S;
  pole->y = -128 * S;
  // An earlier landing cut short may have left the pole squashed.
  pole->xScale = pole->yScale = scale;
  pole->isVisible = true;
  pole->toFront();
  hud.flagPoleAnim.cancel();
  pole->setSequence("flagpole");
  engine::Scheduler& sched = ctx_.scheduler();
  GameContext* ctx = &ctx_;
  Hud* h = &hud;
  hud.flagPoleAnim =
      engine::to(sched, pole, {.y = ctx_.H() / 2 - 214 * S}, 300, 0, engine::easing::linear, [=, &sched] {
        // The landing: the sound and the frame with the shadow wait until the fall has ended.
        ctx->sounds->playSound("successsound");
        pole->setSequence("flagpoleshadow");
        h->flagPoleAnim =
            engine::to(sched, pole, {.yScale = 0.8f * scale}, 100, 0, engine::easing::linear, [=, &sched] {
              h->flagPoleAnim = engine::to(
                  sched, pole, {.yScale = 1.1f * scale}, 100, 0, engine::easing::linear,
                  [=, &sched] { h->flagPoleAnim = engine::to(sched, pole, {.yScale = scale}, 200); });
            });
      });
}

// Shows the pole at rest in another place, with no animation. A drop still running is cancelled
// before the position is set, and the scale is put back because that drop may have left the pole
// squashed.
void GameScreen::flagPoleShowHq() {
  const float S = ctx_.S(1);
  hud.flagPoleAnim.cancel();
  hud.flagPole->isVisible = true;
  hud.flagPole->toFront();
  hud.flagPole->setSequence("flagpoleshadow");
  hud.flagPole->x = ctx_.W() / 2 + 270 * S;
  hud.flagPole->y = ctx_.H() / 2 + 35 * S;
  hud.flagPole->xScale = hud.flagPole->yScale = hud.flagPoleOriginalScale;
}

}  // namespace zembrio::core
