#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

namespace zembrio::engine {

namespace detail {
enum class TaskKind { timer, tween, frame };

struct Task {
  TaskKind kind = TaskKind::timer;
  std::uint64_t seq = 0;
  bool done = false;
  // Timer: next due time. Tween: start time until begun, then end time.
  Millis due = 0;
  // Timer
  Millis period = 0;
  int iterations = 1;
  int count = 0;
  std::function<void(const TimerEvent&)> timerFn;
  // Tween
  bool begun = false;
  Millis start = 0;
  Millis length = 0;  // from start to end; the tween's time, but see Scheduler::tween
  TweenSpec tween;
  // Frame
  std::function<void(Millis, Millis)> frameFn;
};
}  // namespace detail

using detail::Task;
using detail::TaskKind;

namespace {
// A due time far in the future stays there: a delay of "forever" must not wrap round
// into the past and run at once.
Millis later(Millis t, Millis delay) {
  constexpr Millis kNever = std::numeric_limits<Millis>::max();
  return delay > kNever - t ? kNever : t + delay;
}
}  // namespace

void TaskHandle::cancel() {
  if (auto t = task_.lock()) t->done = true;
}

bool TaskHandle::active() const {
  auto t = task_.lock();
  return t && !t->done;
}

bool TaskHandle::operator==(const TaskHandle& other) const {
  return !task_.owner_before(other.task_) && !other.task_.owner_before(task_);
}

Scheduler::Scheduler(Clock& clock) : clock_(clock), now_(clock.now()), lastFrame_(now_) {
  clockId_ = clock_.attach([this](Millis t) { advanceTo(t); });
}

Scheduler::~Scheduler() {
  clock_.detach(clockId_);
  cancelAll();
}

void Scheduler::schedule(const std::shared_ptr<Task>& task) {
  task->seq = nextSeq_++;
  tasks_.push_back(task);
}

TaskHandle Scheduler::performWithDelay(Millis delay, std::function<void(const TimerEvent&)> fn,
                                       int iterations) {
  auto task = std::make_shared<Task>();
  task->kind = TaskKind::timer;
  // A zero period would make a repeating timer run forever within one tick.
  task->period = std::max<Millis>(delay, 1);
  // A zero delay means "soon": from inside a callback that is the next millisecond, so a
  // callback that schedules itself again cannot keep one tick from ending.
  task->due = later(now_, std::max<Millis>(delay, running_ ? 1 : 0));
  task->iterations = iterations;
  task->timerFn = std::move(fn);
  schedule(task);
  return TaskHandle(task);
}

TaskHandle Scheduler::tween(TweenSpec spec) {
  auto task = std::make_shared<Task>();
  task->kind = TaskKind::tween;
  spec.time = std::max<Millis>(spec.time, 0);
  spec.delay = std::max<Millis>(spec.delay, 0);
  if (!spec.easing) spec.easing = easing::linear;
  task->due = later(now_, spec.delay);
  // A zero-length tween started from a callback shows its end value at once but ends a
  // millisecond later, like a zero-delay timer: a completion that starts another one could
  // otherwise keep one tick from ever ending.
  task->length = running_ && spec.time == 0 && spec.delay == 0 ? 1 : spec.time;
  task->tween = std::move(spec);
  schedule(task);
  return TaskHandle(task);
}

TaskHandle Scheduler::onFrame(std::function<void(Millis, Millis)> fn) {
  auto task = std::make_shared<Task>();
  task->kind = TaskKind::frame;
  task->frameFn = std::move(fn);
  schedule(task);
  return TaskHandle(task);
}

bool Scheduler::runNextDue(Millis limit) {
  std::shared_ptr<Task> next;
  for (const auto& t : tasks_) {
    if (t->done || t->kind == TaskKind::frame || t->due > limit) continue;
    if (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)) next = t;
  }
  if (!next) return false;
  now_ = next->due;
  if (next->kind == TaskKind::timer) {
    next->count++;
    const bool last = next->iterations > 0 && next->count >= next->iterations;
    if (last) {
      next->done = true;
    } else {
      next->due = later(next->due, next->period);
    }
    TimerEvent event{next->count, TaskHandle(next)};
    auto fn = next->timerFn;  // the callback may cancel (and so release) its own timer
    fn(event);
    return true;
  }
  TweenSpec& tw = next->tween;
  if (!next->begun) {
    next->begun = true;
    next->start = next->due;
    next->due = later(next->start, next->length);
    if (tw.begin && !tw.begin()) next->done = true;
    return true;
  }
  // The end value is set exactly, whatever the curve computes at 1.
  next->done = true;
  if (tw.apply && !tw.apply(1.0)) return true;
  if (tw.onComplete) {
    auto done = std::move(tw.onComplete);
    done();
  }
  return true;
}

void Scheduler::stepTweens() {
  const std::size_t n = tasks_.size();  // tweens started by a setter wait for the next tick
  for (std::size_t i = 0; i < n; ++i) {
    auto t = tasks_[i];
    if (t->done || t->kind != TaskKind::tween || !t->begun) continue;
    const TweenSpec& tw = t->tween;
    const double progress = tw.time > 0 ? double(now_ - t->start) / double(tw.time) : 1.0;
    if (tw.apply && !tw.apply(tw.easing(std::clamp(progress, 0.0, 1.0)))) t->done = true;
  }
}

void Scheduler::runFrameCallbacks(Millis dt) {
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto t = tasks_[i];
    if (t->done || t->kind != TaskKind::frame) continue;
    auto fn = t->frameFn;
    fn(now_, dt);
  }
}

void Scheduler::compact() {
  std::erase_if(tasks_, [](const std::shared_ptr<Task>& t) { return t->done; });
}

void Scheduler::advanceTo(Millis time) {
  // A callback that ticks the clock again must not re-enter the run in progress.
  if (running_ || time < now_) return;
  running_ = true;
  // Even if a callback throws, the scheduler must not stay locked as "running".
  struct Done {
    Scheduler& s;
    ~Done() {
      s.compact();
      s.running_ = false;
    }
  } done{*this};
  while (runNextDue(time)) {
  }
  now_ = time;
  stepTweens();
  const Millis dt = now_ - lastFrame_;
  lastFrame_ = now_;
  runFrameCallbacks(dt);
}

void Scheduler::cancelAll() {
  for (const auto& t : tasks_) t->done = true;
  if (!running_) tasks_.clear();
}

std::size_t Scheduler::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const std::shared_ptr<Task>& t) { return !t->done; }));
}

}  // namespace zembrio::engine
