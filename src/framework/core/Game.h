#pragma once

#include <string>

#include "engine/core/Ref.h"

class GameSceneManager;
class World;

namespace Core {
class AudioManager;
class GameManager;
class GameSetting;
class GuideManager;
class RedDotManager;
class TimeInfo;
namespace Event {
class EventManager;
}
namespace Pool {
class PoolData;
class PoolSceneObject;
}  // namespace Pool
namespace Timer {
class TimerManager;
}
namespace UI {
class UIManager;
}
}  // namespace Core

namespace ECS {
class FixedUpdateSystem;
class LateUpdateSystem;
class UpdateSystem;
}  // namespace ECS

namespace Korvel::Table {
class ConfigTables;
}

// How far the start-up has come.
enum class GameState { None, InitFramework, Login, ReqUserInfo, ReqDownloadUserData, Restart, Playing };

// The one place where every part of the game reaches the shared services. Include the header of the service you call.
namespace game {

// Made on first use.
Core::Event::EventManager& event();
Core::Timer::TimerManager& timer();
ECS::UpdateSystem& update();
ECS::LateUpdateSystem& lateUpdate();
World& world();
Core::Pool::PoolData& poolData();
Core::Pool::PoolSceneObject& poolObj();

// Null until their component has registered.
engine::Ref<Core::TimeInfo> time();
engine::Ref<Core::GameSetting> gameSetting();
engine::Ref<Core::GameManager> manager();
// Null unless the global world was given a fixed-step list.
engine::Ref<ECS::FixedUpdateSystem> fixedUpdate();

// Services of the layers above; each is defined beside its class.
Korvel::Table::ConfigTables& cfg();
GameSceneManager& gameScene();
Core::RedDotManager& red();
Core::GuideManager& guide();
Core::UI::UIManager& ui();
engine::Ref<Core::AudioManager> audio();

GameState state();
void SetState(GameState state);
// True once the game world has started.
bool isInitialized();
void SetInitialized(bool initialized);
// True while the game manager lives.
bool isPlaying();
void SetPlay(bool playing);
bool isDebug();
void SetDebug(bool debug);

// Registers the panels, loads the global configuration and starts the web client.
void Init();

// The last step that the login reached, kept for LogFlowTag to report.
void SetFlowTag(std::string tag);
void LogFlowTag();

}  // namespace game
