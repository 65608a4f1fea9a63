// The frame of every stand-in view (alerts, the mail composer, the share sheet, the game
// network's views, the rewarded video): a group on the stage's overlay with a veil that takes
// every touch and a grab of every key, so the game below hears nothing while it is up. Timers
// and transitions keep running; the call that opens a view returns at once.
//
//   Handle<Group> view = openModal(stage, "mailComposer", 0.45f, [] { /* back key released */ });
//   auto panel = addPanel(*view, stage, 560, 400);
//   addModalButton(*view, {.name = "mailSend", .label = "Send", .x = 300, .y = 700, .w = 160,
//                          .h = 48}, [] { send(); });
#pragma once

#include <functional>
#include <string>

#include "engine/stage.h"

namespace zembrio::engine {

// A full-canvas veil that takes every touch, so nothing below reacts while it is up.
Handle<Rect> addVeil(Group& group, const Stage& stage, float opacity);

// `onBack` runs when the back key is released; null lets the key do nothing.
Handle<Group> openModal(Stage& stage, const std::string& name, float veilOpacity,
                        std::function<void()> onBack);

struct ModalButton {
  std::string name{};
  std::string label{};
  float x = 0, y = 0, w = 120, h = 44;
  std::string font{};  // empty: the resources' default font
  float textSize = 0;  // 0: from the height
  Color fill{0.25f, 0.5f, 0.85f};
};

// A labelled button that runs `onTap` when a touch that began on it ends on it. The handler may
// remove the whole view.
Handle<Rect> addModalButton(Group& view, Stage& stage, const ModalButton& button,
                            std::function<void()> onTap);

// A light box centred on the canvas.
Handle<Rect> addPanel(Group& view, const Stage& stage, float w, float h);

}  // namespace zembrio::engine
