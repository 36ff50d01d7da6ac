/*
 * Splits drags between nested scroll views, switches nodes, raises events over a node's life and
 * recolours a button's text. The components work independently of each other. ChildScrollView
 * steers both views through their heedsDrags flags, and TriggerEvent keeps at most one delayed
 * call waiting.
 */
#include "framework/ui/controls/InputWidgets.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

using engine::PointerEvent;

void ChildScrollView::Describe(engine::Type<ChildScrollView>& type) {
  type.Base<Component>().Field("anotherScrollRect", &ChildScrollView::anotherScrollRect);
}

void ChildScrollView::Start() {
  thisScrollRect = GetComponent<engine::ScrollView>();
  // Starts at the parent, so the search cannot find this node's own view.
  if (!anotherScrollRect) anotherScrollRect = GetNode().Parent()->GetComponentInParent<engine::ScrollView>();
}

void ChildScrollView::OnBeginDrag(const PointerEvent& event) { anotherScrollRect->OnBeginDrag(event); }

void ChildScrollView::OnDrag(const PointerEvent& event) {
  anotherScrollRect->OnDrag(event);
  // Judged anew at each step: (5, -3) goes to this view, (3, -5) and a tie such as (4, 4) to the
  // outer one.
  const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  thisScrollRect->heedsDrags = sideways;
  anotherScrollRect->heedsDrags = !sideways;
}

void ChildScrollView::OnEndDrag(const PointerEvent& event) {
  anotherScrollRect->OnEndDrag(event);
  // Otherwise the next drag would begin with one view still deaf.
  thisScrollRect->heedsDrags = anotherScrollRect->heedsDrags = true;
}

void SceneObjectActive::Describe(engine::Type<SceneObjectActive>& type) {
  type.Base<Component>()
      .Field("isRevert", &SceneObjectActive::isRevert)
      .Action("SetActive", &SceneObjectActive::SetActive);
}

namespace Korvel {

void TriggerEvent::Describe(engine::Type<TriggerEvent>& type) {
  type.Base<Component>()
      .Field("onAwake", &TriggerEvent::onAwake)
      .Field("onEnable", &TriggerEvent::onEnable)
      .Field("onStart", &TriggerEvent::onStart)
      .Field("onDiable", &TriggerEvent::onDiable)
      .Field("onDestroy", &TriggerEvent::onDestroy)
      .Field("onDelayed", &TriggerEvent::onDelayed)
      .Action("DoDelayed", &TriggerEvent::DoDelayed);
}

void TriggerEvent::DoDelayed(float seconds) {
  // DoDelayed(2), called again a second later, raises the event once, 3 s after the first call.
  delayed_.Stop();
  delayed_ = StartRoutine(Delay(seconds));
}

engine::Routine TriggerEvent::Delay(float seconds) {
  co_await engine::WaitSeconds(seconds);
  onDelayed.Invoke();
}

void TriggerEvent::OnDisable() {
  // A wait does not outlast the component being switched off.
  delayed_.Stop();
  onDiable.Invoke();
}

void ButtonEx::Describe(engine::Type<ButtonEx>& type) {
  type.Base<Button>()
      .Field("text", &ButtonEx::text)
      .Field("normalTextColor", &ButtonEx::normalTextColor)
      .Field("disableTextColor", &ButtonEx::disableTextColor);
}

void ButtonEx::OnStateChanged(State state) {
  if (text) text->SetColor(state == State::Disabled ? disableTextColor : normalTextColor);
}

}  // namespace Korvel
