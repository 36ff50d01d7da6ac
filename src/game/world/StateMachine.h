#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"

class StateMachine;

// One state of a `StateMachine`. Its class is registered, `engine::Register<GroupWaitState>("GroupWaitState")`, and is
// addressed by that name. One object serves every visit, so it resets its per-visit fields in DidEnter.
class State : public engine::Object {
 public:
  static void Describe(engine::Type<State>&) {}

  const std::string& stateType() const { return stateType_; }
  engine::Ref<engine::Node> gameObj() const;

  // Once, before any other call.
  virtual void Init(StateMachine& owner);
  virtual bool IsValidNextState(State* nextState) = 0;
  // Asked instead of IsValidNextState while this state is only pending.
  virtual bool IsValidNextStateWhenNext(State* nextState) { return IsValidNextState(nextState); }
  virtual void DidEnter(State* previousState) = 0;
  virtual void Update(float /*dt*/) {}
  virtual void WillExit(State* nextState, bool disposed) = 0;
  virtual void Dispose() {}

  engine::Ref<StateMachine> machine;

 private:
  friend class StateMachine;

  std::string stateType_;
};

// The base of a family in which any state may follow any other, and none has to do anything.
class OpenState : public State {
 public:
  bool IsValidNextState(State*) override { return true; }
  void DidEnter(State*) override {}
  void WillExit(State*, bool) override {}
};

// Runs the states of the restaurant, a customer group, a customer or a staff member. A switch that is asked for while a
// state is current waits for the end of the next OnUpdate, which the machine's owner calls once a frame.
class StateMachine : public engine::Component {
 public:
  // Makes one state for each name, drops those of an earlier use without a word to them, and pauses. A name that is no
  // state is logged and skipped.
  void Reload(const engine::List<std::string>& stateTypes, std::string initType);
  // The same for the members `first` to `last` of an enumeration whose names are the states'; `first` is the initial
  // one.
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Reload(Enum first, Enum last) {
    engine::List<std::string> names;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
      names.push_back(engine::ToText(static_cast<Enum>(value)));
    }
    Reload(names, engine::ToText(first));
  }

  // Enters the named state, or the initial one, and runs.
  void Begin(std::string_view stateType = {});
  // The last request of a frame wins; an unknown name cancels the pending one.
  void Enter(std::string_view stateType);
  bool CanEnterState(std::string_view stateType) const;
  void TryEnter(std::string_view stateType);
  void EnterImmediately();
  void End(bool disposed);

  void OnUpdate();
  // The two halves of OnUpdate; they ignore `paused`.
  void UpdateCurrentState(float dt);
  void UpdateNextState(float dt);

  State* currentState() const { return m_currentState.get(); }
  State* nextState() const { return m_nextState.get(); }
  const std::string& currentType() const { return m_currentType; }
  engine::Ref<engine::Node> gameObj() const { return m_gameObj; }

  template <class T = State>
  T* GetState(std::string_view stateType) const {
    return dynamic_cast<T*>(Find(stateType).get());
  }
  template <class T = State>
  T* GetInitState() const {
    return GetState<T>(m_initType);
  }

  engine::Signal<State*> changeStateEvent;
  bool paused = false;

 private:
  std::shared_ptr<State> Find(std::string_view stateType) const;

  // Shared, so that a state outlives a Reload that its own code sets off.
  engine::List<std::shared_ptr<State>> m_states;
  std::string m_initType;
  std::string m_currentType;
  std::shared_ptr<State> m_currentState;
  std::shared_ptr<State> m_nextState;
  engine::Ref<engine::Node> m_gameObj;
};
