#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

// A value between two bounds, shown by a bar that grows from the left of its parent. With a handle, the player can
// drag it; without one it is a progress bar and lets taps through.
class Slider : public Widget, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return value_; }
  // Clamped to the bounds.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);

  std::optional<Rect> TapArea() const override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(Vec2) const override { return static_cast<bool>(handle); }
  void OnDrag(const PointerEvent& event) override;

  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

 protected:
  void Awake() override { SetValueWithoutNotify(value_); }

 private:
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace engine
