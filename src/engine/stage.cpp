/*
 * Routes touches into two scene groups, the root and the overlay above it, passes keys and system
 * events to listeners, and steps playing sprites from a frame task. Each of these entry points
 * opens a DispatchScope, so nodes handed to bury are held until the outermost scope closes. A
 * touch first looks for a focused object and otherwise walks the hit list, while starts_, focus_
 * and focusedTouches_ carry its state from began to ended or cancelled. Keys go to the newest live
 * grab before the listeners.
 */
#include "engine/stage.h"

#include <algorithm>

namespace zembrio::engine {

Stage::DispatchScope::DispatchScope(Stage* s) : stage(s) {
  if (stage) stage->dispatchDepth_++;
}

Stage::DispatchScope::~DispatchScope() {
  // Scopes nest when a handler triggers another dispatch: the depth goes 1, 2, 1, 0, and only the
  // drop to 0 lets go of the buried nodes, since an outer loop may still be using one.
  if (stage && --stage->dispatchDepth_ == 0) stage->releaseBuried();
}

Stage::Stage(Scheduler& scheduler, Resources& resources, float contentWidth, float contentHeight)
    : scheduler_(scheduler),
      resources_(resources),
      contentWidth_(contentWidth),
      contentHeight_(contentHeight),
      root_(std::make_shared<Group>()),
      overlay_(std::make_shared<Group>()) {
  root_->ownerStage_ = this;
  root_->name = "stage";
  overlay_->ownerStage_ = this;
  overlay_->name = "overlay";
  frameTask_ = scheduler_.onFrame([this](Millis now, Millis) { updateSprites(now); });
}

Stage::~Stage() {
  frameTask_.cancel();
  // Listeners that own their screens go first, while the stage they unsubscribe from stands.
  auto listeners = std::move(listeners_);
  // Cleared explicitly after the move, so a listener whose destruction calls removeListener
  // searches an empty list and not the one being destroyed.
  listeners_.clear();
  listeners.clear();
  for (auto* top : {root_.get(), overlay_.get()}) {
    top->markRemoved();
    top->ownerStage_ = nullptr;
  }
}

void Stage::bury(std::shared_ptr<Node> removed) {
  if (removed) buried_.push_back(std::move(removed));
}

void Stage::releaseBuried() {
  // Destroying objects can dispatch nothing, but take the list first all the same.
  auto dead = std::move(buried_);
  buried_.clear();
}

void Stage::animate(const std::shared_ptr<Sprite>& sprite) {
  for (const auto& w : animating_)
    if (w.lock() == sprite) return;
  animating_.push_back(sprite);
}

void Stage::updateSprites(Millis now) {
  DispatchScope scope(this);
  // A copy, so that an animate call made during an update cannot invalidate this loop; a sprite
  // added that way is first stepped on the next frame.
  const auto list = animating_;
  for (const auto& w : list) {
    auto s = w.lock();
    if (s && !s->isRemoved()) s->updateAnimation(now);
  }
  // Stopped sprites leave the list, so one that plays again has to come back through animate.
  std::erase_if(animating_, [](const std::weak_ptr<Sprite>& w) {
    auto s = w.lock();
    return !s || s->isRemoved() || !s->isPlaying();
  });
}

void Stage::collectHits(const std::shared_ptr<Node>& node, float px, float py,
                        std::vector<std::shared_ptr<Node>>& out) const {
  // Hidden or fully transparent objects, and all inside them, take no touches.
  if ((!node->isVisible || node->alpha <= 0) && !node->isHitTestable) return;
  if (auto* g = dynamic_cast<Group*>(node.get())) {
    if (!g->hitTest(px, py)) return;  // also applies the group's mask
    const std::size_t before = out.size();
    const auto& kids = g->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, px, py, out);
    // Children are visited from last to first and the group follows them. It is listed when
    // something inside it was hit, even if it has no listener of its own.
    if (out.size() > before || g->hasTouchListeners()) out.push_back(node);
    return;
  }
  if (node->hasTouchListeners() && node->hitTest(px, py)) out.push_back(node);
}

std::vector<std::shared_ptr<Node>> Stage::hitsAt(float px, float py) const {
  std::vector<std::shared_ptr<Node>> hits;
  collectHits(overlay_, px, py, hits);
  collectHits(root_, px, py, hits);
  // A hit on any child also lists its top group, so the two built-in groups are dropped here
  // unless they listen themselves.
  std::erase_if(hits, [this](const std::shared_ptr<Node>& h) {
    return (h == root_ || h == overlay_) && !h->hasTouchListeners();
  });
  return hits;
}

std::vector<Handle<Node>> Stage::hitObjects(float px, float py) const {
  std::vector<Handle<Node>> out;
  for (auto& h : hitsAt(px, py)) out.emplace_back(h);
  return out;
}

