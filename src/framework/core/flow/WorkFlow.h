#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/ITimeScale.h"
#include "framework/core/entities/Entity.h"

// The base of the data that a flow's steps share.
class IBlackboard : public Core::Entity {};

namespace Core {

class WorkFlow;

// One step of a flow. It starts its work in OnEnter and calls Finish, at once or frames later.
class WorkFlowState : public Entity {
 public:
  // Moves the flow on; ignored unless this is its current step.
  void Finish();
  // Makes the flow enter this step, even if it is the current one.
  WorkFlow& Restart();
  // Leaves the step without moving the flow.
  void Stop();
  bool isPlaying() const { return _isPlaying; }

  // Puts a new step behind this one, and wakes it.
  template <class T>
  engine::Ref<T> AddState() {
    T* step = Pop<T>();
    SetNextState(*step);
    static_cast<Entity*>(step)->Awake();
    return step;
  }
  void SetNextState(WorkFlowState& step);

  engine::Ref<IBlackboard> data() const;
  std::string ToString() const;

  engine::Ref<WorkFlow> owner;
  engine::Ref<WorkFlowState> nextState;

 protected:
  virtual void OnEnter() {}
  virtual void OnStop() {}
  // Destroys the steps behind this one, so an override must call it.
  void OnDestroy() override;

 private:
  friend class WorkFlow;

  bool _isPlaying = false;
};

// A chain of steps that run one at a time. Whoever owns the flow calls its OnUpdate, or puts it on an update list.
class WorkFlow : public Entity, public TimeScaleUser {
 public:
  // Appends a new step. The first one is not woken.
  template <class T>
  engine::Ref<T> AddState() {
    if (RootState) return LastState().AddState<T>();
    T* step = Pop<T>();
    SetRootState(*step);
    return step;
  }
  void SetRootState(WorkFlowState& step);

  // The first step that is a `T`.
  template <class T>
  engine::Ref<T> GetState() const {
    for (WorkFlowState* step = RootState.Get(); step; step = step->nextState.Get()) {
      if (T* found = dynamic_cast<T*>(step)) return found;
    }
    return {};
  }

  // Enters the first step, unless a step is running.
  void Startup();
  // Stops the current step and enters this one, which may be the same.
  void Startup(engine::Ref<WorkFlowState> step);
  template <class T>
  void Startup() {
    Startup(GetState<T>());
  }
  // Enters the step unless it is the current one.
  template <class T>
  void Goto() {
    const engine::Ref<WorkFlowState> step = GetState<T>();
    if (step != CurrentState) Startup(step);
  }
  void Restart() { Startup(RootState); }

  // Leaves the current step without completing the flow.
  void Stop();
  void Stop(WorkFlowState& step) { step.Stop(); }
  void OnStateFinish(WorkFlowState& step);
  void OnUpdate() override;

  // The blackboard, made when there is none; null when it is of another type.
  template <class T>
  engine::Ref<T> AddData() {
    if (!data) data = Add<T>();
    return data.As<T>();
  }

  void EnableLog(bool enable) { enableLog = enable; }
  std::string ToString() const;
  void OnResume() override;

  engine::Ref<WorkFlowState> CurrentState;
  engine::Ref<WorkFlowState> RootState;
  engine::Callback onCmp;  // after the last step
  engine::Ref<IBlackboard> data;
  bool enableLog = false;

 protected:
  // Destroys the steps without stopping them.
  void OnDestroy() override;

 private:
  WorkFlowState& LastState() const;
};

}  // namespace Core
