#include "engine/alert.h"

#include <algorithm>
#include <memory>

namespace zembrio::engine {

namespace {
constexpr const char* kIndicatorName = "activityIndicator";

// A full-canvas veil that takes every touch, so nothing below reacts while it is up.
Handle<Rect> addVeil(Group& group, const Stage& stage, float opacity) {
  auto veil = group.newRect(stage.contentWidth() / 2, stage.contentHeight() / 2, stage.contentWidth(),
                            stage.contentHeight());
  veil->setFillColor(0, 0, 0, opacity);
  veil->isHitTestable = true;
  veil->addTouchListener([](const TouchEvent&) { return true; });
  return veil;
}

bool inside(const Node& node, float x, float y) {
  const Bounds b = node.contentBounds();
  return x >= b.xMin && x < b.xMax && y >= b.yMin && y < b.yMax;
}
}  // namespace

Handle<Group> showAlert(Stage& stage, const AlertOptions& options) {
  auto alert = stage.overlayGroup().newGroup();
  alert->name = "alert";
  Group& g = *alert;
  addVeil(g, stage, 0.45f);

  const float cw = stage.contentWidth(), ch = stage.contentHeight();
  const float boxW = std::min(cw * 0.85f, 560.0f);
  const float pad = boxW * 0.06f;
  const float titleSize = std::max(14.0f, boxW / 18), textSize = std::max(12.0f, boxW / 24);
  TextStyle titleStyle{options.font, titleSize, boxW - 2 * pad, TextStyle::Align::center};
  TextStyle textStyle{options.font, textSize, boxW - 2 * pad, TextStyle::Align::center};

  auto box = g.newRect(cw / 2, ch / 2, boxW, 100);
  box->setFillColor(0.97f, 0.96f, 0.92f);
  box->setStrokeColor(0.2f, 0.2f, 0.25f);
  box->strokeWidth = 2;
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
  const float buttonW = (boxW - 2 * pad - gap * (n - 1)) / n;
  const float buttonY = top + boxH - pad - buttonH / 2;
  auto onComplete = std::make_shared<std::function<void(int)>>(options.onComplete);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const float bx = cw / 2 - boxW / 2 + pad + buttonW / 2 + float(i) * (buttonW + gap);
    auto button = g.newRect(bx, buttonY, buttonW, buttonH);
    button->name = "alertButton" + std::to_string(i + 1);
    button->setFillColor(0.25f, 0.5f, 0.85f);
    auto label = g.newText(labels[i], bx, buttonY, textStyle);
    label->setStyle({options.font, textSize, 0, TextStyle::Align::center});
    const int index = static_cast<int>(i) + 1;
    Handle<Group> self = alert;
    Handle<Rect> me = button;
    button->addTouchListener([&stage, self, me, index, onComplete](const TouchEvent& e) {
      if (e.phase == TouchPhase::began) {
        stage.setFocus(e.target, e.id);
        me->setFillColor(0.15f, 0.35f, 0.65f);
      } else if (e.phase == TouchPhase::moved) {
        me->setFillColor(inside(*me, e.x, e.y) ? Color{0.15f, 0.35f, 0.65f} : Color{0.25f, 0.5f, 0.85f});
      } else if (e.phase == TouchPhase::ended && inside(*me, e.x, e.y) && self.alive()) {
        self->removeSelf();
        if (*onComplete) (*onComplete)(index);
      } else {
        me->setFillColor(0.25f, 0.5f, 0.85f);
      }
      return true;
    });
  }
  return alert;
}

void cancelAlert(const Handle<Group>& alert) {
  if (alert.alive()) alert->removeSelf();
}

void setActivityIndicator(Stage& stage, bool visible) {
  auto existing = stage.overlayGroup().findByName(kIndicatorName);
  if (!visible) {
    if (existing) existing->removeSelf();
    return;
  }
  if (existing) return;
  auto indicator = stage.overlayGroup().newGroup();
  indicator->name = kIndicatorName;
  addVeil(*indicator, stage, 0.25f);
  auto spinner = indicator->newGroup();
  spinner->x = stage.contentWidth() / 2;
  spinner->y = stage.contentHeight() / 2;
  const float size = std::min(stage.contentWidth(), stage.contentHeight()) * 0.08f;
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
