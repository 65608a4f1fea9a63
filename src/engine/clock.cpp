/*
 * Keeps time and passes it to the attached drivers on each tick. The real clock turns steady
 * nanoseconds into capped millisecond steps, while the virtual one moves by the amount given; both
 * then run the shared tick.
 */
#include "engine/clock.h"

#include <algorithm>
#include <chrono>

namespace zembrio::engine {

void Clock::tick() {
  const Millis t = now();
  // A driver may detach others (or itself) while running; iterate over a copy of the ids.
  std::vector<int> ids;
  ids.reserve(drivers_.size());
  for (const auto& d : drivers_) ids.push_back(d.id);
  for (int id : ids) {
    auto it = std::find_if(drivers_.begin(), drivers_.end(), [id](const Attached& a) { return a.id == id; });
    if (it == drivers_.end()) continue;
    // The copy keeps the callable alive if it detaches itself, or if an attach moves the list's
    // storage, while it runs.
    Driver driver = it->driver;
    driver(t);
  }
}

int Clock::attach(Driver driver) {
  const int id = nextId_++;
  drivers_.push_back({id, std::move(driver)});
  return id;
}

void Clock::detach(int id) {
  std::erase_if(drivers_, [id](const Attached& a) { return a.id == id; });
}

namespace {
std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock(Millis maxStep) : lastNs_(steadyNs()), maxStep_(std::max<Millis>(1, maxStep)) {}

Millis RealClock::now() const {
  // Applies the same cap as tick() but stores nothing, so time read between ticks does not use up
  // the step.
  return now_ + std::min<Millis>((steadyNs() - lastNs_ + carryNs_) / 1'000'000, maxStep_);
}

void RealClock::tick() {
  const std::int64_t ns = steadyNs();
  const std::int64_t elapsed = ns - lastNs_ + carryNs_;
  lastNs_ = ns;
  const Millis step = elapsed / 1'000'000;
  // With 16.7 ms elapsed, step is 16 and 0.7 ms carries over, so fractions are not lost frame by
  // frame. A step beyond the cap drops its remainder too.
  carryNs_ = step > maxStep_ ? 0 : elapsed % 1'000'000;
  now_ += std::min(step, maxStep_);
  Clock::tick();
}

void RealClock::forgetElapsed() {
  lastNs_ = steadyNs();
  carryNs_ = 0;
}

void VirtualClock::advance(Millis ms) {
  if (ms > 0) now_ += ms;
  tick();
}

}  // namespace zembrio::engine
