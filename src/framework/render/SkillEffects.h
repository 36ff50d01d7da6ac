#pragma once

#include "framework/core/ecs/IComponent.h"
#include "framework/core/ecs/ISystem.h"
#include "framework/core/tools/VariableArrayTs.h"

namespace Skill {

// The points of a unit's display, which carry these names.
enum class HangPointType {
  Custom = 0,
  Self = 1 << 1,
  Attack = 1 << 2,
  BeHit = 1 << 3,
  Head = 1 << 6,
  Waist = 1 << 7,
  Foot = 1 << 8,
  ShoulderLeft = 1 << 10,
  ShoulderRight = 1 << 11,
  HandLeft = 1 << 12,
  HandRight = 1 << 13,
  ThingLeft = 1 << 20,
  ThingRight = 1 << 21,
  CalfLeft = 1 << 22,
  CalfRight = 1 << 23,
  FootLeft = 1 << 24,
  FootRight = 1 << 25,
};
ENGINE_ENUM_NAMES(HangPointType, Custom, Self, Attack, BeHit, Head, Waist, Foot, ShoulderLeft, ShoulderRight, HandLeft,
                  HandRight, ThingLeft, ThingRight, CalfLeft, CalfRight, FootLeft, FootRight)

class VariablesEffect : public Core::VariableArrayTs {
 public:
  // Null when the display has no such point.
  engine::Ref<engine::Node> Get(HangPointType type, const std::string& customPointName = {}) const;
  // The same, with its own node for a missing point.
  engine::Ref<engine::Node> GetUnitPos(HangPointType type, const std::string& customPointName = {}) const;
  engine::Ref<engine::Node> GetUnitPos(const std::string& pointName) const {
    return GetUnitPos(HangPointType::Custom, pointName);
  }
};

// Lets a unit play effects at its points: left in the world, or attached.
class UnitAbilityEffect : public ECS::IComponent, public ECS::IRender {
 public:
  void SetEffectNodes(engine::Ref<VariablesEffect> points) { nodes = points; }
  void OnLoadRender() override {}
  void OnUnloadRender() override { nodes = nullptr; }

  void Show(const std::string& eftName, HangPointType type, bool world = true) { ShowEft(eftName, type, {}, world); }
  void Show(const std::string& eftName, const std::string& hangPos, bool world = true) {
    ShowEft(eftName, HangPointType::Custom, hangPos, world);
  }
  engine::Ref<engine::Node> GetHitPos(HangPointType type, const std::string& customPointName = {}) const;

 private:
  void ShowEft(const std::string& eftName, HangPointType type, const std::string& customPointName, bool world);

  engine::Ref<VariablesEffect> nodes;
};

class EffectSystem : public ECS::ISystem {};

}  // namespace Skill
