/*
 * Holds the bodies of the small component bases: one keeps its node across scenes, the other gates
 * its data hook behind two debug flags.
 */
#include "framework/core/boot/ComponentBases.h"

#include "framework/core/Game.h"

namespace Core {

void GameFrameworkInit::Awake() {
  GetNode().KeepAcrossScenes();
  Destroy();
}

void TestDebugComponent::Describe(engine::Type<TestDebugComponent>& type) {
  type.Base<engine::Component>().Field("isDebug", &TestDebugComponent::isDebug);
}

bool TestDebugComponent::IsDebug() const { return game::isDebug() && isDebug; }

void TestDebugComponent::Start() {
  // The flags are read once, at start; switching debug on later doesn't run the hook.
  if (IsDebug()) OnBeforeLoadData();
}

}  // namespace Core
