/*
 * Registers the red dot types with the engine under text names, which carry the namespace where a
 * type has one.
 */
#include "framework/reddot/RedDotChecker.h"
#include "framework/reddot/RedDotItem.h"

void RegisterFrameworkReddot() {
  engine::Register<Core::AutoRegisterRedItem>("Core.AutoRegisterRedItem");
  engine::Register<Core::RedDotItem>("Core.RedDotItem");
  engine::Register<RedDotChecker>("RedDotChecker");
  engine::Register<RedDotGroup>("RedDotGroup");
  engine::Register<RedDotTest>("RedDotTest");
}
