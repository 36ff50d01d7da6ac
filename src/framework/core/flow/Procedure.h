#pragma once

#include "framework/core/boot/IFrameworkComponent.h"
#include "framework/core/flow/WorkFlow.h"

namespace Core {

// What a scene does first: it builds a flow, and later enters it. Register one under its full name, as in
// engine::Register<LoginFlow>("Core.LoginWorkFlow.LoginFlow").
class ProcedureBase : public engine::Object {
 public:
  static void Describe(engine::Type<ProcedureBase>& /*type*/) {}

  virtual void InitFlow() {}
  virtual void Enter();

  engine::Ref<WorkFlow> workFlow;
};

// Makes the procedure that it names when it wakes, and enters it when it starts.
class ProcedureComponent : public IFrameworkComponent {
 public:
  static void Describe(engine::Type<ProcedureComponent>& type);

  // A name that is no procedure's leaves the component without one; an empty name throws.
  void CreateProcedure();
  engine::Ref<ProcedureBase> CurrentProcedure() const { return m_EntranceProcedure.get(); }
  void Enter();

  std::string m_EntranceProcedureTypeName;

 protected:
  void OnAwake() override { CreateProcedure(); }
  void OnStart() override { Enter(); }

 private:
  std::unique_ptr<ProcedureBase> m_EntranceProcedure;
};

// The main scene's entrance. It also holds the game's logic objects, which stay off until the login is through.
class GameEnter : public ProcedureComponent {
 public:
  static void Describe(engine::Type<GameEnter>& type);

  // Switches them on, one a frame.
  engine::Routine EnableLogicObjects();

  engine::List<engine::Ref<engine::Node>> gameCore;
};

namespace Utility::Assembly {
// The type registered under that name, or null. An empty name throws.
const engine::TypeInfo* GetType(std::string_view fullName);
}  // namespace Utility::Assembly

}  // namespace Core
