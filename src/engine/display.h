// The scene graph: groups, images, sprites, rectangles and texts, with weak handles.
//
//   Stage stage(scheduler, resources, 768, 1024);         // see stage.h
//   Handle<Group> board = stage.root()->newGroup();
//   Handle<Image> logo = board->newImage("images/logo.png");
//   logo->x = 384; logo->y = 200; logo->setReferencePoint(ReferencePoint::topLeft);
//   Handle<Sprite> truck = board->newSprite(sheet, {{.name = "redup", .start = 1}});
//   truck->setSequence("redup");
//   logo->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::ended; });
//   board->addEventListener("levelSelected", [](const Event& e) { ...; return true; });
//   logo->removeSelf();   // `logo` is now a dead handle: logo.alive() is false, and
//                         // logo->x = 1 writes to a detached stand-in, harmlessly.
//
// Every object is owned by its parent group (objects are always made inside a group;
// the stage's root is the top). Positions are in the parent's space; a leaf's anchor
// (0..1, default centre) says which point of it sits at (x, y). Groups ignore anchors.
// Rotation is in degrees, clockwise. Children draw in order: the last is on top.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/resources.h"
#include "engine/scheduler.h"

namespace zembrio::engine {

class Node;
class Group;
class Stage;
class DrawBuilder;

// A weak handle to a scene object. get() is null once the object was removed; -> on a dead
// handle reaches a detached stand-in object, so stray writes are harmless.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(const std::shared_ptr<T>& p) : p_(p) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : p_(other.weak()) {}

  T* get() const {
    auto s = p_.lock();
    return (s && !s->isRemoved()) ? s.get() : nullptr;
  }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const {
    T* p = get();
    return p ? p : tombstone();
  }
  T& operator*() const { return *operator->(); }
  // The same object (dead handles to the same object stay equal).
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return !p_.owner_before(other.weak()) && !other.weak().owner_before(p_);
  }
  // Handle to the same object as a derived type; dead when it is not one.
  template <class U>
  Handle<U> as() const {
    return Handle<U>(std::dynamic_pointer_cast<U>(p_.lock()));
  }
  const std::weak_ptr<T>& weak() const { return p_; }
  std::shared_ptr<T> lock() const { return get() ? p_.lock() : nullptr; }

 private:
  static T* tombstone();
  std::weak_ptr<T> p_;
};

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  int id = 0;
  float x = 0, y = 0;            // content coordinates
  float xStart = 0, yStart = 0;  // where this touch began
  Handle<Node> target;           // the object receiving the event
};

// A named event: custom events between screens, sprite events ("sprite", phase "ended").
struct Event {
  std::string name;
  Handle<Node> target;
  std::string phase;
  std::any data;
};

using Listener = std::function<bool(const Event&)>;
using TouchListener = std::function<bool(const TouchEvent&)>;
using ListenerId = int;

namespace detail {
// Calls `call` on a copy of each entry that `wanted` picks, in the order they were added,
// until one returns true. The list is searched again before every call, so an entry that an
// earlier call removed (its owner may be gone) is skipped, and one added meanwhile waits for
// the next dispatch.
template <class Entry, class Wanted, class Call>
void callListeners(const std::vector<Entry>& entries, Wanted wanted, Call call) {
  std::vector<ListenerId> ids;
  for (const Entry& e : entries)
    if (wanted(e)) ids.push_back(e.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) continue;
    const Entry entry = *it;  // the call may remove it from the list
    if (call(entry)) return;
  }
}

// Removes the entry with that id. A listener may own what it calls, and that owner's
// destructor may remove further listeners: it is destroyed once the list is whole again.
template <class Entry>
void removeListener(std::vector<Entry>& entries, ListenerId id) {
  auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return;
  const Entry gone = std::move(*it);
  entries.erase(it);
}
}  // namespace detail

enum class ReferencePoint {
  center,
  topLeft,
  topCenter,
  topRight,
  centerLeft,
  centerRight,
  bottomLeft,
  bottomCenter,
  bottomRight
};

struct Point {
  float x = 0, y = 0;
};

struct Bounds {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool empty() const { return xMax <= xMin || yMax <= yMin; }
};

// 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Affine operator*(const Affine& o) const;
  // False when the map squashes everything onto a line or a point (a scale of 0).
  bool invertible() const { return a * d - b * c != 0; }
  Affine inverse() const;
};

