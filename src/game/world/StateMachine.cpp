/*
 * Builds state objects from their names and switches between them in two steps: a request fills
 * m_nextState, and EnterImmediately swaps it in, with WillExit on the old state before DidEnter on
 * the new one. Reload comes first, then Begin, then OnUpdate once a frame, which updates the
 * current state before it takes up a pending one. End lets the last state exit and disposes of
 * them all.
 */
#include "game/world/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Ref<engine::Node> State::gameObj() const { return machine->gameObj(); }

void State::Init(StateMachine& owner) { machine = owner; }

void StateMachine::Reload(const engine::List<std::string>& stateTypes, std::string initType) {
  m_states.clear();
  m_currentState = m_nextState = nullptr;
  m_currentType.clear();
  m_gameObj = GetNode();
  for (const std::string& name : stateTypes) {
    const engine::TypeInfo* type = engine::FindType(name);
    // An unregistered name and a type that is not a State both end as null here, so one check
    // covers them.
    const auto state = std::dynamic_pointer_cast<State>(std::shared_ptr(type ? type->Create() : nullptr));
    if (!state) {
      engine::Log::Missing("{} has no state named {}", GetNode().Name(), name);
      continue;
    }
    state->stateType_ = name;
    state->Init(*this);
    m_states.push_back(state);
  }
  m_initType = std::move(initType);
  paused = true;
}

void StateMachine::Begin(std::string_view stateType) {
  Enter(stateType.empty() ? m_initType : stateType);
  paused = false;
}

void StateMachine::Enter(std::string_view stateType) {
  m_nextState = Find(stateType);
  // With no state to leave, the switch is made at once; an unknown name then still raises
  // changeStateEvent, with null.
  if (!m_currentState) EnterImmediately();
}

bool StateMachine::CanEnterState(std::string_view stateType) const {
  State* candidate = GetState(stateType);
  // While a switch is pending, the pending state alone judges the candidate, which is null for an
  // unknown name.
  if (m_nextState) return m_nextState->IsValidNextStateWhenNext(candidate);
  return !m_currentState || m_currentState->IsValidNextState(candidate);
}

void StateMachine::TryEnter(std::string_view stateType) {
  if (CanEnterState(stateType)) Enter(stateType);
}

void StateMachine::EnterImmediately() {
  const std::shared_ptr<State> previous = m_currentState;
  if (previous) previous->WillExit(m_nextState.get(), false);
  // Emptied before DidEnter runs, so that a request made in there stays pending for a later
  // UpdateNextState.
  m_currentState = std::exchange(m_nextState, nullptr);
  if (const std::shared_ptr<State> entered = m_currentState) {
    m_currentType = entered->stateType();
    entered->DidEnter(previous.get());
  }
  changeStateEvent.Invoke(m_currentState.get());
}

void StateMachine::End(bool disposed) {
  paused = true;
  if (const std::shared_ptr<State> last = m_currentState) {
    last->WillExit(nullptr, disposed);
    m_currentState = nullptr;
    m_currentType.clear();
  }
  // Drops also a request that WillExit has just made.
  m_nextState = nullptr;
  for (const auto& state : m_states) state->Dispose();
  m_gameObj = nullptr;
  changeStateEvent.Clear();
}

void StateMachine::OnUpdate() {
  if (paused) return;
  const float dt = engine::Time::DeltaTime();
  UpdateCurrentState(dt);
  UpdateNextState(dt);
}

void StateMachine::UpdateCurrentState(float dt) {
  if (const std::shared_ptr<State> running = m_currentState) running->Update(dt);
}

void StateMachine::UpdateNextState(float) {
  if (m_nextState) EnterImmediately();
}

std::shared_ptr<State> StateMachine::Find(std::string_view stateType) const {
  return m_states.Find([&](const auto& state) { return state->stateType() == stateType; });
}
