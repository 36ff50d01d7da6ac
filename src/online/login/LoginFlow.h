#pragma once

#include "framework/core/flow/Procedure.h"

// The way from a bare main scene to the home panel, in five steps.
namespace Core::LoginWorkFlow {

// Starts assets, texts, windows and the network.
class FrameworkBuildIn : public WorkFlowState {
 protected:
  void OnEnter() override;

 private:
  engine::Routine StartFramework();
};

// Where a login screen would be: everybody plays as a guest.
class LoginUI : public WorkFlowState {
 protected:
  void OnEnter() override;
};

// Logs in. It also finishes when that fails, and the game starts offline.
class LoginRequest : public WorkFlowState {
 protected:
  void OnEnter() override;
};

// Loads the account's save.
class GlobalComponents : public WorkFlowState {
 protected:
  void OnEnter() override;
};

// Starts the world and shows the home panel; then come the pop-ups, the guide and the daily sign-in.
class StartLogic : public WorkFlowState {
 public:
  // True when the home panel has the focus, or would have it but for a toast.
  static bool IsHomePanelOpen();

 protected:
  void OnEnter() override;

 private:
  engine::Routine StartGame();
  static engine::Routine AwaitStartLogic();
};

class LoginFlow : public ProcedureBase {
 public:
  void InitFlow() override;
  void Enter() override;
};

}  // namespace Core::LoginWorkFlow

namespace Core {

// An entrance for developers' scenes: it starts the framework and logs nobody in.
class FlowNone : public LoginWorkFlow::LoginFlow {
 public:
  void Enter() override;
};

}  // namespace Core
