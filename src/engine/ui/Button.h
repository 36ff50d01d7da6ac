#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that the player operates. It takes the taps on its rectangle, or on kMinTapSize around a smaller one.
class Selectable : public Widget, public PressHandler {
 public:
  enum class State { Normal, Pressed, Disabled };
  static constexpr float kMinTapSize = 96;

  static void Describe(Type<Selectable>& type);

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  State GetState() const { return !interactable_ ? State::Disabled : pressed_ ? State::Pressed : State::Normal; }

  std::optional<Rect> TapArea() const override;
  void Restyle(WidgetContext& context) const override;
  void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

  bool greysWhenDisabled = true;

 protected:
  virtual void OnStateChanged(State /*state*/) {}
  void OnDisable() override { pressed_ = false; }

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);
  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
};

// A switch between on and off, which shows one of two nodes.
class Toggle : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEvent&) override;

  Event<bool> onValueChanged;

 protected:
  void Awake() override { SetOnWithoutNotify(isOn_); }

 private:
  bool isOn_ = false;
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
};

}  // namespace engine
