#pragma once

#include "engine/anim/Figure.h"
#include "engine/ui/Widget.h"

namespace engine {

// A person in the interface: <UiFigure look="guide" size="260,400"/>. It stands on the middle of its rectangle's lower
// edge, and is scaled so that a grown-up in a tall hat fills the height.
class UiFigure : public Graphic, public Figure {
 public:
  static void Describe(Type<UiFigure>& type);

  UiFigure() : Figure(static_cast<Component&>(*this)) {}

  using Graphic::GetNode;
  Affine PoseToWorld() const override;

 protected:
  void Paint(DrawList& list, float alpha) override;
  void OnLoaded() override { CheckNames(); }
  void OnEnable() override { StartRunning(); }
  void OnDisable() override { StopRunning(); }
};

}  // namespace engine
