/*
 * Shows a street task's item count against the target of its next prize, as an icon that reacts to
 * events and as a full entry in a panel. The icon turns item changes into a rolling number, a
 * moving bar or a flight from the board, and asks MonopolyTaskMgr to check for reached levels once
 * the count has arrived. The entry polls the task's time window and redraws itself when that ends.
 * Neither view stores counts: they come from PropsManager, and targets and prizes from the task's
 * config rows. Once _isRewardGetOver is set, both show a full bar and a tick.
 */
#include "minigames/street/panels/MonopolyTaskViews.h"

#include <algorithm>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/anim/Tweens.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/panels/StreetBuffViews.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::LocalizationManager;

namespace {

constexpr float kSliderTime = 0.5f;
constexpr int kDaysText = 3004;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kPrizeAtText = 2220093;  // "At {0}": the count at which the next prize comes
constexpr int kCompleteText = 1005;    // "Complete"
constexpr int kNextPrizeText = 2200024;
constexpr const char* kDoneMark = "ui_check";

// A task's window runs for days: the days in the player's language, then the clock.
std::string WindowLeft(int seconds) {
  // 93784 seconds give 1 day and a remainder of 7384 for the clock; below 86400 the day part is
  // left out.
  const int days = seconds / kSecondsPerDay;
  if (days <= 0) return TimeTool::FormatTimeDayStr(seconds);
  return engine::Format(LocalizationManager::GetString(kDaysText), days) + " " +
         TimeTool::FormatTimeDayStr(seconds % kSecondsPerDay);
}

std::string ItemIcon(int itemId) {
  const auto row = GameDataHelp::Instance().GetItemConfigById(itemId);
  return row ? row->res : std::string();
}

std::string BuffIcon(int buffId) {
  const auto row = GameDataHelp::Instance().GetStreetBuffConfigById(buffId);
  return row ? row->icon : std::string();
}

// Reads the player's items at the moment of the call, so two calls can differ; a task without a
// config row counts as 0.
int HeldOf(const MonopolyTaskData& task) {
  const auto cfg = MonopolyTaskMgr::TaskCfg(task);
  return cfg ? PropsManager::Instance().GetPropsCount(cfg->item) : 0;
}

// Read from the reward row the task points to now, with 0 when there is none.
int TargetOf(const MonopolyTaskData& task) {
  const auto reward = MonopolyTaskMgr::TaskRewardCfg(task);
  return reward ? reward->target : 0;
}

int BuffOf(const MonopolyTaskData& task) {
  const auto reward = MonopolyTaskMgr::TaskRewardCfg(task);
  return reward ? reward->buff : 0;
}

void SetSlider(engine::Slider& slider, int target, int held) {
  slider.SetMinValue(0);
  slider.SetMaxValue(static_cast<float>(target));
  slider.SetValue(static_cast<float>(held));
}

// Where the board's rewards fly from: the middle of what the board camera sees, as a point of `panel`.
engine::Vec3 BoardCentre(const engine::Node& panel) {
  // A point from PayingSquareFor takes precedence. The camera's centre serves when there is none,
  // and the panel's own position when there is no camera either.
  if (const auto square = PayingSquareFor(panel)) return *square;
  const auto camera = MonopolyManager::Instance().MonopolyCamera();
  const auto view = camera ? camera->MapCamera() : nullptr;
  if (!view) return panel.Position();
  return UtilTool::ConvertUI(*view, panel, view->GetNode().Position());
}

}  // namespace

// --- MonopolyTaskIconCell ---

void MonopolyTaskIconCell::Describe(engine::Type<MonopolyTaskIconCell>& type) {
  type.Required("itemNumText", &MonopolyTaskIconCell::itemNumText)
      .Field("taskIcon", &MonopolyTaskIconCell::taskIcon)
      .Field("nextRewardIcon", &MonopolyTaskIconCell::nextRewardIcon)
      .Required("slider", &MonopolyTaskIconCell::slider)
      .Field("taskNameText", &MonopolyTaskIconCell::taskNameText)
      .Required("roll", &MonopolyTaskIconCell::roll)
      .Action("OnOpenTaskPanel", &MonopolyTaskIconCell::OnOpenTaskPanel);
}