Handle<Node> Stage::findByName(const std::string& objectName) const {
  if (auto found = root_->findByName(objectName)) return found;
  return overlay_->findByName(objectName);
}

bool Stage::touch(TouchPhase phase, int id, float px, float py) {
  DispatchScope scope(this);
  if (phase == TouchPhase::began) {
    starts_[id] = {px, py};
    focusedTouches_.erase(id);
  }
  // A touch whose began was not seen takes the current point as its start.
  const auto start = starts_.count(id) ? starts_[id] : TouchStart{px, py};
  TouchEvent event{phase, id, px, py, start.x, start.y, {}};
  bool handled = false;

  // Three cases: a live focus takes the event; a touch marked in focusedTouches_ whose object has
  // died reaches nobody; any other touch is hit-tested afresh in each phase.
  Handle<Node> focused = focus(id);
  if (focused) {
    focusedTouches_.insert(id);
    handled = focused->dispatchTouch(event);
  } else if (!focusedTouches_.contains(id)) {
    // Hold the targets for the whole dispatch: a handler may remove any of them.
    for (auto& target : hitsAt(px, py)) {
      if (target->isRemoved()) continue;
      if (target->dispatchTouch(event)) {
        handled = true;
        break;
      }
      // A handler that took the focus takes the rest of this touch too.
      if (focus(id)) break;
    }
  }
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
    starts_.erase(id);
    focus_.erase(id);
    focusedTouches_.erase(id);
    // The shared focus outlasts single touches: with fingers 1 and 2 down, lifting 1 keeps it and
    // lifting 2 drops it.
    if (starts_.empty()) focus_.erase(kAnyTouch);
  }
  return handled;
}

void Stage::setFocus(const Handle<Node>& target, int id) {
  if (!target.alive()) {
    // Released on purpose: the rest of the touch goes to whatever is under the finger.
    if (id == kAnyTouch) {
      focus_.clear();
      focusedTouches_.clear();
    } else {
      focus_.erase(id);
      focusedTouches_.erase(id);
    }
    return;
  }
  focus_[id] = target;
  if (id != kAnyTouch) {
    focusedTouches_.insert(id);
  } else {
    // Touches already down are marked now, so that they stay away from other objects if the target
    // is removed before their next phase.
    for (const auto& entry : starts_) focusedTouches_.insert(entry.first);
  }
}

Handle<Node> Stage::focus(int id) const {
  // A touch's own focus wins over the kAnyTouch one; a dead entry falls through to the next check.
  if (auto it = focus_.find(id); it != focus_.end() && it->second.alive()) return it->second;
  if (auto it = focus_.find(kAnyTouch); it != focus_.end() && it->second.alive()) return it->second;
  return {};
}

void Stage::grabKeys(const Handle<Node>& owner, std::function<void(const KeyEvent&)> onKey) {
  if (owner.alive()) keyGrabs_.push_back({owner, std::move(onKey)});
}

bool Stage::keysGrabbed() const {
  return std::any_of(keyGrabs_.begin(), keyGrabs_.end(), [](const KeyGrab& g) { return g.owner.alive(); });
}

bool Stage::key(const std::string& keyName, const std::string& phase) {
  DispatchScope scope(this);
  const KeyEvent event{keyName, phase};
  std::erase_if(keyGrabs_, [](const KeyGrab& g) { return !g.owner.alive(); });
  if (!keyGrabs_.empty()) {
    // A copy: the handler may close its view and so end its own grab.
    std::function<void(const KeyEvent&)> onKey = keyGrabs_.back().onKey;
    if (onKey) onKey(event);
    return true;
  }
  bool handled = false;
  detail::callListeners(
      listeners_, [](const KeyEntry& l) { return bool(l.key); },
      [&](const KeyEntry& l) {
        // The call stands left of the || so that an earlier true does not skip it.
        handled = l.key(event) || handled;
        return false;
      });
  return handled;
}

void Stage::systemEvent(const std::string& type) {
  DispatchScope scope(this);
  const SystemEvent event{type};
  detail::callListeners(
      listeners_, [](const KeyEntry& l) { return bool(l.system); },
      [&](const KeyEntry& l) {
        l.system(event);
        return false;
      });
}

ListenerId Stage::addKeyListener(std::function<bool(const KeyEvent&)> listener) {
  listeners_.push_back({nextListener_, std::move(listener), {}});
  return nextListener_++;
}

ListenerId Stage::addSystemListener(std::function<void(const SystemEvent&)> listener) {
  listeners_.push_back({nextListener_, {}, std::move(listener)});
  return nextListener_++;
}

void Stage::removeListener(ListenerId id) { detail::removeListener(listeners_, id); }

}  // namespace zembrio::engine
