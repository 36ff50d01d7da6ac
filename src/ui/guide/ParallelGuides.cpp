/*
 * Runs one optional walkthrough at a time, from choosing it to recording it in the save. Update
 * waits for the home panel and calls Init, which builds the pool of unrecorded options; OnUpdate
 * does nothing until then. With no guide running, OnUpdate looks for a due option, and
 * CheckParallelGuide chooses it before Begin shows the panel. While one runs, OnUpdate hands the
 * option to the panel once the guide character has arrived and the panels allow it. RecordGuide or
 * PutOff then clears the shared running state, so that the next option can be chosen.
 */
#include "ui/guide/ParallelGuides.h"

#include <algorithm>

#include "data/config/GameConstant.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Time.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/roles/FreedomRoleManager.h"
#include "game/roles/GuideRole.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/guide/GuiPanel.h"

namespace {

// Shown whatever an option allows.
constexpr std::array<std::string_view, 2> kAlwaysAllowed{"Toast", "HudsPanel"};
constexpr float kArrivedDistance = 0.2f;  // world units from a guide's end point

}  // namespace

void GuideManager::GuideStep::Describe(engine::Type<GuideStep>& type) {
  type.Field("storysId", &GuideStep::storysId)
      .Field("knownStorysId", &GuideStep::knownStorysId)
      .Field("reachType", &GuideStep::reachType)
      .Field("panelName", &GuideStep::panelName)
      .Field("findTrans", &GuideStep::findTrans)
      .Field("maskTrans", &GuideStep::maskTrans);
}

void GuideManager::GuideOption::Describe(engine::Type<GuideOption>& type) {
  type.Required("id", &GuideOption::id)
      .Field("tips", &GuideOption::tips)
      .Field("startPoint", &GuideOption::startPoint)
      .Field("endPoint", &GuideOption::endPoint)
      .Field("guideSteps", &GuideOption::guideSteps)
      .Field("containsOnlyPanel", &GuideOption::containsOnlyPanel);
}

void GuideManager::Describe(engine::Type<GuideManager>& type) {
  type.Base<engine::Component>().Field("parallelGuideOptions", &GuideManager::parallelGuideOptions);
}

void GuideManager::OnEnable() { game::update().Add(this); }

void GuideManager::OnDisable() { game::update().Remove(this); }

void GuideManager::Update() {
  if (!isInit && Korvel::UIManager::Instance().FindUI("HomePanel")) Init();
}

void GuideManager::Init() {
  isInit = true;
  currGuideIndexOrId = -1;
  for (GuideOption& option : parallelGuideOptions) {
    if (!option.containsOnlyPanel.empty()) {
      // An empty list leaves the set empty, which CheckPanelList takes as no restriction.
      option.panelHashSet = {option.containsOnlyPanel.begin(), option.containsOnlyPanel.end()};
    }
  }
  UpdateParallelGuidePool();
  FreedomRoleManager::Instance().Initialize();
}

void GuideManager::NoteFeatureUsed(int featureId) {
  if (!WasFeatureUsed(featureId)) GameData::Any()->SetInt(Core::Data::AnyDataDefine::FeatureUsed + featureId, 1);
}

bool GuideManager::WasFeatureUsed(int featureId) {
  return GameData::Any()->GetInt(Core::Data::AnyDataDefine::FeatureUsed + featureId) != 0;
}

void GuideManager::CheckGuide() { currGuideIndexOrId = GameData::Instance().GetGuideIndex() + 1; }

void GuideManager::SetPanel(GuiPanel& panel) { guiPanel = &panel; }

// Builds the pool anew from the save, so an option that PutOff dropped comes back here. With
// options 5, 7 and 9 and only 7 recorded, the pool maps 5 to index 0 and 9 to index 2.
void GuideManager::UpdateParallelGuidePool() {
  parallelGuidePool = {};
  const auto& recorded = GameData::Instance().GetRecordParallelGuideIdList();
  for (int i = 0; i < parallelGuideOptions.Count(); ++i) {
    if (!recorded.Contains(parallelGuideOptions[i].id)) parallelGuidePool.TryAdd(parallelGuideOptions[i].id, i);
  }
}

