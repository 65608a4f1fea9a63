/*
 * Checks how the stage routes touches, keys and system events to listeners. Most tests append each
 * call to a log and compare it whole, so a wrong order or an extra call fails as surely as a
 * missing one. A touch goes to the object holding its focus if there is one, otherwise to what
 * lies under the point, topmost first, until a listener returns true. Several tests remove objects
 * or listeners while an event is being delivered or a finger is still down, because screens close
 * that way in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/stage.h"
#include "scene_fixture.h"

namespace zembrio::engine {
namespace {

using test_support::Scene;

// The switch has no default, so a compiler can warn when a phase is added without a name; the
// final return covers values outside the enum.
const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::began:
      return "began";
    case TouchPhase::moved:
      return "moved";
    case TouchPhase::ended:
      return "ended";
    case TouchPhase::cancelled:
      return "cancelled";
  }
  return "?";
}

TEST(Touch, FocusKeepsADragThatLeavesTheObject) {
  Scene s;
  auto button = s.root().newRect(100, 100, 50, 50);
  // Spans x from 100 to 500 and y from -100 to 300, so it overlaps the button's right half and
  // lies alone under the later points at x 300 and 310.
  auto under = s.root().newRect(300, 100, 400, 400);
  under->toBack();
  std::vector<std::string> log;
  under->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("under ") + phaseName(e.phase));
    return true;
  });
  button->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("button ") + phaseName(e.phase) + " " + std::to_string(int(e.x)) + " from " +
                  std::to_string(int(e.xStart)));
    // Focus is set without a touch id here, which covers every touch rather than just this one.
    // The log shows it still ends when the touch does, as touch 2 goes to the object underneath.
    if (e.phase == TouchPhase::began) s.stage.setFocus(e.target);
    return true;
  });
  s.stage.touch(TouchPhase::began, 1, 100, 100);
  s.stage.touch(TouchPhase::moved, 1, 300, 100);  // over the other object now
  s.stage.touch(TouchPhase::ended, 1, 310, 100);
  s.stage.touch(TouchPhase::began, 2, 310, 100);  // focus ended with the touch
  EXPECT_EQ(log, (std::vector<std::string>{"button began 100 from 100", "button moved 300 from 100",
                                           "button ended 310 from 100", "under began"}));
}

TEST(Touch, CancelledPhaseReachesTheFocusedObjectAndReleasesIt) {
  Scene s;
  auto r = s.root().newRect(100, 100, 50, 50);
  std::vector<TouchPhase> phases;
  r->addTouchListener([&](const TouchEvent& e) {
    phases.push_back(e.phase);
    // Runs for the cancelled phase as well, so the handler asks for focus again at the very end.
    // Focus must be dropped after the handler returns, or the last check would still find the
    // object.
    s.stage.setFocus(e.target, e.id);
    return true;
  });
  s.stage.touch(TouchPhase::began, 7, 100, 100);
  s.stage.touch(TouchPhase::cancelled, 7, 900, 900);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::cancelled}));
  EXPECT_FALSE(s.stage.focus(7).alive());
}

TEST(Touch, TopmostFirstAndATrueHandlerStopsPropagation) {
  Scene s;
  auto group = s.root().newGroup();
  auto bottom = group->newRect(0, 0, 100, 100);
  auto top = group->newRect(0, 0, 100, 100);
  std::vector<std::string> log;
  bool topConsumes = false;
  top->addTouchListener([&](const TouchEvent&) {
    log.push_back("top");
    return topConsumes;
  });
  bottom->addTouchListener([&](const TouchEvent&) {
    log.push_back("bottom");
    return false;
  });
  group->addTouchListener([&](const TouchEvent&) {
    log.push_back("group");
    return true;
  });
  // Both rectangles return false, so the touch climbs to their group, whose true becomes the
  // result of touch(). The second touch stops at the top one and adds a single entry.
  EXPECT_TRUE(s.stage.touch(TouchPhase::began, 1, 10, 10));
  topConsumes = true;
  s.stage.touch(TouchPhase::began, 2, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom", "group", "top"}));
  EXPECT_FALSE(s.stage.touch(TouchPhase::began, 3, 400, 400));  // nothing there
}

TEST(Touch, HitTestingInTransformedSpace) {
  Scene s;
  auto parent = s.root().newGroup();
  parent->x = 200, parent->y = 200, parent->xScale = 2, parent->yScale = 2;
  auto r = parent->newRect(0, 0, 40, 10);  // in content space: 80 x 20 around (200, 200)
  r->addTouchListener([](const TouchEvent&) { return true; });
  // Each probe is a began with the same id and no ended. That works because no listener here takes
  // focus, so one probe cannot steer the next.
  auto hits = [&](float px, float py) { return s.stage.touch(TouchPhase::began, 1, px, py); };
  struct Case {
    const char* what;
    float x, y;
    bool hit;
  };
  const auto check = [&](std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(hits(c.x, c.y), c.hit) << c.what;
  };
  // Under the parent's scale of 2 the rectangle covers x 160 to 240 and y 190 to 210, so 238 is
  // inside, while x 242 and y 212 are just outside.
  check({{"centre", 200, 200, true},
         {"scaled right edge", 238, 200, true},
         {"past it", 242, 200, false},
         {"below", 200, 212, false}});
  r->rotation = 90;  // now 20 wide and 80 tall
  check({{"rotated, above", 200, 165, true}, {"rotated, right", 215, 200, false}});
  r->rotation = 0;
  r->setReferencePoint(ReferencePoint::topLeft);  // spans (200,200) to (280,220)
  check({{"anchor top-left, inside", 275, 215, true}, {"anchor top-left, old centre side", 195, 200, false}});
  auto disc = parent->newCircle(-50, 0, 10);  // radius 20 around (100, 200) in content space
  disc->addTouchListener([](const TouchEvent&) { return true; });
  // The point (118, 200) is 18 from the centre, within the radius of 20. The corner point (116,
  // 216) is about 22.6 away, yet inside the circle's bounding square, so a test against bounds
  // alone would wrongly accept it.
  check({{"circle centre", 100, 200, true},
         {"circle edge", 118, 200, true},
         {"circle's square corner", 116, 216, false}});
  disc->removeSelf();
  r->isVisible = false;
  check({{"invisible", 250, 210, false}});
  r->isHitTestable = true;
  check({{"invisible but hit-testable", 250, 210, true}});
  r->isHitTestable = false;
  r->isVisible = true;
  parent->alpha = 0;
  // The rectangle itself is visible again at this point, so the miss comes from its parent's alpha
  // alone.
  check({{"inside a transparent group", 250, 210, false}});
}

TEST(Touch, ObjectsScaledToNothingTakeNoTouches) {
  // A pop-out tween ends at scale 0: such an object has no area left and must not catch
  // touches anywhere on the screen.
  Scene s;
  auto group = s.root().newGroup();
  group->x = 200, group->y = 200;
  auto rect = group->newRect(0, 0, 50, 50);
  auto disc = group->newCircle(100, 0, 20);
  rect->addTouchListener([](const TouchEvent&) { return true; });
  disc->addTouchListener([](const TouchEvent&) { return true; });
  struct Case {
    const char* what;
    Handle<Node> shrunk;
    // Points at the live scale field, so one loop can shrink any of the objects and then set it
    // back to 1 before the next case.
    float* scale;
  };
  const Case cases[] = {{"rect, x scale", rect, &rect->xScale},
                        {"rect, y scale", rect, &rect->yScale},
                        {"circle", disc, &disc->yScale},
                        {"their group", group, &group->xScale}};
  // The first two points are the centres of the rectangle and the disc; the last two are far from
  // both.
  const std::pair<float, float> points[] = {{200, 200}, {300, 200}, {700, 900}, {5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *c.scale = 0;
    for (auto [x, y] : points) {
      const auto hits = s.stage.hitObjects(x, y);
      EXPECT_EQ(std::count(hits.begin(), hits.end(), c.shrunk), 0) << x << ", " << y;
      // Near the shapes the other one may rightly be hit, so an empty result is demanded only at
      // the two far points.
      if (x > 600 || x < 10) {
        EXPECT_TRUE(hits.empty()) << x << ", " << y;
      }
    }
    *c.scale = 1;
  }
  EXPECT_TRUE(s.stage.touch(TouchPhase::began, 1, 200, 200));
  EXPECT_TRUE(s.stage.touch(TouchPhase::began, 2, 300, 200));
}

TEST(Touch, RemovingObjectsDuringATouchDispatchIsSafe) {
  Scene s;
  auto screen = s.root().newGroup();
  auto top = screen->newRect(0, 0, 100, 100);
  auto bottom = screen->newRect(0, 0, 100, 100);
  bottom->toBack();
  int bottomCalls = 0;
  top->addTouchListener([&](const TouchEvent&) {
    screen->removeSelf();  // takes the other object with it
    // Returning false lets the dispatch go on to the object behind, which has just been removed
    // along with the group. Its listener must be skipped even though it was under the finger when
    // the touch began.
    return false;
  });
  bottom->addTouchListener([&](const TouchEvent&) {
    ++bottomCalls;
    return true;
  });
  std::weak_ptr<Node> watch = bottom.weak();
  EXPECT_FALSE(s.stage.touch(TouchPhase::began, 1, 10, 10));
  EXPECT_EQ(bottomCalls, 0);
  // The handle does not keep the node alive, so an expired pointer shows that the dispatch held no
  // reference after it finished.
  EXPECT_TRUE(watch.expired());
}

TEST(Touch, FocusedObjectRemovedMidDragLetsLaterTouchesThrough) {
  Scene s;
  auto r = s.root().newRect(50, 50, 100, 100);
  r->addTouchListener([&](const TouchEvent& e) {
    s.stage.setFocus(e.target);
    return true;
  });
  s.stage.touch(TouchPhase::began, 1, 50, 50);
  r->removeSelf();
  EXPECT_FALSE(s.stage.touch(TouchPhase::moved, 1, 60, 60));
  EXPECT_FALSE(s.stage.touch(TouchPhase::ended, 1, 60, 60));
}

// A button that acts on "ended" must not fire for a touch that began on something else.
TEST(Touch, RestOfATouchWhoseFocusedObjectWasRemovedReachesNoOneElse) {
  struct Case {
    const char* what;
    bool focusThisTouchOnly;  // setFocus(target, id) rather than for every touch
    TouchPhase last;
  };
  const Case cases[] = {
      {"whole focus, ended", false, TouchPhase::ended},
      {"touch focus, ended", true, TouchPhase::ended},
      {"touch focus, cancelled", true, TouchPhase::cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    // Spans 100 to 500 both ways, so it lies under every point used below. Once the alert is gone,
    // an ordinary hit test for the rest of touch 1 would find this button.
    auto button = s.root().newRect(300, 300, 400, 400);
    std::vector<std::string> log;
    button->addTouchListener([&](const TouchEvent& e) {
      log.push_back(std::string("button ") + phaseName(e.phase) + " " + std::to_string(e.id));
      return true;
    });
    auto alert = s.stage.overlayGroup().newRect(300, 300, 100, 100);
    alert->addTouchListener([&](const TouchEvent& e) {
      log.push_back(std::string("alert ") + phaseName(e.phase));
      if (e.phase == TouchPhase::began) {
        if (c.focusThisTouchOnly) {
          s.stage.setFocus(e.target, e.id);
        } else {
          s.stage.setFocus(e.target);
        }
      }
      return true;
    });
    s.stage.touch(TouchPhase::began, 1, 300, 300);
    alert->removeSelf();  // say, closed by a timer while the finger is down
    // The touch stays tied to the removed object, so its remaining events are swallowed and
    // reported as unhandled. The rule must hold for both forms of setFocus and for a cancelled
    // ending.
    EXPECT_FALSE(s.stage.touch(TouchPhase::moved, 1, 310, 300));
    EXPECT_FALSE(s.stage.touch(c.last, 1, 310, 300));
    // The next touch is a fresh one and finds the button.
    EXPECT_TRUE(s.stage.touch(TouchPhase::began, 2, 310, 300));
    EXPECT_TRUE(s.stage.touch(TouchPhase::ended, 2, 310, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"alert began", "button began 2", "button ended 2"}));
  }
}

TEST(Touch, ReleasingFocusHandsTheRestOfTheTouchToWhatIsUnderIt) {
  Scene s;
  auto under = s.root().newRect(300, 300, 400, 400);
  std::vector<std::string> log;
  under->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("under ") + phaseName(e.phase));
    return true;
  });
  auto knob = s.root().newRect(300, 300, 100, 100);
  knob->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("knob ") + phaseName(e.phase));
    // An empty handle releases the focus for this touch id. Unlike a removal, a deliberate release
    // sends the rest of the touch back to hit testing: x 420 is outside the knob (250 to 350) but
    // inside the object below (100 to 500).
    s.stage.setFocus(e.phase == TouchPhase::began ? e.target : Handle<Node>(), e.id);
    return true;
  });
  s.stage.touch(TouchPhase::began, 1, 300, 300);
  s.stage.touch(TouchPhase::moved, 1, 420, 300);  // the knob lets go here
  s.stage.touch(TouchPhase::ended, 1, 420, 300);
  EXPECT_EQ(log, (std::vector<std::string>{"knob began", "knob moved", "under ended"}));
}

TEST(Keys, BackKeyAndSystemEventsReachListeners) {
  Scene s;
  std::vector<std::string> log;
  auto id = s.stage.addKeyListener([&](const KeyEvent& e) {
    log.push_back(e.keyName + " " + e.phase);
    return e.keyName == "back";
  });
  s.stage.addSystemListener([&](const SystemEvent& e) { log.push_back(e.type); });
  // With no phase given the key counts as "down", as the log's first entry shows. The result is
  // the listener's own, so "menu" reports false although it was heard.
  EXPECT_TRUE(s.stage.key("back"));
  EXPECT_FALSE(s.stage.key("menu", "up"));
  s.stage.systemEvent("applicationSuspend");
  s.stage.removeListener(id);
  EXPECT_FALSE(s.stage.key("back"));
  EXPECT_EQ(log, (std::vector<std::string>{"back down", "menu up", "applicationSuspend"}));
}

TEST(Keys, AListenerWhoseOwnerIsDestroyedDuringTheDispatchIsNotCalled) {
  // A screen removes its listeners when it goes; one destroyed by an earlier listener of the
  // same key or system event must not be called afterwards.
  struct Screen {
    Stage& stage;
    std::vector<std::string>& log;
    ListenerId key = 0, system = 0;
    Screen(Stage& st, std::vector<std::string>& l) : stage(st), log(l) {
      // The lambda captures this, so the destructor has to remove both listeners; one left behind
      // would run on a destroyed screen.
      key = stage.addKeyListener([this](const KeyEvent&) {
        log.push_back("screen key");
        return true;
      });
      system = stage.addSystemListener([this](const SystemEvent&) { log.push_back("screen system"); });
    }
    ~Screen() {
      stage.removeListener(key);
      stage.removeListener(system);
    }
  };
  Scene s;
  std::vector<std::string> log;
  std::unique_ptr<Screen> screen;
  // Registered before the screen's listener, and returning false so the dispatch continues. The
  // log stays empty only if this one runs first and the removed listener is then passed over.
  s.stage.addKeyListener([&](const KeyEvent&) {
    screen.reset();
    return false;
  });
  s.stage.addSystemListener([&](const SystemEvent&) { screen.reset(); });
  screen = std::make_unique<Screen>(s.stage, log);
  EXPECT_FALSE(s.stage.key("back"));
  // The key event destroyed the first screen, so a new one is needed to put the system event
  // through the same case.
  screen = std::make_unique<Screen>(s.stage, log);
  s.stage.systemEvent("applicationSuspend");
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST(Keys, ListenersThatOwnTheirScreenCanBeRemovedAndGoWithTheStage) {
  // Each screen lives as long as its listeners; going, it removes the ones still there.
  struct Screen {
    Stage& stage;
    ListenerId key = 0, system = 0;
    ~Screen() {
      stage.removeListener(key);
      stage.removeListener(system);
    }
  };
  auto s = std::make_unique<Scene>();
  for (int i = 0; i < 3; ++i) {
    // The temporary is copied into the shared object and destroyed at once with both ids still 0,
    // so removeListener must accept 0 without harm.
    auto screen = std::make_shared<Screen>(Screen{s->stage});
    // The stage holds the lambda and the lambda holds the screen. When the loop's own pointer
    // goes, the two listeners are the screen's only owners.
    screen->key = s->stage.addKeyListener([screen](const KeyEvent&) { return true; });
    screen->system = s->stage.addSystemListener([screen](const SystemEvent&) {});
  }
  auto first = std::make_shared<Screen>(Screen{s->stage});
  // The id is also kept in a local because first is reset before the removal. Only the key
  // listener captures this screen; the system listener captures nothing, so one removal is enough
  // to destroy it.
  const ListenerId key = first->key = s->stage.addKeyListener([first](const KeyEvent&) { return true; });
  first->system = s->stage.addSystemListener([](const SystemEvent&) {});
  first.reset();
  // Drops the last owner, so the screen's destructor calls removeListener twice while this call is
  // still under way: once for the id being removed, once for the system listener.
  s->stage.removeListener(key);
  EXPECT_TRUE(s->stage.key("back"));  // the three other screens still listen
  // Destroying the stage releases the remaining listeners, whose screens then call back into it to
  // remove theirs. Nothing is asserted afterwards; getting through without a crash is the check.
  s.reset();
}

}  // namespace
}  // namespace zembrio::engine
