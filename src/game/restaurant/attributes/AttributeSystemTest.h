#pragma once

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/restaurant/attributes/Attribute.h"

// Tries attributes out in a scene: it logs two, and each press of the space bar raises the first.
class AttributeSystemTest : public engine::Component {
  void Start() override {
    health.AddFlatModifier(20);
    health.AddPercentModifier(0.1f);
    attack.AddFlatModifier(10);
    attack.AddPercentModifier(0.2f);
    engine::Log::Info("Health: {}", health.FinalValue());
    engine::Log::Info("Attack: {}", attack.FinalValue());
  }

  void Update() override {
    if (!engine::Input::KeyWentDown(engine::Key::Space)) return;
    health.SetBaseValue(health.BaseValue() + 10);
    engine::Log::Info("New Health: {}", health.FinalValue());
  }

  Attribute<float> health{100};
  Attribute<int> attack{50};
};