const GuideManager::GuideOption* GuideManager::PoolOption(int id) const {
  const int* index = parallelGuidePool.Find(id);
  return index ? &parallelGuideOptions[*index] : nullptr;
}

void GuideManager::OnUpdate() {
  if (!isInit || GameDebug::Instance().isCloseGuide) return;
  if (isRunning && currGuideIndexOrId >= 0) {
    const GuideOption* option = PoolOption(currGuideIndexOrId);
    // It begins only beside the panels that it allows, as it was chosen; else it waits, such as behind a story.
    if (option && !isShowGuiPanel && guiPanel && IsDue(*option) &&
        CheckPanelList(Korvel::UIManager::Instance().GetCurrentShowPanel(), option->panelHashSet)) {
      if (const engine::Ref<GuideRole> guide = StoryTaskManager::Instance().guideRole) {
        guide->SetPlayAnimation("idle", 1, true);
      }
      // Set before the hand-over, so that the option is given to the panel once, and a guide that
      // ended inside the call would still leave the flag cleared.
      isShowGuiPanel = true;
      guiPanel->SetGuideOptionData(*option);
    }
  }
  // Skipped while a guide runs: the naming guide counts as done as soon as the name changes, and
  // recording it then would take the running option out of the pool.
  if (!isRunning) PutDownWhatIsDone();
  // A walkthrough's moment comes between two story tasks, once the pace allows.
  const bool isDue = !isRunning && HasDueOption();
  // The wait is measured from the first update at which an option is due, and starts over after a
  // guide has run or when none is due.
  if (!isDue) dueSince.reset();
  if (isDue && !dueSince) dueSince = engine::Time::Now();
  // CheckParallelGuide comes last because it changes state: it sets the current id and may touch
  // the story task.
  if (isDue && TaskManager::Instance().IsNoStoryTask() && LessonPacer::MayBegin(*dueSince) && CheckParallelGuide())
    Begin();
  // A running guide stays in the pool until it is recorded or put off, so this cannot cut off the
  // last one.
  if (parallelGuidePool.empty()) GetNode().SetActive(false);
}

bool GuideManager::IsDoneAlready(const GuideOption& option) {
  const bool asksForTheName = std::ranges::any_of(
      option.guideSteps, [](const GuideStep& step) { return step.reachType == GuideReachType::ShowEditNamePanel; });
  return asksForTheName && GameData::Instance().GetRestaurantTitle() != GameConstant::InitName();
}

void GuideManager::PutDownWhatIsDone() {
  bool recorded = false;
  for (const auto& [id, index] : parallelGuidePool) {
    if (!IsDoneAlready(parallelGuideOptions[index])) continue;
    GameData::Instance().RecordParallelGuideId(id);
    recorded = true;
  }
  // Rebuilt only after the loop, which walks the same map.
  if (recorded) UpdateParallelGuidePool();
}

bool GuideManager::HasDueOption() const {
  for (const auto& [id, index] : parallelGuidePool) {
    if (FunctionMgr::Instance().GetFunctionOpenState(static_cast<FunctionOpenId>(parallelGuideOptions[index].id)))
      return true;
  }
  return false;
}

// Needs an id that CheckParallelGuide has just taken from the pool, as the lookup below is
// dereferenced unchecked.
void GuideManager::Begin() {
  // The step above hands the guide to the panel once the guide character is ready.
  isRunning = true;
  LessonPacer::Began();
  Korvel::UIManager::Instance().Show<GuiPanel>(
      {.layer = Korvel::PanelLayer::kTop, .useMask = false, .useInstance = true, .exclusive = false});
  const GuideOption& option = *PoolOption(currGuideIndexOrId);
  if (!IsDue(option)) StoryTaskManager::Instance().GuideRoleMove({option.endPoint.x, option.endPoint.y});
}

