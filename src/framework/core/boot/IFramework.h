#pragma once

#include "engine/core/Object.h"
#include "framework/core/Owner.h"

namespace Core {

// A piece of the framework, as the module registry sees it.
class IFramework {
 public:
  virtual void Awake() = 0;
  virtual void Destroy() = 0;
  virtual void Reset() = 0;
  // The registry's way of ending the piece.
  virtual void InnerDestroy() = 0;

 protected:
  ~IFramework() = default;
};

// A piece of the framework that needs no node. GameModule::Get makes it on first use.
class IFrameworkModule : public engine::Object, public IFramework, public IObjectNull {
 public:
  void Awake() override;
  void Start() { OnStart(); }
  // Runs OnDispose when a module of this type is registered, and leaves it registered.
  void Destroy() override;
  void Reset() override {}
  void InnerDestroy() override;
  bool IsNil() const override { return disposed; }

  bool disposed = false;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnDispose() {}
};

// The module that carries out GameManager::RestartGame.
class IGameRestart {
 public:
  virtual void Restart() = 0;

 protected:
  ~IGameRestart() = default;
};

}  // namespace Core
