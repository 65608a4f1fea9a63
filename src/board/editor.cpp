/*
 * Runs the level editor's toolbar and turns touches on the board into a changed level. A touch on
 * a tool stores its name and moves the selector; paint then copies the board into a design record,
 * lets paintCell change it, and shows the board rebuilt from it. Saving writes the design and the
 * drawn hint as two files named after the level, and sharing attaches both to a mail.
 * createToolbar has to come before the tool handlers, which use its sprites, and touches that
 * pick, save or share first ask buttonsAllowed.
 */
#include "board/editor.h"

#include <cstdio>

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "core/level_data.h"
#include "core/sound_bank.h"
#include "engine/alert.h"
#include "engine/transition.h"
#include "play/play.h"
#include "rules/hint_record_format.h"
#include "rules/level_format.h"
#include "rules/level_tables.h"

namespace zembrio::board {

namespace {

using engine::TouchEvent;
using engine::TouchPhase;

// The toolbar shows on the last island's levels only.
constexpr int kFirstEditedLevel = 361;

// One wording for both refusals of a house: it says what to mend.
constexpr const char* kHouseMessage = "Every house needs a road on the cell right below it.";

// Gives the entry after the current colour and wraps at the end: with red, green, blue, yellow,
// "yellow" leads to "red". A colour outside the cycle, the empty one included, starts at the first
// entry. The cycle must not be empty.
std::string nextColour(const std::string& colour, std::initializer_list<const char*> cycle) {
  for (auto it = cycle.begin(); it != cycle.end(); ++it) {
    if (colour == *it) return std::next(it) == cycle.end() ? *cycle.begin() : *std::next(it);
  }
  return *cycle.begin();
}

}  // namespace

LevelEditor::LevelEditor(core::GameContext& ctx) : ctx_(ctx) {}

// Does nothing outside editor mode or before there is a level, so the toolbar's existence already
// implies both.
void createLevelEditorToolbar(core::GameContext& ctx) {
  if (!ctx.flags.editorMode || ctx.level == nullptr) return;
  ctx.level->createEditor().createToolbar();
}

engine::Handle<engine::Sprite> LevelEditor::newToolSprite(const std::string& table, const std::string& sequence,
                                                          float x, float y, const char* name) {
  auto sprite = ctx_.sheets->newSprite(*toolBar_, table, sequence);
  sprite->x = x;
  sprite->y = y;
  sprite->xScale = sprite->yScale = toolscale_;
  sprite->name = name;
  return sprite;
}

void LevelEditor::createToolbar() {
  // A second call keeps the existing bar, so icons and listeners are not doubled.
  if (toolBar_) return;
  // The offsets and the scale must be set before the first tool is made: newToolSprite reads the
  // scale, and the cargo icon is placed with both offsets.
  cargoXoffset_ = s(10);
  cargoYoffset_ = s(4);
  toolscale_ = 0.6f;
  toolBar_ = ctx_.stage().rootGroup().newGroup("toolBar");
  toolBar_->x = ctx_.W() / 2;
  toolBar_->y = s(45);
  // Children are placed from the bar's centre, so x runs from -W/2 to W/2 and the top edge lies at
  // -s(45).
  toolBarBg_ = toolBar_->newRect(0, 0, ctx_.W(), s(90));
  toolBarBg_->name = "toolBarBg";
  toolBarBg_->setFillColor(54 / 255.0f, 106 / 255.0f, 125 / 255.0f);
  // The bar takes the touches that miss its icons, so they never reach the board below.
  toolBarBg_->addTouchListener([](const TouchEvent&) { return true; });
  // The icons stand one T apart, from the second water tool at -4.5 T to the car at 2.5 T. With a
  // tile size of 100, T is 70 and the grass icon sits at -105.
  toolsize_ = ctx_.gui.tilesize * 0.7f;
  const float T = toolsize_;
  // The toolbar shows on hover-world levels only: its icons wear that world's looks.
  const std::string tiles = "tileSequenceDataFuture";

  // Drawn in this order, the selector last of all.
  grasstool_ = newToolSprite(tiles, "grass", -1.5f * T, 0, "grasstool");
  // Both grass tools wear the same picture; only the faint alpha tells this one apart.
  grass2tool_ = newToolSprite(tiles, "grass", -2.5f * T, 0, "grass2tool");
  grass2tool_->alpha = 0.2f;
  watertool_ = newToolSprite(tiles, "water", -3.5f * T, 0, "watertool");
  watertool2_ = newToolSprite(tiles, "watercorner1B", -4.5f * T, 0, "watertool2");
  roadtool_ = newToolSprite(tiles, "roadhorizontal", -0.5f * T, 0, "roadtool");
  redhousetool_ = newToolSprite(tiles, "red", 0.5f * T, 0, "redhousetool");
  redcartool_ = newToolSprite("truckSequenceData", "redright", 2.5f * T, s(10), "redcartool");
  // Shares the car's slot and stays hidden until the car tool's cycle reaches the copter.
  copterTool_ = newToolSprite("truckSequenceData", "copterright", redcartool_->x + s(2), redcartool_->y + s(2),
                              "copterTool");
  copterTool_->isVisible = false;
  redcargotool_ =
      newToolSprite("cargoSequenceData", "redright", 1.5f * T + cargoXoffset_, cargoYoffset_, "redcargotool");

  const float scaler = ctx_.gui.scaler;
  const float top = -s(45);
  // Anchored at its top right corner, so the x passed in is the button's right edge.
  auto button = [&](const char* id, float w, float h, float right, float y) {
    auto image = toolBar_->newImageRect(ctx_.sheets->imageFile(id), w, h);
    image->name = id;
    image->anchorX = 1;
    image->anchorY = 0;
    image->x = right;
    image->y = y;
    return image;
  };
  // Placed right to left from the share button, as wide as they are once more scaled.
  const float shareX = ctx_.W() / 2;
  // Leaves room for the share button, s(90) wide before scaling: with a scaler of 1 the save
  // buttons end s(90) left of the bar's right edge.
  const float saveX = shareX - s(90) * scaler;
  saveButton_ = button("savebutton", s(128), s(45), saveX, top);
  saveButton_->name = "saveButton";

  engine::TextStyle modeStyle{ctx_.gui.textFont(), s(24), s(128), engine::TextStyle::Align::center};
  drawModeText_ = toolBar_->newText(drawModeLabel(paint_.drawMode), -ctx_.W() / 2, top, modeStyle);
  drawModeText_->name = "drawModeText";
  drawModeText_->anchorX = 0;
  drawModeText_->anchorY = 0;
  drawModeText_->setFillColor(1, 1, 1);

  // Second row, one scaled button height below the save button, so the two together are as tall as
  // the share button.
  saveHintButton_ = button("savehintbutton", s(128), s(45), saveX, top + s(45) * scaler);
  saveHintButton_->name = "saveHintButton";
  shareLevelButton_ = button("sharelevelbutton", s(90), s(90), shareX, top);
  shareLevelButton_->name = "shareLevelButton";

  engine::TextStyle dropsStyle{ctx_.gui.textFont(), s(18), s(128), engine::TextStyle::Align::center};
  // A first caption only: boardLoaded and each touch replace it with "Drops On" or "Drops Off".
  dropPointAmountSelector_ = toolBar_->newText("Drops: " + std::to_string(maxPlayerDropPoints_), -ctx_.W() / 2,
                                               top + s(36), dropsStyle);
  dropPointAmountSelector_->name = "dropPointAmountSelector";
  dropPointAmountSelector_->anchorX = 0;
  dropPointAmountSelector_->anchorY = 0;
  dropPointAmountSelector_->alpha = 0.5f;
  dropPointAmountSelector_->setFillColor(1, 1, 1);

  selector_ = toolBar_->newImageRect(ctx_.sheets->imageFile("selector"), 1.6f * T, 1.6f * T);
  selector_->name = "editorSelector";
  selector_->isVisible = false;

  // The material tools are picked as the finger lands.
  struct Material {
    engine::Handle<engine::Sprite> icon;
    const char* tool;
  };
  for (const Material& m : {Material{grasstool_, "grass"}, Material{grass2tool_, "grass2"},
                            Material{watertool_, "water"}, Material{watertool2_, "water2"},
                            Material{roadtool_, "road"}}) {
    engine::Sprite* icon = m.icon.get();
    const std::string tool = m.tool;
    // Returning true in every phase keeps the touch from going on, even when the tool cannot be
    // picked just now.
    m.icon->addTouchListener([this, icon, tool](const TouchEvent& e) {
      if (e.phase == TouchPhase::began && buttonsAllowed()) pickTool(tool, icon->x, icon->y);
      return true;
    });
  }
  redhousetool_->addTouchListener([this](const TouchEvent& e) { return houseToolTouched(e); });
  redcartool_->addTouchListener([this](const TouchEvent& e) { return carToolTouched(e); });
  redcargotool_->addTouchListener([this](const TouchEvent& e) { return cargoToolTouched(e); });
  drawModeText_->addTouchListener([this](const TouchEvent& e) { return drawModeButtonTouched(e); });
  dropPointAmountSelector_->addTouchListener([this](const TouchEvent& e) { return dropPointAmountTouched(e); });
  saveButton_->addTouchListener([this](const TouchEvent& e) { return saveButtonTouched(e); });
  saveHintButton_->addTouchListener([this](const TouchEvent& e) { return saveHintButtonTapped(e); });
  shareLevelButton_->addTouchListener([this](const TouchEvent& e) { return shareLevelButtonTouched(e); });

  // Built hidden; levelStarted decides for each level whether it shows.
  toolBar_->isVisible = false;
}

// Level 360 hides the bar and level 361 shows it. Without a toolbar, as outside editor mode, this
// does nothing.
void LevelEditor::levelStarted(int level) {
  if (!toolBar_) return;
  toolBar_->isVisible = level >= kFirstEditedLevel;
  toolBar_->toFront();
}

void LevelEditor::boardLoaded(const rules::Board& board) {
  // The editor knows only on and off, so a board that allows 3 player drop points counts as 1
  // here.
  maxPlayerDropPoints_ = board.maxPlayerDropPoints > 0 ? 1 : 0;
  if (dropPointAmountSelector_) dropPointAmountSelector_->setText(maxPlayerDropPoints_ ? "Drops On" : "Drops Off");
}

void LevelEditor::levelCleared() {
  if (toolBar_) toolBar_->isVisible = false;
  unselectTool();
}

// The empty name means that no tool is picked. The colours of the house, car and cargo tools are
// kept for the next pick.
void LevelEditor::unselectTool() {
  selected_.clear();
  if (selector_) selector_->isVisible = false;
}

// Like the run controls, the toolbar acts only on a board at rest: no run, fail mark or result.
bool LevelEditor::buttonsAllowed() const {
  // An open alert blocks the tools as well; its closing callback clears the handle again.
  if (ctx_.level == nullptr || !ctx_.level->loaded() || alert_) return false;
  const core::GameScreen& screen = *ctx_.screen;
  // The mark may not exist, so it is tested before its visibility is read.
  const bool failMark = screen.levelStartTitle.failX && screen.levelStartTitle.failX->isVisible;
  return ctx_.level->state().phase == rules::Phase::Drawing && !ctx_.data.current.resultShowing && !failMark &&
         !screen.stopButton.active && !ctx_.data.current.drawingHint;
}

void LevelEditor::pickTool(const std::string& tool, float x, float y) {
  selected_ = tool;
  selector_->isVisible = true;
  selector_->toFront();
  // The target is noted at once because the selector needs 80 ms to slide there. The house and car
  // tools compare with this value, so a quick second touch during the slide still counts as one on
  // the picked tool.
  selectorTargetX_ = x;
  // The slide still running is stopped first, or two of them would pull the selector to different
  // places.
  selectorSlide_.cancel();
  selectorSlide_ = engine::to(ctx_.scheduler(), selector_, {.x = x, .y = y}, 80, 0, engine::easing::inQuad);
}

// The first touch gives red. After that the colour moves on only if this tool is already picked:
// coming back from grass keeps red, and touching once more gives green.
bool LevelEditor::houseToolTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended || !buttonsAllowed()) return true;
  const bool onThis = selector_->isVisible && selectorTargetX_ == redhousetool_->x;
  if (houseColour_.empty()) {
    houseColour_ = "red";
  } else if (onThis) {
    houseColour_ = nextColour(houseColour_, {"red", "green", "blue", "yellow"});
  }
  redhousetool_->setSequence(houseColour_);
  pickTool(houseColour_, redhousetool_->x, redhousetool_->y);
  return true;
}

