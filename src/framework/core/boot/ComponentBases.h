#pragma once

#include "framework/core/boot/IFrameworkComponent.h"

namespace Core {

// Keeps its node across scene loads, then removes itself.
class GameFrameworkInit : public engine::Component {
 protected:
  void Awake() override;
};

// A framework component that prepares data when it starts.
class InitDataComponent : public IFrameworkComponent {
 public:
  virtual bool IsCanLoadDataOnAfter() const { return true; }
  virtual void OnBeforeLoadData() {}
  virtual void OnAfterLoadData() {}

 protected:
  void Start() override { OnBeforeLoadData(); }
};

// A framework component that prepares data only while both the game and the component are set to debug.
class TestDebugComponent : public IFrameworkComponent {
 public:
  static void Describe(engine::Type<TestDebugComponent>& type);

  bool IsDebug() const;
  virtual void OnBeforeLoadData() {}
  virtual void OnAfterLoadData() {}

  bool isDebug = true;

 protected:
  void Start() override;
};

// A framework component that holds game logic, and has no start hook.
class LogicComponent : public IFrameworkComponent {
 public:
  virtual void Dispose() {}

 protected:
  void Start() override {}
};

// A framework component whose end leaves the registry and its node alone.
class GameLogicComponent : public IFrameworkComponent {
 protected:
  void OnDestroy() override {}
};

}  // namespace Core
