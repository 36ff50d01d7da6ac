#include "ui/hud/TalkHudItems.h"

#include <algorithm>
#include <cmath>

#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/guide/GuideManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/roles/GuideRole.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "online/GameTime.h"
#include "ui/guide/GuideView.h"
#include "ui/hud/HudManager.h"
#include "ui/items/ItemGridCell.h"

void ChatHudItem::Describe(engine::Type<ChatHudItem>& type) {
  type.Base<BaseHudItem>().Required("contentText", &ChatHudItem::contentText);
}

void ChatHudItem::SetContent(const std::string& text, float seconds) {
  duration = seconds;
  autoRemoveByTime = seconds > 0;
  _totleTime = engine::ToInt(seconds);
  _initTime = engine::ClampToInt(TimeTool::GetTimeStamp(GameTime::UtcNow()));
  contentText->SetText(text);
}

bool ChatHudItem::IsSaid(const std::string& text) {
  const auto huds = HudManager::Find();
  if (!huds || text.empty()) return false;
  return huds->LiveItems().Any([&](const engine::Ref<BaseHudItem>& item) {
    const auto* chat = dynamic_cast<const ChatHudItem*>(item.Get());
    return chat && chat->GetNode().IsActiveInHierarchy() && chat->contentText->Text() == text;
  });
}

void ChatHudItem::OnUpdate() {
  BaseHudItem::OnUpdate();
  if (!autoRemoveByTime) return;
  duration -= engine::Time::DeltaTime();
  if (duration <= 0) RemoveSelf();
}

void ChatHudItem::OnRestShow() {
  duration = std::min<float>(duration,
                             _initTime + _totleTime - engine::ClampToInt(TimeTool::GetTimeStamp(GameTime::UtcNow())));
}

void ChatHudItem::OnHide() {
  BaseHudItem::OnHide();
  contentText->SetText({});
}

void ChatHudItem::OnEnable() { Korvel::LocalizationManager::Listen({this, &ChatHudItem::OnLanguageChange}); }

void ChatHudItem::OnDisable() { Korvel::LocalizationManager::Unlisten({this, &ChatHudItem::OnLanguageChange}); }

void ChatHudItem::OnLanguageChange() {
  if (!autoRemoveByTime) return;
  contentText->SetText({});
  duration = 0;
}

void TaskChatHudItem::Describe(engine::Type<TaskChatHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("slideText", &TaskChatHudItem::slideText)
      .Required("contentText", &TaskChatHudItem::contentText)
      .Required("itemGrid", &TaskChatHudItem::itemGrid)
      .Field("moreGrid", &TaskChatHudItem::moreGrid)
      .Required("completeNode", &TaskChatHudItem::completeNode)
      .Field("needText", &TaskChatHudItem::needText)
      .Field("readyNode", &TaskChatHudItem::readyNode)
      .Field("readyWord", &TaskChatHudItem::readyWord)
      .Field("comingWord", &TaskChatHudItem::comingWord)
      .Action("OnGoto", &TaskChatHudItem::OnGoto);
}

void TaskChatHudItem::OnLanguageChange() {
  RefreshNeed();
  if (contentText->Text().empty()) return;
  if (const auto task = TaskManager::Instance().curStoryTaskData) {
    contentText->SetText(Korvel::LocalizationManager::GetString(task->cfg->info));
  }
}

void TaskChatHudItem::OnEnable() {
  game::event().Add(MsgType::StoryTaskValChange, {this, &TaskChatHudItem::RefreshProgress});
  game::event().Add(MsgType::PlayerScoreChange, {this, &TaskChatHudItem::RefreshNeed});
  game::event().Add(MsgType::StaffDataChange, {this, &TaskChatHudItem::RefreshNeed});
  Korvel::LocalizationManager::Listen({this, &TaskChatHudItem::OnLanguageChange});
}

