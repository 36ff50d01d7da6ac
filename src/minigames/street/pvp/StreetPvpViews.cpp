/*
 * Shows the street contest while it runs and after it has been decided. StreetPvpTaskUI draws both
 * scores and the share bar, either from the live task through Init or from a stored result through
 * ShowEnded, which detaches it from the task. MonopolyPVPPanel adds the prizes and a line of talk
 * to the live view. MonopolyPVPResultPanel pays the result as it is shown, and its closing leads
 * to the paid items and then to the task manager. Scores live in the task data, which the widget
 * reads again on events.
 */
#include "minigames/street/pvp/StreetPvpViews.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"
#include "framework/util/widgets/RectTransformExtension.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/panels/MonopolyTaskViews.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/widgets/CheckList.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kRewardPanelLayer = 11;
constexpr float kBarMoveTime = 0.1f;
constexpr int kCollectText = 2220045;     // "Collect"
constexpr int kCloseText = 2220043;       // "Got it"
constexpr int kPrizesText = 2220042;      // "Prizes"
constexpr int kLostPrizesText = 2220095;  // over a lost race's prizes: they went to the rival

// Both Chinese variants count; the answer selects the form of the remaining time.
bool IsChinese() {
  const Korvel::Language language = LocalizationManager::Instance().Current();
  return language == Korvel::Language::ZH_CN || language == Korvel::Language::ZH_TW;
}

// The row of a rival by id; an id that the table no longer has reads as the first rival.
engine::Ptr<const Korvel::StreetPVPConfig> RivalRow(int enemyId) {
  auto row = GameDataHelp::Instance().GetStreetPVPConfigById(enemyId);
  return row ? row : GameDataHelp::Instance().GetStreetPVPConfigById(1);
}

// Null when the task has no enemy, so each caller checks before it uses the row.
engine::Ptr<const Korvel::StreetPVPConfig> OpponentRow(MonopolyTaskData& task) {
  const auto enemy = MonopolyTaskMgr::Enemy(task);
  return enemy ? MonopolyTaskMgr::PvpConfig(*enemy) : nullptr;
}

}  // namespace

// Follows the row's role to a person, then to that person's first skin. A gap anywhere on the way
// gives an empty string.
std::string StreetPvpPortrait(const Korvel::StreetPVPConfig& row) {
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto person = tables.GetPersonConfigById(row.role);
  if (!person || person->skin.empty()) return {};
  const auto skin = tables.GetSkinConfigById(person->skin[0]);
  return skin ? skin->role : std::string();
}

namespace {

// Without an enemy the score counts as zero, which lets the bar be drawn all the same.
int EnemyPoints(MonopolyTaskData& task) {
  const auto enemy = MonopolyTaskMgr::Enemy(task);
  return enemy ? enemy->_enemyRewardNum : 0;
}

void ShowPrizes(CheckList& list, const engine::OrderedMap<int, int>& prizes) { list.Show3(prizes); }

}  // namespace

engine::OrderedMap<int, int> PvpPrizes(MonopolyTaskData& task) {
  engine::OrderedMap<int, int> prizes;
  if (const auto row = OpponentRow(task)) {
    // The row is a flat list of item and amount. {101, 2, 102, 5} gives 101→2 and 102→5; an odd
    // value at the end is ignored, and an item listed twice keeps its last amount.
    for (int i = 0; i + 1 < row->reward.Count(); i += 2) prizes[row->reward[i]] = row->reward[i + 1];
  }
  return prizes;
}

// --- The head-to-head ---

void StreetPvpTaskUI::Describe(engine::Type<StreetPvpTaskUI>& type) {
  type.Base<UIBind>()
      .Field("isUpdateReward", &StreetPvpTaskUI::isUpdateReward)
      .Field("taskTimeText", &StreetPvpTaskUI::taskTimeText)
      .Required("playerNumberText", &StreetPvpTaskUI::playerNumberText)
      .Required("enemyNumberText", &StreetPvpTaskUI::enemyNumberText)
      .Field("enemyNameText", &StreetPvpTaskUI::enemyNameText)
      .Field("playerNameText", &StreetPvpTaskUI::playerNameText)
      .Required("slider", &StreetPvpTaskUI::slider)
      .Field("rivalShare", &StreetPvpTaskUI::rivalShare)
      .Required("enemyIcon", &StreetPvpTaskUI::enemyIcon)
      .Field("pvp", &StreetPvpTaskUI::pvp);
}

