/*
 * Keeps a number between two bounds and shows it through anchors, as a share of the parent's size.
 * Presses and drags end in SetValue, which leaves clamping and placing to SetValueWithoutNotify
 * and calls the listeners only if the kept value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Widget>()
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounds before clamping, so a bound wins over a whole number: with a maximum of 2.5, 2.6 rounds
  // to 3 and ends as 2.5.
  value_ = std::isnan(value) ? minValue_ : Clamp(wholeNumbers ? std::round(value) : value, minValue_, maxValue_);
  const float share = NormalizedValue();
  if (fill) fill->SetAnchors({0, 0}, {share, 1});
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  SetValue(value_);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  SetValue(value_);
}

std::optional<Rect> Slider::TapArea() const {
  if (!handle) return std::nullopt;
  const Rect rect = GetRect().LocalRect();
  return Rect::FromCenter(rect.Center(), glm::max(rect.Size(), Selectable::kMinTapSize));
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!handle) return;
  // Measured along the handle's parent, because the handle's anchors are shares of that rectangle.
  const Node& track = *handle->GetNode().Parent();
  const Rect rect = track.GetRect()->LocalRect();
  SetValue(Lerp(minValue_, maxValue_, InverseLerp(rect.min.x, rect.max.x, UiSpace::ToLocal(track, event.position).x)));
}

}  // namespace engine
