#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

// A hole: what is on and below its node takes taps only outside its rectangle.
class MaskInverter : public engine::Widget, public engine::TapFilter {
 public:
  bool StopsTapAt(engine::Vec2 screen) const override;
};

// What is on and below its node shows only outside the nearest `MaskInverter` or `RectMask` above.
class MaskInverterNormal : public engine::Widget {
 public:
  void Restyle(engine::WidgetContext& context) const override;
};
