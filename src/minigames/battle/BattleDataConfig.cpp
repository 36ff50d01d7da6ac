/*
 * Gives the engine the tuning fields by name and keeps the component that woke last where Find can
 * reach it.
 */
#include "minigames/battle/BattleDataConfig.h"

#include "engine/core/PerRun.h"

namespace ECS::Battle {
namespace {

struct LoadedBattleConfig {
  engine::Ref<BattleDataConfig> config;
};

}  // namespace

void BattleDataConfig::Describe(engine::Type<BattleDataConfig>& type) {
  type.Field("sliderShowDelay", &BattleDataConfig::sliderShowDelay)
      .Field("sliderTime", &BattleDataConfig::sliderTime)
      .Field("animTimeScale", &BattleDataConfig::animTimeScale);
}

BattleDataConfig* BattleDataConfig::Find() {
  const engine::Ref<BattleDataConfig>& config = engine::PerRun<LoadedBattleConfig>().config;
  return config ? config.Get() : nullptr;
}

void BattleDataConfig::Awake() { engine::PerRun<LoadedBattleConfig>().config = this; }

void BattleDataConfig::OnDestroy() {
  auto& loaded = engine::PerRun<LoadedBattleConfig>().config;
  // A newer component may have registered before this one goes; clearing only its own entry keeps
  // Find from losing the newer one.
  if (loaded.Get() == this) loaded = nullptr;
}

}  // namespace ECS::Battle