namespace {

// The task icons that listen, for the manager's claim where none does.
std::vector<const MonopolyTaskIconCell*>& ListeningIcons() {
  // The pointers own nothing, so an icon has to be taken out before it goes away, which OnDisable
  // does.
  return engine::PerRun<std::vector<const MonopolyTaskIconCell*>>();
}

}  // namespace

// Compares addresses, so the caller has to pass the very record the icon holds; a copy with the
// same contents does not match. An icon without data never matches.
bool MonopolyTaskIconCell::IsShownFor(const MonopolyTaskData& task) {
  return std::ranges::any_of(ListeningIcons(),
                             [&task](const MonopolyTaskIconCell* icon) { return icon->_data.get() == &task; });
}

// Joins the list and the events together, so an icon found by IsShownFor is also one that reacts
// to changes. The handlers tolerate an icon that has no task yet.
void MonopolyTaskIconCell::OnEnable() {
  ListeningIcons().push_back(this);
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::MonopolyItemChange, {this, &MonopolyTaskIconCell::OnItemChange});
  events.Add(this, MsgType::FlyEffectOver, {this, &MonopolyTaskIconCell::OnFlyEffectOver});
  events.Add(this, MsgType::MonopolyTaskLevel, {this, &MonopolyTaskIconCell::Refresh});
  events.Add(this, MsgType::MonopolyRewardGet, {this, &MonopolyTaskIconCell::OnRewardGet});
}

void MonopolyTaskIconCell::OnDisable() {
  std::erase(ListeningIcons(), this);
  game::event().RemoveAll(this);
  // A tween left running would go on changing the bar of a disabled icon.
  engine::Tweens::Kill(*slider);
}

void MonopolyTaskIconCell::UpdateData(engine::Shared<MonopolyTaskData> data) {
  _data = std::move(data);
  const auto cfg = _data ? MonopolyTaskMgr::TaskCfg(*_data) : nullptr;
  if (!cfg) return;
  if (taskNameText) taskNameText->SetText(LocalizationManager::GetString(cfg->name));
  EngineEx::SetSprite(taskIcon, cfg->icon);
  Refresh();
}

int MonopolyTaskIconCell::Held() const { return _data ? HeldOf(*_data) : 0; }

int MonopolyTaskIconCell::Target() const { return _data ? TargetOf(*_data) : 0; }

// Jumps to the present state without animation. The tween is stopped first, since it would
// otherwise overwrite the value set below.
void MonopolyTaskIconCell::Refresh() {
  if (!_data) return;
  const int held = Held();
  const int target = Target();
  engine::Tweens::Kill(*slider);
  roll->Set(held);
  // Every level paid: the count stands alone on a full bar, and a tick takes the prize's place until the next window.
  if (_data->_isRewardGetOver) {
    itemNumText->SetText("");
    SetSlider(*slider, 1, 1);
    EngineEx::SetSprite(nextRewardIcon, kDoneMark);
    return;
  }
  // The roll shows the held count, so this label carries only the rest: 7 held of 20 reads as 7
  // followed by /20.
  itemNumText->SetText(engine::Format("/{0}", target));
  SetSlider(*slider, target, held);
  const int rewardId = MonopolyTaskMgr::RewardId(*_data);
  // An item prize goes before a buff, and with neither the icon keeps its last sprite.
  if (rewardId > 0) {
    EngineEx::SetSprite(nextRewardIcon, ItemIcon(rewardId));
  } else if (const int buff = BuffOf(*_data); buff > 0) {
    EngineEx::SetSprite(nextRewardIcon, BuffIcon(buff));
  }
}

void MonopolyTaskIconCell::TweenSlider(int to) {
  engine::Tweens::Kill(*slider);
  // Refresh has given a finished task a full bar with a maximum of 1, so a held count has no place
  // on it.
  if (_data && _data->_isRewardGetOver) return;
  engine::Tweens::Property(*slider, &engine::Slider::Value, &engine::Slider::SetValue, static_cast<float>(to),
                           kSliderTime);
}

