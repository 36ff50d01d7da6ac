/*
 * Runs number texts on the shared game timer. Play cancels the previous run and stores the
 * callbacks, and timer updates come back through OnUpdateText, which records the value before
 * showing it. At the end the event fires first, then the stored callback. The listener on top
 * turns event values into rolls, each starting from the value it was given before.
 */
#include "framework/ui/display/CountingTexts.h"

#include "engine/core/Log.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/timers/TimerManager.h"

void CountingText::Describe(engine::Type<CountingText>& type) {
  type.Field("formatStr", &CountingText::formatStr)
      .Field("from", &CountingText::from)
      .Field("to", &CountingText::to)
      .Field("loopCount", &CountingText::loopCount)
      .Field("onAllEnd", &CountingText::onAllEnd);
}

void CountingText::Awake() {
  engine::Ref<engine::Label>& text = TextField();
  // TextField returns a reference, so this fills the subclass's own label field when none was set
  // in the data.
  if (!text) text = GetComponent<engine::Label>();
  curValue = from;
  if (!text) return engine::Log::Error("UITextCountDown : ui text is null ,please set the show text");
  SetValueText(from);
}

void CountingText::Stop() { game::timer().Cancel(this); }

void CountingText::OnUpdateText(float fraction, int value) {
  // Recorded before the handler runs, so CurValue is right inside it and Resume can go on from
  // here.
  curValue = value;
  onUpdateText ? onUpdateText(fraction, value) : SetValueText(value);
}

void CountingText::SetValueText(int value) {
  if (!TextField()) return engine::Log::Error("txtNumber is null:{}", GetNode().Path());
  TextField()->SetText(TextOf(value));
}

void CountingText::OnCountDownAllEnd() {
  onAllEnd.Invoke();
  // Works on a copy, since the callback may call Play, which replaces onAllEndAction while it
  // still runs.
  if (const engine::Callback action = onAllEndAction) action();
}

void NumberRolling::Describe(engine::Type<NumberRolling>& type) {
  type.Base<CountingText>()
      .Field("isRolling", &NumberRolling::isRolling)
      .Field("txtNumber", &NumberRolling::txtNumber)
      .Field("duration", &NumberRolling::duration)
      .Field("delta", &NumberRolling::delta)
      .Action("Play", static_cast<void (NumberRolling::*)()>(&NumberRolling::Play));
}

std::string NumberRolling::TextOf(int value) const {
  return engine::Format(formatStr.empty() ? "{0}" : formatStr, value);
}

void NumberRolling::Play(int fromValue, int toValue, engine::Callback onEnd) {
  onAllEndAction = std::move(onEnd);
  Stop();
  // Without rolling, the end event and callback fire inside this call, before Play returns to its
  // caller.
  if (!isRolling) {
    OnUpdateText(1, toValue);
    return OnCountDownAllEnd();
  }
  game::timer()
      .Count(this, fromValue, toValue, duration, {this, &NumberRolling::OnUpdateText}, delta)
      ->SetLoopCount(loopCount)
      ->SetOnAllEnd({this, &NumberRolling::OnCountDownAllEnd});
}

void UITextCountDown::Describe(engine::Type<UITextCountDown>& type) {
  type.Base<CountingText>()
      .Field("timeStrEnum", &UITextCountDown::timeStrEnum)
      .Field("txt_count_down", &UITextCountDown::txt_count_down)
      .Field("isHideOnEnd", &UITextCountDown::isHideOnEnd)
      .Field("onStepEnd", &UITextCountDown::onStepEnd)
      .Action("Play", static_cast<void (UITextCountDown::*)()>(&UITextCountDown::Play));
}

std::string UITextCountDown::TextOf(int value) const {
  return engine::Format(formatStr.empty() ? "{0}" : formatStr, TimeUtil::GetTimeStr(value, timeStrEnum));
}

UITextCountDown& UITextCountDown::SetData(int fromValue, int toValue) {
  from = curValue = fromValue;
  to = toValue;
  return *this;
}

void UITextCountDown::Play(int fromValue, engine::Callback onStep, engine::Callback onEnd) {
  // Waking the text may wake this component too, which shows `from`.
  if (txt_count_down) txt_count_down->GetNode().SetActive(true);
  Stop();
  onStepEndAction = std::move(onStep);
  onAllEndAction = std::move(onEnd);
  // Widened before the subtraction, since two distant ints, such as 2000000000 and -2000000000,
  // differ by more than an int holds.
  const int64_t span = std::abs(int64_t{to} - from);
  // Written after the text wakes, so that it replaces the `from` which Awake may have shown. Since
  // fromValue is a copy, a Resume keeps its starting point even if Awake resets curValue.
  OnUpdateText(static_cast<float>(span == 0 ? 0 : fromValue / span), fromValue);
  game::timer()
      .Count<int>(this, fromValue, to, {this, &UITextCountDown::OnUpdateText})
      ->SetLoopCount(loopCount)
      ->SetOnStepEnd({this, &UITextCountDown::OnCountDownStepEnd})
      ->SetOnAllEnd({this, &UITextCountDown::OnLastRunEnd});
}

void UITextCountDown::OnCountDownStepEnd() {
  onStepEnd.Invoke();
  if (const engine::Callback action = onStepEndAction) action();
}

void UITextCountDown::OnLastRunEnd() {
  OnCountDownAllEnd();
  // Hides the label's node, which Play switches on again as it starts.
  if (isHideOnEnd && txt_count_down) txt_count_down->GetNode().SetActive(false);
}

void AnyCountListener::Describe(engine::Type<AnyCountListener>& type) {
  type.Required("eventId", &AnyCountListener::eventId)
      .Field("targetValue", &AnyCountListener::targetValue)
      .Required("_rolling", &AnyCountListener::_rolling);
}

void AnyCountListener::OnEnable() {
  Listen();
  Refresh();
}

void AnyCountListener::OnDisable() { game::event().RemoveAll(this); }

void AnyCountListener::Listen() {
  game::event().Add(this, Core::EventKey<int>{eventId}, {this, &AnyCountListener::OnRefreshValue});
}

void AnyCountListener::Refresh() {
  // With both ends equal, the roll below starts and ends on the same number.
  curValue = targetValue;
  OnRefreshValue(targetValue);
}

// Each roll starts at the value last reported, not at the number on screen: after 10, a report of
// 25 rolls 10 to 25, and a 30 that comes midway rolls 25 to 30. targetValue keeps the latest
// report, so enabling again shows it. OnPlay runs while curValue still holds the old value.
void AnyCountListener::OnRefreshValue(int value) {
  targetValue = value;
  OnPlay();
  _rolling->Play(std::exchange(curValue, value), value);
}