// A null task leaves the widget without data, and the update and event handlers then do nothing.
void StreetPvpTaskUI::Init(engine::Shared<MonopolyTaskData> task) {
  _data = std::move(task);
  if (!_data) return;
  if (const auto row = OpponentRow(*_data)) {
    EngineEx::SetSprite(enemyIcon, StreetPvpPortrait(*row));
    // Comes before ShowPlayerUI, so the points drawn there are the ones that hold after this call.
    MonopolyTaskMgr::AddEnemyDataVal(*_data);
    if (enemyNameText) enemyNameText->SetText(LocalizationManager::GetString(row->name));
    if (playerNameText) playerNameText->SetText(GameData::Instance().GetRestaurantTitle());
  }
  ShowPlayerUI();
  _isChinese = IsChinese();
}

void StreetPvpTaskUI::ShowEnded(const StreetContestResult& result) {
  // Dropping the task is what freezes the picture: Update, the item and fly handlers, ShowPlayerUI
  // and the task-change handler all stop at a null _data.
  _data = nullptr;
  if (const auto row = RivalRow(result.enemyId)) {
    EngineEx::SetSprite(enemyIcon, StreetPvpPortrait(*row));
    if (enemyNameText) enemyNameText->SetText(LocalizationManager::GetString(row->name));
  }
  if (playerNameText) playerNameText->SetText(GameData::Instance().GetRestaurantTitle());
  // The rolling counter, where the layout has one, shows the player's points in place of the plain
  // label.
  if (pvp) {
    pvp->Set(result.mine);
  } else {
    playerNumberText->SetText(std::to_string(result.mine));
  }
  enemyNumberText->SetText(std::to_string(result.theirs));
  if (rivalShare) rivalShare->SetActive(result.theirs > 0);
  slider->SetMinValue(0);
  // The bar spans both scores together: 30 points against 10 make a range of 0 to 40 with the
  // value at 30, so the player holds three quarters.
  slider->SetMaxValue(static_cast<float>(result.mine + result.theirs));
  slider->SetValue(static_cast<float>(result.mine));
  if (taskTimeText) taskTimeText->SetText(TimeTool::FormatTimeStr2(0, IsChinese()));
}

// Draws both sides from the task's current points. It also answers MonopolyRewardGet, so it has to
// cope with a widget that has no task yet.
void StreetPvpTaskUI::ShowPlayerUI() {
  if (!_data) return;
  const int mine = _data->_pvpRewardNum;
  if (pvp) {
    pvp->Set(mine);
  } else {
    playerNumberText->SetText(std::to_string(mine));
  }
  // Sets the slider's range first, so that the value below is placed in the range of the new
  // total.
  ShowEnemyUI();
  slider->SetValue(static_cast<float>(mine));
}

// Needs a non-null _data, which both callers check. It leaves the slider's value alone, because a
// change in the rival's points only stretches the range.
void StreetPvpTaskUI::ShowEnemyUI() {
  const int theirs = EnemyPoints(*_data);
  enemyNumberText->SetText(std::to_string(theirs));
  if (rivalShare) rivalShare->SetActive(theirs > 0);
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(_data->_pvpRewardNum + theirs));
}

// A widget without the flag, or without a time label, leaves both the countdown and the rival's
// progress alone.
void StreetPvpTaskUI::Update() {
  if (!_data || !isUpdateReward || !taskTimeText) return;
  const int remaining = MonopolyTaskMgr::DurationTime(*_data);
  // The window has run out: the task is set up anew and saved at once. The label still shows zero
  // this frame, since `remaining` was read before.
  if (remaining <= 0) {
    MonopolyTaskMgr::Init(*_data);
    MonopolyTaskMgr::Instance().SaveTaskData();
  }
  taskTimeText->SetText(TimeTool::FormatTimeStr2(std::max(remaining, 0), _isChinese));
  const auto row = OpponentRow(*_data);
  // EndTime less the remaining time is the present moment, so the left side is the time since
  // _getRewardTime. With EndTime 1000, 300 remaining and _getRewardTime 640 it is 60, enough for a
  // row time of 60. A row time of zero or less never triggers this step.
  if (row && row->time > 0 && _data->EndTime - remaining - _data->_getRewardTime >= row->time) {
    MonopolyTaskMgr::AddEnemyDataVal(*_data);
    ShowEnemyUI();
  }
}

