#pragma once

#include "engine/scene/Node.h"

// The widgets that views refer to; a source file includes the ones it uses.
namespace engine {
class Button;
class Image;
class Label;
class Slider;
class Toggle;
}  // namespace engine

// The base of the components that hold a view's widgets: the bindings of panels, and cells, badges and HUD items.
class UIBind : public engine::Component {
 public:
  virtual void OnLocalization() {}
  virtual void AutoBind() {}
};