// Cycles like the house tool, with white and the copter added. The tool name is the colour plus
// "car", as in "redcar", but plain "copter" for the hoverboard.
bool LevelEditor::carToolTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended || !buttonsAllowed()) return true;
  const bool onThis = selector_->isVisible && selectorTargetX_ == redcartool_->x;
  if (carColour_.empty()) {
    carColour_ = "red";
  } else if (onThis) {
    carColour_ = nextColour(carColour_, {"red", "green", "blue", "yellow", "white", "copter"});
  }
  const bool copter = carColour_ == "copter";
  // The truck stays the touch target while the hoverboard shows over it.
  redcartool_->alpha = copter ? 0.01f : 1.0f;
  copterTool_->isVisible = copter;
  if (!copter) redcartool_->setSequence(carColour_ + "right");
  // Keeps the selector's own height, since the car icon hangs s(10) below the row's middle line.
  pickTool(copter ? "copter" : carColour_ + "car", redcartool_->x, selector_->y);
  return true;
}

bool LevelEditor::cargoToolTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended || !buttonsAllowed()) return true;
  // Unlike the house and car tools, each touch moves the colour on, even when coming back from
  // another tool.
  cargoColour_ = cargoColour_.empty() ? "red" : nextColour(cargoColour_, {"red", "green", "blue", "yellow"});
  redcargotool_->setSequence(cargoColour_ + "right");
  // Takes the icon's offset off again, so the selector is centred on the slot at 1.5 T and not on
  // the shifted crate.
  pickTool(cargoColour_ + "cargo", redcargotool_->x - cargoXoffset_, selector_->y);
  return true;
}