void TaskChatHudItem::OnDisable() {
  game::event().Remove(MsgType::StoryTaskValChange, {this, &TaskChatHudItem::RefreshProgress});
  game::event().Remove(MsgType::PlayerScoreChange, {this, &TaskChatHudItem::RefreshNeed});
  game::event().Remove(MsgType::StaffDataChange, {this, &TaskChatHudItem::RefreshNeed});
  Korvel::LocalizationManager::Unlisten({this, &TaskChatHudItem::OnLanguageChange});
}

void TaskChatHudItem::SetContent(const std::string& text) {
  contentText->SetText(text);
  RefreshProgress();
  RefreshReward();
}

void TaskChatHudItem::RefreshProgress() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  if (!task) return;
  shownTask = task->ID;
  shownCount = task->TaskCount();
  slideText->SetText(task->ProgressText());
  completeNode->SetActive(task->CanComplete());
  RefreshNeed();
  RefreshReady();
}

void TaskChatHudItem::OnUpdate() {
  BaseHudItem::OnUpdate();
  // A task whose words are still to come counts without a word to the bubble: it reads its count as it goes, so that
  // a level reached while it shows ticks it at once.
  if (const auto task = TaskManager::Instance().curStoryTaskData;
      task && (task->ID != shownTask || task->TaskCount() != shownCount)) {
    RefreshProgress();
  }
  RefreshReady();
  FollowZoom();
}

void TaskChatHudItem::FollowZoom() {
  // Zoomed out, the bubble shrinks with the view, to no less than its smallest readable size, so that it keeps to its
  // share of the room rather than covering the tables; zoomed in, it keeps its own size.
  constexpr float kSmallest = 0.8f;
  const auto cameras = CameraController::Find();
  const auto camera = cameras ? cameras->CurrentVirtualCamera() : nullptr;
  if (!camera || camera->DefaultZoomRate() <= 0) return;
  const float share = std::clamp(camera->ZoomRate() / camera->DefaultZoomRate(), kSmallest, 1.0f);
  if (std::abs(GetNode().LocalScale().x - share) > 0.001f) GetNode().SetLocalScale({share, share, 1});
}

void TaskChatHudItem::RefreshReady() {
  if (!readyNode) return;
  const auto task = TaskManager::Instance().curStoryTaskData;
  // While her words are told, they are what waits for the tap. A task done before her words about it waits for a
  // tap as well: the tap brings them.
  const bool told = static_cast<bool>(Korvel::UIManager::Instance().FindUI("PlotPanel"));
  const bool done = task && (task->GetTaskState() == TaskState::Completed || (task->IsUntold() && task->CanComplete()));
  const bool waits = done && !told;
  // Only a task whose reward the tap takes asks for a tap. Her words at the others' end, or before a task done ahead of
  // them, come by themselves once the player's hand rests, and a tap only brings them sooner: the bubble says that she
  // is on her way, rather than promise a tap that her coming may beat.
  const bool asks = waits && task->GetTaskState() == TaskState::Completed && task->cfg->done == 1;
  const bool comes = waits && !asks;
  if (readyWord && readyWord->IsActiveSelf() != asks) readyWord->SetActive(asks);
  if (comingWord && comingWord->IsActiveSelf() != comes) comingWord->SetActive(comes);
  if (readyNode->IsActiveSelf() == waits) return;
  readyNode->SetActive(waits);
}

void TaskChatHudItem::AnswerTheAsk() {
  // The bubble jumps to the tap, and its "Tap!" goes: her words are on their way.
  const engine::Ref<engine::Node> bubble = GetNode().Find("bubble");
  if (!bubble) return;
  engine::Tweens::PunchScaleAfresh(*bubble, {0.12f, 0.12f, 0}, kAnswerPunchSeconds);
  RefreshReady();
}

void TaskChatHudItem::RefreshNeed() {
  if (!needText) return;
  const auto task = TaskManager::Instance().curStoryTaskData;
  const bool forLevel = task && task->GetTaskType() == TaskType::UpToLevel && !task->CanComplete();
  const std::string need = forLevel ? LevelManager::Instance().NextLevelShortText() : std::string();
  needText->GetNode().SetActive(!need.empty());
  needText->SetText(need);
}

