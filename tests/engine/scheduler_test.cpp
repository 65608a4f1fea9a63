/*
 * Checks tweens, timers, frame callbacks and named handles by moving time by hand and comparing
 * what the callbacks left behind. A scheduler is built on a clock, and advancing that clock runs
 * the due work, so results can be read as soon as advance() returns. Callbacks write to locals
 * captured by reference, which must outlive the steps that may still run them. The rules held here
 * are that work sees its due time rather than the frame's time, ties go by creation order, and
 * cancelled work stays silent. The test on the real clock asserts ranges instead of exact times.
 */
#include "engine/scheduler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/handle_registry.h"

namespace zembrio::engine {
namespace {

struct EasingCase {
  const char* name;
  Easing easing;
  double at25, at50, at75;
};

TEST(Easing, CurvesAtChosenPoints) {
  const EasingCase cases[] = {
      {"linear", easing::linear, 0.25, 0.5, 0.75},
      {"inQuad", easing::inQuad, 0.0625, 0.25, 0.5625},
      {"outQuad", easing::outQuad, 0.4375, 0.75, 0.9375},
      {"inOutQuad", easing::inOutQuad, 0.125, 0.5, 0.875},
      {"outBack", easing::outBack, 0.8174, 1.0877, 1.0641},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The ends are held to 1e-9 because a tween must land on its target, while the middle points
    // allow 1e-3 since the table is rounded to four decimals.
    EXPECT_NEAR(c.easing(0), 0, 1e-9);
    EXPECT_NEAR(c.easing(1), 1, 1e-9);
    EXPECT_NEAR(c.easing(0.25), c.at25, 1e-3);
    EXPECT_NEAR(c.easing(0.5), c.at50, 1e-3);
    EXPECT_NEAR(c.easing(0.75), c.at75, 1e-3);
  }
}

// A tween of a plain value, the way transitions use the scheduler.
TaskHandle tweenValue(Scheduler& s, double& value, double to, Millis time, Millis delay, Easing e,
                      std::function<void()> done = {}) {
  // Shared by begin and apply, which are stored as separate callables and run after this function
  // has returned. The tweened value itself is only referenced, so the caller has to keep it alive.
  auto from = std::make_shared<double>(0);
  TweenSpec spec;
  spec.time = time;
  spec.delay = delay;
  spec.easing = e;
  spec.begin = [&value, from] {
    *from = value;
    return true;
  };
  // p is the eased progress: going from 10 to 110, p = 0.75 writes 85. With outBack p passes 1 for
  // a while, so the value may overshoot its target.
  spec.apply = [&value, from, to](double p) {
    value = *from + (to - *from) * p;
    return true;
  };
  spec.onComplete = std::move(done);
  return s.tween(std::move(spec));
}

TEST(Tween, ValuesFollowTheCurveAndEndExactly) {
  VirtualClock clock;
  Scheduler s(clock);
  double v = 10;
  tweenValue(s, v, 110, 400, 0, easing::outQuad);
  clock.advance(100);
  // 100 of 400 ms is a quarter of the way, where outQuad gives 0.4375, so v is 53.75.
  EXPECT_NEAR(v, 10 + 100 * 0.4375, 1e-9);
  clock.advance(100);
  EXPECT_NEAR(v, 85, 1e-9);
  clock.advance(1000);  // far past the end
  EXPECT_EQ(v, 110);
}

TEST(Tween, DelayWaitsAndReadsStartValueWhenItBegins) {
  VirtualClock clock;
  Scheduler s(clock);
  double v = 0;
  tweenValue(s, v, 100, 100, 200, easing::linear);
  clock.advance(150);
  EXPECT_EQ(v, 0);
  v = 50;  // changed during the delay: the tween starts from here
  // The clock is now at 250 and the delay ended at 200, so half of the 100 ms has run: 50 + (100 -
  // 50) * 0.5 = 75.
  clock.advance(100);
  EXPECT_NEAR(v, 75, 1e-9);
}

TEST(Tween, CancelStopsWritesAndCompletion) {
  VirtualClock clock;
  Scheduler s(clock);
  double v = 0;
  bool done = false;
  auto h = tweenValue(s, v, 100, 100, 0, easing::linear, [&] { done = true; });
  clock.advance(50);
  h.cancel();
  EXPECT_FALSE(h.active());
  clock.advance(100);
  // The value stays where the cancel found it; it neither jumps to 100 nor returns to 0.
  EXPECT_NEAR(v, 50, 1e-9);
  EXPECT_FALSE(done);
}

TEST(Tween, ChainedTweenStartsAtTheEndTimeSoLeftoverCarriesOver) {
  VirtualClock clock;
  Scheduler s(clock);
  double v = 0;
  std::vector<std::string> log;
  tweenValue(s, v, 100, 100, 0, easing::linear, [&] {
    log.push_back("first@" + std::to_string(s.now()));
    // Inside the completion s.now() is 100, not the frame's 150, so this tween runs from 100 to
    // 200 and stands halfway when the frame ends.
    tweenValue(s, v, 0, 100, 0, easing::linear, [&] { log.push_back("second@" + std::to_string(s.now())); });
  });
  clock.advance(150);  // one big frame: 50 ms of it belong to the second tween
  EXPECT_NEAR(v, 50, 1e-9);
  clock.advance(50);
  EXPECT_EQ(log, (std::vector<std::string>{"first@100", "second@200"}));
}

TEST(Tween, CompletionsRunInEndTimeOrderWithinOneFrame) {
  VirtualClock clock;
  Scheduler s(clock);
  double a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  tweenValue(s, a, 1, 300, 0, easing::linear, [&] { log.push_back("a"); });
  tweenValue(s, b, 1, 100, 0, easing::linear, [&] { log.push_back("b"); });
  tweenValue(s, c, 1, 50, 50, easing::linear, [&] { log.push_back("c"); });  // also ends at 100
  s.performWithDelay(200, [&](const TimerEvent&) { log.push_back("timer"); });
  clock.advance(1000);
  // End times are 300, 100, 100 and 200 in creation order. The tie at 100 goes to b, which was
  // made before c.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "timer", "a"}));
}

TEST(Tween, ZeroLengthTweenRestartedFromItsCompletionDoesNotHangTheTick) {
  VirtualClock clock;
  Scheduler s(clock);
  double v = 0;
  int ends = 0;
  // The function refers to itself by reference, so it must stay in scope while a tween can still
  // complete.
  std::function<void()> again = [&] {
    ++ends;
    tweenValue(s, v, ends, 0, 0, easing::linear, again);
  };
  tweenValue(s, v, 0, 0, 0, easing::linear, again);
  clock.advance(5);
  EXPECT_GE(ends, 1);
  // A step of 5 ms covers the instants 0 to 5, which allows at most one completion for each of six
  // milliseconds.
  EXPECT_LE(ends, 6);
  EXPECT_EQ(v, ends);  // the tween started last already shows its end value
}

TEST(Scheduler, HugeDelaysAndDurationsNeverWrapIntoThePast) {
  constexpr Millis kForever = std::numeric_limits<Millis>::max();
  VirtualClock clock;
  Scheduler s(clock);
  // Starting from 10 rather than 0 matters: adding the largest Millis to a nonzero time would
  // overflow if done plainly.
  clock.advance(10);
  int fired = 0;
  double slow = 0, late = 0;
  s.performWithDelay(kForever, [&](const TimerEvent&) { ++fired; });
  tweenValue(s, slow, 100, kForever, 0, easing::linear, [&] { ++fired; });
  tweenValue(s, late, 100, 100, kForever, easing::linear, [&] { ++fired; });
  clock.advance(1000);
  EXPECT_EQ(fired, 0);
  // This tween has begun, so a tiny progress is allowed, whereas the delayed one must still be
  // exactly 0.
  EXPECT_LT(slow, 1e-6);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(s.activeCount(), 3u);
}

TEST(Timer, DueAtTheSameTimeRunInCreationOrder) {
  VirtualClock clock;
  Scheduler s(clock);
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) s.performWithDelay(100, [&order, i](const TimerEvent&) { order.push_back(i); });
  // A timer made later with a shorter delay but the same due time still comes after.
  clock.advance(40);
  s.performWithDelay(60, [&order](const TimerEvent&) { order.push_back(5); });
  clock.advance(100);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Timer, RepeatingTimerKeepsItsPhaseAndCountsRuns) {
  VirtualClock clock;
  Scheduler s(clock);
  std::vector<std::pair<int, Millis>> runs;
  s.performWithDelay(
      200, [&](const TimerEvent& e) { runs.emplace_back(e.count, s.now()); }, 3);
  clock.advance(250);  // late frame
  clock.advance(170);  // 420: the second run was due at 400, not 450
  clock.advance(1000);
  // Each run sees its own due time, even though the frames ended at 250, 420 and 1420.
  EXPECT_EQ(runs, (std::vector<std::pair<int, Millis>>{{1, 200}, {2, 400}, {3, 600}}));
}

TEST(Timer, RepeatingTimerCanCancelItselfFromItsCallback) {
  VirtualClock clock;
  Scheduler s(clock);
  int runs = 0;
  s.performWithDelay(
      10,
      [&](const TimerEvent& e) {
        // The event's source is turned back into a handle, so the callback needs no captured one.
        // Without the cancel the timer would go on, as a count of 0 sets no limit.
        if (++runs == 3) TaskHandle(e.source).cancel();
      },
      0);
  clock.advance(1000);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(s.activeCount(), 0u);
}

TEST(Timer, ZeroDelayRepeatingTimerDoesNotHangTheTick) {
  VirtualClock clock;
  Scheduler s(clock);
  int runs = 0;
  s.performWithDelay(
      0, [&](const TimerEvent&) { ++runs; }, 0);
  clock.advance(10);
  EXPECT_GT(runs, 0);
  EXPECT_LE(runs, 11);
}

TEST(Timer, ZeroDelayTimerThatReschedulesItselfRunsOncePerMillisecond) {
  VirtualClock clock;
  Scheduler s(clock);
  int runs = 0;
  std::function<void(const TimerEvent&)> again = [&](const TimerEvent&) {
    ++runs;
    s.performWithDelay(0, again);
  };
  s.performWithDelay(0, again);
  // A step of zero still runs what is due now, but the timer made in the callback waits for the
  // next millisecond. Five more milliseconds then give 1 + 5 = 6 runs.
  clock.advance(0);
  EXPECT_EQ(runs, 1);
  clock.advance(5);
  EXPECT_EQ(runs, 6);
}

TEST(Timer, ACallbackThatThrowsLeavesTheSchedulerWorking) {
  VirtualClock clock;
  Scheduler s(clock);
  int runs = 0;
  s.performWithDelay(10, [](const TimerEvent&) { throw std::runtime_error("bad callback"); });
  s.performWithDelay(20, [&](const TimerEvent&) { ++runs; });
  // The exception leaves through advance(), and the timer due at 20 has to survive it and run in
  // the next step, which ends at 25.
  EXPECT_THROW(clock.advance(15), std::runtime_error);
  clock.advance(10);
  EXPECT_EQ(runs, 1);
}

TEST(RealClock, AStallCountsAsOneBoundedStep) {
  RealClock clock(5);
  Scheduler s(clock);
  int runs = 0;
  s.performWithDelay(
      1, [&](const TimerEvent&) { ++runs; }, 0);
  SDL_Delay(60);
  clock.tick();
  EXPECT_GE(clock.now(), 5);
  EXPECT_LE(clock.now(), 10);  // not the 60 ms that passed
  // One step capped at 5 ms has room for five runs of a 1 ms timer; an uncapped stall would give
  // about sixty.
  EXPECT_LE(runs, 5);
}

TEST(FrameCallback, RunsOncePerTickWithElapsedTime) {
  VirtualClock clock;
  Scheduler s(clock);
  std::vector<Millis> dts;
  auto h = s.onFrame([&](Millis, Millis dt) { dts.push_back(dt); });
  clock.advance(16);
  clock.advance(17);
  h.cancel();
  clock.advance(16);
  EXPECT_EQ(dts, (std::vector<Millis>{16, 17}));
}

TEST(Registry, StoringUnderAUsedNameCancelsTheOldHandle) {
  VirtualClock clock;
  Scheduler s(clock);
  HandleRegistry timers;
  std::vector<std::string> fired;
  timers.store("carMoverTimer", s.performWithDelay(100, [&](const TimerEvent&) { fired.push_back("old"); }));
  // A second handle to the first timer, kept to see that replacing the entry cancels the timer
  // itself and does not just forget it.
  auto first = timers.get("carMoverTimer");
  timers.store("carMoverTimer", s.performWithDelay(100, [&](const TimerEvent&) { fired.push_back("new"); }));
  EXPECT_FALSE(first.active());
  timers.store("carMoverTimer", timers.get("carMoverTimer"));  // the same handle again stays live
  clock.advance(200);
  EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
}

TEST(Registry, AppendUsesFreeNumbersAndCancelAllEmptiesTheTable) {
  VirtualClock clock;
  Scheduler s(clock);
  HandleRegistry transitions;
  int fired = 0;
  transitions.store("1", s.performWithDelay(50, [&](const TimerEvent&) { ++fired; }));
  const std::string a = transitions.append(s.performWithDelay(50, [&](const TimerEvent&) { ++fired; }));
  const std::string b = transitions.append(s.performWithDelay(50, [&](const TimerEvent&) { ++fired; }));
  // The name "1" was taken by hand, so numbering has to skip it.
  EXPECT_EQ(a, "2");
  EXPECT_EQ(b, "3");
  transitions.cancelAll();
  EXPECT_TRUE(transitions.empty());
  clock.advance(100);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace zembrio::engine
