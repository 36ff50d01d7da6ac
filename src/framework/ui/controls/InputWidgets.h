#pragma once

#include "engine/ui/Button.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

// On a sideways scroll view inside an upright one: sideways steps of a drag move this view, the others the outer one.
class ChildScrollView : public engine::Component, public engine::DragHandler {
 public:
  static void Describe(engine::Type<ChildScrollView>& type);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::ScrollView> anotherScrollRect;
  engine::Ref<engine::ScrollView> thisScrollRect;
};

// Switches its own node as a true-or-false event says, or the other way round.
class SceneObjectActive : public engine::Component {
 public:
  static void Describe(engine::Type<SceneObjectActive>& type);
  void SetActive(bool isActive) { GetNode().SetActive(isActive != isRevert); }

 private:
  bool isRevert = false;
};

namespace Korvel {

// Lets code hear the clicks and drags on any node. Drags that begin on it go no further.
class EventListen : public engine::Component, public engine::ClickHandler, public engine::DragHandler {
 public:
  void SetButtonClick(engine::Callback callback) { onClick = std::move(callback); }
  void RemoveButtonClick() { onClick = nullptr; }
  void SetDrag(engine::Callback callback) { onDrag = std::move(callback); }
  void RemoveDrag() { onDrag = nullptr; }

  void OnPointerClick(const engine::PointerEvent&) override { onClick(); }
  void OnDrag(const engine::PointerEvent&) override { onDrag(); }

 private:
  engine::Callback onClick;
  engine::Callback onDrag;
};

// Runs a template's actions at the turns of its node's life.
class TriggerEvent : public engine::Component {
 public:
  static void Describe(engine::Type<TriggerEvent>& type);
  // Raises `onDelayed` after that much game time, in place of a call that is still waiting.
  void DoDelayed(float seconds);

  engine::Event<> onAwake, onEnable, onStart, onDiable, onDestroy, onDelayed;

 protected:
  void Awake() override { onAwake.Invoke(); }
  void OnEnable() override { onEnable.Invoke(); }
  void Start() override { onStart.Invoke(); }
  void OnDisable() override;
  void OnDestroy() override { onDestroy.Invoke(); }

 private:
  engine::Routine Delay(float seconds);

  engine::RoutineHandle delayed_;
};

// A button whose text changes colour while it is disabled.
class ButtonEx : public engine::Button {
 public:
  static void Describe(engine::Type<ButtonEx>& type);

  engine::Ref<engine::Label> text;
  engine::Color normalTextColor;
  engine::Color disableTextColor = engine::Color::FromRgb(0xC8C8C8, 128 / 255.0f);

 protected:
  void OnEnable() override { OnStateChanged(GetState()); }
  void OnStateChanged(State state) override;
};

}  // namespace Korvel
