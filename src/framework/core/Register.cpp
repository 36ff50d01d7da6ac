/*
 * Registers the core components with the engine, one call per concrete type. The names are written
 * by hand and not derived from the C++ types, so renaming a class leaves its registered name as it
 * was.
 */
#include "framework/core/boot/ComponentBases.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameSetting.h"
#include "framework/core/boot/TimeInfo.h"
#include "framework/core/debug/AssetBenches.h"
#include "framework/core/debug/EventBenches.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/debug/LogHelp.h"
#include "framework/core/flow/Procedure.h"
#include "framework/core/pools/PoolCloneComponent.h"
#include "framework/core/timers/TimerAbility.h"
#include "framework/core/tools/VariableArrayTs.h"

void RegisterFrameworkCore() {
  using engine::Register;
  // Of the types in ComponentBases.h this is the only one listed; the others there, such as
  // InitDataComponent and LogicComponent, serve as bases.
  Register<Core::GameFrameworkInit>("Core.GameFrameworkInit");
  Register<Core::GameManager>("Core.GameManager");
  Register<Core::GameSetting>("Core.GameSetting");
  Register<Core::TimeInfo>("Core.TimeInfo");
  Register<Core::ProcedureComponent>("Core.ProcedureComponent");
  Register<Core::GameEnter>("Core.GameEnter");
  Register<Core::CloneHolder>("Core.CloneHolder");
  Register<Core::PoolCloneComponent>("Core.PoolCloneComponent");
  Register<Core::VariableArrayTs>("Core.VariableArrayTs");
  Register<Core::Timer::TimerManagerComponent>("Core.Timer.TimerManagerComponent");
  Register<Core::Timer::TimerManagerPhysicsComponent>("Core.Timer.TimerManagerPhysicsComponent");
  Register<EventManagerComponent>("EventManagerComponent");
  // The test and debug types are registered without any condition, just like the rest.
  Register<TestEvent>("TestEvent");
  Register<Korvel::LogHelp>("Korvel.LogHelp");
  Register<TestAssets>("TestAssets");
  Register<TestLoadImage>("TestLoadImage");
  Register<GameDebug>("GameDebug");
  Register<SingletonManagerDebug>("SingletonManagerDebug");
}