// The amount is ignored because the total is read anew from the player's items.
void MonopolyTaskIconCell::OnItemChange(int itemId, int /*amount*/) {
  const auto cfg = _data ? MonopolyTaskMgr::TaskCfg(*_data) : nullptr;
  if (!cfg || cfg->item != itemId) return;
  const int held = Held();
  if (itemId == StreetItem::ActivityTask) {
    TweenSlider(held);
    roll->Set(held);
    // Nothing flies for this item, so the reached levels are claimed here.
    if (held >= Target()) MonopolyTaskMgr::Instance().CheckTaskComplete();
    return;
  }
  // No flight starts while this panel is found; the number then catches up later, for instance in
  // OnRewardGet.
  if (Korvel::UIManager::Instance().FindUI("EventPanel")) return;
  roll->Fly(held, BoardCentre(GetNode()), cfg->icon);
}

void MonopolyTaskIconCell::OnFlyEffectOver(engine::Ref<RollAndFly> fly) {
  // The event carries the roll it concerns, and those of other rolls are ignored.
  if (fly != roll || !_data) return;
  engine::Tweens::Kill(*slider);
  if (_data->_isRewardGetOver) return;
  // Follows the number the roll has reached, not the held total, so the bar keeps step with what
  // the player sees.
  slider->SetValue(static_cast<float>(roll->CurValue()));
  // The check waits for the last flight. With 12 held, a target of 10 and two flights, the first
  // landing finds IsFlying still true and claims nothing; the second calls the check.
  if (!roll->IsFlying() && Held() >= Target()) MonopolyTaskMgr::Instance().CheckTaskComplete();
}

void MonopolyTaskIconCell::OnRewardGet() {
  const int held = Held();
  TweenSlider(held);
  roll->Set(held);
}

void MonopolyTaskIconCell::OnOpenTaskPanel() {
  if (!_data) return;
  const char* panel =
      MonopolyTaskMgr::Type(*_data) == MonopolyTaskType::ActivityTask ? "MonopolyPVPPanel" : "MonopolyTaskPanel";
  // The parameter is the shared task itself, and MonopolyTaskPanel::OnShow accepts no other type.
  Korvel::UIManager::Instance().Show(panel, {.layer = Korvel::PanelLayer::kMain, .param = _data});
}

// --- MonopolyTaskCell ---

void MonopolyTaskCell::Describe(engine::Type<MonopolyTaskCell>& type) {
  type.Required("taskNameText", &MonopolyTaskCell::taskNameText)
      .Field("taskIcon", &MonopolyTaskCell::taskIcon)
      .Required("rewardIcon", &MonopolyTaskCell::rewardIcon)
      .Required("rewardNumText", &MonopolyTaskCell::rewardNumText)
      .Required("taskItemNumText", &MonopolyTaskCell::taskItemNumText)
      .Required("taskTimeText", &MonopolyTaskCell::taskTimeText)
      .Required("slider", &MonopolyTaskCell::slider)
      .Field("bigReward", &MonopolyTaskCell::bigReward)
      .Field("targetText", &MonopolyTaskCell::targetText)
      .Field("targetIcon", &MonopolyTaskCell::targetIcon)
      .Field("targetRow", &MonopolyTaskCell::targetRow)
      .Field("nextTitle", &MonopolyTaskCell::nextTitle)
      .Action("OnOpenItemDetailPanel", &MonopolyTaskCell::OnOpenItemDetailPanel);
}

