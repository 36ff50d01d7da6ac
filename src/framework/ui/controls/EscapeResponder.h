#pragma once

#include "engine/scene/Event.h"
#include "framework/core/singletons/ComponentSingleton.h"

// On a panel's root: what the back key does there. Without actions it swallows the key; a panel without a monitor lets
// the key through to the panels below.
class EscapeMonitor : public engine::Component {
 public:
  static void Describe(engine::Type<EscapeMonitor>& type);

  engine::Event<> escapeAction;
};

// Hands the back key to the topmost visible panel that has a monitor.
class EscapeResponder : public Korvel::ComponentSingleton<EscapeResponder> {
  void Update() override;
};