void StreetPvpTaskUI::OnEnable() {
  UIBind::OnEnable();
  game::event().Add(this, MsgType::MonopolyItemChange, {this, &StreetPvpTaskUI::OnItemChange});
  game::event().Add(this, MsgType::FlyEffectOver, {this, &StreetPvpTaskUI::OnFlyEffectOver});
  game::event().Add(this, MsgType::MonopolyRewardGet, {this, &StreetPvpTaskUI::ShowPlayerUI});
  // The end of a window decides the race and starts the next, perhaps against the next rival: a live widget shows
  // that one, while the result keeps the race as it ended.
  game::event().Add(this, MsgType::MonopolyTaskChange, {this, [this] {
                                                          if (_data && isUpdateReward) Init(_data);
                                                        }});
}

void StreetPvpTaskUI::OnDisable() {
  game::event().RemoveAll(this);
  // Stops a bar movement still under way, whose callback would go on writing to the slider of a
  // disabled widget.
  game::timer().Cancel(this);
  UIBind::OnDisable();
}

// Handles only this task's item, and only in a layout with the rolling counter. A gain sends icons
// flying and leaves the bar to OnFlyEffectOver; a zero or negative amount has nothing to fly and
// is redrawn at once.
void StreetPvpTaskUI::OnItemChange(int itemId, int amount) {
  if (!pvp || !_data) return;
  const auto cfg = MonopolyTaskMgr::TaskCfg(*_data);
  if (!cfg || cfg->item != itemId) return;
  if (amount <= 0) return ShowPlayerUI();
  pvp->Fly(_data->_pvpRewardNum, BoardFlyStart(GetNode()), cfg->icon);
}

// The event is not addressed to one widget, so flights of other counters are filtered out first.
void StreetPvpTaskUI::OnFlyEffectOver(engine::Ref<RollAndFly> fly) {
  if (fly != pvp || !_data) return;
  // Takes the number the counter shows, not _pvpRewardNum, so the bar agrees with the visible
  // score. With 12 shown and 8 for the rival, the range becomes 20 and the bar moves to 12.
  const float rolled = static_cast<float>(pvp->CurValue());
  slider->SetMaxValue(rolled + static_cast<float>(EnemyPoints(*_data)));
  // A second landing during the movement would otherwise leave two timers pulling the slider to
  // different values.
  game::timer().Cancel(this);
  game::timer().Add<float>(this, slider->Value(), rolled, kBarMoveTime,
                           {this, [this](float, float value) { slider->SetValueWithoutNotify(value); }});
}

// --- The contest panel ---

void MonopolyPVPPanel::Describe(engine::Type<MonopolyPVPPanel>& type) {
  type.Base<BaseUI>()
      .Required("cell", &MonopolyPVPPanel::cell)
      .Required("pvpCell", &MonopolyPVPPanel::pvpCell)
      .Field("taskImg", &MonopolyPVPPanel::taskImg)
      .Required("talkText", &MonopolyPVPPanel::talkText)
      .Required("listView", &MonopolyPVPPanel::listView);
}

void MonopolyPVPPanel::OnShow(const std::any& param) {
  // The cast is by value and throws std::bad_any_cast unless the parameter holds exactly this
  // shared type; a null pointer of that type is accepted and ends the method below.
  _data = std::any_cast<engine::Shared<MonopolyTaskData>>(param);
  if (!_data) return;
  cell->Init(_data);
  // Has to precede ShowTalk, which compares the points that this call may bring up to date.
  pvpCell->Init(_data);
  const auto cfg = MonopolyTaskMgr::TaskCfg(*_data);
  if (taskImg && cfg && !cfg->picture.empty()) EngineEx::SetSprite(taskImg, cfg->picture);
  _listDatas = PvpPrizes(*_data);
  ShowPrizes(*listView, _listDatas);
  ShowTalk();
}

// Needs a non-null _data. With no lines to pick from, the label keeps its text.
void MonopolyPVPPanel::ShowTalk() {
  const auto row = OpponentRow(*_data);
  if (!row) return;
  // Seen from the rival: 5 against the player's 8 picks losetalk, while a tie at 8 picks wintalk.
  const bool losing = EnemyPoints(*_data) < _data->_pvpRewardNum;
  const auto& lines = losing ? row->losetalk : row->wintalk;
  if (!lines.empty()) talkText->SetText(LocalizationManager::GetString(engine::Random::Pick(lines)));
}