// Without a guide character there is nobody to wait for, so the option is due at once. Otherwise,
// with an end point of (3, 4), standing at (3.1, 4) is near enough, while (3.3, 4) is not.
bool GuideManager::IsDue(const GuideOption& option) const {
  if (option.startPoint == engine::Vec2(0, 0) && option.endPoint == engine::Vec2(0, 0)) return true;
  const engine::Ref<GuideRole> guide = StoryTaskManager::Instance().guideRole;
  return !guide || (guide->GetNode().IsActiveSelf() && guide->ReachedEndOfPath() &&
                    glm::distance(engine::Vec2(guide->GetNode().Position()), option.endPoint) < kArrivedDistance);
}

// Goes through the pool in order. A closed feature or a panel outside the option's set only skips
// that option, whereas a story task in one of the two states below, or a playing map story, ends
// the search for this update.
bool GuideManager::CheckParallelGuide() {
  showPanelList = Korvel::UIManager::Instance().GetCurrentShowPanel();
  TaskManager& tasks = TaskManager::Instance();
  for (const auto& [id, index] : parallelGuidePool) {
    const GuideOption& option = parallelGuideOptions[index];
    if (!FunctionMgr::Instance().GetFunctionOpenState(static_cast<FunctionOpenId>(option.id))) continue;
    if (!CheckPanelList(showPanelList, option.panelHashSet) || !tasks.IsNoStoryTask()) continue;
    if (!tasks.curStoryTaskData) tasks.CheckStoryTaskGet();
    if (tasks.curStoryTaskData) {
      const TaskState state = tasks.curStoryTaskData->GetTaskState();
      if (state == TaskState::StoryPlayed || state == TaskState::Completed) return false;
      tasks.RestStoryTask();
    }
    if (MonopolyMapMgr::Instance().OpenMapData() && MonopolyMapMgr::Instance().PlayingStoryId() != 0) return false;
    currGuideIndexOrId = option.id;
    return true;
  }
  return false;
}

// With only "HomePanel" allowed, "HomePanel" and "Toast" together pass, but one further panel
// fails the check. An empty `shown` passes too.
bool GuideManager::CheckPanelList(const engine::List<std::string>& shown, const std::set<std::string>& allowed) {
  if (allowed.empty()) return true;
  return std::all_of(shown.begin(), shown.end(), [&](const std::string& name) {
    return std::find(kAlwaysAllowed.begin(), kAlwaysAllowed.end(), name) != kAlwaysAllowed.end() ||
           allowed.contains(name);
  });
}

// SetPanel must have run before. The id is recorded before the pool is rebuilt, or the finished
// guide would return to it, and is reset last because the recording still reads it.
void GuideManager::RecordGuide(const GuideOption& option) {
  isRunning = false;
  isShowGuiPanel = false;
  guiPanel->HideNodes();
  guiPanel->SetRaycast(false);
  guiPanel->Hide();
  LessonPacer::Ended();
  GameData::Instance().RecordParallelGuideId(currGuideIndexOrId);
  GameData::Instance().RecordParallelGuideId(option.id);
  UpdateParallelGuidePool();
  currGuideIndexOrId = -1;
}

// Unlike RecordGuide, this may come before the panel is set. The pool loses just this entry, since
// a rebuild would put the unrecorded option straight back.
void GuideManager::PutOff(const GuideOption& option) {
  const int id = option.id;
  LessonPacer::Ended();
  isRunning = false;
  isShowGuiPanel = false;
  if (guiPanel) {
    guiPanel->HideNodes();
    guiPanel->SetRaycast(false);
    guiPanel->Hide();
  }
  parallelGuidePool.Remove(id);
  currGuideIndexOrId = -1;
}

void GuideManager::TrackGuide(const GuideOption& option, int stepIndex) const {
  // Guide 3 sends 401 for step 0 and 403 for step 2, so guides stay apart up to 100 steps each.
  // Call it before RecordGuide or PutOff, which reset the id to -1.
  Analytics::game_guide(stepIndex + currGuideIndexOrId * 100 + 101, "并行引导", option.tips);
}