void TaskChatHudItem::RefreshReward() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  const bool hasReward = task && task->cfg->reward.Count() > 1;
  itemGrid->GetNode().SetActive(hasReward);
  if (hasReward) itemGrid->UpdateData(task->cfg->reward[0], task->cfg->reward[1]);
  // What else the claim gives stands beside it, such as the new dish that comes with a level's bulbs.
  if (!moreGrid) return;
  const bool hasMore = hasReward && task->cfg->reward.Count() > 3;
  moreGrid->GetNode().SetActive(hasMore);
  if (hasMore) moreGrid->UpdateData(task->cfg->reward[2], task->cfg->reward[3]);
}

void TaskChatHudItem::OnGoto() {
  TaskManager& tasks = TaskManager::Instance();
  const auto task = tasks.curStoryTaskData;
  if (!task) return;
  const bool rewardsOnTap = task->cfg->done == 1;
  // A guide's talk lets taps through to the room; her words wait for it to end rather than come over it.
  // Its view outlives it, hidden till the next lesson: only a view that shows talks.
  const engine::Ref<Core::GuideView> view = Core::GuideView::Instance();
  const bool guideTalks = Core::GuideManager::Instance().isOpen() || (view && view->GetNode().IsActiveInHierarchy());
  // Rosa's words at a task's end wait for the player's hand to rest; a tap on her bubble asks for them at once. Once
  // they are on their way, a tap that reaches her bubble (as one does that was aimed at it as they came) has them
  // already: a done task has nowhere else to go.
  if (!rewardsOnTap && task->GetTaskState() == TaskState::Completed) {
    if (tasks.IsEndStoryDue() && !guideTalks) tasks.StoryTaskEnd();
    AnswerTheAsk();
    return;
  }
  // Done before her words about it: the tap asks for them, short, and with them the task ends. Where they cannot come
  // yet (she is on her way, a guide of hers talks), the bubble answers the tap at once and her words come as soon as
  // she can say them: the task's way leads nowhere now.
  if (task->IsUntold() && task->CanComplete()) {
    StoryTaskManager& story = StoryTaskManager::Instance();
    if (guideTalks || !story.TellStartNow()) {
      story.AskForStart();
      AnswerTheAsk();
    }
    return;
  }
  if (!rewardsOnTap || task->GetTaskState() != TaskState::Completed) {
    tasks.OnGoto(task);
    return;
  }
  if (const engine::Ref<GuideRole> guide = StoryTaskManager::Instance().guideRole) guide->HideStoryTalk();
  tasks.OnGetStoryTaskReward(task->cfg->end_story);
}

void OrderTalkHudItem::Describe(engine::Type<OrderTalkHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("contentText", &OrderTalkHudItem::contentText)
      .Field("showTime", &OrderTalkHudItem::showTime);
}

void OrderTalkHudItem::Awake() { Korvel::LocalizationManager::Listen({this, &OrderTalkHudItem::OnLanguageChange}); }

void OrderTalkHudItem::OnDestroy() {
  Korvel::LocalizationManager::Unlisten({this, &OrderTalkHudItem::OnLanguageChange});
}

void OrderTalkHudItem::OnLanguageChange() {
  if (_nameId != 0) Init(_nameId);
}

void OrderTalkHudItem::Init(int nameId) {
  _nameId = nameId;
  contentText->SetText(Korvel::LocalizationManager::GetString(nameId));
  t = showTime;
  _saidAt = engine::Time::Now();
}

void OrderTalkHudItem::OnRestShow() {
  t = std::min<float>(t, static_cast<float>(_saidAt + showTime - engine::Time::Now()));
}

void OrderTalkHudItem::Update() {
  t -= engine::Time::DeltaTime();
  if (t <= 0) RemoveSelf();
}

void CustomerEmoteHudItem::Describe(engine::Type<CustomerEmoteHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("dissatisfied", &CustomerEmoteHudItem::dissatisfied)
      .Required("anger", &CustomerEmoteHudItem::anger);
}

void CustomerEmoteHudItem::ShowFace(bool angry) {
  dissatisfied->SetActive(!angry);
  anger->SetActive(angry);
}
