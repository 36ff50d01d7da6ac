/*
 * Finds the node at which a unit's effect plays and hands it to EffectHelp. The named point comes
 * first, then the display's own node; without a display, `ts->obj` stands in. Nothing plays when
 * that is missing too or the effect has no name.
 */
#include "framework/render/SkillEffects.h"

#include "game/world/effects/EffectHelp.h"

namespace Skill {

engine::Ref<engine::Node> VariablesEffect::Get(HangPointType type, const std::string& customPointName) const {
  // Head is looked up as "Head"; customPointName counts only for Custom.
  return VariableArrayTs::Get(type == HangPointType::Custom ? customPointName : engine::ToText(type));
}

engine::Ref<engine::Node> VariablesEffect::GetUnitPos(HangPointType type, const std::string& customPointName) const {
  const engine::Ref<engine::Node> point = Get(type, customPointName);
  return point ? point : engine::Ref<engine::Node>(GetNode());
}

engine::Ref<engine::Node> UnitAbilityEffect::GetHitPos(HangPointType type, const std::string& customPointName) const {
  if (nodes) return nodes->GetUnitPos(type, customPointName);
  return ts ? ts->obj : nullptr;
}

void UnitAbilityEffect::ShowEft(const std::string& eftName, HangPointType type, const std::string& customPointName,
                                bool world) {
  constexpr float kSeconds = 2;
  const engine::Ref<engine::Node> anchor = GetHitPos(type, customPointName);
  if (eftName.empty() || !anchor) return;
  if (world) {
    EffectHelp::Instance().PlayEffect(eftName, anchor->Position(), kSeconds);
  } else {
    EffectHelp::Instance().PlayEffect(eftName, anchor, kSeconds);
  }
}

}  // namespace Skill
