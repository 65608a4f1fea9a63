/*
 * Shows modal alerts one at a time and a spinner, all as groups on the stage's overlay. There is
 * no separate queue: the names and order of the overlay's children are the whole state. showAlert
 * builds an alert at once, or leaves a hidden group that listens for its turn. Closing or
 * cancelling removes the group first and then calls showNextAlert, which wakes the first one
 * waiting. The spinner is found by its name as well but takes no part in the queue.
 */
#include "engine/alert.h"

#include <algorithm>
#include <memory>

#include "engine/modal_view.h"

namespace zembrio::engine {

namespace {

constexpr const char* kIndicatorName = "activityIndicator";
constexpr const char* kAlertName = "alert";
constexpr const char* kWaitingName = "alertWaiting";
constexpr const char* kTurnEvent = "alertTurn";

// Removed children are skipped because they may linger in the list; counting one would keep the
// next alert waiting behind an alert already closed.
bool alertShowing(const Stage& stage) {
  for (const auto& child : stage.overlayGroup().children()) {
    if (child->name == kAlertName && !child->isRemoved()) return true;
  }
  return false;
}

// The oldest waiting alert takes its turn once no alert is up.
void showNextAlert(Stage& stage) {
  // Needed because cancelAlert also comes here after dropping an alert that was still waiting,
  // while another one may be on screen.
  if (alertShowing(stage)) return;
  for (const auto& child : stage.overlayGroup().children()) {
    if (child->name == kWaitingName && !child->isRemoved()) {
      child->dispatchEvent(kTurnEvent);
      // Leave the loop at once: the event runs buildAlert, which moves the group to the front and
      // so changes the list being walked.
      return;
    }
  }
}

// Builds the alert into `view`, an empty group on the overlay.
void buildAlert(Stage& stage, const Handle<Group>& view, const AlertOptions& options) {
  // Replaces the waiting name, if there was one. From here on alertShowing counts this group and
  // later alerts queue behind it.
  view->name = kAlertName;
  view->isVisible = true;
  view->toFront();
  auto onComplete = std::make_shared<std::function<void(int)>>(options.onComplete);
  Stage* st = &stage;
  auto close = [st, onComplete](Handle<Group> self, int index) {
    // The back key and every button share this closure. The check makes a second call do nothing,
    // so onComplete runs at most once.
    if (!self.alive()) return;
    self->removeSelf();
    // Runs after the removal, or the closing alert would still block its successor, and before the
    // callback, so an alert the callback asks for queues behind those already waiting.
    showNextAlert(*st);
    if (*onComplete) (*onComplete)(index);
  };
  addVeil(*view, stage, 0.45f)->name = "alertVeil";
  // The back key dismisses it with no button chosen.
  stage.grabKeys(view, [view, close](const KeyEvent& e) {
    if (e.keyName == "back" && e.phase == "up") close(view, 0);
  });
  Group& g = *view;

  const float cw = stage.contentWidth(), ch = stage.contentHeight();
  // On a canvas 320 wide the box is 272 and its text gets the minimum size 12, as 272 / 24 is only
  // 11.3. The cap of 560 takes effect from a width of about 659.
  const float boxW = std::min(cw * 0.85f, 560.0f);
  const float pad = boxW * 0.06f;
  const float titleSize = std::max(14.0f, boxW / 18), textSize = std::max(12.0f, boxW / 24);
  TextStyle titleStyle{options.font, titleSize, boxW - 2 * pad, TextStyle::Align::center};
  TextStyle textStyle{options.font, textSize, boxW - 2 * pad, TextStyle::Align::center};

  // The height of 100 is provisional: the real one depends on how the texts wrap, so the texts are
  // made first and then everything is placed.
  auto box = addPanel(g, stage, boxW, 100);
  auto title = g.newText(options.title, cw / 2, 0, titleStyle);
  auto message = g.newText(options.message, cw / 2, 0, textStyle);
  title->setFillColor(0.1f, 0.1f, 0.15f);
  message->setFillColor(0.2f, 0.2f, 0.25f);

  std::vector<std::string> labels = options.buttons;
  if (labels.empty()) labels.push_back("OK");
  if (labels.size() > 3) labels.resize(3);
  const float buttonH = textSize * 2.2f;
  const float boxH = pad + title->height + pad / 2 + message->height + pad + buttonH + pad;
  box->height = boxH;
  const float top = ch / 2 - boxH / 2;
  title->y = top + pad + title->height / 2;
  message->y = title->y + title->height / 2 + pad / 2 + message->height / 2;

  const auto n = static_cast<float>(labels.size());
  const float gap = pad / 2;
  // With a box of 560, pad is 33.6 and gap 16.8, so two buttons get (560 - 67.2 - 16.8) / 2 = 238
  // each.
  const float buttonW = (boxW - 2 * pad - gap * (n - 1)) / n;
  const float buttonY = top + boxH - pad - buttonH / 2;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const float bx = cw / 2 - boxW / 2 + pad + buttonW / 2 + float(i) * (buttonW + gap);
    // Counted from 1 because 0 reports the back key.
    const int index = static_cast<int>(i) + 1;
    addModalButton(g, stage,
                   {.name = "alertButton" + std::to_string(index),
                    .label = labels[i],
                    .x = bx,
                    .y = buttonY,
                    .w = buttonW,
                    .h = buttonH,
                    .font = options.font,
                    .textSize = textSize},
                   [view, close, index] { close(view, index); });
  }
}

}  // namespace

