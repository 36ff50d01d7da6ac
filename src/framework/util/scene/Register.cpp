/*
 * Registers three component types with the engine, each under its class name without the
 * namespace.
 */
#include "framework/util/scene/DoNotDestroyObj.h"
#include "framework/util/scene/PlaySound.h"
#include "framework/util/scene/UIFunctionBase.h"

void RegisterFrameworkUtilScene() {
  engine::Register<DoNotDestroyObj>("DoNotDestroyObj");
  engine::Register<Korvel::PlaySound>("PlaySound");
  engine::Register<Korvel::UIFunctionBase>("UIFunctionBase");
}