// Where a mask image lies: centred at (x, y) of the masked object's space, scaled.
struct MaskPlacement {
  const Texture* image = nullptr;
  Affine world;  // the masked object's transform to content space
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  // The mask's alpha (0..1) over the content point; 0 outside the mask.
  float alphaAt(float cx, float cy) const;
  // Content-space bounds of the mask image.
  Bounds bounds() const;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  float x = 0, y = 0;
  float xScale = 1, yScale = 1;
  float rotation = 0;
  float alpha = 1;
  float anchorX = 0.5f, anchorY = 0.5f;
  float width = 0, height = 0;  // a leaf's size in its own units; 0 for groups
  bool isVisible = true;
  // Invisible or fully transparent objects get no touches unless this is set.
  bool isHitTestable = false;
  // 0 = full colour, 1 = grey; applies to everything below this object.
  float desaturation = 0;
  // Additive blending (light effects) for this object and everything in it.
  BlendMode blendMode = BlendMode::normal;

  Group* parent() const { return parent_; }
  Stage* stage() const;
  bool isRemoved() const { return removed_; }
  Handle<Node> handle() { return Handle<Node>(shared_from_this()); }

  // Removes the object and everything in it. During an event dispatch the memory is
  // released after the dispatch; handles go dead at once.
  void removeSelf();
  void toFront();
  void toBack();
  void setReferencePoint(ReferencePoint point);

  // Clips the object to a mask image placed at (maskX, maskY) from its origin, scaled by
  // maskScaleX/Y: where the mask is transparent nothing shows.
  void setMask(const std::string& file);
  void clearMask();
  float maskX = 0, maskY = 0, maskScaleX = 1, maskScaleY = 1;
  const std::shared_ptr<Texture>& mask() const { return mask_; }
  MaskPlacement maskPlacement(const Affine& world) const;

  ListenerId addEventListener(const std::string& eventName, Listener listener);
  ListenerId addTouchListener(TouchListener listener);
  void removeEventListener(ListenerId id);
  bool hasTouchListeners() const;
  // Calls every listener of that name in the order added; true when one returned true.
  bool dispatchEvent(const std::string& eventName, std::any data = {}, const std::string& phase = {});
  bool dispatchTouch(TouchEvent event);

  Affine localTransform() const;
  Affine worldTransform() const;
  Point contentToLocal(float cx, float cy) const;
  Point localToContent(float lx, float ly) const;
  // Axis-aligned bounds in content coordinates.
  virtual Bounds contentBounds() const;
  // The point (content coordinates) lies on this object; for groups, on a child.
  virtual bool hitTest(float cx, float cy) const;

  // Rendering: appends the quads of this object (and its children) when it is visible.
  void emit(DrawBuilder& out, const Affine& parentWorld, float parentAlpha, float parentDesat) const;

 protected:
  // Local rectangle of a leaf, from its size and anchor.
  Bounds localRect() const;
  friend class Group;
  template <class>
  friend class Handle;
  void markRemoved();
  // Draws the object itself; visibility, alpha, transform and mask are already applied.
  virtual void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const;

  Group* parent_ = nullptr;
  bool removed_ = false;

 private:
  struct Entry {
    ListenerId id;
    std::string name;
    Listener listener;
    TouchListener touch;
  };
  std::vector<Entry> listeners_;
  std::shared_ptr<Texture> mask_;
};

struct SequenceData {
  std::string name{};
  std::shared_ptr<ImageSheet> sheet{};  // null: the sprite's own sheet
  int start = 1;                        // first frame, counted from 1
  int count = 1;
  std::vector<int> frames{};  // explicit frame list; overrides start/count
  Millis time = 0;            // duration of one pass; 0: 1000 / 30 ms per frame
  int loopCount = 0;          // 0 = forever
};

class Image;
class Sprite;
class Rect;
class Circle;
class Text;

class Group : public Node {
 public:
  int numChildren() const { return static_cast<int>(children_.size()); }
  Handle<Node> child(int index) const;  // 0-based; dead when out of range
  // Moves the object into this group, on top (or at 0-based `index`, clamped).
  void insert(const Handle<Node>& object);
  void insert(int index, const Handle<Node>& object);
  int indexOf(const Node* object) const;

