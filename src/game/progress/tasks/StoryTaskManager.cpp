#include "game/progress/tasks/StoryTaskManager.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/Strings.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/progress/tasks/TaskType.h"
#include "game/restaurant/Restaurant.h"
#include "game/roles/GuideRole.h"
#include "game/roles/RoleManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/camera/TalkCamera.h"
#include "game/world/input/HandRest.h"
#include "online/launcher/Launcher.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/story/PlotPanel.h"

namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr float kSpotTolerance = 0.1f;
// The share of the view at each side that the top bar, the side buttons and the bottom row may cover.
constexpr engine::Vec2 kPlainViewMargin{0.12f, 0.2f};

// The share of the view's height by which she stands below its middle when the view finds her. The top bar and the
// side buttons cover more at the top than the bottom row does at the bottom, and the room behind her, up the screen,
// is where the work she speaks of goes on: the kitchen's stove and sink stand clear of the buttons.
constexpr float kGuideBelowMiddle = 0.08f;

void GlideTo(const GuideRole& guide, engine::Callback onArrived = {},
             RestaurantCamera::Moment moment = RestaurantCamera::Moment::AtRest) {
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const engine::Vec3 point = guide.GetNode().Position() + engine::Vec3(0, kGuideBelowMiddle * camera->ViewHeight(), 0);
  camera->LookMoveAt(point, std::move(onArrived), kGlideSeconds, moment);
}

// Whether the view shows her already, well inside the screen and clear of the bars at its edges.
bool InPlainView(const GuideRole& guide) {
  const auto camera = CameraController::Instance().Main();
  if (!camera) return false;
  const engine::Rect view = camera->ViewRect();
  const engine::Vec2 margin = kPlainViewMargin * engine::Vec2(view.Width(), view.Height());
  const engine::Rect plain{view.min + margin, view.max - margin};
  return plain.Contains(engine::Vec2(guide.GetNode().Position()));
}

}  // namespace

void StoryTaskManager::Init() {
  if (!GameDebug::Instance().isCloseGuide) LoadGuidePerson();
}

void StoryTaskManager::LoadGuidePerson() {
  guideRole = RoleManager::Instance().SpawnGuideRole();
  guideRole->SetPlayAnimation("idle");
  guideRole->SetPosition(Restaurant::Instance().roleSpawnPoints[0]->Position());
  guideRole->GetNode().SetActive(false);
}

void StoryTaskManager::OnUpdate(float dt) {
  FollowOpeningWalk();
  if (guideRole && !GameDebug::Instance().isCloseGuide) CheckAddStoryTask();
  TalkCamera::Instance().Update(dt, static_cast<bool>(Korvel::UIManager::Instance().FindUI("PlotPanel")));
}

bool StoryTaskManager::IsOpening() {
  return std::ranges::none_of(TaskManager::Instance().GetTaskList(TaskCategory::Story),
                              [](const auto& task) { return task->GetTaskState() >= TaskState::StoryPlayed; });
}

void StoryTaskManager::FollowOpeningWalk() {
  // From the first frame that the title screen has left.
  if (!openingWalk || Launcher::Find()) return;
  const engine::Ref<RestaurantCamera> camera = CameraController::Instance().CurrentVirtualCamera();
  // The view goes with her until she stands at her spot, a panel comes, or the player takes the view.
  const bool isPlayersView =
      *openingWalk != engine::Vec3{} &&
      glm::distance(camera ? camera->LookPoint() : *openingWalk, *openingWalk) > RestaurantCamera::kMovedAway;
  if (!camera || !guideRole || GameDebug::Instance().isCloseGuide || guideRole->ReachedEndOfPath() || isPlayersView ||
      Korvel::UIManager::Instance().GetLayerCount("HomePanel") != 1) {
    openingWalk.reset();
    return;
  }
  camera->LookAt(guideRole->GetNode().Position() + engine::Vec3(0, kGuideBelowMiddle * camera->ViewHeight(), 0));
  openingWalk = camera->LookPoint();
}

void StoryTaskManager::CheckAddStoryTask() {
  if (Core::GuideManager::Instance().isOpen() ||
      Core::GuideTargetManager::Instance().guideRunning == Core::GuideRunning::Guide)
    return;
  if (Korvel::UIManager::Instance().GetLayerCount("HomePanel") != 1 || guideRole->IsHappyPlay()) return;
  TaskManager& tasks = TaskManager::Instance();
  const auto task = tasks.curStoryTaskData;
  if (!task) {
    if (const auto walkthrough = GuideManager::Find(); walkthrough && walkthrough->WaitsForItsMoment()) return;
    return tasks.CheckStoryTaskGet();
  }
  if (!guideRole->ReachedEndOfPath()) return;

  guideRole->SetPlayAnimation("idle");
  if (tasks.IsGetStoryTask()) {
    // Her words wait for the loading screen to go and the player's hand to rest, leave a breather, and let a lesson
    // that waits go first.
    // Asked for by a tap on her bubble, they come as soon as she stands there and the lesson or the stopped kitchen
    // before them has had its turn, without waiting for a calm hand.
    const bool asked = IsStartAsked();
    if (Launcher::Find() || !LessonPacer::MayTellStory() || (!asked && !HandRest::MayTalk())) return;
    OnOpenTaskStory(task->cfg->start_story);
    guideRole->StoryTalk();
  } else if (task->GetTaskState() == TaskState::StoryPlayed || task->GetTaskState() == TaskState::Completed) {
    guideRole->StoryTalk();
  }
  Core::GuideRunning& flags = Core::GuideTargetManager::Instance().guideRunning;
  flags = flags | Core::GuideRunning::Story;
}

