/*
 * Shows the restaurant's rating, its review list, the progress toward the next praise reward and
 * the prize wheel. OnShow takes the staff score, sets up the list and the wheel, then calls
 * RefreshUI, which redraws the rating and the reward area from the managers. While the panel is
 * enabled, events repeat only the part they concern: points and rate redraw the figures, new
 * records rebuild the list, and a reward taken reloads the wheel as well. The list works on a
 * folded copy of the records, so cell indexes refer to _shown and not to the manager's records.
 */
#include "ui/home/praise/PraisePanel.h"

#include "data/config/rows/PraiseRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionOpenId.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/PraiseManager.h"
#include "minigames/slots/FruitSlots.h"
#include "ui/ads/GetPraisePanel.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/home/praise/PraiseRecordCell.h"

namespace {

constexpr int kNotEnoughText = 9000;
constexpr int kAllClaimedText = 9004;
constexpr int kTodayClaimedText = 9005;

PraiseManager& Praise() { return PraiseManager::Instance(); }

// The rate is green where guests like the place, amber where they are mixed and red below.
engine::Color MoodColor(PraiseManager::Mood mood) {
  switch (mood) {
    case PraiseManager::Mood::Glowing: return engine::Color::FromRgb(0x2F8A2B);
    case PraiseManager::Mood::Mixed: return engine::Color::FromRgb(0xB26A00);
    // Falls through to the red below the switch, so a value outside the three moods also gets a
    // colour.
    case PraiseManager::Mood::Down: break;
  }
  return engine::Color::FromRgb(0xC0392B);
}

// The wheel's prizes: one item per pair of the row's list, in order.
FruitSlots::Rewards WheelPrizes(const Korvel::PraiseConfig& row) {
  FruitSlots::Rewards prizes;
  // The list alternates item id and amount: {5, 2, 7, 1} gives two of item 5 and one of item 7.
  // The i + 1 bound drops an unpaired last entry instead of reading past the end.
  for (int i = 0; i + 1 < row.lottery.Count(); i += 2) {
    // Marked as items, so that the lottery grants them as such and never takes an item id for a staff member.
    prizes.push_back({.num = row.lottery[i + 1], .itemId = row.lottery[i], .type = LotteryItemType::Item});
  }
  return prizes;
}

}  // namespace

// Members bound with Required are used below without a null check, while those bound with Field
// are tested before each use. Moving one from Required to Field means adding a test wherever it is
// used.
void PraisePanel::Describe(engine::Type<PraisePanel>& type) {
  type.Base<BaseUI>()
      .Required("recordListView", &PraisePanel::recordListView)
      .Required("fruitSlots", &PraisePanel::fruitSlots)
      .Required("praisePointText", &PraisePanel::praisePointText)
      .Required("praisePointSlider", &PraisePanel::praisePointSlider)
      .Required("rewardText", &PraisePanel::rewardText)
      .Required("cell", &PraisePanel::cell)
      .Field("redDotNode", &PraisePanel::redDotNode)
      .Field("claimButton", &PraisePanel::claimButton)
      .Required("sliderNode", &PraisePanel::sliderNode)
      .Field("praiseText", &PraisePanel::praiseText)
      .Field("praiseRateText", &PraisePanel::praiseRateText)
      .Field("moodFace", &PraisePanel::moodFace)
      .Field("workStaffScoreText", &PraisePanel::workStaffScoreText)
      .Required("rewardGetOverTips", &PraisePanel::rewardGetOverTips)
      .Field("rewardIcon", &PraisePanel::rewardIcon)
      .Action("GetPraiseReward", &PraisePanel::GetPraiseReward)
      .Action("HidePanel", &PraisePanel::HidePanel)
      .Action("OnHandbook", &PraisePanel::OnHandbook);
}

void PraisePanel::OnEnable() {
  game::event().Add(this, MsgType::PraisePointChange, {this, &PraisePanel::RefreshUI});
  game::event().Add(this, MsgType::PraiseChange, {this, &PraisePanel::RefreshUI});
  game::event().Add(this, MsgType::PraiseRecordsChange, {this, &PraisePanel::RefreshList});
  game::event().Add(this, MsgType::PraiseGetItem, {this, &PraisePanel::OnPraiseGetItem});
}

void PraisePanel::OnDisable() { game::event().RemoveAll(this); }

void PraisePanel::OnShow(const std::any&) {
  // Seen the bar and the lamps: Rosa's walkthrough of them, when it comes later, need not tell it all.
  GuideManager::NoteFeatureUsed(static_cast<int>(FunctionOpenId::Praise));
  // Read once per showing and before RefreshList, because the cells compare this score with what
  // their guests want. The panel's own label shows the same number, so the two agree until the
  // next showing.
  _workStaffScore = StaffManager::Instance().GetAllStaffScore();
  // Starts with a count of 0 and only sets the render callback; RefreshList then folds the records
  // and gives the real count.
  recordListView->Init(0, {this, &PraisePanel::OnRecordRender});
  RefreshList();
  fruitSlots->Init(kDrawLimit);
  UpdateWheel();
  RefreshUI();
}

