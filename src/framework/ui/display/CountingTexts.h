#pragma once

#include "engine/scene/Event.h"
#include "framework/ui/panels/UIBind.h"
#include "framework/util/TimeUtil.h"

// A text that counts from one whole number to another, on game time. It stops when it is disabled.
class CountingText : public UIBind {
 public:
  using OnUpdate = engine::Delegate<void(float fraction, int value)>;

  static void Describe(engine::Type<CountingText>& type);

  int CurValue() const { return curValue; }
  // In place of writing the text.
  void SetOnUpdate(OnUpdate callback) { onUpdateText = std::move(callback); }
  void SetFormatStr(std::string format) { formatStr = std::move(format); }
  void Stop();
  void Pause() { Stop(); }

  int from = 10;
  int to = 0;
  int loopCount = 1;
  engine::Event<> onAllEnd;

 protected:
  virtual engine::Ref<engine::Label>& TextField() = 0;
  virtual std::string TextOf(int value) const = 0;

  void Awake() override;
  void OnDisable() override { Stop(); }
  void OnUpdateText(float fraction, int value);
  void SetValueText(int value);
  void OnCountDownAllEnd();

  std::string formatStr;
  int curValue = 0;
  engine::Callback onAllEndAction;

 private:
  OnUpdate onUpdateText;
};

// Rolls through the numbers in a short time.
class NumberRolling : public CountingText {
 public:
  static void Describe(engine::Type<NumberRolling>& type);

  void Play(int fromValue, int toValue, engine::Callback onEnd = {});
  // Starts at the field `to`.
  void Play(int toValue, engine::Callback onEnd = {}) { Play(to, toValue, std::move(onEnd)); }
  void Play() { Play(from, to); }
  void Resume() { Play(curValue, to, onAllEndAction); }
  // A running roll goes on.
  void SetValue(int toValue) { OnUpdateText(1, toValue); }
  void ResetData() { SetValueText(from); }

  bool isRolling = true;  // or it jumps to the end
  float duration = 1;
  float delta = 0.04f;  // seconds between two numbers

 private:
  engine::Ref<engine::Label>& TextField() override { return txtNumber; }
  std::string TextOf(int value) const override;

  engine::Ref<engine::Label> txtNumber;
};

// Counts seconds, one a second, and shows them as a duration.
class UITextCountDown : public CountingText {
 public:
  static void Describe(engine::Type<UITextCountDown>& type);

  UITextCountDown& SetData(int fromValue, int toValue);
  void Play(int fromValue, engine::Callback onStep, engine::Callback onEnd = {});
  void Play(int fromValue, int toValue, engine::Callback onStep = {}, engine::Callback onEnd = {}) {
    SetData(fromValue, toValue).Play(fromValue, std::move(onStep), std::move(onEnd));
  }
  void Play() { Play(from, engine::Callback{}); }
  void Resume() { Play(curValue, onStepEndAction, onAllEndAction); }
  void Reset() { SetValueText(from); }

  TimeStrEnum timeStrEnum = TimeStrEnum::Auto;
  bool isHideOnEnd = false;
  engine::Event<> onStepEnd;  // after each run

 private:
  engine::Ref<engine::Label>& TextField() override { return txt_count_down; }
  std::string TextOf(int value) const override;
  void OnCountDownStepEnd();
  void OnLastRunEnd();

  engine::Ref<engine::Label> txt_count_down;
  engine::Callback onStepEndAction;
};

// Rolls a number to the value that an event reports.
class AnyCountListener : public engine::Component {
 public:
  static void Describe(engine::Type<AnyCountListener>& type);

  // Shows the present value without a roll.
  virtual void Refresh();

 protected:
  virtual void Listen();
  virtual void OnPlay() {}
  void OnEnable() override;
  void OnDisable() override;
  void OnRefreshValue(int value);

  int eventId = 0;
  int targetValue = 0;

 private:
  int curValue = 0;
  engine::Ref<NumberRolling> _rolling;
};
