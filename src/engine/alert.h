// Alerts and the activity indicator, drawn in the scene on the stage's overlay. Neither
// blocks anything: timers and transitions keep running while they are up, and the screen
// below may even go away. An alert is modal (modal_view.h): it takes every touch and key, and
// the back key dismisses it with no button chosen. One alert shows at a time: one asked for
// while another is up waits, hidden, and shows when those before it have closed (its handle
// is valid from the start, so it can be cancelled while it waits).
//
//   Handle<Group> a = showAlert(stage, {.title = "Rate us", .message = "...",
//                                       .buttons = {"OK", "Later"},
//                                       .onComplete = [](int index) { ... }});  // 1 = first
//   cancelAlert(a);                        // closes it without calling back
//   setActivityIndicator(stage, true);     // a spinner; touches below are held off
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/stage.h"

namespace zembrio::engine {

struct AlertOptions {
  std::string title{};
  std::string message{};
  std::vector<std::string> buttons{};           // up to three; more are ignored, none gives one "OK"
  std::function<void(int index)> onComplete{};  // 1 = first button; 0 = dismissed by the back key
  std::string font{};                           // empty: the resources' default font
};

Handle<Group> showAlert(Stage& stage, const AlertOptions& options);
void cancelAlert(const Handle<Group>& alert);

void setActivityIndicator(Stage& stage, bool visible);
bool activityIndicatorVisible(const Stage& stage);

}  // namespace zembrio::engine
