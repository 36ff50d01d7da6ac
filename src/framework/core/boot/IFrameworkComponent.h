#pragma once

#include "engine/scene/Node.h"
#include "framework/core/boot/IFramework.h"

namespace Core {

// A piece of the framework that stands in the scene. It is in the module registry from its waking to its end.
class IFrameworkComponent : public engine::Component, public IFramework {
 public:
  void Awake() override;
  // Destroys the whole node.
  void Destroy() override;
  void Reset() override {}
  void InnerDestroy() override;

  // True for the components whose OnUpdate the game manager calls every frame.
  virtual bool IsUpdateModule() const { return false; }
  virtual void OnUpdate() {}

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}

  void Start() override { OnStart(); }
  void OnDestroy() override;
};

}  // namespace Core
