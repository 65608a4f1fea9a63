/*
 * Drives alerts and the activity indicator through a bare test scene, using raw touches, key
 * events and a clock advanced by hand. The tests watch two things together: which listener
 * receives the input, and whether the handle to the alert is still alive afterwards. Objects
 * placed under the root stand in for the game beneath, so a count that stays at zero proves the
 * overlay took the input. Answers arrive through onComplete as a button number counted from 1, or
 * 0 when the back key closed the alert.
 */
#include "engine/alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace zembrio::engine {
namespace {

using test_support::Scene;

constexpr const char* kFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

Point centreOf(const Handle<Node>& n) {
  const Bounds b = n->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Began and ended share touch id 1 and one point, so a button sees a whole press that never left
// it.
void tap(Stage& stage, Point p) {
  stage.touch(TouchPhase::began, 1, p.x, p.y);
  stage.touch(TouchPhase::ended, 1, p.x, p.y);
}

TEST(Alert, ButtonTapReportsItsIndexAndClosesTheAlert) {
  Scene s;
  s.resources.setDefaultFont(kFont);
  int below = 0;
  // Centred on (384, 512) at 768 by 1024, it spans (0, 0) to (768, 1024), so a touch the alert
  // lets through at any point used here lands on it. Only began is counted, which makes one tap
  // worth one.
  auto underneath = s.root().newRect(384, 512, 768, 1024);
  underneath->addTouchListener([&](const TouchEvent& e) {
    below += e.phase == TouchPhase::began;
    return true;
  });
  std::vector<int> clicked;
  auto alert = showAlert(s.stage, {.title = "Doing great",
                                   .message = "Rate this game?",
                                   .buttons = {"OK", "Later", "No", "Ignored"},
                                   .onComplete = [&](int i) { clicked.push_back(i); }});
  // Four titles are given but the fourth gets no button, so three is the most this alert shows.
  EXPECT_FALSE(alert->find<Rect>("alertButton4").alive());
  tap(s.stage, {5, 5});  // outside the box: the veil takes it
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(alert.alive());
  tap(s.stage, centreOf(alert->findByName("alertButton2")));
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  EXPECT_FALSE(alert.alive());
  tap(s.stage, {5, 5});
  EXPECT_EQ(below, 1);
}

TEST(Alert, DragOffAButtonDoesNotClickAndTimersKeepRunning) {
  Scene s;
  s.resources.setDefaultFont(kFont);
  int clicks = 0, ticks = 0;
  s.scheduler.performWithDelay(
      10, [&](const TimerEvent&) { ++ticks; }, 0);
  auto alert = showAlert(
      s.stage, {.title = "T", .message = "M", .buttons = {"OK"}, .onComplete = [&](int) { ++clicks; }});
  const Point p = centreOf(alert->findByName("alertButton1"));
  // The press starts on the button and is released at (5, 5), outside it. The alert must stay open
  // without an answer, which is why it can still be cancelled below.
  s.stage.touch(TouchPhase::began, 1, p.x, p.y);
  s.stage.touch(TouchPhase::moved, 1, 5, 5);
  s.stage.touch(TouchPhase::ended, 1, 5, 5);
  s.clock.advance(100);
  EXPECT_EQ(clicks, 0);
  // Advancing 100 at a period of 10 gives exactly 10 ticks, so an open alert does not pause the
  // scheduler.
  EXPECT_EQ(ticks, 10);
  cancelAlert(alert);
  EXPECT_FALSE(alert.alive());
  EXPECT_EQ(clicks, 0);
}

TEST(Alert, TheBackKeyDismissesItWithNoButtonBeforeTheGameHearsIt) {
  Scene s;
  s.resources.setDefaultFont(kFont);
  int gameKeys = 0;
  // Registered before the alert exists, yet the alert must still get the key first. The comma
  // expression counts the call and then returns true.
  s.stage.addKeyListener([&](const KeyEvent&) { return ++gameKeys, true; });
  std::vector<int> clicked;
  auto alert =
      showAlert(s.stage, {.title = "T", .message = "M", .onComplete = [&](int i) { clicked.push_back(i); }});
  s.stage.key("back", "down");
  EXPECT_TRUE(alert.alive()) << "it closes on the release";
  s.stage.key("back", "up");
  EXPECT_FALSE(alert.alive());
  EXPECT_EQ(clicked, std::vector<int>{0});
  EXPECT_EQ(gameKeys, 0);
  // With the alert gone the same key release reaches the game's listener, so the alert has stopped
  // listening too.
  s.stage.key("back", "up");
  EXPECT_EQ(gameKeys, 1);
}

TEST(Alert, StaysAboveObjectsBroughtToTheFront) {
  Scene s;
  auto alert = showAlert(s.stage, {.title = "T", .message = "M"});
  // Made after the alert, covering the whole area and then brought to the front, it would take the
  // tap if the alert were just another child of the root. No buttons were given, yet alertButton1
  // is there to tap.
  auto later = s.root().newRect(384, 512, 768, 1024);
  int laterTouches = 0;
  later->addTouchListener([&](const TouchEvent&) { return ++laterTouches, true; });
  later->toFront();
  tap(s.stage, centreOf(alert->findByName("alertButton1")));
  EXPECT_EQ(laterTouches, 0);
  EXPECT_FALSE(alert.alive());
}

TEST(ActivityIndicator, SpinsAndHoldsOffTouchesUntilHidden) {
  Scene s;
  auto r = s.root().newRect(384, 512, 768, 1024);
  int touches = 0;
  r->addTouchListener([&](const TouchEvent& e) {
    touches += e.phase == TouchPhase::began;
    return true;
  });
  setActivityIndicator(s.stage, true);
  setActivityIndicator(s.stage, true);  // once only
  EXPECT_EQ(s.stage.overlayGroup().numChildren(), 1);
  EXPECT_TRUE(activityIndicatorVisible(s.stage));
  tap(s.stage, {100, 100});
  EXPECT_EQ(touches, 0);
  s.clock.advance(1000);
  // Showing twice made a single indicator, so one hide is enough; the calls are not counted
  // against each other.
  setActivityIndicator(s.stage, false);
  EXPECT_FALSE(activityIndicatorVisible(s.stage));
  tap(s.stage, {100, 100});
  EXPECT_EQ(touches, 1);
  s.clock.advance(1000);  // its timer ended with it
  EXPECT_EQ(s.scheduler.activeCount(), 1u);
}

// A second alert while one is up waits its turn: hidden and deaf to the back key, then shown
// whole once the first closes; cancelling a waiting one drops it from the line.
TEST(Alert, OneAlertAtATimeTheNextWaitsForTheFirstToClose) {
  Scene s;
  s.resources.setDefaultFont(kFont);
  std::vector<std::string> answers;
  auto record = [&](const std::string& who) {
    // The name is captured by value because the returned callback outlives the call to record,
    // while answers lives in the test body and can be held by reference.
    return [&answers, who](int i) { answers.push_back(who + std::to_string(i)); };
  };
  auto first = showAlert(s.stage, {.title = "First", .message = "M", .onComplete = record("first")});
  auto second = showAlert(s.stage, {.title = "Second", .message = "M", .onComplete = record("second")});
  auto dropped = showAlert(s.stage, {.title = "Dropped", .message = "M", .onComplete = record("dropped")});
  auto third = showAlert(
      s.stage, {.title = "Third", .message = "M", .buttons = {"Yes", "No"}, .onComplete = record("third")});
  ASSERT_TRUE(second.alive());
  EXPECT_FALSE(second->isVisible);
  EXPECT_EQ(second->numChildren(), 0) << "nothing of it is drawn or touched yet";
  cancelAlert(dropped);

  s.stage.key("back", "up");  // dismisses only the alert that shows
  EXPECT_FALSE(first.alive());
  ASSERT_TRUE(second.alive());
  EXPECT_TRUE(second->isVisible);
  EXPECT_FALSE(third->isVisible);
  EXPECT_TRUE(second->findByName("alertButton1").alive());

  tap(s.stage, centreOf(second->findByName("alertButton1")));
  ASSERT_TRUE(third.alive());
  EXPECT_TRUE(third->isVisible);
  cancelAlert(third);  // a cancelled alert answers nothing
  // The back key answered first with 0 and the tap answered second with 1. Neither cancelled alert
  // adds an entry, whether it was waiting or showing.
  EXPECT_EQ(answers, (std::vector<std::string>{"first0", "second1"}));

  auto later = showAlert(s.stage, {.title = "Later", .message = "M"});
  EXPECT_TRUE(later->isVisible) << "with none up, an alert shows at once";
}

}  // namespace
}  // namespace zembrio::engine