// Does not ask buttonsAllowed, so the mode can be changed during a run too; it takes effect with
// the next paint.
bool LevelEditor::drawModeButtonTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended) return true;
  paint_.drawMode = nextDrawMode(paint_.drawMode);
  drawModeText_->setText(drawModeLabel(paint_.drawMode));
  return true;
}

bool LevelEditor::dropPointAmountTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended) return true;
  // Changes only the editor's own setting. The board is left alone, and design() puts the value
  // into the record when the level is saved.
  maxPlayerDropPoints_ = maxPlayerDropPoints_ == 0 ? 1 : 0;
  dropPointAmountSelector_->setText(maxPlayerDropPoints_ ? "Drops On" : "Drops Off");
  return true;
}

bool LevelEditor::paint(const TouchEvent& event, int cell) {
  if (!ctx_.flags.editorMode || !ctx_.level->loaded() || !rules::isCell(cell)) return true;
  // A drag paints each cell once, as the finger enters it.
  if (event.phase == TouchPhase::moved && cell == lastPaintedCell_) return true;
  // The end of a touch clears the remembered cell, so a later drag can paint the same one again.
  lastPaintedCell_ = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled ? 0 : cell;
  Level& level = *ctx_.level;
  const rules::Board& board = level.state().board;
  // The paint goes into a copy, so a refused change leaves the board on screen as it was.
  rules::LongLevelRecord painted = designFromBoard(board);
  const PaintOutcome outcome = paintCell(painted, paint_, selected_, cell, event.phase, board.hoverWorld);
  // A cell with a tree goes on even if the paint changed nothing; the board is then shown again
  // with its design unaltered.
  const bool tree = !level.tile(cell).tree.empty();
  if (!outcome.changed && !tree) return true;
  rules::Board next = board;
  if (outcome.changed) {
    auto built = boardFromDesign(painted, ctx_.data.current.level, board);
    if (!built) {
      // Only what the rules cannot hold gets here (a thirteenth vehicle): that paint is refused.
      std::fprintf(stderr, "zembrio: editor: %s\n", built.error.c_str());
      return true;
    }
    next = std::move(*built.value);
  }
  // The new board is shown before play resets its drawing state and refreshes the routes. The old
  // board reference is not used after this point.
  level.showPaintedBoard(next, cell);
  ctx_.play->resetDrawingState();
  ctx_.play->refreshRoutes();
  ctx_.play->exitDrawingMode();
  // The water tool that was used takes over the look of the piece just laid, so its icon shows
  // what was painted.
  if (!outcome.waterPiece.empty()) {
    (selected_ == "water2" ? watertool2_ : watertool_)->setSequence(outcome.waterPiece);
  }
  return true;
}

