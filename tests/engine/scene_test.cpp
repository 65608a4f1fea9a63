/*
 * Exercises the scene tree without drawing: transitions, timers, handles, child order, events,
 * sprites and sheet geometry. Time stands still until a test advances the virtual clock, so
 * results can be checked to the millisecond. Much of it concerns removal: handles do not keep a
 * node alive, and removing nodes or listeners must be harmless even while an event is being
 * dispatched to them. Sheets are built with no texture, since frame arithmetic needs just the
 * declared sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "scene_fixture.h"

namespace zembrio::engine {
namespace {

using test_support::Scene;

TEST(Transition, MovesPropertiesAndSetsEndValuesExactly) {
  Scene s;
  auto r = s.root().newRect(0, 0, 10, 10);
  bool done = false;
  to(s.scheduler, r, {.x = 100, .alpha = 0}, 300, 0, easing::inOutQuad, [&] { done = true; });
  // Half of the 300 ms; this easing is symmetric, so both properties are exactly halfway.
  s.clock.advance(150);
  EXPECT_FLOAT_EQ(r->x, 50);
  EXPECT_FLOAT_EQ(r->alpha, 0.5f);
  // At 299 ms completion must not have run; the next millisecond reaches the end and sets the
  // values without rounding error.
  s.clock.advance(149);
  EXPECT_FALSE(done);
  s.clock.advance(1);
  EXPECT_EQ(r->x, 100);
  EXPECT_EQ(r->alpha, 0);
  EXPECT_TRUE(done);
}

TEST(Transition, OnARemovedTargetEndsWithoutCompletion) {
  Scene s;
  auto group = s.root().newGroup();
  auto truck = group->newRect(0, 0, 10, 10);
  bool done = false;
  auto h = to(s.scheduler, truck, {.y = 500}, 200, 0, easing::linear, [&] { done = true; });
  s.clock.advance(100);
  group->removeSelf();  // the truck goes with its group
  EXPECT_FALSE(truck.alive());
  // Runs well past the transition's end at 200 ms, so a completion that survived the removal would
  // have shown itself.
  s.clock.advance(500);
  EXPECT_FALSE(done);
  EXPECT_FALSE(h.active());
  EXPECT_EQ(s.scheduler.activeCount(), 1u);  // only the stage's own sprite clock
}

TEST(Transition, TimerForARemovedOwnerNeverRuns) {
  Scene s;
  auto r = s.root().newRect(0, 0, 10, 10);
  int runs = 0;
  auto h = timerFor(
      r, 100, [&](const TimerEvent&) { ++runs; }, 0);
  // The timer fires at 100 and 200 ms; removing the owner at 250 stops it before the third run.
  s.clock.advance(250);
  r->removeSelf();
  s.clock.advance(500);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(h.active());
}

TEST(Handles, DeadHandleIsHarmlessToTouch) {
  Scene s;
  auto r = s.root().newRect(0, 0, 10, 10);
  // Both handles refer to one node, so removal through one must show in the other.
  auto again = r;
  r->removeSelf();
  EXPECT_FALSE(again.alive());
  EXPECT_EQ(again.get(), nullptr);
  again->x = 5;         // writes to a detached stand-in
  again->removeSelf();  // no effect
  again->toFront();
  EXPECT_EQ(s.root().numChildren(), 0);
  // A handle that never had a node can also be called through, and what it creates is dead from
  // the start.
  EXPECT_FALSE(Handle<Group>()->newRect(0, 0, 1, 1).alive());
}

TEST(Handles, ClearingAGroupThatWasAlreadyRemovedReturns) {
  Scene s;
  auto screen = s.root().newGroup();
  auto inner = screen->newGroup();
  auto leaf = inner->newRect(0, 0, 10, 10);
  screen->newRect(0, 0, 10, 10);
  Group* outer = screen.get();
  Group* nested = inner.get();
  // A teardown that removes its screen first and clears it after.
  screen->addEventListener("close", [outer, nested](const Event&) {
    outer->removeSelf();
    outer->removeChildren();
    nested->removeChildren();
    return true;
  });
  EXPECT_TRUE(screen->dispatchEvent("close"));
  EXPECT_FALSE(leaf.alive());
  EXPECT_FALSE(inner.alive());
  EXPECT_EQ(s.root().numChildren(), 0);
}

TEST(Order, InsertAtIndexToFrontToBack) {
  Scene s;
  auto a = s.root().newRect(0, 0, 1, 1);
  auto b = s.root().newRect(0, 0, 1, 1);
  auto c = s.root().newRect(0, 0, 1, 1);
  a->name = "a", b->name = "b", c->name = "c";
  const auto names = [&] {
    std::string out;
    for (int i = 0; i < s.root().numChildren(); ++i) out += s.root().child(i)->name;
    return out;
  };
  EXPECT_EQ(names(), "abc");
  // The last child is the front and index 0 is the back.
  a->toFront();
  EXPECT_EQ(names(), "bca");
  c->toBack();
  EXPECT_EQ(names(), "cba");
  auto g = s.root().newGroup();
  g->name = "g";
  // A node has one parent, so inserting it elsewhere takes it out of the old one; the insert below
  // brings it back in the same way.
  g->insert(b);  // moves b out of the root
  EXPECT_EQ(names(), "cag");
  s.root().insert(1, b);
  EXPECT_EQ(names(), "cbag");
  g->insert(Handle<Node>(g));  // a group never goes inside itself
  EXPECT_EQ(g->numChildren(), 0);
  EXPECT_EQ(s.stage.findByName("b"), Handle<Node>(b));
}

TEST(Events, CustomEventReachesListenersWithItsPayload) {
  Scene s;
  auto menu = s.root().newGroup();
  int level = 0;
  menu->addEventListener("levelSelected", [&](const Event& e) {
    // The cast needs the exact type that was sent: 42 is an int, and asking for another type, even
    // long, would throw.
    level = std::any_cast<int>(e.data);
    return true;
  });
  EXPECT_TRUE(menu->dispatchEvent("levelSelected", 42));
  EXPECT_EQ(level, 42);
  // With no listener for the name, nothing handles the event and the result is false.
  EXPECT_FALSE(menu->dispatchEvent("exitHq"));
}

TEST(Events, RemovingAGroupInsideItsOwnDispatchTakesEffectAfter) {
  Scene s;
  auto screen = s.root().newGroup();
  auto icon = screen->newRect(0, 0, 10, 10);
  std::vector<std::string> log;
  screen->addEventListener("titleMenuExit", [&, screen](const Event& e) {
    log.push_back("first");
    screen->removeSelf();
    // The event still holds its target safely; the group is dead for everyone.
    log.push_back(e.target.alive() ? "target alive" : "target dead");
    return true;
  });
  screen->addEventListener("titleMenuExit", [&](const Event&) {
    log.push_back("second");  // must not run on a removed screen
    return true;
  });
  // Watches the memory without owning it. The icon handle is still in scope when this expires,
  // which shows that handles do not own their node.
  std::weak_ptr<Node> watch = icon.weak();
  screen->dispatchEvent("titleMenuExit");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "target dead"}));
  EXPECT_TRUE(watch.expired());  // memory released once the dispatch returned
  EXPECT_EQ(s.root().numChildren(), 0);
}

TEST(Events, AListenerRemovedByAnEarlierOneInTheSameDispatchIsNotCalled) {
  Scene s;
  auto board = s.root().newGroup();
  std::vector<std::string> log;
  // Declared before the listeners because the first one captures the id by reference and is
  // registered before the second has one.
  ListenerId second = 0, secondTouch = 0;
  board->addEventListener("levelEnd", [&](const Event&) {
    log.push_back("first");
    board->removeEventListener(second);
    // Not handled, so a true result from the dispatch could come only from the second listener.
    return false;
  });
  second = board->addEventListener("levelEnd", [&](const Event&) {
    log.push_back("second");
    return true;
  });
  auto tile = board->newRect(50, 50, 100, 100);
  tile->addTouchListener([&](const TouchEvent&) {
    log.push_back("first touch");
    tile->removeEventListener(secondTouch);
    return false;
  });
  secondTouch = tile->addTouchListener([&](const TouchEvent&) {
    log.push_back("second touch");
    return true;
  });
  EXPECT_FALSE(board->dispatchEvent("levelEnd"));
  // The tile is centred on (50, 50), so this touch hits it.
  s.stage.touch(TouchPhase::began, 1, 50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first touch"}));
}

TEST(Events, AListenerThatOwnsItsScreenCanBeRemovedAndTheScreenLetsGoOfTheRest) {
  // The screen lives as long as its listener; going, it removes its other listeners.
  struct Screen {
    Handle<Group> group;
    ListenerId tap = 0, exit = 0;
    // Runs from inside the removal of the listener that owns the screen, so removeEventListener()
    // must cope with being called again, for the same id too.
    ~Screen() {
      group->removeEventListener(tap);
      group->removeEventListener(exit);
    }
  };
  Scene s;
  auto group = s.root().newGroup();
  // The temporary is destroyed at the end of this line with both ids still 0, before any listener
  // exists, so its destructor removes nothing.
  auto screen = std::make_shared<Screen>(Screen{group});
  screen->tap = group->addEventListener("tap", [screen](const Event&) { return true; });
  screen->exit = group->addEventListener("exitHq", [](const Event&) { return true; });
  // Copied first, as the pointer is empty after reset() and the listener's capture is then the
  // sole owner.
  const ListenerId tap = screen->tap;
  screen.reset();
  // Dropping the listener frees its capture, which destroys the screen, whose destructor takes the
  // "exitHq" listener away as well.
  group->removeEventListener(tap);
  EXPECT_FALSE(group->dispatchEvent("tap"));
  EXPECT_FALSE(group->dispatchEvent("exitHq"));
}

TEST(Sprites, SequenceFramesFollowTheClock) {
  Scene s;
  // Eight frames of 10 x 10 on a 40 x 20 sheet: two rows of four.
  auto sheet = std::make_shared<ImageSheet>(nullptr, SheetGeometry{10, 10, 8, 40, 20, 0});
  auto sprite = s.root().newSprite(
      sheet,
      {{.name = "spin", .start = 3, .count = 4, .time = 400, .loopCount = 2}, {.name = "still", .start = 8}});
  std::vector<std::string> events;
  sprite->addEventListener("sprite", [&](const Event& e) {
    events.push_back(e.phase);
    return false;
  });
  sprite->setSequence("spin");
  sprite->play();
  struct Step {
    Millis advance;
    int frame;
  };
  // "spin" shows 4 frames in 400 ms, so 100 ms each, and plays twice. The steps end at 99, 100,
  // 300, 400, 750 and 850 ms: frame 1 returns at 400 with the second pass, and after 800 the last
  // frame stays.
  for (const Step st : {Step{99, 1}, {1, 2}, {200, 4}, {100, 1}, {350, 4}, {100, 4}}) {
    s.clock.advance(st.advance);
    EXPECT_EQ(sprite->frame(), st.frame) << "at " << s.clock.now();
  }
  EXPECT_FALSE(sprite->isPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"began", "loop", "ended"}));
  // Frame 3 of "spin" is sheet frame 5: second row, first column.
  sprite->setFrame(3);
  EXPECT_FLOAT_EQ(sprite->source.x, 0);
  EXPECT_FLOAT_EQ(sprite->source.y, 10);
  sprite->setSequence("still");
  // Sheet frame 8 is the fourth column of the second row, so x is 30.
  EXPECT_FLOAT_EQ(sprite->source.x, 30);
}

TEST(Sprites, PauseHoldsTheFrameAndPlayResumes) {
  Scene s;
  auto sheet = std::make_shared<ImageSheet>(nullptr, SheetGeometry{10, 10, 4, 40, 10, 0});
  auto sprite = s.root().newSprite(sheet, {{.name = "walk", .start = 1, .count = 4, .time = 400}});
  // No sequence was chosen, so the first one given plays.
  sprite->play();
  s.clock.advance(150);
  sprite->pause();
  s.clock.advance(1000);
  EXPECT_EQ(sprite->frame(), 2);
  sprite->play();
  // Frame 3 begins at 200 ms of playing time; had play() started over, 60 ms would still show
  // frame 1.
  s.clock.advance(60);  // 210 ms of animation in all
  EXPECT_EQ(sprite->frame(), 3);
}

TEST(SheetGeometry, FramesSkipTheBorder) {
  // The border of 2 lies on both sides of a frame: 68 + 4 = 72 and 96 + 4 = 100. Frame 8 therefore
  // opens the second row at (2, 102).
  ImageSheet sheet(nullptr, SheetGeometry{68, 96, 35, 504, 500, 2});
  // Cells of 72 x 100, seven to a row of the declared 504-unit sheet.
  EXPECT_FLOAT_EQ(sheet.frame(1).x, 2);
  EXPECT_FLOAT_EQ(sheet.frame(1).y, 2);
  EXPECT_FLOAT_EQ(sheet.frame(8).x, 2);
  EXPECT_FLOAT_EQ(sheet.frame(8).y, 102);
  EXPECT_FLOAT_EQ(sheet.frame(35).x, 6 * 72 + 2);
  EXPECT_FLOAT_EQ(sheet.frame(35).w, 68);
  EXPECT_FLOAT_EQ(sheet.frame(99).x, sheet.frame(35).x);  // out of range clamps
}

}  // namespace
}  // namespace zembrio::engine
