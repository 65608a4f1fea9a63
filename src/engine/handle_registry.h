// Named tables of live timer or transition handles (the game keeps one for timers and one
// for transitions). Storing under a name in use cancels the handle stored there first, so a
// restarted animation never runs twice; cancelAll stops every stored handle at once.
//
//   HandleRegistry timers;
//   timers.store("carMoverTimer", scheduler.performWithDelay(200, step, 0));
//   timers.append(scheduler.performWithDelay(50, blink));   // stored under "1", "2", ...
//   timers.cancel("carMoverTimer");
//   timers.cancelAll();
#pragma once

#include <map>
#include <string>

#include "engine/scheduler.h"

namespace zembrio::engine {

class HandleRegistry {
 public:
  void store(const std::string& name, TaskHandle handle);
  // Stores under the next free whole number and returns that name.
  std::string append(TaskHandle handle);
  // The stored handle, or an empty one.
  TaskHandle get(const std::string& name) const;
  bool contains(const std::string& name) const { return handles_.count(name) != 0; }
  // Cancels and removes one entry; unknown names are ignored.
  void cancel(const std::string& name);
  void cancelAll();
  // Forgets entries whose task has finished, so the table does not grow without bound.
  void prune();
  std::size_t size() const { return handles_.size(); }
  bool empty() const { return handles_.empty(); }

 private:
  std::map<std::string, TaskHandle> handles_;
  int nextNumber_ = 1;
};

}  // namespace zembrio::engine