// The board as it stands, except that the drop setting comes from the toolbar and overrides the
// board's own.
rules::LongLevelRecord LevelEditor::design() const {
  rules::LongLevelRecord d = designFromBoard(ctx_.level->state().board);
  d.maxPlayerDropPoints = maxPlayerDropPoints_;
  return d;
}

std::string LevelEditor::levelFileName() const {
  return rules::levelName(ctx_.data.current.level, ctx_.levelNumbers);
}

// Built from the level's file name, so the two files stay a pair and shareLevel can find both.
std::string LevelEditor::hintFileName() const { return "hint_" + levelFileName(); }

// The handle is kept while the alert is open, and buttonsAllowed refuses touches as long as it is
// set.
void LevelEditor::showAlert(const std::string& title, const std::string& message) {
  LevelEditor* self = this;
  alert_ = engine::showAlert(ctx_.stage(), {.title = title,
                                            .message = message,
                                            .buttons = {"Ok"},
                                            .onComplete = [self](int) { self->alert_ = {}; },
                                            .font = ctx_.gui.textFont()});
}

bool LevelEditor::saveButtonTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::began || !buttonsAllowed()) return true;
  if (!saveLevel()) return true;
  core::GameContext* ctx = &ctx_;
  // The reload is put off until between frames, so the level is not cleared while its toolbar is
  // still handling this touch. It starts the level afresh after the save.
  ctx_.app.betweenFrames([ctx] {
    ctx->sounds->audio().stop();
    ctx->level->clearLevel();
    ctx->level->startLevel();
  });
  return true;
}