bool StoryTaskManager::TellStartNow() {
  TaskManager& tasks = TaskManager::Instance();
  const auto task = tasks.curStoryTaskData;
  if (!guideRole || !task || !task->CanComplete() || !tasks.IsGetStoryTask() || !guideRole->ReachedEndOfPath() ||
      Core::GuideManager::Instance().isOpen() || Korvel::UIManager::Instance().GetLayerCount("HomePanel") != 1 ||
      Launcher::Find())
    return false;
  guideRole->SetPlayAnimation("idle");
  OnOpenTaskStory(task->cfg->start_story);
  guideRole->StoryTalk();
  Core::GuideRunning& flags = Core::GuideTargetManager::Instance().guideRunning;
  flags = flags | Core::GuideRunning::Story;
  return true;
}

void StoryTaskManager::AskForStart() {
  TaskManager& tasks = TaskManager::Instance();
  const auto task = tasks.curStoryTaskData;
  if (!task || !task->IsUntold()) return;
  askedTask = task->ID;
  askedAt = engine::Time::RealNow();
  // Not yet sent to its spot: she sets off now, where the home screen would send her.
  if (tasks.isGoStoryPos && Korvel::UIManager::Instance().GetLayerCount("HomePanel") == 1) tasks.GoGetStoryTask();
}

bool StoryTaskManager::IsStartAsked() const {
  const auto task = TaskManager::Instance().curStoryTaskData;
  return task && askedTask == task->ID && task->IsUntold() && engine::Time::RealNow() - askedAt < kAskHoldsSeconds;
}

void StoryTaskManager::GuideRoleMove(const engine::List<float>& pos) {
  mPos = {pos[0], pos[1]};
  if (!guideRole) return;
  // A new restaurant opens on her, on her way in from her door, rather than on a still room while she walks out of
  // sight.
  if (!guideRole->GetNode().IsActiveSelf() && IsOpening()) openingWalk = engine::Vec3{};
  guideRole->GetNode().SetActive(true);
  const engine::Vec2 way = glm::abs(engine::Vec2(guideRole->GetNode().Position()) - mPos);
  if (way.x < kSpotTolerance && way.y < kSpotTolerance) return;
  guideRole->SetDestinationNode(DestinationNode(engine::Vec3(mPos, 0)));
  guideRole->SetPlayAnimation("move");
}

void StoryTaskManager::GuideRoleBack(const engine::List<float>& pos) {
  // Once she is out, she walks from where she stands.
  if (guideRole && !guideRole->GetNode().IsActiveSelf()) {
    const engine::Vec3 spot(pos[0], pos[1], 0);
    guideRole->SetPosition(spot);
    guideRole->SetDestinationNode(DestinationNode(spot));
  }
  GuideRoleMove(pos);
}

void StoryTaskManager::OnOpenTaskStory(int storyId) {
  GameDataHelp::Instance().GetStoryConfigsBySubId(storyId, storyConfigs);
  const auto task = TaskManager::Instance().curStoryTaskData;
  if (!task || !task->HasStory(storyId)) return;
  // Her remark on a task done already is for one the player did on their own, ahead of her, and it takes the place of
  // her call for it; a step that her words or a lesson led them through, or that came with the one before, hears her
  // plain words.
  if (storyId == task->cfg->start_story && task->CanComplete() && TaskManager::Instance().WasDoneAheadOfHer(task->ID)) {
    const bool hasWords = !storyConfigs.empty();
    LeaveOutTheAsk();
    if (hasWords) SayIfDoneAlready(storyId);
  } else if (storyId == task->cfg->start_story && IsItsLevelDue(*task->cfg) && !storyConfigs.empty()) {
    // Everything the level asks for is there: her words do not send the player to look for what is lacking.
    LeaveOutTheAsk();
    SayTheLevelIsDue(storyId);
  }
  if (storyConfigs.empty()) {
    TaskManager::Instance().GetStoryReward(storyId);
    // With no words to say, the glide only shows where she stands: a view that shows her already stays where the
    // player holds it, under the bubble they were about to tap.
    // Nothing comes with it to hold the screen, so it goes only as the player looks at what a tap just did: never
    // under a hand at work, nor under one that rests while its player looks for the next thing to tap.
    if (guideRole && !InPlainView(*guideRole)) GlideTo(*guideRole, {}, RestaurantCamera::Moment::AloneAtRest);
  } else if (guideRole) {
    gliding = storyId;
    // The words at a task's end answer what the player just did, and give them back the view that they had.
    TalkCamera::Instance().BeginTalk(storyId == task->cfg->end_story);
    GlideTo(*guideRole, {this, &StoryTaskManager::OnLookMoveEnd});
  }
}

