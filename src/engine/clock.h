// The engine's one clock. Everything that happens over time (timers, transitions,
// sprite animation, per-frame callbacks) advances only when the clock ticks.
//
//   RealClock clock;            // the game: call clock.tick() once per frame
//   VirtualClock clock;         // tests and the headless driver
//   Scheduler scheduler(clock); // attaches itself to the clock
//   clock.advance(250);         // runs everything due in the next 250 ms, in order
//
// Times are whole milliseconds since the clock started.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zembrio::engine {

using Millis = std::int64_t;

class Clock {
 public:
  using Driver = std::function<void(Millis now)>;

  virtual ~Clock() = default;
  virtual Millis now() const = 0;

  // Hands the current time to every attached driver, in the order they attached.
  virtual void tick();
  // The time since the last tick is not counted: a suspended game resumes where it stopped.
  virtual void forgetElapsed() {}

  int attach(Driver driver);
  void detach(int id);

 private:
  struct Attached {
    int id;
    Driver driver;
  };
  std::vector<Attached> drivers_;
  int nextId_ = 1;
};

// Wall time since construction (monotonic). A gap between two ticks longer than maxStep (a
// machine waking from sleep, a window held by the desktop) counts as maxStep only, so a
// repeating timer never replays minutes of missed runs in one frame.
class RealClock final : public Clock {
 public:
  static constexpr Millis kDefaultMaxStep = 250;

  explicit RealClock(Millis maxStep = kDefaultMaxStep);
  Millis now() const override;
  void tick() override;
  void forgetElapsed() override;

 private:
  std::int64_t lastNs_;
  Millis maxStep_;
  Millis now_ = 0;
  std::int64_t carryNs_ = 0;  // the part of a millisecond not yet counted
};

// Time that moves only when told to.
class VirtualClock final : public Clock {
 public:
  Millis now() const override { return now_; }
  // Moves time forward by ms (negative values are ignored) and ticks.
  void advance(Millis ms);

 private:
  Millis now_ = 0;
};

}  // namespace zembrio::engine
