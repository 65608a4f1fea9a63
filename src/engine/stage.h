// The stage: the root of the scene, and where input enters it.
//
//   VirtualClock clock; Scheduler scheduler(clock); Resources res(resDir);
//   Stage stage(scheduler, res, 768, 1024);
//   auto button = stage.root()->newImage("images/play.png");
//   stage.touch(TouchPhase::began, 1, 400, 900);   // content coordinates
//   stage.setFocus(button);                       // later phases of touches go to it
//   stage.key("back");                            // true when a listener handled it
//   stage.systemEvent("suspend");
//
// Touches go to the objects under the point, topmost first (a group after its children),
// until a listener returns true. With focus set, every later phase of that touch goes to the
// focused object only, even off its bounds; focus is released when the touch ends or is
// cancelled. When the focused object is removed, the rest of that touch reaches no one: it
// never began on what lies under the finger now. Objects removed during any dispatch are
// released after it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"

namespace zembrio::engine {

struct KeyEvent {
  std::string keyName;  // "back", ...
  std::string phase;    // "down" or "up"
};

struct SystemEvent {
  std::string type;  // "applicationStart", "applicationSuspend", "applicationResume", ...
};

class Stage {
 public:
  static constexpr int kAnyTouch = -1;

  Stage(Scheduler& scheduler, Resources& resources, float contentWidth, float contentHeight);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Handle<Group> root() const { return Handle<Group>(root_); }
  Group& rootGroup() const { return *root_; }
  // Drawn above the root and reached by touches first: alerts and the activity indicator,
  // which must stay on top whatever the game brings to the front.
  Handle<Group> overlay() const { return Handle<Group>(overlay_); }
  Group& overlayGroup() const { return *overlay_; }
  Scheduler& scheduler() const { return scheduler_; }
  Resources& resources() const { return resources_; }
  float contentWidth() const { return contentWidth_; }
  float contentHeight() const { return contentHeight_; }

  // Input, in content coordinates. Returns true when a listener handled the touch.
  bool touch(TouchPhase phase, int id, float x, float y);
  // Sends the touch `id` (or every touch) to `target`; an empty handle releases it.
  void setFocus(const Handle<Node>& target, int id = kAnyTouch);
  Handle<Node> focus(int id) const;
  // The objects that a touch at (x, y) would reach, topmost first.
  std::vector<Handle<Node>> hitObjects(float x, float y) const;

  bool key(const std::string& keyName, const std::string& phase = "down");
  // A modal view hears every key before the key listeners, which then hear nothing: the
  // newest grab whose owner is still alive takes the key. The grab ends with its owner.
  void grabKeys(const Handle<Node>& owner, std::function<void(const KeyEvent&)> onKey);
  bool keysGrabbed() const;
  void systemEvent(const std::string& type);
  ListenerId addKeyListener(std::function<bool(const KeyEvent&)> listener);
  ListenerId addSystemListener(std::function<void(const SystemEvent&)> listener);
  void removeListener(ListenerId id);

  // Searches the root, then the overlay.
  Handle<Node> findByName(const std::string& objectName) const;

  // Internal bookkeeping used by the scene objects.
  bool dispatching() const { return dispatchDepth_ > 0; }
  void bury(std::shared_ptr<Node> removed);
  void animate(const std::shared_ptr<Sprite>& sprite);
  struct DispatchScope {
    explicit DispatchScope(Stage* s);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    Stage* stage;
  };

 private:
  void collectHits(const std::shared_ptr<Node>& node, float x, float y,
                   std::vector<std::shared_ptr<Node>>& out) const;
  std::vector<std::shared_ptr<Node>> hitsAt(float x, float y) const;
  void updateSprites(Millis now);
  void releaseBuried();

  Scheduler& scheduler_;
  Resources& resources_;
  float contentWidth_, contentHeight_;
  std::shared_ptr<Group> root_;
  std::shared_ptr<Group> overlay_;
  TaskHandle frameTask_;
  int dispatchDepth_ = 0;
  std::vector<std::shared_ptr<Node>> buried_;
  std::vector<std::weak_ptr<Sprite>> animating_;
  std::map<int, Handle<Node>> focus_;
  // Touches that went to a focused object: they stay its own until they end or focus is released.
  std::set<int> focusedTouches_;
  struct TouchStart {
    float x, y;
  };
  std::map<int, TouchStart> starts_;
  struct KeyEntry {
    ListenerId id;
    std::function<bool(const KeyEvent&)> key;
    std::function<void(const SystemEvent&)> system;
  };
  std::vector<KeyEntry> listeners_;
  struct KeyGrab {
    Handle<Node> owner;
    std::function<void(const KeyEvent&)> onKey;
  };
  std::vector<KeyGrab> keyGrabs_;
  ListenerId nextListener_ = 1;
};

}  // namespace zembrio::engine