Handle<Group> showAlert(Stage& stage, const AlertOptions& options) {
  Handle<Group> view = stage.overlayGroup().newGroup();
  if (!alertShowing(stage) || !view) {
    if (view) buildAlert(stage, view, options);
    return view;
  }
  // One alert at a time: this one waits, hidden and deaf, until those before it have closed.
  view->name = kWaitingName;
  view->isVisible = false;
  Stage* st = &stage;
  // The options are captured by value, since the caller's object may be gone by the time the turn
  // comes.
  view->addEventListener(kTurnEvent, [st, view, options](const Event&) {
    if (view.alive()) buildAlert(*st, view, options);
    return true;
  });
  return view;
}

void cancelAlert(const Handle<Group>& alert) {
  if (!alert.alive()) return;
  // Read before the removal, while the group is still attached.
  Stage* stage = alert->stage();
  alert->removeSelf();
  if (stage) showNextAlert(*stage);
}

// Not counted: showing twice keeps a single spinner, and one call with false hides it.
void setActivityIndicator(Stage& stage, bool visible) {
  auto existing = stage.overlayGroup().findByName(kIndicatorName);
  if (!visible) {
    if (existing) existing->removeSelf();
    return;
  }
  if (existing) return;
  auto indicator = stage.overlayGroup().newGroup(kIndicatorName);
  addVeil(*indicator, stage, 0.25f);
  auto spinner = indicator->newGroup();
  spinner->x = stage.contentWidth() / 2;
  spinner->y = stage.contentHeight() / 2;
  const float size = std::min(stage.contentWidth(), stage.contentHeight()) * 0.08f;
  // Sets the tick angle too. Spokes stand 30 degrees apart and each tick turns by 30, so they land
  // on each other's places while the fade, from 0.25 up to 1, moves round.
  constexpr int kSpokes = 12;
  for (int i = 0; i < kSpokes; ++i) {
    auto arm = spinner->newGroup();
    arm->rotation = float(i) * 360.0f / kSpokes;
    auto spoke = arm->newRect(0, -size * 0.7f, size * 0.16f, size * 0.5f);
    spoke->setFillColor(1, 1, 1, 0.25f + 0.75f * float(i) / (kSpokes - 1));
  }
  // Steps a twelfth of a turn at a time, the way platform spinners tick.
  timerFor(
      spinner, 80, [spinner](const TimerEvent&) { spinner->rotation += 360.0f / kSpokes; }, 0);
}

bool activityIndicatorVisible(const Stage& stage) {
  return stage.overlayGroup().findByName(kIndicatorName).alive();
}

}  // namespace zembrio::engine
