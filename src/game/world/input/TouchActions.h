#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

// Bits that switch groups of tappable things on and off.
enum class TapLayer { None = 0, Default = 1, Room = 2, Battle = 4, Battle2 = 8, All = -1 };
ENGINE_ENUM_NAMES(TapLayer, None, Default, Room, Battle, Battle2, All)

// Makes the collider of its node answer taps in the world. `TapManager` finds it.
class ITouchAction : public engine::Component {
 public:
  static void Describe(engine::Type<ITouchAction>& type);

  // True when the tap was taken, as it is by a handler that fails.
  bool Touch(const engine::Gesture& gesture, int64_t dispatchId);
  // Runs the handlers as if it were tapped.
  void InvokeTap() { OnTouch({}); }
  void EnableCollider(bool enable);

  TapLayer layer = TapLayer::None;                            // `None` is on every layer
  engine::GestureKind touchType = engine::GestureKind::None;  // `None` answers every kind
  engine::Event<> onTap;
  int64_t touchId = -1;  // the dispatch that reached it last

 protected:
  virtual bool OnTouch(const engine::Gesture& gesture);
};

// A tappable thing that also logs its taps.
class Tap3DAction : public ITouchAction {
 protected:
  bool OnTouch(const engine::Gesture& gesture) override;
};

// Passes its taps on to another tappable thing.
class TapTarget : public ITouchAction {
 public:
  static void Describe(engine::Type<TapTarget>& type);

  engine::Ref<ITouchAction> target;

 protected:
  bool OnTouch(const engine::Gesture& gesture) override;
};
