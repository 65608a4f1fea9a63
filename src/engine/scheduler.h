// Timers, tweens and per-frame callbacks, all driven by one Clock.
//
//   VirtualClock clock;
//   Scheduler scheduler(clock);
//   TaskHandle t = scheduler.performWithDelay(200, [](const TimerEvent& e) { step(e.count); }, 0);
//   t.cancel();
//   scheduler.onFrame([](Millis now, Millis dt) { drift(dt); });
//
// Display-object transitions (`to`) live in transition.h on top of `tween` here.
//
// Order: within one clock tick, everything due runs in time order; things due at the same
// moment run in creation order. A callback runs with now() equal to its due time, so a timer
// or tween started from a callback begins at that moment and no leftover time is lost.
// Then every running tween is set for the tick's time, then the per-frame callbacks run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/easing.h"

namespace zembrio::engine {

namespace detail {
struct Task;
}

// A weak reference to a scheduled timer, tween or per-frame callback. Copyable; an empty or
// finished handle is harmless to cancel.
class TaskHandle {
 public:
  TaskHandle() = default;
  void cancel();
  // Still scheduled (not finished and not cancelled).
  bool active() const;
  explicit operator bool() const { return active(); }
  bool operator==(const TaskHandle& other) const;

 private:
  friend class Scheduler;
  explicit TaskHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::Task> task_;
};

struct TimerEvent {
  int count = 0;      // 1 on the first run, 2 on the second, ...
  TaskHandle source;  // the timer itself, so a callback can cancel it
};

// A generic tween: `apply(eased)` is called with the eased progress; returning false means the
// thing being moved is gone, and the tween ends silently without onComplete. `begin` runs once
// when the delay is over (transitions read their start values there).
struct TweenSpec {
  Millis time = 500;
  Millis delay = 0;
  Easing easing = easing::linear;
  std::function<bool()> begin;
  std::function<bool(double eased)> apply;
  std::function<void()> onComplete;
};

class Scheduler {
 public:
  explicit Scheduler(Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Clock& clock() { return clock_; }
  // The scheduler's time: the tick being run, or the due time of the callback being run.
  Millis now() const { return now_; }

  // Runs fn after delay ms, `iterations` times in all (0 or less: until cancelled). A
  // repeating timer keeps its phase: the next run is due one period after the last due time.
  TaskHandle performWithDelay(Millis delay, std::function<void(const TimerEvent&)> fn, int iterations = 1);
  TaskHandle tween(TweenSpec spec);
  TaskHandle onFrame(std::function<void(Millis now, Millis dt)> fn);

  // Runs everything due up to `time` (normally called through the clock).
  void advanceTo(Millis time);

  void cancelAll();
  std::size_t activeCount() const;

 private:
  void schedule(const std::shared_ptr<detail::Task>& task);
  bool runNextDue(Millis limit);
  void stepTweens();
  void runFrameCallbacks(Millis dt);
  void compact();

  Clock& clock_;
  int clockId_ = 0;
  Millis now_ = 0;
  Millis lastFrame_ = 0;
  std::uint64_t nextSeq_ = 0;
  bool running_ = false;
  std::vector<std::shared_ptr<detail::Task>> tasks_;
};

}  // namespace zembrio::engine
