#pragma once

#include "engine/scene/Node.h"

// What a component implements to hear the pointer. An event starts at the widget that was hit and goes up to the
// nearest node that has an enabled handler of its kind; every such handler on that node hears it.
namespace engine {

// Positions are design pixels from the screen's lower left corner.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  Ref<Node> hit;  // what is under the pointer now
  int pointerId = 0;
};

// The release goes to whoever heard the press, wherever it ends.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// A press and a release on the same handler, with no drag between them.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  // A handler that declines a drag in this direction leaves it to those above.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*pixels*/) {}
  // Whether the wheel moves this handler's content up and down; the wheel goes to the innermost one that does.
  virtual bool WantsWheel() const { return false; }

 protected:
  ~DragHandler() = default;
};

// Lets taps through parts of its node and of the widgets below it.
class TapFilter {
 public:
  virtual bool StopsTapAt(Vec2 screen) const = 0;

 protected:
  ~TapFilter() = default;
};

}  // namespace engine
