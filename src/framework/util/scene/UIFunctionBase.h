#pragma once

#include "engine/scene/Node.h"

namespace Korvel {

// The base of a panel's part that wants to know when the panel comes and goes.
class UIFunctionBase : public engine::Component {
 public:
  virtual void OnHide() {}
  virtual void OnShow() {}
};

}  // namespace Korvel