// Loads the wheel from the current praise row: its prizes, the price of a draw and the weights. It
// has to run again whenever that row may have changed.
void PraisePanel::UpdateWheel() {
  const Korvel::PraiseConfig& row = *Praise().PraiseCfg();
  // The cost is a pair of item id and amount; a list with fewer than two entries passes 0 for
  // both.
  const int costId = row.cost.Count() > 1 ? row.cost[0] : 0;
  const int costNum = row.cost.Count() > 1 ? row.cost[1] : 0;
  fruitSlots->UpdateSlotsItems(WheelPrizes(row), costId, costNum, row.Weight);
}

// Checks the points before the claim limit, so a player short of points hears about those even
// when the limit is reached too. Nothing is spent or granted here: passing both checks only opens
// GetPraisePanel, and this panel catches up through the PraiseGetItem event.
void PraisePanel::GetPraiseReward() {
  const Korvel::PraiseConfig& row = *Praise().PraiseCfg();
  if (GameData::Instance().GetPraisePoint() < row.num) {
    const std::string& format = Korvel::LocalizationManager::GetString(kNotEnoughText);
    return Toast::Show(engine::Format(format, PropsManager::Instance().GetItemName(PropsManager::ItemId::PraisePoint)));
  }
  if (Praise().IsMaxGetReward()) return Toast::Show(kTodayClaimedText);
  Korvel::UIManager::Instance().Show<GetPraisePanel>({.layer = PropsManager::kPanelLayer});
}

void PraisePanel::HidePanel() {
  // Runs before Hide, while the panel is still open, so that a prize still owed is handed out
  // before the wheel goes away.
  fruitSlots->GetReward();
  Hide();
}

void PraisePanel::OnHandbook() { Korvel::UIManager::Instance().Show("HandbookPanel"); }

// A reward taken can move the player to another praise row, so the wheel is reloaded before the
// figures are redrawn. The task system then gets one GetGood step for it.
void PraisePanel::OnPraiseGetItem() {
  UpdateWheel();
  RefreshUI();
  TaskUtil::Send(TaskType::GetGood, "", 1);
}

void PraisePanel::RefreshList() {
  // The folded copy is stored before the count is set, since rendering reads _shown by index.
  _shown = PraiseManager::FoldRepeats(Praise().Records());
  recordListView->SetCount(_shown.Count());
  // Scrolls to the last entry, index 2 for three entries; an empty list would give index -1, hence
  // the test.
  if (!_shown.empty()) recordListView->ScrollToIndex(_shown.Count() - 1);
}

void PraisePanel::OnRecordRender(const engine::ListCell& entry) {
  // Ignores an index outside the current folded list, which can be shorter than the one before it.
  if (entry.index < 0 || entry.index >= _shown.Count()) return;
  const PraiseManager::ShownReview& review = _shown[entry.index];
  entry.Get<PraiseRecordCell>()->SetRecordData(review.record, _workStaffScore, review.times);
}

// Redraws everything but the review list and the wheel's prizes. It only reads state, so events
// may call it repeatedly.
void PraisePanel::RefreshUI() {
  PraiseManager& praise = Praise();
  if (praiseText) praiseText->SetText(praise.GetPraiseRateStr());
  if (praiseRateText) praiseRateText->SetText(engine::Format("({0}%)", praise.GetPraiseRate()));
  // Until the feature opens there is no rating, and the face stays glad.
  const PraiseManager::Mood mood =
      PraiseManager::IsOpen() ? PraiseManager::RatingMood(praise.GetPraiseRate()) : PraiseManager::Mood::Glowing;
  if (praiseRateText) praiseRateText->SetColor(MoodColor(mood));
  if (moodFace) EngineEx::SetSprite(moodFace, PraiseManager::MoodFace(mood));
  fruitSlots->RefreshUI();

  const Korvel::PraiseConfig& row = *praise.PraiseCfg();
  const int points = GameData::Instance().GetPraisePoint();
  // With the claim limit reached, the reward cell and the bar give way to the closing tip, and the
  // points label carries a message instead of a figure such as "30/120".
  const bool exhausted = praise.IsMaxGetReward();
  cell->SetActive(!exhausted);
  sliderNode->SetActive(!exhausted);
  rewardGetOverTips->SetActive(exhausted);
  praisePointText->SetText(exhausted ? Korvel::LocalizationManager::GetString(kAllClaimedText)
                                     : engine::Format("{0}/{1}", points, row.num));
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A row
  // that asks for no points shows an empty bar instead of dividing by zero.
  praisePointSlider->SetValue(row.num > 0 ? static_cast<float>(points) / static_cast<float>(row.num) : 0);
  // The reward is also an id and amount pair; with fewer than two entries, the label and icon keep
  // what they showed before.
  if (row.reward.Count() > 1) {
    rewardText->SetText(engine::Format("{0}", row.reward[1]));
    if (rewardIcon) ImageEx::SetSprite(rewardIcon, row.reward[0]);
  }
  // Claim looks off until the points are there; a tap on it then says what is missing.
  if (claimButton) GraphicEx::SetGrayTree(*claimButton, points < row.num);
  if (redDotNode) redDotNode->SetActive(RedDotChecker::IsVerify(RedDotChecker::RedDotType::PraiseRewardClaimable));
  if (workStaffScoreText) workStaffScoreText->SetText(std::to_string(_workStaffScore));
}
