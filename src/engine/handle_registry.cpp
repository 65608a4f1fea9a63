#include "engine/handle_registry.h"

namespace zembrio::engine {

void HandleRegistry::store(const std::string& name, TaskHandle handle) {
  auto it = handles_.find(name);
  if (it != handles_.end()) {
    if (it->second == handle) return;  // storing the same handle again must not cancel it
    it->second.cancel();
    it->second = std::move(handle);
    return;
  }
  handles_.emplace(name, std::move(handle));
}

std::string HandleRegistry::append(TaskHandle handle) {
  std::string name;
  do {
    name = std::to_string(nextNumber_++);
  } while (handles_.count(name) != 0);
  handles_.emplace(name, std::move(handle));
  return name;
}

TaskHandle HandleRegistry::get(const std::string& name) const {
  auto it = handles_.find(name);
  return it == handles_.end() ? TaskHandle() : it->second;
}

void HandleRegistry::cancel(const std::string& name) {
  auto it = handles_.find(name);
  if (it == handles_.end()) return;
  TaskHandle h = it->second;
  handles_.erase(it);
  h.cancel();
}

void HandleRegistry::cancelAll() {
  // Take the table first: nothing a cancel triggers can add to the entries being cleared.
  auto old = std::move(handles_);
  handles_.clear();
  for (auto& [name, h] : old) h.cancel();
}

void HandleRegistry::prune() {
  std::erase_if(handles_, [](const auto& entry) { return !entry.second.active(); });
}

}  // namespace zembrio::engine
