/*
 * Gives the rest of the program free functions for the shared services, the start-up state and the
 * login's flow tag. The event manager, world and pools come from their singletons, and the timer
 * and update lists are taken from the world. Time, settings and the game manager are looked up in
 * GameModule on each call, so nothing is cached here. The only state held is one Flags record,
 * which the setters write and the getters read.
 */
#include "framework/core/Game.h"

#include "data/config/ConfigHelpers.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/boot/GameSetting.h"
#include "framework/core/boot/TimeInfo.h"
#include "framework/core/ecs/World.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/pools/PoolData.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "framework/ui/windows/WinConfigs.h"
#include "online/analytics/Analytics.h"
#include "online/net/Net.h"

namespace game {
namespace {

struct Flags {
  GameState state = GameState::None;
  bool isInitialized = false;
  bool isPlaying = false;
  bool isDebug = false;
  std::string flowTag = "None";
};

// The record belongs to the engine's per-run storage instead of being a plain static, so its
// defaults hold for a new run.
Flags& flags() { return engine::PerRun<Flags>(); }

}  // namespace

Core::Event::EventManager& event() { return Core::Event::EventManager::Instance(); }
World& world() { return World::Instance(); }
Core::Timer::TimerManager& timer() { return world().timer; }
// This and lateUpdate() dereference the world's list at once, so the world must have both;
// fixedUpdate() passes on the Ref because that list is optional.
ECS::UpdateSystem& update() { return *world().update; }
ECS::LateUpdateSystem& lateUpdate() { return *world().lateUpdate; }
engine::Ref<ECS::FixedUpdateSystem> fixedUpdate() { return world().fixedUpdate; }
Core::Pool::PoolData& poolData() { return Core::Pool::PoolData::Instance(); }
Core::Pool::PoolSceneObject& poolObj() { return Core::Pool::PoolSceneObject::Instance(); }

engine::Ref<Core::TimeInfo> time() { return Core::GameModule::Get<Core::TimeInfo>(); }
engine::Ref<Core::GameSetting> gameSetting() { return Core::GameModule::Get<Core::GameSetting>(); }
engine::Ref<Core::GameManager> manager() { return Core::GameModule::Get<Core::GameManager>(); }

GameState state() { return flags().state; }
void SetState(GameState state) { flags().state = state; }
bool isInitialized() { return flags().isInitialized; }
void SetInitialized(bool initialized) { flags().isInitialized = initialized; }
bool isPlaying() { return flags().isPlaying; }
void SetPlay(bool playing) { flags().isPlaying = playing; }
bool isDebug() { return flags().isDebug; }
void SetDebug(bool debug) { flags().isDebug = debug; }

void Init() {
  WindowRegister::Init();
  GlobalCfg::LoadCfg();
  Net::Init();
}

void SetFlowTag(std::string tag) { flags().flowTag = std::move(tag); }

// Goes both to the log and to analytics; before the first SetFlowTag the tag reported is "None".
void LogFlowTag() {
  engine::Log::Warning("loginFlow:{}", flags().flowTag);
  Analytics::game_logFlow(flags().flowTag);
}

}  // namespace game
