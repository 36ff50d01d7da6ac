/*
 * Draws the task points as a slider with a chest at each configured threshold, a countdown to
 * midnight, and one bubble that all chests share. The first RefreshUI builds the chests and later
 * calls only redraw them. A tap lands in the chest's OnGetReward, which either claims the reward
 * or reports through its delegate to OnTips, so the view alone keeps track of whose bubble is
 * open. Points and claimed chests live in GameData and are read afresh at each refresh.
 */
#include <algorithm>

#include "ui/tasks/TaskWeekView.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "ui/widgets/CheckList.h"

namespace {

int Points() { return GameData::Instance().GetWeekTaskPoint(); }

int SecondsToMidnight() {
  // The clock is read once, so that the date and the time belong to the same instant even at
  // midnight. The cast below drops the fraction: at 23:59:30.5 the result is 29.
  const engine::DateTime now = GameTime::Now();
  return static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
}

bool IsChinese() {
  const Korvel::Language language = Korvel::LocalizationManager::Instance().Current();
  return language == Korvel::Language::ZH_CN || language == Korvel::Language::ZH_TW;
}

}  // namespace

// --- The bubble ---

void TaskItemTipsUIBind::Describe(engine::Type<TaskItemTipsUIBind>& type) {
  type.Required("items", &TaskItemTipsUIBind::items).Field("tail", &TaskItemTipsUIBind::tail);
}

void TaskItemTipsUIBind::OnShow(const engine::List<int>& rewards) { items->Show2(rewards); }

void TaskItemTipsUIBind::PointAt(engine::Vec3 target, const engine::RectTransform& bounds) {
  const std::array<engine::Vec3, 4> box = GetNode().GetRect()->WorldCorners(), inside = bounds.WorldCorners();
  const float half = (box[2].x - box[0].x) / 2;
  // Keeps the whole box within the bounds: with bounds from 0 to 100 and a box 40 wide, a target
  // at 95 puts it at 80. std::clamp needs its low end not above its high end, so a box as wide as
  // the bounds or wider is centred instead.
  const float x = inside[2].x - inside[0].x > 2 * half ? std::clamp(target.x, inside[0].x + half, inside[2].x - half)
                                                       : (inside[0].x + inside[2].x) / 2;
  const engine::Vec3 at = GetNode().Position();
  GetNode().SetPosition({x, at.y, at.z});
  // The tail is placed after the box, so if it moves along with the box, it still ends up at the
  // target's x.
  if (tail) tail->GetNode().SetPosition({target.x, tail->GetNode().Position().y, tail->GetNode().Position().z});
}

// --- A chest ---

void TaskWeekViewCell::Describe(engine::Type<TaskWeekViewCell>& type) {
  type.Required("targetText", &TaskWeekViewCell::targetText)
      .Required("lockedMark", &TaskWeekViewCell::lockedMark)
      .Required("claimableMark", &TaskWeekViewCell::claimableMark)
      .Required("openedMark", &TaskWeekViewCell::openedMark)
      .Action("OnGetReward", &TaskWeekViewCell::OnGetReward);
}

// Must run before RefreshUI or a tap, since both read `row_` without a check.
void TaskWeekViewCell::Init(int weekTaskId, int index, OnTipsAction action) {
  id_ = weekTaskId;
  row_ = Korvel::ConfigMgr::Get<Korvel::WeektaskConfig>(weekTaskId);
  index_ = index;
  onTips_ = std::move(action);
}

bool TaskWeekViewCell::IsOpened() const { return GameData::Instance().GetWeekTaskRewardRecord().Contains(id_); }

void TaskWeekViewCell::RefreshUI() {
  targetText->SetText(std::to_string(row_->target));
  const bool isOpened = IsOpened();
  // Reaching the target is enough: with a target of 50, 49 points are locked and 50 claimable. An
  // opened chest never counts as locked, so exactly one of the three marks is active.
  const bool isLocked = !isOpened && Points() < row_->target;
  openedMark->SetActive(isOpened);
  lockedMark->SetActive(isLocked);
  claimableMark->SetActive(!isOpened && !isLocked);
}

void TaskWeekViewCell::OnGetReward() {
  // Asks GameData and not the marks, so a second tap after a claim no longer pays out and shows
  // the contents instead.
  if (Points() >= row_->target && !IsOpened()) {
    PropsManager::Instance().ShowGetEverythingPanel(row_->reward, true, true);
    // Recorded before RefreshUI, which reads the record to switch to the opened mark.
    GameData::Instance().AddWeekTaskRewardRecord(id_);
    RefreshUI();
  } else if (onTips_) {
    onTips_(index_, GetNode().Position(), row_->reward);
  }
}

// --- The bar ---

void TaskWeekView::Describe(engine::Type<TaskWeekView>& type) {
  type.Required("pointText", &TaskWeekView::pointText)
      .Required("countdownText", &TaskWeekView::countdownText)
      .Required("slider", &TaskWeekView::slider)
      .Required("cellTemplate", &TaskWeekView::cellTemplate)
      .Required("tips", &TaskWeekView::tips);
}

void TaskWeekView::Awake() { cells.Init(cellTemplate); }

void TaskWeekView::OnEnable() { game::update().Add(this); }

void TaskWeekView::OnDisable() { game::update().Remove(this); }

void TaskWeekView::RefreshUI() {
  CloseTips();
  // Comes before the slider gets its value, because BuildChests sets the slider's range and puts
  // it back to 0.
  if (!std::exchange(isInit, true)) BuildChests();
  pointText->SetText(std::to_string(Points()));
  slider->SetValue(static_cast<float>(Points()));
  for (const auto& cell : cells.Items()) cell->RefreshUI();
}

void TaskWeekView::BuildChests() {
  const auto rows = Korvel::ConfigMgr::GetAll<Korvel::WeektaskConfig>();
  // Takes the last row's target as the full length of the bar, so the rows must come in ascending
  // order of target.
  const float lastTarget = rows.empty() ? 0.0f : static_cast<float>(rows.back()->target);
  slider->SetMinValue(0);
  slider->SetMaxValue(lastTarget);
  slider->SetValue(0);
  cells.Clear();
  const float width = slider->GetNode().GetRect()->Size().x;
  for (int i = 0; i < rows.Count(); ++i) {
    const auto cell = cells.Add();
    cell->Init(rows[i]->id, i, {this, &TaskWeekView::OnTips});
    const auto rect = cell->GetNode().GetRect();
    // Places the chest in proportion to its target: on a bar 600 wide with a last target of 100, a
    // target of 25 gives x = 150. The test avoids a division by zero.
    const float x = lastTarget > 0 ? width * static_cast<float>(rows[i]->target) / lastTarget : 0.0f;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    // Leaves the chests in reverse sibling order, with the last row's chest first.
    cell->GetNode().SetAsFirstSibling();
  }
}

void TaskWeekView::OnTips(int cellIndex, engine::Vec3 position, const engine::List<int>& rewards) {
  // With no bubble open `index` is -1, which matches no chest, so the first tap always opens one.
  if (cellIndex == index) return CloseTips();
  index = cellIndex;
  tips->GetNode().SetActive(true);
  tips->OnShow(rewards);
  // Follows the fill, because PointAt measures the box and the new entries may change its size.
  tips->PointAt(position, *GetNode().GetRect());
}

void TaskWeekView::CloseTips() {
  index = -1;
  tips->GetNode().SetActive(false);
}

void TaskWeekView::OnUpdate() { countdownText->SetText(TimeTool::FormatTimeStr2(SecondsToMidnight(), IsChinese())); }
