/*
 * Binds four guide classes to the name strings under which the engine's `Register` files them.
 */
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideTargetManager.h"

using engine::Register;

void RegisterGameGuide() {
  Register<Core::GuideTargetCollect>("GuideTargetCollect");
  Register<Core::GuideDebug>("GuideDebug");
  Register<Core::TestTrigger>("TestTrigger");
  Register<Core::TestGuide>("TestGuide");
}