void StoryTaskManager::LeaveOutTheAsk() {
  // Her words name the thing to do in colour, in every language: a page that does so asks for the step. Asked for a
  // step that is done, it would read as if she had not seen it; the pages about the people and the bistro stay.
  std::erase_if(storyConfigs, [](const engine::Ptr<const Korvel::StoryConfig>& page) { return AsksForAStep(*page); });
}

bool StoryTaskManager::AsksForAStep(const Korvel::StoryConfig& page) {
  return page.option.empty() && Korvel::LocalizationManager::GetString(page.talk).find("<color=") != std::string::npos;
}

void StoryTaskManager::SayIfDoneAlready(int storyId) {
  constexpr int kRosa = 900;
  // Four ways of saying it, taken in turn over the game, so that a player who is often ahead hears each before any
  // comes again.
  constexpr int kDoneAlreadyText = 470190, kDoneAlreadyWays = 4;
  doneAlready = Korvel::StoryConfig{};
  doneAlready.sub_id = storyId;  // a page of this story, which ends it as the others would
  doneAlready.roleID = {kRosa};
  doneAlready.talk = kDoneAlreadyText + GameData::Instance().GetDoneAlreadySaid() % kDoneAlreadyWays;
  doneAlready.role_action = "happy";
  storyConfigs.push_back(&doneAlready);
}

bool StoryTaskManager::IsItsLevelDue(const Korvel::TaskConfig& task) {
  if (static_cast<TaskType>(task.type) != TaskType::UpToLevel) return false;
  LevelManager& levels = LevelManager::Instance();
  return engine::ParseInt(task.param) == levels.PlayerLevel() + 1 && levels.IsCheckUpLevel();
}

void StoryTaskManager::SayTheLevelIsDue(int storyId) {
  constexpr int kRosa = 900;
  constexpr int kLevelDueText = 470194;  // "Everything the next level asks for is here already..."
  doneAlready = Korvel::StoryConfig{};
  doneAlready.sub_id = storyId;
  doneAlready.roleID = {kRosa};
  doneAlready.talk = kLevelDueText;
  doneAlready.role_action = "happy";
  storyConfigs.push_back(&doneAlready);
}

void StoryTaskManager::OnDoneAlreadyTold(int storyId) {
  if (doneAlready.sub_id != storyId || storyConfigs.empty() || storyConfigs.back() != &doneAlready) return;
  if (doneAlready.talk == 470194) return;  // the level that is due, which is not one of her remarks
  GameData::Instance().AddDoneAlreadySaid();
}

void StoryTaskManager::ContinueWithEndStory() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  if (!task) return;
  const int storyId = task->cfg->end_story;
  GameDataHelp::Instance().GetStoryConfigsBySubId(storyId, storyConfigs);
  // The view is where her words before it brought it, on her as far as the restaurant's edges let it be. Without words
  // it is told as any end story is.
  if (storyConfigs.empty() || !guideRole) return OnOpenTaskStory(storyId);
  gliding = storyId;
  TalkCamera::Instance().BeginTalk(/*givesViewBack=*/true);
  OnLookMoveEnd();
}

void StoryTaskManager::OnLookMoveEnd() {
  const Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // A plot panel that an earlier glide of this story opened is shown again.
  // Her words come once the loading screen has gone, which a slow start may keep up longer than her walk: they do not
  // type unseen beneath it.
  const bool isCovered = panels.FindUI("PlotPanel") ? IsPlotPanelTellingAnother()
                                                    : panels.GetLayerCount("HomePanel") != 1 ||
                                                          Core::GuideManager::Instance().isOpen() || Launcher::Find();
  if (isCovered) {
    // The start story is asked for again on every tick; the end story once, so it is asked for anew.
    TaskManager::Instance().RetellStoryTaskEnd(gliding);
    return;
  }
  Core::UI::GetModel<PlotPanelModel>().SetData(storyConfigs, /*showsSpeed=*/true);
  Korvel::UIManager::Instance().Show<PlotPanel>();
  TalkCamera::Instance().ShowSubject();
  askedTask = 0;  // what a tap asked for has come
}

bool StoryTaskManager::IsPlotPanelTellingAnother() const {
  const PlotPanelModel& plot = Core::UI::GetModel<PlotPanelModel>();
  return plot.GuideStepId > 0 || plot.CustomerGroup || plot.StoryConfigs != storyConfigs;
}