// --- The result panel ---

void MonopolyPVPResultPanel::Describe(engine::Type<MonopolyPVPResultPanel>& type) {
  type.Base<BaseUI>()
      .Required("pvpCell", &MonopolyPVPResultPanel::pvpCell)
      .Required("listView", &MonopolyPVPResultPanel::listView)
      .Required("titleText", &MonopolyPVPResultPanel::titleText)
      .Required("desText", &MonopolyPVPResultPanel::desText)
      .Field("okText", &MonopolyPVPResultPanel::okText)
      .Field("prizeTitle", &MonopolyPVPResultPanel::prizeTitle)
      .Field("frame", &MonopolyPVPResultPanel::frame)
      .Field("room", &MonopolyPVPResultPanel::room)
      .Action("OnHidePanel", &MonopolyPVPResultPanel::OnHidePanel);
}

void MonopolyPVPResultPanel::OnShow(const std::any& param) {
  const auto& [task, result] = std::any_cast<const Param&>(param);
  _data = task;
  // Forgets what an earlier showing paid, so an early return below can't leave old items for
  // OnHidePanel to present.
  _dataList.clear();
  if (!_data || !result) return;
  _isWin = result->won;
  pvpCell->ShowEnded(*result);
  _listDatas.clear();
  // The prizes come from the stored result, not from the rival's row as PvpPrizes reads them,
  // though the pairs are laid out alike.
  for (int i = 0; i + 1 < result->prizes.Count(); i += 2) _listDatas[result->prizes[i]] = result->prizes[i + 1];
  ShowPrizes(*listView, _listDatas);
  // A lost race still shows what was at stake, in grey under a line that says the rival took it.
  GraphicEx::SetGrayTree(listView->GetNode(), !_isWin);
  if (prizeTitle) prizeTitle->SetText(LocalizationManager::GetString(_isWin ? kPrizesText : kLostPrizesText));
  if (okText) okText->SetText(LocalizationManager::GetString(_isWin ? kCollectText : kCloseText));
  const auto row = RivalRow(result->enemyId);
  const engine::List<int> tips = row ? (_isWin ? row->win_tips : row->lose_tips) : engine::List<int>{};
  // The first tip is the title and the second the description; with fewer than two, both labels
  // keep their text.
  if (tips.Count() >= 2) {
    titleText->SetText(LocalizationManager::GetString(tips[0]));
    desText->SetText(LocalizationManager::GetString(tips[1]));
  }
  // The race was decided at its end and the next one runs: showing it pays what was kept, once.
  _dataList = MonopolyTaskMgr::Instance().PayContestResult(*_data, *result);
  // Sent after the payment, so listeners find the task as the payment left it. This panel's own
  // pvpCell ignores it, having no task.
  game::event().Send(MsgType::MonopolyTaskChange);
  if (frame && room) {
    // Measured once, before the frame is first closed up, so later showings work from the full
    // height and not from an already reduced one.
    if (fullHeight_ <= 0) fullHeight_ = frame->GetRect()->Size().y;
    if (!cover_.Apply(*this))
      RectTransformExtension::CloseUpOn(*frame->GetRect(), *room->GetRect(), fullHeight_, kBreath);
  }
}

// Both members are emptied as they are read, so a second press finds nothing to present and no
// task to report.
void MonopolyPVPResultPanel::OnHidePanel() {
  const engine::List<RewardItemData> paid = std::exchange(_dataList, {});
  // A further race that ended before this one was told comes next, once what this one paid has been seen.
  const engine::Shared<MonopolyTaskData> task = std::exchange(_data, nullptr);
  // Holds its own share of the task, because _data is already null by the time this runs.
  const engine::Callback next = [task] {
    if (task) MonopolyTaskMgr::Instance().OnContestResultClosed(*task);
  };
  Hide();
  // With nothing paid, as after a loss without items, the manager is told right away; otherwise
  // the rewards panel receives the callback.
  if (paid.empty()) return next();
  GetEverythingPanel::ShowPanel(paid, next, kRewardPanelLayer);
}