  Handle<Group> newGroup();
  // A group that `findByName` and the test scripts find by `name`.
  Handle<Group> newGroup(std::string groupName);
  // An image at its natural size, centred on (0, 0).
  Handle<Image> newImage(const std::string& file, std::optional<Filter> filter = {});
  Handle<Image> newImageRect(const std::string& file, float w, float h, std::optional<Filter> filter = {});
  // One frame (from 1) of a sheet as a still image.
  Handle<Image> newImage(const std::shared_ptr<ImageSheet>& sheet, int frame);
  // A picture made at run time (a capture of the screen), at its content size.
  Handle<Image> newImage(const std::shared_ptr<Texture>& texture);
  Handle<Sprite> newSprite(const std::shared_ptr<ImageSheet>& sheet, std::vector<SequenceData> sequences);
  // A rectangle centred on (x, y).
  Handle<Rect> newRect(float x, float y, float w, float h);
  Handle<Circle> newCircle(float x, float y, float radius);
  Handle<Text> newText(const std::string& text, float x, float y, const TextStyle& style);

  Handle<Node> findByName(const std::string& objectName) const;
  template <class T>
  Handle<T> find(const std::string& objectName) const {
    return findByName(objectName).template as<T>();
  }
  void removeChildren();

  Bounds contentBounds() const override;
  bool hitTest(float cx, float cy) const override;
  void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const override;

  // Children in drawing order (for the stage's traversal).
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

 protected:
  template <class T>
  Handle<T> adopt(std::shared_ptr<T> child);

 private:
  friend class Node;
  friend class Stage;
  std::shared_ptr<Node> detach(Node* child);
  std::vector<std::shared_ptr<Node>> children_;
  Stage* ownerStage_ = nullptr;  // set on the stage's root only
};

// A textured quad: a whole image or one frame of a sheet. The fill colour tints it.
class Image : public Node {
 public:
  void setFillColor(Color c) { fill = c; }
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  Color fill;
  std::shared_ptr<Texture> texture;
  FrameRect source;  // in texture content units
  void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const override;
};

class Sprite : public Image {
 public:
  void setSequence(const std::string& sequenceName);  // shows its first frame, stopped
  void play();
  void pause();
  void setFrame(int frame);  // within the sequence, from 1
  const std::string& sequence() const { return sequence_; }
  int frame() const { return frame_; }
  bool isPlaying() const { return playing_; }
  int numFrames() const;

  // Internal: advances the animation (called by the stage each tick).
  void updateAnimation(Millis now);
  void setSheet(std::shared_ptr<ImageSheet> sheet, std::vector<SequenceData> sequences);

 private:
  const SequenceData* current() const;
  void showFrame();
  Millis frameTime() const;
  std::shared_ptr<ImageSheet> sheet_;
  std::vector<SequenceData> sequences_;
  std::string sequence_;
  int frame_ = 1;
  bool playing_ = false;
  Millis elapsedAtStart_ = 0;  // animation time already played when play() was called
  Millis playStart_ = 0;
  int loopsDone_ = 0;
};

class Rect : public Node {
 public:
  void setFillColor(Color c) { fill = c; }
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }
  // Repeats an image across the rectangle: tiles of the image's size times fillScale,
  // shifted by (fillX, fillY) content units.
  void setFillImage(const std::string& file, std::optional<Filter> filter = {});
  Color fill;
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;
  std::shared_ptr<Texture> fillImage;
  float fillScaleX = 1, fillScaleY = 1, fillX = 0, fillY = 0;
  void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const override;
};

// A filled disc centred on (x, y); anchors do not move it.
class Circle : public Node {
 public:
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  float radius = 0;
  Color fill;
  Bounds contentBounds() const override;
  bool hitTest(float cx, float cy) const override;
  void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const override;
};

// Text in one of the game's fonts. Embossed text draws a highlight copy one unit down-right
// and a shadow copy one unit up-left behind the text.
class Text : public Node {
 public:
  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  void setStyle(const TextStyle& style);
  const TextStyle& style() const { return style_; }
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  void setEmbossColor(Color highlightColor, Color shadowColor);
  Color fill;
  bool embossed = false;
  Color highlight{1, 1, 1, 1};
  Color shadow{0, 0, 0, 1};
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void emitSelf(DrawBuilder& out, const Affine& world, float alpha, float desaturation) const override;

 private:
  friend class Group;
  void render();
  std::string text_;
  TextStyle style_;
  std::shared_ptr<Texture> texture_;
};

// A timer that is cancelled when `owner` is removed, so it never runs against a gone object.
TaskHandle timerFor(const Handle<Node>& owner, Millis delay, std::function<void(const TimerEvent&)> fn,
                    int iterations = 1);

template <class T>
T* Handle<T>::tombstone() {
  // One detached, already-removed object per type; never in a tree.
  static std::shared_ptr<T> stone = [] {
    auto s = std::make_shared<T>();
    static_cast<Node&>(*s).markRemoved();
    return s;
  }();
  return stone.get();
}

}  // namespace zembrio::engine
