/*
 * Turns a configured type name into a procedure object and runs its flow. CreateProcedure builds
 * the object and has it set up the flow; Enter later restarts that flow from its root step, and
 * does nothing when the procedure or the flow is absent.
 */
#include "framework/core/flow/Procedure.h"

namespace Core {

void ProcedureBase::Enter() {
  if (workFlow) workFlow->Restart();
}

void ProcedureComponent::Describe(engine::Type<ProcedureComponent>& type) {
  type.Base<engine::Component>().Required("procedure", &ProcedureComponent::m_EntranceProcedureTypeName);
}

void ProcedureComponent::CreateProcedure() {
  const engine::TypeInfo* type = Utility::Assembly::GetType(m_EntranceProcedureTypeName);
  std::unique_ptr<engine::Object> made = type ? type->Create() : nullptr;
  // Checked before the release, so that an object of another type stays in `made` and is destroyed
  // with it.
  const bool isProcedure = dynamic_cast<ProcedureBase*>(made.get()) != nullptr;
  m_EntranceProcedure.reset(isProcedure ? static_cast<ProcedureBase*>(made.release()) : nullptr);
  if (m_EntranceProcedure) m_EntranceProcedure->InitFlow();
}

void ProcedureComponent::Enter() {
  if (m_EntranceProcedure) m_EntranceProcedure->Enter();
}

void GameEnter::Describe(engine::Type<GameEnter>& type) {
  type.Base<ProcedureComponent>().Field("gameCore", &GameEnter::gameCore);
}

engine::Routine GameEnter::EnableLogicObjects() {
  // A copy, so that a change to gameCore between frames can't upset the loop.
  const engine::List<engine::Ref<engine::Node>> nodes = gameCore;
  for (const engine::Ref<engine::Node>& node : nodes) {
    node->SetActive(true);
    co_await engine::NextFrame();
  }
}

const engine::TypeInfo* Utility::Assembly::GetType(std::string_view fullName) {
  if (fullName.empty()) throw engine::Error("Type name is invalid.");
  return engine::FindType(fullName);
}

}  // namespace Core