// Returns true only once the file is written. The houses are checked before that, so a faulty
// design leaves an earlier save untouched; the fault becomes the alert's title.
bool LevelEditor::saveLevel() {
  if (!rules::isLevel(ctx_.data.current.level) || !ctx_.level->loaded()) return false;
  const rules::LongLevelRecord record = design();
  if (const std::string fault = houseFault(record); !fault.empty()) {
    showAlert(fault, kHouseMessage);
    return false;
  }
  const engine::FileResult written = ctx_.files().writeAtomic(levelFileName(), rules::writeLongLevelRecord(record));
  if (!written.ok()) {
    showAlert("Saving failed", written.error);
    return false;
  }
  return true;
}

bool LevelEditor::saveHintButtonTapped(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended || !buttonsAllowed()) return true;
  saveHint();
  return true;
}

bool LevelEditor::saveHint() {
  if (!rules::isLevel(ctx_.data.current.level) || !ctx_.level->loaded()) return false;
  // No value means that the board has no drawn route to save, and no file is written then.
  const std::optional<rules::HintRecord> hint = hintFromBoard(ctx_.level->state().board);
  if (!hint) {
    showAlert("No hint saved", "Draw a route for at least one vehicle first, with no tool picked.");
    return false;
  }
  const engine::FileResult written = ctx_.files().writeAtomic(hintFileName(), rules::writeHintRecord(*hint));
  if (!written.ok()) {
    showAlert("Saving failed", written.error);
    return false;
  }
  // The game's own hints come from its resources; a fault there is only reported.
  if (const std::string error = ctx_.levelData->loadHintData(); !error.empty()) {
    std::fprintf(stderr, "zembrio: %s\n", error.c_str());
  }
  return true;
}

bool LevelEditor::shareLevelButtonTouched(const TouchEvent& e) {
  if (e.phase != TouchPhase::ended || !buttonsAllowed()) return true;
  shareLevel();
  return true;
}

bool LevelEditor::shareLevel() {
  const std::string level = levelFileName(), hint = hintFileName();
  const engine::Files& files = ctx_.files();
  // Only the presence of both files is checked. The mail carries what was last saved, so paints
  // and routes made since then are not in it.
  if (!files.exists(engine::FileRoot::Documents, level) || !files.exists(engine::FileRoot::Documents, hint)) {
    showAlert("Nothing to share", "Save the level and its hint first.");
    return false;
  }
  engine::MailMessage mail{.to = {ZEMBRIO_DESIGN_MAIL},
                           .subject = "This is my design.",
                           .htmlBody = "Kentän vaikeusaste on mielestäni (1-5 tähteä): ",
                           .attachments = {{level, "application/octet-stream", level},
                                           {hint, "application/octet-stream", hint}}};
  // The mail's outcome is ignored, so true means that the composer took the message, not that it
  // was sent.
  if (!ctx_.app.mailComposer().compose(std::move(mail), [](engine::MailResult) {})) {
    showAlert("Sharing failed", "Please check your email settings!");
    return false;
  }
  return true;
}

}  // namespace zembrio::board
