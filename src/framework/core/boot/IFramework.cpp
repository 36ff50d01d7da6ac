/*
 * Runs a module's hooks and keeps the disposed flag that IsNil reports.
 */
#include "framework/core/boot/IFramework.h"

#include "framework/core/boot/GameModule.h"

namespace Core {

void IFrameworkModule::Awake() {
  disposed = false;
  OnAwake();
}

void IFrameworkModule::Destroy() {
  if (GameModule::Contain(typeid(*this))) OnDispose();
}

void IFrameworkModule::InnerDestroy() {
  // The flag is set last, so the module doesn't count as nil while its own OnDispose runs.
  OnDispose();
  disposed = true;
}

}  // namespace Core
