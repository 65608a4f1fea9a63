/*
 * Builds the shared pieces of a modal view from ordinary display nodes: a dimming rectangle, a key
 * grab, a box and push buttons. openModal comes first, because the group it returns is what panels
 * and buttons are added to. A button keeps its state in the captures of its touch listener, so no
 * object here has to outlive the call.
 */
#include "engine/modal_view.h"

#include <algorithm>
#include <memory>

namespace zembrio::engine {

namespace {
// Left and top edges count as inside, right and bottom do not: for bounds from 100 to 260, x = 100
// hits and x = 260 misses.
bool inside(const Node& node, float x, float y) {
  const Bounds b = node.contentBounds();
  return x >= b.xMin && x < b.xMax && y >= b.yMin && y < b.yMax;
}

Color darker(Color c) { return {c.r * 0.65f, c.g * 0.7f, c.b * 0.75f, c.a}; }
}  // namespace

Handle<Rect> addVeil(Group& group, const Stage& stage, float opacity) {
  auto veil = group.newRect(stage.contentWidth() / 2, stage.contentHeight() / 2, stage.contentWidth(),
                            stage.contentHeight());
  veil->setFillColor(0, 0, 0, opacity);
  veil->isHitTestable = true;
  veil->addTouchListener([](const TouchEvent&) { return true; });
  return veil;
}

Handle<Group> openModal(Stage& stage, const std::string& name, float veilOpacity,
                        std::function<void()> onBack) {
  auto view = stage.overlayGroup().newGroup(name);
  addVeil(*view, stage, veilOpacity)->name = name + "Veil";
  // Only the release of the back key acts; every other key or phase ends here without effect.
  stage.grabKeys(view, [back = std::move(onBack)](const KeyEvent& e) {
    if (e.keyName == "back" && e.phase == "up" && back) back();
  });
  return view;
}

Handle<Rect> addModalButton(Group& view, Stage& stage, const ModalButton& spec, std::function<void()> onTap) {
  auto button = view.newRect(spec.x, spec.y, spec.w, spec.h);
  button->name = spec.name;
  button->setFillColor(spec.fill);
  // A height of 44 gives text of 19.8; a height of 20 would give 9 and is raised to 12.
  const float size = spec.textSize > 0 ? spec.textSize : std::max(12.0f, spec.h * 0.45f);
  auto label = view.newText(spec.label, spec.x, spec.y, {spec.font, size, 0, TextStyle::Align::center});
  label->setFillColor(1, 1, 1);
  Handle<Rect> me = button;
  const Color up = spec.fill, down = darker(spec.fill);
  auto action = std::make_shared<std::function<void()>>(std::move(onTap));
  button->addTouchListener([&stage, me, up, down, action](const TouchEvent& e) {
    if (e.phase == TouchPhase::began) {
      // Ties this touch id to the button, so its moves and its end arrive here even after the
      // finger slides off; the inside tests below rely on that.
      stage.setFocus(e.target, e.id);
      me->setFillColor(down);
    } else if (e.phase == TouchPhase::moved) {
      me->setFillColor(inside(*me, e.x, e.y) ? down : up);
    } else if (e.phase == TouchPhase::ended && inside(*me, e.x, e.y)) {
      // The colour goes back before the action runs, since the button may no longer exist
      // afterwards.
      me->setFillColor(up);
      // Kept alive here: the action may remove the button and its listener with it.
      auto keep = action;
      if (*keep) (*keep)();
    } else {
      // Reached by a touch that ends outside or is cancelled: the button looks released and the
      // action does not run.
      me->setFillColor(up);
    }
    return true;
  });
  return button;
}

Handle<Rect> addPanel(Group& view, const Stage& stage, float w, float h) {
  auto box = view.newRect(stage.contentWidth() / 2, stage.contentHeight() / 2, w, h);
  box->setFillColor(0.97f, 0.96f, 0.92f);
  box->setStrokeColor(0.2f, 0.2f, 0.25f);
  box->strokeWidth = 2;
  return box;
}

}  // namespace zembrio::engine
