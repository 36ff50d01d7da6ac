/*
 * Called by GameWorld::InitGame before OnEnterGame is sent, so triggers and guide behaviours are
 * registered by then.
 */
#include "game/world/InitEx.h"

#include "game/guide/GuideManager.h"
#include "game/progress/triggers/FuncTriggerManager.h"

void InitEx::Init() {
  Core::FuncTriggerManager::Instance().RegisterGameTriggers();
  Core::GuideBehaviourRegister::Register();
}
