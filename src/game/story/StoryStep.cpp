/*
 * Builds story steps from config rows and takes them through the states None, Start, Done and End.
 * Enter starts a step, at once or after the row's delay, and DoneStep marks its action as done and
 * then ends it or subscribes to the event that will. The end goes through MainStep::EndStep, which
 * calls Finish and may move the chain on. The subclasses supply the action, the clean-up and what
 * a skip has to make up for.
 */
#include "game/story/StoryStep.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/core/Log.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/roles/RoleBase.h"
#include "game/story/StoryManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "ui/story/PlotPanel.h"

using Core::EGuideStepState;
namespace EventId = Core::Event::EventId;

namespace {

constexpr float kPauseSeconds = 1;
constexpr float kCameraGlideSeconds = 0.3f;

template <class Step>
IStoryStep* PopStep() {
  return Core::Entity::Pop<Step>();
}

IStoryStep* PopStepOfType(EStoryStepType type) {
  switch (type) {
    case EStoryStepType::dialogue: return PopStep<StoryDialogue>();
    case EStoryStepType::DoSceneDialogue: return PopStep<StoryChoose>();
    case EStoryStepType::GetProp8: return PopStep<StoryGetReward>();
    case EStoryStepType::Delay14: return PopStep<StoryDelay>();
    case EStoryStepType::RoleMove: return PopStep<StoryRoleMove>();
    case EStoryStepType::CameraMove: return PopStep<StoryCameraMove>();
    // A type without a step class gives null, which Get passes on, and the chain then runs without
    // that step.
    default: return nullptr;
  }
}

// The character that a story moves, registered as a guide target under that name.
engine::Ref<RoleBase> FindRole(const std::string& targetName) {
  return Core::GuideTargetManager::Instance().Get<RoleBase>(targetName);
}

// Reads the first two entries unchecked, so a position needs at least two numbers; {2, 3} becomes
// (2, 3, 0).
engine::Vec3 OnFloor(const engine::List<float>& pos) { return {pos[0], pos[1], 0}; }

}  // namespace

IStoryStep* IStoryStep::Get(engine::Ptr<const Korvel::StoryStepConfig> row, StoryManager& manager) {
  if (!row) return nullptr;
  IStoryStep* step = PopStepOfType(static_cast<EStoryStepType>(row->type));
  if (!step) return nullptr;
  step->stepCfg = row;
  step->id = row->id;
  // An id of 0 leaves the config null, and the steps that need it test for that in OnEnter.
  if (row->roleMoveId > 0) step->roleMoveConfig = game::cfg().StoryRoleMoveConfig()[row->roleMoveId];
  if (row->cameraMoveId > 0) step->cameraMoveConfig = game::cfg().StoryCameraMoveConfig()[row->cameraMoveId];
  step->_manager = &manager;
  return step;
}

bool IStoryStep::isEnd() const { return state == EGuideStepState::End; }

void IStoryStep::Enter() {
  state = EGuideStepState::Start;
  // Without a delay, OnEnter runs inside this call, so the step may end and the chain move on
  // before Enter returns. A delayed OnEnter hangs on a timer owned by this step, which OnDestroy
  // cancels.
  if (stepCfg->delayTime <= 0) return OnEnter();
  game::timer().Delay(this, stepCfg->delayTime, {this, [this] { OnEnter(); }});
}

void IStoryStep::DoneStep() {
  // Only the first call gets through. The state turns to Done before the switch, so a repeated
  // call can neither subscribe twice nor end the step again.
  if (state != EGuideStepState::None && state != EGuideStepState::Start) return;
  state = EGuideStepState::Done;
  switch (GetEndType()) {
    case EStepEndType::Custom: return OnHandleCustomStepEnd();
    case EStepEndType::ExecuteToFinish: return EndSelf();
    case EStepEndType::WinClose:
      return game::event().Add(this, EventId::WindowClose, {this, &IStoryStep::OnWindowClose});
    case EStepEndType::RoleMove:
      return game::event().Add(this, EventId::StoryRoleMoveEnd, {this, &IStoryStep::OnRoleMoveEnd});
    case EStepEndType::Event: return game::event().Add(this, EventId::StoryStepEnd, {this, &IStoryStep::OnStepEnd});
    default: return;
  }
}

void IStoryStep::Finish(bool isSkip) {
  // OnSkip runs even for a step that has already ended; the rest runs once. The state becomes End
  // before OnExit, so that a call coming back through an event sent there stops at isEnd().
  if (isSkip) OnSkip();
  if (isEnd()) return;
  state = EGuideStepState::End;
  StopWaiting();
  OnExit();
}

// Goes through the chain, not straight to Finish, so that the chain can move on. That may destroy
// this step, so callers do nothing after it.
void IStoryStep::EndSelf() { Manager().mainStep.EndStep(*this); }

void IStoryStep::OnWindowClose(const std::string& windowName) {
  if (windowName == GetEndStepWindowName()) EndSelf();
}

void IStoryStep::OnRoleMoveEnd(engine::Ref<RoleBase> role) {
  // Other roles may finish walks meanwhile; only the one this step holds counts, and none does
  // until _role is set.
  if (_role && role == _role) EndSelf();
}

