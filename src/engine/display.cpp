/*
 * Implements the display tree: placement, ownership, events, hit testing and drawing. A group owns
 * its children through shared pointers, and each child points back to its parent, which is how a
 * node finds its stage and, through it, images, text rendering and the scheduler. Drawing walks
 * down from a group, combining transform, opacity and desaturation on the way, and each kind of
 * node adds its own quads to the builder. Hit testing goes the other way, taking a content point
 * back through the inverse transform into the node's own units. Removal marks a whole subtree,
 * after which it accepts no listeners and dispatches no events.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace zembrio::engine {

// The right-hand transform acts first: parent * child takes a point from the child's units through
// the parent's.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A zero determinant has no inverse; the all-zero result maps every point to the origin, so
  // callers that care test invertible() first.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float id = 1.0f / det;
  return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

// ---- Node

Stage* Node::stage() const {
  // Only the topmost node's ownerStage_ is read, so a detached subtree reports no stage unless its
  // own root has one.
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  const auto* g = dynamic_cast<const Group*>(n);
  return g ? g->ownerStage_ : nullptr;
}

void Node::markRemoved() {
  removed_ = true;
  // Destroyed when this returns, with the list already empty (see detail::removeListener).
  const auto gone = std::move(listeners_);
  listeners_.clear();
  if (auto* g = dynamic_cast<Group*>(this)) {
    // The children stay in the list, flagged as removed, so the subtree is marked at every depth
    // without being taken apart.
    for (auto& c : g->children_) c->markRemoved();
  }
}

void Node::removeSelf() {
  if (removed_ || !parent_) return;
  // The stage has to be found before detach() clears parent_, which is the path to it.
  Stage* s = stage();
  // This reference keeps the node alive through markRemoved(), since the parent may have held the
  // last one.
  std::shared_ptr<Node> self = parent_->detach(this);
  markRemoved();
  // During a dispatch the reference goes to the stage instead of being dropped here, because
  // listeners further up the call may still be using the node.
  if (s && s->dispatching()) s->bury(std::move(self));
}

void Node::toFront() {
  // insert() takes the node out of its old place first, so appending moves it rather than listing
  // it twice. Later children draw over earlier ones.
  if (parent_) parent_->insert(handle());
}

void Node::toBack() {
  if (parent_) parent_->insert(0, handle());
}

// Anchors are fractions of the size, so the chosen point still holds when width or height changes;
// localRect() turns them into offsets.
void Node::setReferencePoint(ReferencePoint point) {
  switch (point) {
    case ReferencePoint::center:
      anchorX = 0.5f, anchorY = 0.5f;
      break;
    case ReferencePoint::topLeft:
      anchorX = 0, anchorY = 0;
      break;
    case ReferencePoint::topCenter:
      anchorX = 0.5f, anchorY = 0;
      break;
    case ReferencePoint::topRight:
      anchorX = 1, anchorY = 0;
      break;
    case ReferencePoint::centerLeft:
      anchorX = 0, anchorY = 0.5f;
      break;
    case ReferencePoint::centerRight:
      anchorX = 1, anchorY = 0.5f;
      break;
    case ReferencePoint::bottomLeft:
      anchorX = 0, anchorY = 1;
      break;
    case ReferencePoint::bottomCenter:
      anchorX = 0.5f, anchorY = 1;
      break;
    case ReferencePoint::bottomRight:
      anchorX = 1, anchorY = 1;
      break;
  }
}

void Node::setMask(const std::string& file) {
  Stage* s = stage();
  // The image comes from the stage's resources, so calling this on a node outside a stage leaves
  // it without a mask.
  mask_ = s ? s->resources().image(file) : nullptr;
}

void Node::clearMask() { mask_.reset(); }

namespace {
ListenerId nextListenerId() {
  // One counter serves all nodes, and starting at 1 leaves 0 for a listener refused by a removed
  // node.
  static ListenerId next = 1;
  return next++;
}
}  // namespace

ListenerId Node::addEventListener(const std::string& eventName, Listener listener) {
  if (removed_) return 0;
  const ListenerId id = nextListenerId();
  listeners_.push_back({id, eventName, std::move(listener), {}});
  return id;
}

ListenerId Node::addTouchListener(TouchListener listener) {
  if (removed_) return 0;
  const ListenerId id = nextListenerId();
  // The "touch" name does not route anything: dispatchTouch() picks entries by their touch
  // callback, and dispatchEvent() skips this one because its plain callback is empty.
  listeners_.push_back({id, "touch", {}, std::move(listener)});
  return id;
}

void Node::removeEventListener(ListenerId id) { detail::removeListener(listeners_, id); }

bool Node::hasTouchListeners() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Entry& e) { return bool(e.touch); });
}

bool Node::dispatchEvent(const std::string& eventName, std::any data, const std::string& phase) {
  if (removed_) return false;
  auto self = shared_from_this();  // a listener may remove this object
  Stage::DispatchScope scope(stage());
  Event event{eventName, Handle<Node>(self), phase, std::move(data)};
  bool handled = false;
  detail::callListeners(
      listeners_, [&](const Entry& e) { return e.listener && e.name == eventName; },
      [&](const Entry& e) {
        if (removed_) return true;
        // The call stands before the ||, so a listener still runs when an earlier one has already
        // handled the event.
        handled = e.listener(event) || handled;
        return false;
      });
  return handled;
}

bool Node::dispatchTouch(TouchEvent event) {
  if (removed_) return false;
  // Holds the node for the whole dispatch, as a listener may remove it.
  auto self = shared_from_this();
  Stage::DispatchScope scope(stage());
  event.target = Handle<Node>(self);
  bool handled = false;
  // Once a listener has removed the node, the || skips the next callback and handled keeps the
  // last answer given.
  detail::callListeners(
      listeners_, [](const Entry& e) { return bool(e.touch); },
      [&](const Entry& e) { return removed_ || (handled = e.touch(event)); });
  return handled;
}

Affine Node::localTransform() const {
  const double rad = double(rotation) * std::numbers::pi / 180.0;
  const auto cs = static_cast<float>(std::cos(rad));
  const auto sn = static_cast<float>(std::sin(rad));
  // Scales first, then rotates, then moves. With rotation 90 and scale 1 the matrix is about {0,
  // 1, -1, 0}, which sends the x axis onto the y axis.
  return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, x, y};
}

Affine Node::worldTransform() const {
  Affine m = localTransform();
  // Each ancestor multiplies from the left, so the nearest parent acts before those above it.
  for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point Node::contentToLocal(float cx, float cy) const { return worldTransform().inverse().apply(cx, cy); }

Point Node::localToContent(float lx, float ly) const { return worldTransform().apply(lx, ly); }

Bounds Node::localRect() const {
  // The anchor sits at the local origin: a width of 100 with anchorX 0.5 runs from -50 to 50, and
  // with anchorX 0 from 0 to 100.
  return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

namespace {
Bounds transformedBounds(const Affine& m, const Bounds& r) {
  // All four corners are needed because rotation can make any of them the extreme; a 10 by 10
  // square turned 45 degrees gives a box about 14.1 wide.
  const Point p[4] = {m.apply(r.xMin, r.yMin), m.apply(r.xMax, r.yMin), m.apply(r.xMax, r.yMax),
                      m.apply(r.xMin, r.yMax)};
  Bounds b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const auto& q : p) {
    b.xMin = std::min(b.xMin, q.x), b.yMin = std::min(b.yMin, q.y);
    b.xMax = std::max(b.xMax, q.x), b.yMax = std::max(b.yMax, q.y);
  }
  return b;
}

// The content point in the node's own units; none when the node is scaled to nothing: it has
// no area then, and the inverse would send every point on the screen to its origin.
std::optional<Point> hitPoint(const Node& node, float cx, float cy) {
  const Affine world = node.worldTransform();
  if (!world.invertible()) return std::nullopt;
  return world.inverse().apply(cx, cy);
}

bool maskAllows(const Node& node, float cx, float cy) {
  return !node.mask() || node.maskPlacement(node.worldTransform()).alphaAt(cx, cy) > 0.0f;
}
}  // namespace

MaskPlacement Node::maskPlacement(const Affine& world) const {
  // The placement borrows the image without owning it, so it must not be used after the node drops
  // its mask.
  return {mask_.get(), world, maskX, maskY, maskScaleX, maskScaleY};
}

float MaskPlacement::alphaAt(float cx, float cy) const {
  // A mask scaled to nothing covers nothing, so nothing of the masked object shows.
  if (!image || image->width() <= 0 || image->height() <= 0 || scaleX == 0 || scaleY == 0) return 0;
  if (!world.invertible()) return 0;
  const Point local = world.inverse().apply(cx, cy);
  // The mask is centred on (x, y), hence the 0.5. For an image 100 wide at scale 1 and x 0, local
  // -50 maps to 0, local 0 to 0.5 and local 50 to 1.
  return image->alphaAt((local.x - x) / (scaleX * image->width()) + 0.5f,
                        (local.y - y) / (scaleY * image->height()) + 0.5f);
}

Bounds MaskPlacement::bounds() const {
  if (!image) return {};
  const float hw = image->width() * scaleX / 2, hh = image->height() * scaleY / 2;
  // A negative scale flips the mask and would swap minimum and maximum, so the half sizes are made
  // positive.
  return transformedBounds(world, {x - std::abs(hw), y - std::abs(hh), x + std::abs(hw), y + std::abs(hh)});
}

Bounds Node::contentBounds() const { return transformedBounds(worldTransform(), localRect()); }

bool Node::hitTest(float cx, float cy) const {
  // isHitTestable overrides both invisibility and zero alpha, which lets an unseen node still
  // catch touches.
  if (!isVisible && !isHitTestable) return false;
  if (alpha <= 0 && !isHitTestable) return false;
  if (!maskAllows(*this, cx, cy)) return false;
  const auto p = hitPoint(*this, cx, cy);
  if (!p) return false;
  const Bounds r = localRect();
  // The far edges are left out, so two rectangles that share an edge do not both claim a point on
  // it.
  return p->x >= r.xMin && p->x < r.xMax && p->y >= r.yMin && p->y < r.yMax;
}

// ---- Group

Handle<Node> Group::child(int index) const {
  if (index < 0 || index >= numChildren()) return {};
  return Handle<Node>(children_[static_cast<std::size_t>(index)]);
}

int Group::indexOf(const Node* object) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == object) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Node> Group::detach(Node* child) {
  const int i = indexOf(child);
  if (i < 0) return nullptr;
  // Copied before the erase: without it the child could be destroyed before its parent_ is
  // cleared. removed_ is left alone, so a detached node can be inserted elsewhere.
  auto owned = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  child->parent_ = nullptr;
  return owned;
}

void Group::insert(const Handle<Node>& object) { insert(numChildren(), object); }

void Group::insert(int index, const Handle<Node>& object) {
  auto owned = object.lock();
  if (!owned || removed_) return;
  // A group cannot go inside itself or one of its own children.
  for (const Node* p = this; p; p = p->parent_)
    if (p == owned.get()) return;
  // Leaving the old group comes before the clamp because that group may be this one. Moving the
  // first of three children to index 3 leaves two, so the index becomes 2, the new end.
  if (owned->parent_) owned->parent_->detach(owned.get());
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, owned);
  owned->parent_ = this;
}

template <class T>
Handle<T> Group::adopt(std::shared_ptr<T> child) {
  // A removed group takes no children; the new object is released and the caller gets an empty
  // handle.
  if (removed_) return {};
  child->parent_ = this;
  children_.push_back(child);
  return Handle<T>(child);
}

Handle<Group> Group::newGroup() { return adopt(std::make_shared<Group>()); }

Handle<Group> Group::newGroup(std::string groupName) {
  auto group = std::make_shared<Group>();
  group->name = std::move(groupName);
  return adopt(std::move(group));
}

Handle<Image> Group::newImage(const std::string& file, std::optional<Filter> filter) {
  auto img = std::make_shared<Image>();
  // The group's own stage is asked, since the image has no parent yet. Without a stage or a
  // texture the image is still added, but draws nothing.
  if (Stage* s = stage()) img->texture = s->resources().image(file, filter);
  if (img->texture) {
    img->width = img->texture->width();
    img->height = img->texture->height();
    img->source = {0, 0, img->width, img->height};
  }
  return adopt(img);
}

Handle<Image> Group::newImageRect(const std::string& file, float w, float h, std::optional<Filter> filter) {
  auto img = newImage(file, filter);
  if (img) {
    // Only the drawn size changes; source still covers the whole texture, which is stretched to
    // fit.
    img->width = w;
    img->height = h;
  }
  return img;
}

Handle<Image> Group::newImage(const std::shared_ptr<Texture>& texture) {
  auto img = std::make_shared<Image>();
  img->texture = texture;
  if (texture) {
    img->width = texture->width();
    img->height = texture->height();
    img->source = {0, 0, img->width, img->height};
  }
  return adopt(img);
}

Handle<Image> Group::newImage(const std::shared_ptr<ImageSheet>& sheet, int frame) {
  auto img = std::make_shared<Image>();
  if (sheet) {
    img->texture = sheet->texture();
    // The source rectangle picks the frame out of the shared sheet texture, and the image takes
    // its size from it.
    img->source = sheet->frame(frame);
    img->width = img->source.w;
    img->height = img->source.h;
  }
  return adopt(img);
}

Handle<Sprite> Group::newSprite(const std::shared_ptr<ImageSheet>& sheet,
                                std::vector<SequenceData> sequences) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setSheet(sheet, std::move(sequences));
  return adopt(sprite);
}

Handle<Rect> Group::newRect(float rx, float ry, float w, float h) {
  auto r = std::make_shared<Rect>();
  // rx and ry place the anchor point, which is the top left corner only when both anchors are 0.
  r->x = rx, r->y = ry, r->width = w, r->height = h;
  return adopt(r);
}

Handle<Circle> Group::newCircle(float cx, float cy, float radius) {
  auto c = std::make_shared<Circle>();
  c->x = cx, c->y = cy, c->radius = radius;
  c->width = c->height = 2 * radius;
  return adopt(c);
}

Handle<Text> Group::newText(const std::string& text, float tx, float ty, const TextStyle& style) {
  auto t = std::make_shared<Text>();
  t->x = tx, t->y = ty;
  t->text_ = text;
  t->style_ = style;
  auto h = adopt(t);
  // Rendering waits until after adopt(), because it reaches the resources through the parent
  // chain. If the group refused the text, it ends up with no texture and zero size.
  t->render();
  return h;
}

Handle<Node> Group::findByName(const std::string& objectName) const {
  for (const auto& c : children_) {
    // The search goes depth first: a child is compared before its descendants, and these before
    // its next sibling. The group's own name is not tested.
    if (c->name == objectName) return Handle<Node>(c);
    if (auto* g = dynamic_cast<const Group*>(c.get())) {
      if (auto found = g->findByName(objectName)) return found;
    }
  }
  return {};
}

// Takes children from the back through removeSelf(), so each one is detached, marked and stripped
// of its listeners along with its subtree.
void Group::removeChildren() {
  // A removed group's children went with it: they stay in its list, already removed, and
  // removing them again would detach nothing.
  if (removed_) return;
  while (!children_.empty()) children_.back()->removeSelf();
}

Bounds Group::contentBounds() const {
  Bounds b;
  bool any = false;
  for (const auto& c : children_) {
    const Bounds cb = c->contentBounds();
    // Children without area are skipped, or an empty one would stretch the union to wherever it
    // lies. A group with nothing else returns default bounds.
    if (cb.empty()) continue;
    if (!any) {
      b = cb, any = true;
    } else {
      b.xMin = std::min(b.xMin, cb.xMin), b.yMin = std::min(b.yMin, cb.yMin);
      b.xMax = std::max(b.xMax, cb.xMax), b.yMax = std::max(b.yMax, cb.yMax);
    }
  }
  return b;
}

// A group has no area of its own: it is hit where a child is hit, and its mask can rule a point
// out for the whole subtree first.
bool Group::hitTest(float cx, float cy) const {
  if (!isVisible && !isHitTestable) return false;
  if (!maskAllows(*this, cx, cy)) return false;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->hitTest(cx, cy)) return true;
  return false;
}

void Node::emit(DrawBuilder& out, const Affine& parentWorld, float parentAlpha, float parentDesat) const {
  if (!isVisible) return;
  // Opacity multiplies down the tree, so 0.5 inside 0.5 draws at 0.25, whereas desaturation takes
  // the stronger of parent and node. Returning here at zero, before the mask is pushed, keeps push
  // and pop paired.
  const float a = parentAlpha * alpha;
  if (a <= 0) return;
  const Affine world = parentWorld * localTransform();
  if (mask()) out.pushMask(maskPlacement(world));
  // A normal blend mode means "as the parent", so the inherited mode is saved and put back for the
  // siblings that follow.
  const BlendMode inherited = out.blend();
  if (blendMode != BlendMode::normal) out.setBlend(blendMode);
  emitSelf(out, world, a, std::max(parentDesat, desaturation));
  out.setBlend(inherited);
  if (mask()) out.popMask();
}

void Node::emitSelf(DrawBuilder&, const Affine&, float, float) const {}

void Group::emitSelf(DrawBuilder& out, const Affine& world, float a, float desat) const {
  // List order is drawing order, which puts later children on top.
  for (const auto& c : children_) c->emit(out, world, a, desat);
}

// ---- Image and Sprite

void Image::emitSelf(DrawBuilder& out, const Affine& world, float a, float desat) const {
  if (!texture || fill.a <= 0) return;
  const float tw = texture->width(), th = texture->height();
  // Texture coordinates are fractions of the whole texture: a source at x 64, 32 wide, in a
  // texture 256 wide gives 0.25 to 0.375.
  out.addRect(texture.get(), world, localRect(), source.x / tw, source.y / th, (source.x + source.w) / tw,
              (source.y + source.h) / th, {fill.r, fill.g, fill.b, a * fill.a}, desat);
}

void Sprite::setSheet(std::shared_ptr<ImageSheet> sheet, std::vector<SequenceData> sequences) {
  sheet_ = std::move(sheet);
  sequences_ = std::move(sequences);
  // With no sequences given, one unnamed sequence runs through the whole sheet from frame 1, at
  // the default speed and without an end.
  if (sequences_.empty() && sheet_) sequences_.push_back({"", nullptr, 1, sheet_->numFrames(), {}, 0, 0});
  sequence_ = sequences_.empty() ? std::string() : sequences_.front().name;
  frame_ = 1;
  showFrame();
}

const SequenceData* Sprite::current() const {
  for (const auto& s : sequences_)
    if (s.name == sequence_) return &s;
  // An unknown name gives null, which the callers treat as nothing to show or play. A found
  // pointer refers into sequences_ and is stale once setSheet() replaces them.
  return nullptr;
}

int Sprite::numFrames() const {
  const SequenceData* s = current();
  if (!s) return 0;
  // An explicit frame list takes precedence over count. A known sequence has at least one frame,
  // which keeps the clamp in showFrame() valid.
  return s->frames.empty() ? std::max(1, s->count) : static_cast<int>(s->frames.size());
}

void Sprite::showFrame() {
  const SequenceData* s = current();
  if (!s) return;
  const auto& sheet = s->sheet ? s->sheet : sheet_;
  if (!sheet) return;
  const int n = std::clamp(frame_, 1, numFrames());
  // frame_ counts from 1 within the sequence: start 5 with frame 3 shows sheet frame 7, while the
  // list {4, 2} with frame 2 shows sheet frame 2.
  const int sheetFrame = s->frames.empty() ? s->start + n - 1 : s->frames[static_cast<std::size_t>(n - 1)];
  texture = sheet->texture();
  source = sheet->frame(sheetFrame);
  // Showing a frame replaces any size set on the sprite with that of the frame.
  width = source.w;
  height = source.h;
}

void Sprite::setSequence(const std::string& sequenceName) {
  sequence_ = sequenceName;
  frame_ = 1;
  // Switching also stops playback, so play() must be called again. With an unknown name
  // showFrame() returns early and the old picture stays.
  playing_ = false;
  elapsedAtStart_ = 0;
  loopsDone_ = 0;
  showFrame();
}

Millis Sprite::frameTime() const {
  const SequenceData* s = current();
  const int n = numFrames();
  if (!s || n <= 0) return 1;
  // Without a time the sequence runs at about 30 frames a second: 8 frames give 266 ms in total,
  // so 33 ms each. The floor of 1 below keeps updateAnimation() from dividing by zero.
  const Millis total = s->time > 0 ? s->time : Millis(n) * 1000 / 30;
  return std::max<Millis>(1, total / n);
}

void Sprite::play() {
  if (playing_ || !current()) return;
  Stage* s = stage();
  if (!s) return;
  const int n = numFrames();
  if (const SequenceData* seq = current(); seq->loopCount > 0 && loopsDone_ >= seq->loopCount) {
    // A finished sequence plays again from its start.
    loopsDone_ = 0;
    frame_ = 1;
    elapsedAtStart_ = 0;
    showFrame();
  }
  playing_ = true;
  playStart_ = s->scheduler().now();
  s->animate(std::static_pointer_cast<Sprite>(shared_from_this()));
  // Resuming after a pause has time already on record, so "began" is not sent a second time.
  if (elapsedAtStart_ == 0 && n > 0) dispatchEvent("sprite", {}, "began");
}

void Sprite::pause() {
  if (!playing_) return;
  playing_ = false;
  // Banks the time played so far: started at 1000 and paused at 1300 adds 300, and play() then
  // counts on from there.
  if (Stage* s = stage()) elapsedAtStart_ += s->scheduler().now() - playStart_;
}

void Sprite::setFrame(int frameNumber) {
  frame_ = std::clamp(frameNumber, 1, std::max(1, numFrames()));
  showFrame();
  // Sets the time that updateAnimation() would turn back into this frame and loop. Frame 3 of 4 at
  // 100 ms after one loop gives 200 + 400 = 600, which is step 6, loop 1, frame 3 again.
  elapsedAtStart_ = Millis(frame_ - 1) * frameTime() + Millis(loopsDone_) * frameTime() * numFrames();
  if (Stage* s = stage()) playStart_ = s->scheduler().now();
}

void Sprite::updateAnimation(Millis now) {
  if (!playing_) return;
  const SequenceData* s = current();
  const int n = numFrames();
  if (!s || n <= 0) return;
  const Millis ft = frameTime();
  const Millis elapsed = elapsedAtStart_ + std::max<Millis>(0, now - playStart_);
  // The frame follows from total time rather than from the number of ticks, so a slow tick skips
  // frames instead of slowing the animation. At 100 ms and 4 frames, 950 ms is step 9, which makes
  // 2 loops and frame 2.
  const Millis step = elapsed / ft;
  const int loops = static_cast<int>(step / n);
  if (s->loopCount > 0 && loops >= s->loopCount) {
    frame_ = n;
    loopsDone_ = s->loopCount;
    // Cleared before the event goes out, so an "ended" listener can call play() and start the
    // sequence over.
    playing_ = false;
    showFrame();
    dispatchEvent("sprite", {}, "ended");
    return;
  }
  const int newFrame = static_cast<int>(step % n) + 1;
  // A tick that passes several loop ends at once still sends a single "loop" event.
  const bool looped = loops > loopsDone_;
  loopsDone_ = loops;
  if (newFrame != frame_) {
    frame_ = newFrame;
    showFrame();
  }
  if (looped) dispatchEvent("sprite", {}, "loop");
}

// ---- Rect

void Rect::setFillImage(const std::string& file, std::optional<Filter> filter) {
  Stage* s = stage();
  fillImage = s ? s->resources().image(file, filter) : nullptr;
}

void Rect::emitSelf(DrawBuilder& out, const Affine& world, float a, float desat) const {
  const Bounds r = localRect();
  if (fillImage && fill.a > 0) {
    const float tileW = fillImage->width() * std::abs(fillScaleX);
    const float tileH = fillImage->height() * std::abs(fillScaleY);
    // The loops below advance by the tile size, so a tile near zero would make them run on almost
    // without end; such a fill is left out.
    if (tileW > 0.01f && tileH > 0.01f) {
      // Whole tiles from the shifted origin, each cut to the rectangle.
      const float startX = r.xMin + std::fmod(fillX, tileW) - (std::fmod(fillX, tileW) > 0 ? tileW : 0);
      // The first tile starts at or before the edge, so no gap opens there. With yMin -50, a tile
      // of 100 and fillY 30 it starts at -120; with fillY -30, at -80.
      const float startY = r.yMin + std::fmod(fillY, tileH) - (std::fmod(fillY, tileH) > 0 ? tileH : 0);
      const Color c{fill.r, fill.g, fill.b, a * fill.a};
      for (float ty = startY; ty < r.yMax; ty += tileH) {
        for (float tx = startX; tx < r.xMax; tx += tileW) {
          const Bounds cell{std::max(tx, r.xMin), std::max(ty, r.yMin), std::min(tx + tileW, r.xMax),
                            std::min(ty + tileH, r.yMax)};
          if (cell.empty()) continue;
          // The same cut is applied to the texture: a tile starting at -120 and clipped at -50
          // begins at 0.7 of its height.
          out.addRect(fillImage.get(), world, cell, (cell.xMin - tx) / tileW, (cell.yMin - ty) / tileH,
                      (cell.xMax - tx) / tileW, (cell.yMax - ty) / tileH, c, desat);
        }
      }
    }
  } else if (fill.a > 0) {
    out.addRect(nullptr, world, r, 0, 0, 1, 1, {fill.r, fill.g, fill.b, a * fill.a}, desat);
  }
  if (strokeWidth > 0 && stroke.a > 0) {
    // The stroke straddles the edge, so a width of 4 reaches 2 outwards and 2 inwards. The top and
    // bottom bars include the corners and the side bars stop short of them, so a translucent
    // stroke does not darken there.
    const float h = strokeWidth / 2;
    const Color c{stroke.r, stroke.g, stroke.b, a * stroke.a};
    out.addRect(nullptr, world, {r.xMin - h, r.yMin - h, r.xMax + h, r.yMin + h}, 0, 0, 1, 1, c, desat);
    out.addRect(nullptr, world, {r.xMin - h, r.yMax - h, r.xMax + h, r.yMax + h}, 0, 0, 1, 1, c, desat);
    out.addRect(nullptr, world, {r.xMin - h, r.yMin + h, r.xMin + h, r.yMax - h}, 0, 0, 1, 1, c, desat);
    out.addRect(nullptr, world, {r.xMax - h, r.yMin + h, r.xMax + h, r.yMax - h}, 0, 0, 1, 1, c, desat);
  }
}

// ---- Circle

Bounds Circle::contentBounds() const {
  // A circle is centred on its origin and measured by radius, here and in hit testing and drawing,
  // so anchors and width do not shift it.
  return transformedBounds(worldTransform(), {-radius, -radius, radius, radius});
}

bool Circle::hitTest(float cx, float cy) const {
  if ((!isVisible || alpha <= 0) && !isHitTestable) return false;
  const auto p = hitPoint(*this, cx, cy);
  // Comparing in local units keeps the test right for a scaled circle, which is an ellipse on
  // screen. Points exactly on the rim count as hits.
  return p && p->x * p->x + p->y * p->y <= radius * radius;
}

void Circle::emitSelf(DrawBuilder& out, const Affine& world, float a, float desat) const {
  if (fill.a <= 0 || radius <= 0) return;
  // A fan of thin quads, each folded to a triangle from the centre.
  constexpr int kSegments = 48;
  const Color c{fill.r, fill.g, fill.b, a * fill.a};
  const float step = 2 * std::numbers::pi_v<float> / kSegments;
  const Point centre = world.apply(0, 0);
  for (int i = 0; i < kSegments; ++i) {
    const Point p0 = world.apply(radius * std::cos(step * float(i)), radius * std::sin(step * float(i)));
    const Point p1 =
        world.apply(radius * std::cos(step * float(i + 1)), radius * std::sin(step * float(i + 1)));
    // p1 is given twice to close the quad into a triangle. addQuad() gets neither transform nor
    // desaturation, so the points are transformed and the colour greyed beforehand.
    out.addQuad(nullptr, false, Quad{{centre, p0, p1, p1}}, DrawBuilder::greyed(c, desat));
  }
}

// ---- Text

void Text::render() {
  Stage* s = stage();
  texture_ = s ? s->resources().renderText(text_, style_) : nullptr;
  // The size follows the rendered texture, so text without a stage or texture measures zero.
  width = texture_ ? texture_->width() : 0;
  height = texture_ ? texture_->height() : 0;
}

void Text::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void Text::setStyle(const TextStyle& style) {
  style_ = style;
  render();
}

void Text::setEmbossColor(Color highlightColor, Color shadowColor) {
  // No new rendering is needed, because the embossed copies are the same texture drawn in other
  // colours.
  embossed = true;
  highlight = highlightColor;
  shadow = shadowColor;
}

void Text::emitSelf(DrawBuilder& out, const Affine& world, float a, float desat) const {
  if (!texture_) return;
  const Bounds r = localRect();
  if (embossed) {
    // Both copies, one unit down the axes and one unit up, are drawn before the main text so that
    // it covers all but their edges.
    const auto shifted = [&](float d) { return Bounds{r.xMin + d, r.yMin + d, r.xMax + d, r.yMax + d}; };
    out.addRect(texture_.get(), world, shifted(1), 0, 0, 1, 1,
                {highlight.r, highlight.g, highlight.b, a * highlight.a}, desat);
    out.addRect(texture_.get(), world, shifted(-1), 0, 0, 1, 1, {shadow.r, shadow.g, shadow.b, a * shadow.a},
                desat);
  }
  out.addRect(texture_.get(), world, r, 0, 0, 1, 1, {fill.r, fill.g, fill.b, a * fill.a}, desat);
}

TaskHandle timerFor(const Handle<Node>& owner, Millis delay, std::function<void(const TimerEvent&)> fn,
                    int iterations) {
  Node* n = owner.get();
  Stage* s = n ? n->stage() : nullptr;
  // A timer needs an owner on a stage, whose scheduler runs it; otherwise the caller gets an empty
  // handle.
  if (!s) return {};
  return s->scheduler().performWithDelay(
      delay,
      [owner, fn = std::move(fn)](const TimerEvent& e) {
        // The callback holds a handle rather than a pointer, so it can tell that the owner is
        // gone; the task then cancels itself instead of calling fn.
        if (!owner.alive()) {
          TaskHandle(e.source).cancel();
          return;
        }
        fn(e);
      },
      iterations);
}

}  // namespace zembrio::engine
