#include "game/guide/GuideDebug.h"
#include "game/guide/GuideTargetManager.h"

using engine::Register;

void RegisterGameGuide() {
  Register<Core::GuideTargetCollect>("Core.GuideTargetCollect");
  Register<Core::GuideDebug>("Core.GuideDebug");
  Register<Core::TestTrigger>("Core.TestTrigger");
  Register<Core::TestGuide>("TestGuide");
}