void IStoryStep::OnStepEnd(EStepEndEventId endId) {
  if (endId == GetStepEndEventId()) EndSelf();
}

void IStoryStep::StopWaiting() {
  const EStepEndType endType = GetEndType();
  // These are the end types for which DoneStep subscribes. Another type that subscribes there has
  // to be added here too, or its handler would stay until OnDestroy.
  if (endType == EStepEndType::WinClose || endType == EStepEndType::RoleMove || endType == EStepEndType::Event)
    game::event().RemoveAll(this);
}

// Returns the step to its blank state. Get sets the move configs only for ids above 0, so an old
// one would show through if the object were used again.
void IStoryStep::OnDestroy() {
  game::event().RemoveAll(this);
  game::timer().Cancel(this);
  stepCfg = nullptr;
  roleMoveConfig = nullptr;
  cameraMoveConfig = nullptr;
  _manager = nullptr;
  _role = nullptr;
  id = 0;
  state = EGuideStepState::None;
}

std::string StoryDialogue::GetEndStepWindowName() const { return Core::ShortTypeName(typeid(PlotPanel)); }

void StoryDialogue::OnEnter() {
  // Called before the panel is shown, so that a step waiting for the window to close is already
  // listening. The pages are likewise set before Show.
  DoneStep();
  Korvel::RowList<Korvel::StoryConfig> pages;
  GameDataHelp::Instance().GetStoryConfigsBySubId(stepCfg->sub_id, pages);
  Core::UI::GetModel<PlotPanelModel>().SetData(std::move(pages), /*showsSpeed=*/true, id);
  Korvel::UIManager::Instance().Show<PlotPanel>({.layer = Korvel::PanelLayer::kTop});
}

void StoryDialogue::OnExit() {
  engine::Log::Debug("StoryDialogue.OnExit");
  game::event().Send(EventId::StoryDialogueSignal);
}

void StoryGetReward::OnEnter() { engine::Log::Debug("StoryGetReward.OnEnter"); }

void StoryGetReward::OnExit() { engine::Log::Debug("StoryGetReward.OnExit"); }

void StoryDelay::OnEnter() {
  // This pause comes on top of the row's own delay: with a delayTime of 2, DoneStep is called 3
  // seconds after Enter.
  game::timer().Delay(this, kPauseSeconds, {this, [this] { DoneStep(); }});
}

void StoryDelay::OnExit() {
  // A skip can end the step in mid-pause, and the timer must not fire after that.
  game::timer().Cancel(this);
  DoneStep();
}

void StoryRoleMove::OnEnter() {
  if (!roleMoveConfig) return;
  // With the RoleMove end type, this subscribes before the role gets its destination, so the end
  // of the walk cannot come too early to be heard.
  DoneStep();
  _role = FindRole(roleMoveConfig->moveObj);
  if (!_role) return;
  _role->GetNode().SetActive(true);
  _role->SetPosition(OnFloor(roleMoveConfig->startPos));
  _role->SetDestinationNode(DestinationNode(OnFloor(roleMoveConfig->endPos)));
  _role->SetPlayAnimation("move", 1, /*loop=*/true);
}

void StoryRoleMove::OnSkip() {
  if (!roleMoveConfig) return;
  // A step skipped before OnEnter has no _role yet, so the role is looked up by name.
  const engine::Ref<RoleBase> role = _role ? _role : FindRole(roleMoveConfig->moveObj);
  if (!role) return;
  role->SetPosition(OnFloor(roleMoveConfig->endPos));
  // The destination is moved as well, or a role caught in mid-walk would keep its former one.
  role->SetDestinationNode(DestinationNode(OnFloor(roleMoveConfig->endPos)));
}

void StoryRoleMove::OnExit() {
  // A step skipped before it was entered has no role.
  if (_role) _role->SetPlayAnimation("idle", 1, /*loop=*/true);
  game::event().Send(EventId::StoryMoveSignal);
}

void StoryCameraMove::OnEnter() {
  if (!roleMoveConfig || !cameraMoveConfig) return;
  DoneStep();
  // Held so that, with the RoleMove end type, the end of this role's walk can end the camera step.
  _role = FindRole(roleMoveConfig->moveObj);
  engine::Vec3 point;
  // The first two kinds take the point from the role's move, so the camera can look at either end
  // of the walk; targetPos takes it from the camera's own row. Another kind leaves the camera
  // where it is.
  switch (static_cast<EStepCameraMoveType>(cameraMoveConfig->type)) {
    case EStepCameraMoveType::roleMoveStart: point = OnFloor(roleMoveConfig->startPos); break;
    case EStepCameraMoveType::roleMoveEnd: point = OnFloor(roleMoveConfig->endPos); break;
    case EStepCameraMoveType::targetPos: point = {cameraMoveConfig->movePos[0], cameraMoveConfig->movePos[1], 0}; break;
    default: return;
  }
  CameraController::Instance().CurrentVirtualCamera()->LookMoveAt(point, {}, kCameraGlideSeconds,
                                                                  RestaurantCamera::Moment::WithTheScene);
}

void StoryCameraMove::OnExit() { game::event().Send(EventId::StoryMoveSignal); }
