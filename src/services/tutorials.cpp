/*
 * Shows the tutorial hand in three forms (kinds 1 to 3) and a cargo picture with a close button
 * (kind 4). showTutorial is the entry for them all; a request made while the hint dialog is open
 * is kept in waiting_ and replayed by hintDialogClosed. The kinds 1 to 3 share one hand image, so
 * each sets the position, rotation and alpha it needs. Named transitions drive the movement, and
 * those names also tell a later call what is still running.
 */
#include "services/tutorials.h"

#include "board/level.h"
#include "board/sprite_sheets.h"
#include "core/game_screen.h"
#include "engine/transition.h"
#include "services/services.h"

namespace zembrio::services {

namespace {
constexpr int kMiddleCell = 61;
}  // namespace

// Builds the hand only if there is none, and hidden, so that showTutorial can place it first. The
// reference point is the top left corner, so the x and y set later place that corner and not the
// middle of the image.
void Tutorials::createTutorialHand() {
  if (tutorialHand) return;
  tutorialHand = ctx_.stage().rootGroup().newImageRect(ctx_.sheets->imageFile("tutorialHand"), 248, 310);
  tutorialHand->name = "tutorialHand";
  tutorialHand->setReferencePoint(engine::ReferencePoint::topLeft);
  tutorialHand->xScale = tutorialHand->yScale = ctx_.gui.scaler;
  tutorialHand->isVisible = false;
}

void Tutorials::removeHand() {
  tutorialHand->removeSelf();
  tutorialHand = {};
}

void Tutorials::hideHand() {
  if (tutorialHand) tutorialHand->isVisible = false;
}

void Tutorials::removeAll() {
  // Drops a tutorial still waiting for the dialog, so that closing the dialog later does not start
  // it.
  waiting_ = 0;
  removeHand();
  cargoTutorial->removeSelf();
  cargoTutorial = {};
  cargoTutorialClose->removeSelf();
  cargoTutorialClose = {};
}

void Tutorials::hintDialogClosed() {
  const int kind = waiting_;
  // Cleared before the replay, because showTutorial sets waiting_ again if the dialog still counts
  // as open. For example, kind 3 asked for under the dialog stores 3 and returns false; closing
  // the dialog shows it.
  waiting_ = 0;
  if (kind != 0) showTutorial(kind);
}

// Returns false when the request is refused or put off, and true when it was handled, even if the
// hand ends up hidden. The refusals come before the dialog test, so a refused request is not kept
// for later.
bool Tutorials::showTutorial(int kind) {
  core::GameContext& ctx = ctx_;
  if (ctx.screen->stopButton.active || ctx.level == nullptr || !ctx.level->loaded()) return false;
  if (ctx.services->hintDialogOpen()) {
    waiting_ = kind;
    return false;
  }
  engine::Scheduler& s = ctx.scheduler();
  const float scaler = ctx.gui.scaler;
  if (kind == 4) {
    ctx.services->setBoardDesaturation(1);
    ctx.services->playSound("vihjejingle");
    // A repeated request plays the sound again but keeps the picture already on screen.
    if (!cargoTutorial) {
      const float cx = ctx.W() / 2, cy = ctx.H() / 2;
      cargoTutorial = ctx.stage().rootGroup().newImageRect(ctx.sheets->imageFile("tutorialCargo"), 512, 330);
      cargoTutorial->name = "cargoTutorial";
      cargoTutorial->x = cx;
      cargoTutorial->y = cy;
      cargoTutorial->xScale = cargoTutorial->yScale = 1.2f * scaler;
      cargoTutorialClose =
          ctx.sheets->newSprite(ctx.stage().rootGroup(), "bigCityNavigationSequenceData", "color10close");
      cargoTutorialClose->name = "cargoTutorialClose";
      cargoTutorialClose->x = cx + ctx.S(240);
      cargoTutorialClose->y = cy - ctx.S(149);
      cargoTutorialClose->xScale = cargoTutorialClose->yScale = 1.5f * scaler;
      cargoTutorialClose->addTouchListener(
          [this](const engine::TouchEvent& e) { return closeCargoTutorialButtonTouched(e); });
      ctx.transitions.store("cargoTutorialScaler",
                            engine::to(s, cargoTutorial, {.xScale = scaler, .yScale = scaler}, 400, 0,
                                       engine::easing::outQuad));
      ctx.transitions.store("cargoTutorialCloseScaler",
                            engine::to(s, cargoTutorialClose, {.xScale = scaler, .yScale = scaler}, 400, 0,
                                       engine::easing::outQuad));
    }
    return true;
  }

  ctx.timers.cancel("tutorialStart");
  createTutorialHand();
  tutorialHand->toFront();
  // While this name is stored the hand belongs to kind 2, and no other hand tutorial may move it.
  if (ctx.transitions.contains("handMover2")) return true;
  const rules::Board& b = ctx.level->state().board;
  // Kinds 1 and 2 split on this length: a first route of 8 cells still gets the drawing hand, one
  // of 9 gets the hand at the play button. Without vehicles it is 0, which also hides the hand in
  // kind 2.
  const std::size_t firstRoute = b.vehicleCount() > 0 ? b.routes[0].size() : 0;
  engine::Image& hand = *tutorialHand;

  if (kind == 1) {
    if (hand.rotation == 180) return true;
    if (firstRoute > 8 || b.vehicleCount() == 0) {
      hand.isVisible = false;
      return true;
    }
    const engine::Point car = ctx.level->cellCentre(b.vehicles[0].start);
    hand.rotation = -10;
    hand.x = car.x - ctx.S(84);
    hand.y = car.y - ctx.S(20);
    hand.alpha = 1;
    hand.isVisible = true;
    ctx.transitions.cancel("handMover");
    const float slide = 10 * ctx.gui.tilewidth * ctx.gui.carScale;
    engine::Handle<engine::Node> h = tutorialHand;
    core::GameContext* c = &ctx;
    ctx.transitions.store(
        "handMover", engine::to(s, h, {.x = hand.x + slide}, 1800, 300, engine::easing::linear, [c, h] {
          // The fade reuses the slide's name, so one cancel stops whichever stage is running. The
          // whole run takes 300 + 1800 + 600 + 1200 = 3900 ms and leaves the hand in place at
          // alpha 0, which is why each kind sets alpha back to 1.
          c->transitions.store("handMover", engine::to(c->scheduler(), h, {.alpha = 0}, 1200, 600));
        }));
    return true;
  }
  if (kind == 2) {
    ctx.transitions.cancel("handMover");
    if (firstRoute <= 8) {
      hand.isVisible = false;
      return true;
    }
    const engine::Bounds play = ctx.screen->playButton->contentBounds();
    const float px = (play.xMin + play.xMax) / 2, py = (play.yMin + play.yMax) / 2;
    hand.alpha = 1;
    hand.isVisible = true;
    hand.rotation = 180;
    hand.x = px + ctx.S(90);
    hand.y = py - ctx.S(100);
    engine::Handle<engine::Node> h = tutorialHand;
    ctx.transitions.store(
        "handMover2", engine::to(s, h, {.y = py - ctx.S(40)}, 500, 300, engine::easing::linear, [this, h] {
          ctx_.transitions.store("handMover2", engine::to(ctx_.scheduler(), h, {.alpha = 0}, 1200, 600,
                                                          engine::easing::linear, [this] {
                                                            // The name must go, since showTutorial returns early
                                                            // as long as it is stored; the next call then builds
                                                            // a new hand.
                                                            ctx_.transitions.cancel("handMover2");
                                                            removeHand();
                                                          }));
        }));
    return true;
  }
  if (kind == 3) {
    ctx.transitions.cancel("dropPointTutorial3Press");
    ctx.transitions.cancel("dropPointTutorial3Hider");
    const engine::Point middle = ctx.level->cellCentre(kMiddleCell);
    hand.alpha = 1;
    hand.isVisible = true;
    hand.rotation = 0;
    // A press cancelled halfway can leave the hand as small as 0.8 of its scale, and kind 1 leaves
    // it turned by -10, so both are reset.
    hand.xScale = hand.yScale = scaler;
    hand.x = middle.x - ctx.S(93);
    hand.y = middle.y;
    const float startY = hand.y;
    engine::Handle<engine::Node> h = tutorialHand;
    ctx.transitions.store("dropPointTutorial3Press", engine::to(s, h,
                                                                {.x = hand.x + ctx.S(20),
                                                                 .y = hand.y - ctx.S(30),
                                                                 .xScale = 0.8f * scaler,
                                                                 .yScale = 0.8f * scaler},
                                                                1200, 100, engine::easing::linear));
    // The press ends at 100 + 1200 = 1300 ms and this starts at 1350 ms, so the two never drive y
    // and the scale at the same time. It returns the hand to startY while fading it out, ending at
    // 2550 ms.
    ctx.transitions.store("dropPointTutorial3Hider",
                          engine::to(s, h, {.y = startY, .xScale = scaler, .yScale = scaler, .alpha = 0},
                                     1200, 1350, engine::easing::linear, [this] {
                                       ctx_.transitions.cancel("dropPointTutorial3Press");
                                       ctx_.transitions.cancel("dropPointTutorial3Hider");
                                       removeHand();
                                     }));
    return true;
  }
  return false;
}

bool Tutorials::closeCargoTutorialButtonTouched(const engine::TouchEvent& event) {
  // Other phases, and touches while the interface is inactive, are swallowed without closing the
  // picture.
  if (event.phase != engine::TouchPhase::ended || !ctx_.data.current.uiactive) return true;
  ctx_.services->playSound("switchsound");
  // A close within the first 400 ms finds both scalings still running, so they stop before their
  // images are removed.
  ctx_.transitions.cancel("cargoTutorialScaler");
  ctx_.transitions.cancel("cargoTutorialCloseScaler");
  cargoTutorial->removeSelf();
  cargoTutorial = {};
  cargoTutorialClose->removeSelf();
  cargoTutorialClose = {};
  ctx_.services->setBoardDesaturation(0);
  return true;
}

}  // namespace zembrio::services