// Draws everything except the remaining time, which Update writes. It runs again when a window
// ends, so it has to cope with widgets that still carry the former state.
void MonopolyTaskCell::Init(engine::Shared<MonopolyTaskData> data) {
  _data = std::move(data);
  const auto cfg = _data ? MonopolyTaskMgr::TaskCfg(*_data) : nullptr;
  if (!cfg) return;
  taskNameText->SetText(LocalizationManager::GetString(cfg->name));
  const bool done = _data->_isRewardGetOver;
  if (nextTitle) {
    nextTitle->SetText(LocalizationManager::GetString(done ? kCompleteText : kNextPrizeText));
  }
  const int rewardId = MonopolyTaskMgr::RewardId(*_data);
  // Tested before the reward id, so the tick shows even if an id is still returned.
  if (done) {
    // Every level of this window is paid: a tick in place of a prize that would never come.
    EngineEx::SetSprite(rewardIcon, kDoneMark);
    rewardNumText->SetText("");
  } else if (rewardId > 0) {
    EngineEx::SetSprite(rewardIcon, ItemIcon(rewardId));
    rewardNumText->SetText(engine::Format("{0}", MonopolyTaskMgr::RewardNum(*_data)));
  } else if (const int buff = BuffOf(*_data); buff > 0) {
    EngineEx::SetSprite(rewardIcon, BuffIcon(buff));
    // No amount is shown for a buff, so a number left from an item prize is cleared.
    rewardNumText->SetText("");
  }
  if (bigReward) {
    const bool hasBig = cfg->bigreward.Count() >= 2;
    bigReward->GetNode().SetActive(hasBig);
    if (hasBig) bigReward->Show(cfg->bigreward[0], cfg->bigreward[1]);
  }
  EngineEx::SetSprite(taskIcon, ItemIcon(cfg->item));
  if (targetIcon) EngineEx::SetSprite(targetIcon, ItemIcon(cfg->item));
  const int held = HeldOf(*_data);
  const int target = TargetOf(*_data);
  if (targetRow) targetRow->SetActive(!done);
  if (done) {
    taskItemNumText->SetText(LocalizationManager::GetString(kCompleteText));
    SetSlider(*slider, 1, 1);
    return;
  }
  // The held count is not capped: 23 items against a target of 20 read 23/20.
  taskItemNumText->SetText(engine::Format("{0}/{1}", held, target));
  if (targetText) targetText->SetText(engine::Format(LocalizationManager::GetString(kPrizeAtText), target));
  SetSlider(*slider, target, held);
}

void MonopolyTaskCell::Update() {
  if (!_data) return;
  const int left = MonopolyTaskMgr::DurationTime(*_data);
  if (left <= 0) {
    // The window has ended: the task starts its next one, and the entry shows it.
    MonopolyTaskMgr::Init(*_data);
    // Must follow the manager's Init, because it draws from the record that call has just renewed.
    // The argument is a copy of the shared pointer, so moving it back into _data keeps the same
    // record.
    Init(_data);
  }
  // Asked again because left may belong to the window that has just ended; the clamp keeps a
  // negative time off the label.
  taskTimeText->SetText(WindowLeft(std::max(MonopolyTaskMgr::DurationTime(*_data), 0)));
}

void MonopolyTaskCell::OnOpenItemDetailPanel() {
  if (!_data || _data->_isRewardGetOver) return;
  const int rewardId = MonopolyTaskMgr::RewardId(*_data);
  if (rewardId > 0) {
    PropsManager::Instance().OnOpenTipsPanel(rewardId, MonopolyTaskMgr::RewardNum(*_data), ItemSource::Other,
                                             /*isShowWay=*/true, Korvel::PanelLayer::kMain);
    return;
  }
  // Reached only without an item prize, the same precedence as in Init; with neither, the tap does
  // nothing.
  if (const int buff = BuffOf(*_data); buff > 0) {
    Korvel::UIManager::Instance().Show<BuffDetailPanel>(
        {.layer = Korvel::PanelLayer::kMain,
         .param = BuffDetailPanel::Param{.buffId = buff, .source = BuffSource::Item}});
  }
}

// --- MonopolyTaskPanel ---

void MonopolyTaskPanel::Describe(engine::Type<MonopolyTaskPanel>& type) {
  type.Base<Korvel::BaseUI>().Required("cell", &MonopolyTaskPanel::cell).Field("taskImg", &MonopolyTaskPanel::taskImg);
}

void MonopolyTaskPanel::OnShow(const std::any& param) {
  // The pointer form of any_cast gives null on another type instead of throwing, and the test
  // below also turns away an empty shared pointer; the panel then keeps what it showed.
  const auto* task = std::any_cast<engine::Shared<MonopolyTaskData>>(&param);
  if (!task || !*task) return;
  cell->Init(*task);
  const auto cfg = MonopolyTaskMgr::TaskCfg(**task);
  if (taskImg && cfg && !cfg->picture.empty()) EngineEx::SetSprite(taskImg, cfg->picture);
}
