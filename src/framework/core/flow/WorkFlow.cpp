/*
 * Drives a flow along its linked steps. Startup stops the current step and enters another; a
 * step's Finish comes back through OnStateFinish, which enters the next step or, after the last,
 * stops and calls onCmp. CurrentState decides whose Finish counts.
 */
#include "framework/core/flow/WorkFlow.h"

#include <fmt/core.h>

#include "framework/core/TypeNames.h"
#include "framework/core/debug/StopwatchTool.h"

namespace Core {
namespace {

std::string NameOf(const engine::Ref<WorkFlowState>& step) { return step ? step->ToString() : ""; }

}  // namespace

void WorkFlowState::Finish() { owner->OnStateFinish(*this); }

WorkFlow& WorkFlowState::Restart() {
  WorkFlow& flow = *owner;
  flow.Startup(this);
  return flow;
}

void WorkFlowState::Stop() {
  _isPlaying = false;
  OnStop();
}

// The added step becomes the end of the chain: links to what followed either step are dropped, and
// nothing is destroyed.
void WorkFlowState::SetNextState(WorkFlowState& step) {
  nextState = step;
  step.owner = owner;
  step.nextState = nullptr;
}

engine::Ref<IBlackboard> WorkFlowState::data() const { return owner->data; }

std::string WorkFlowState::ToString() const { return ShortTypeName(typeid(*this)); }

void WorkFlowState::OnDestroy() {
  _isPlaying = false;
  Destroy(nextState);
}

void WorkFlow::SetRootState(WorkFlowState& step) {
  RootState = step;
  step.owner = this;
}

WorkFlowState& WorkFlow::LastState() const {
  WorkFlowState* step = &*RootState;
  while (step->nextState) step = step->nextState.Get();
  return *step;
}

void WorkFlow::Startup() {
  if (!CurrentState) Restart();
}

void WorkFlow::Startup(engine::Ref<WorkFlowState> step) {
  if (IsDisposed()) return;
  // CurrentState names the new step before the old one's OnStop runs, so a Finish from there is
  // ignored, unless the same step is being restarted.
  if (const auto previous = std::exchange(CurrentState, step)) previous->Stop();
  // A null step, as when GetState finds none, still stops the old one and leaves the flow idle.
  if (!step || step->IsDisposed()) return;
  StopwatchTool::Start();
  step->_isPlaying = true;
  step->OnEnter();
}

void WorkFlow::Stop() {
  if (const auto step = std::exchange(CurrentState, nullptr)) step->Stop();
}

void WorkFlow::OnStateFinish(WorkFlowState& step) {
  if (CurrentState != &step) return;
  if (step.nextState) return Startup(step.nextState);
  // Stopping first clears CurrentState, so onCmp may call Startup() and have the flow run again.
  Stop();
  onCmp();
}

void WorkFlow::OnUpdate() {
  if (CurrentState) CurrentState->OnUpdate();
}

std::string WorkFlow::ToString() const {
  return fmt::format("RootState： {} - self:{} CurState:{} ", NameOf(RootState), ShortTypeName(typeid(*this)),
                     NameOf(CurrentState));
}

void WorkFlow::OnResume() {
  Entity::OnResume();
  onCmp = nullptr;  // or the new user's flow would report to the former one
}

void WorkFlow::OnDestroy() {
  // Each step destroys the one behind it, so the root takes the whole chain along.
  Destroy(RootState);
  CurrentState = nullptr;
  data = nullptr;  // it went with the other children
  iTimeScale = nullptr;
}

}  // namespace Core
