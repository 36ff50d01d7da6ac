/*
 * Takes a stage challenge from choosing the team to the verdict: LevelPanel shows the current
 * checkpoint and sends the judges to a table, and LevelResultPanel shows how their order was
 * judged and ends the visit. The two panels hold no reference to each other; the team and the
 * verdict live in CheckpointMgr, which both read. Lists get their fill method once, on the first
 * show, and after that only new counts, so the data a fill method reads must be in place before
 * the count is set. Fill methods leave a cell alone when its index is past that data.
 */
#include "ui/tasks/CheckpointPanels.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "game/roles/RoleManager.h"
#include "ui/items/ItemGridCell.h"
#include "ui/tasks/CheckpointCells.h"

namespace {

CheckpointMgr& Checkpoint() { return CheckpointMgr::Instance(); }

// The row's name is a format of the checkpoint's id.
std::string TitleOf(const Korvel::LevelConfig& row) {
  // With a name text of "Stage {0}" and an id of 3 the title reads "Stage 3".
  return engine::Format(Korvel::LocalizationManager::GetString(row.name), row.id);
}

// The hero image is optional in both panels, so it may be null here. A row without an icon leaves
// the sprite as it was.
void ShowHeader(const Korvel::LevelConfig& row, engine::Label& title, engine::Ref<engine::Image> hero) {
  title.SetText(TitleOf(row));
  if (hero && !row.icon.empty()) EngineEx::SetSprite(hero, row.icon);
}

// The amount is looked up by item id, not by position, so the order of `ids` decides only which
// cell an item lands in.
void FillRewardCell(const engine::ListCell& cell, const engine::List<int>& ids) {
  if (!ids.HasIndex(cell.index)) return;
  const int itemId = ids[cell.index];
  cell.Get<ItemGridCell>()->UpdateData(itemId, Checkpoint().GetRewardNum(itemId));
}

}  // namespace

// --- The challenge ---

void LevelPanel::Describe(engine::Type<LevelPanel>& type) {
  using Self = LevelPanel;
  type.Base<BaseUI>()
      .Required("titleText", &Self::titleText)
      .Required("targetText", &Self::targetText)
      .Required("descText", &Self::descText)
      .Required("scoreText", &Self::scoreText)
      .Required("limitText", &Self::limitText)
      .Field("heroImage", &Self::heroImage)
      .Required("staffList", &Self::staffList)
      .Required("dishList", &Self::dishList)
      .Required("jobList", &Self::jobList)
      .Required("rewardList", &Self::rewardList)
      .Required("startBtn", &Self::startBtn)
      .Required("limitBtn", &Self::limitBtn)
      .Action("OnStartCheck", &Self::OnStartCheck);
}

// A pick made in a staff cell reaches the panel through this event, not by a direct call. The
// subscription lasts only while the panel is enabled; OnDisable takes it back.
void LevelPanel::OnEnable() {
  game::event().Add(this, MsgType::CheckSelectedStaff, {this, &LevelPanel::OnSelectedStaff});
}

void LevelPanel::OnDisable() { game::event().RemoveAll(this); }

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the caller
// must pass exactly an engine::Ref<Table>. With anything else the panel still opens, but a tap on
// start just closes it.
void LevelPanel::OnShow(const std::any& param) {
  const auto* given = std::any_cast<engine::Ref<Table>>(&param);
  table = given ? *given : nullptr;
  // The exchange returns the old flag, so the fill methods are bound on the first show only. The
  // lists start with no cells and get their counts below.
  if (!std::exchange(wasShown, true)) {
    staffList->Init(0, {this, &LevelPanel::FillStaff});
    dishList->Init(0, {this, &LevelPanel::FillDish});
    jobList->Init(0, {this, &LevelPanel::FillJob});
    rewardList->Init(0, {this, &LevelPanel::FillReward});
  }
  CheckpointMgr& checkpoint = Checkpoint();
  const auto row = checkpoint.CheckCfg();
  // Past the last checkpoint there is nothing to play.
  if (!row) return Hide();

  ShowHeader(*row, *titleText, heroImage);
  targetText->SetText(std::to_string(row->target));
  descText->SetTextId(row->des);

  // FillStaff reads `candidates`, so it is replaced before the count is set. The selection is set
  // up from the same list before the jobs, dishes and score are drawn, as these show what the team
  // brings.
  candidates = checkpoint.GetStaffList();
  checkpoint.InitStaffSelect(candidates);
  staffList->SetCount(candidates.Count());
  ShowJobs();
  ShowDishes();
  rewardList->SetCount(checkpoint.GetAllRewardIds().Count());

  // Reaching the limit exactly is enough: with a limit of 10, level 10 shows the start button and
  // level 9 the limit button with its text.
  const bool isReached = LevelManager::Instance().PlayerLevel() >= row->limitlevel;
  startBtn->SetActive(isReached);
  limitBtn->SetActive(!isReached);
  if (!isReached) limitText->SetText(LevelManager::Instance().ShowLevelTipsStr(row->limitlevel));
}

// A pick changes how the candidates look but not who they are, so the staff list is only redrawn,
// while dishes, score and jobs are read again from CheckpointMgr.
void LevelPanel::OnSelectedStaff() {
  staffList->Refresh();
  ShowDishes();
  ShowJobs();
}

void LevelPanel::ShowDishes() {
  // A pick can change the scores and leave the number of dishes as it was, so the cells are
  // refreshed as well as counted. Keeping the position stops the list from jumping back to its top
  // on a pick.
  dishList->SetCount(Checkpoint().GetCurCheckFoodIds().Count(), /*resetPosition=*/false);
  dishList->Refresh();
  scoreText->SetText(std::to_string(Checkpoint().CurCount()));
}

void LevelPanel::ShowJobs() {
  jobList->SetCount(Checkpoint().GetJobTypeList().Count(), /*resetPosition=*/false);
  jobList->Refresh();
}

// Cells are numbered from 1 here, as 0 is the index used for the badge over the table. The result
// panel uses the same cell type with read-only on, so this panel states its own choice.
void LevelPanel::FillStaff(const engine::ListCell& cell) {
  if (!candidates.HasIndex(cell.index)) return;
  const auto staff = cell.Get<CheckStaffUI>();
  staff->SetReadOnly(false);
  staff->OnShow(candidates[cell.index], cell.index + 1);
}

void LevelPanel::FillDish(const engine::ListCell& cell) {
  const engine::List<int> dishes = Checkpoint().GetCurCheckFoodIds();
  if (dishes.HasIndex(cell.index)) cell.Get<CheckDishesUI>()->OnShow(dishes[cell.index], cell.index);
}

void LevelPanel::FillJob(const engine::ListCell& cell) {
  const auto jobs = Checkpoint().GetJobTypeList();
  if (jobs.HasIndex(cell.index)) cell.Get<CheckJobUI>()->OnShow(jobs[cell.index]);
}

void LevelPanel::FillReward(const engine::ListCell& cell) { FillRewardCell(cell, Checkpoint().GetAllRewardIds()); }

void LevelPanel::OnStartCheck() {
  const auto row = Checkpoint().CheckCfg();
  // The level is tested again here, so the rule holds even if this action is reached without the
  // start button showing.
  if (!row || LevelManager::Instance().PlayerLevel() < row->limitlevel) return;
  // The badge is gone once the judges are on their way; a table that moved on takes no second group.
  if (!table || table->GetCustomerGroup() || table->Order()) return Hide();
  const auto groupRow = GameDataHelp::Instance().GetCustomerGroupConfigById(row->customer);
  if (!groupRow) return;

  // The table is not touched until the group exists, so a missing row or a failed creation leaves
  // it as it was and the panel open.
  const engine::Ref<CustomerGroup> group = RoleManager::Instance().CreateCustomerGroup(groupRow);
  if (!group) return;
  group->checkTable = table;
  const auto& spawns = Restaurant::Instance().roleSpawnPoints;
  if (!spawns.empty()) {
    // One point is picked for the whole group, outside the loop, so the judges start together.
    // With no spawn points they keep the position they were created with.
    const engine::Vec3 spawnPoint = engine::Random::Pick(spawns)->Position();
    for (const auto& customer : group->Customers()) customer->SetPosition(spawnPoint);
  }
  table->RemoveHud();
  table->WaitPatron();
  group->Begin();
  // A second tap would send a second group.
  Hide();
}

// --- The verdict ---

void LevelResultPanel::Describe(engine::Type<LevelResultPanel>& type) {
  using Self = LevelResultPanel;
  type.Base<BaseUI>()
      .Required("titleText", &Self::titleText)
      .Required("progressText", &Self::progressText)
      .Required("winText", &Self::winText)
      .Required("loseText", &Self::loseText)
      .Field("heroImage", &Self::heroImage)
      .Required("slider", &Self::slider)
      .Required("dishList", &Self::dishList)
      .Required("staffGrid", &Self::staffGrid)
      .Required("winNode", &Self::winNode)
      .Required("loseNode", &Self::loseNode)
      .Required("winRewardList", &Self::winRewardList)
      .Required("loseRewardList", &Self::loseRewardList)
      .Action("OnResult", &Self::OnResult);
}

// As in LevelPanel, the argument must hold exactly the expected type, here
// engine::Shared<OrderForm>; otherwise the order is null and the panel hides at once.
void LevelResultPanel::OnShow(const std::any& param) {
  const auto* given = std::any_cast<engine::Shared<OrderForm>>(&param);
  order = given ? *given : nullptr;
  if (!std::exchange(wasShown, true)) {
    dishList->Init(0, {this, &LevelResultPanel::FillDish});
    staffGrid->Init(0, {this, &LevelResultPanel::FillStaff});
    winRewardList->Init(0, {this, &LevelResultPanel::FillReward});
    loseRewardList->Init(0, {this, &LevelResultPanel::FillReward});
  }
  if (!order) return Hide();

  // Judging comes before the reward lists are counted, because FillReward reads the row back
  // through LastVerdict.
  const CheckpointMgr::Verdict& verdict = Checkpoint().Judge(order);
  if (!verdict.row) return Hide();
  const Korvel::LevelConfig& row = *verdict.row;
  ShowHeader(row, *titleText, heroImage);
  slider->SetMaxValue(static_cast<float>(row.target));
  slider->SetValue(static_cast<float>(verdict.score));
  // The text shows the plain score even above the target: 120 against 100 reads "120/100".
  progressText->SetText(engine::Format("{0}/{1}", verdict.score, row.target));

  dishIds = row.food;
  dishList->SetCount(dishIds.Count());
  staffGrid->SetCount(Checkpoint().GetStaffIdCount());
  rewardIds.clear();
  // The row's rewards are a flat run of id and amount: 5, 100, 7, 2 gives the ids 5 and 7. Testing
  // i + 1 drops a last id that has no amount and keeps an empty list from being read.
  for (int i = 0; i + 1 < row.reward.Count(); i += 2) rewardIds.push_back(row.reward[i]);

  winNode->SetActive(verdict.won);
  loseNode->SetActive(!verdict.won);
  // Both outcomes list the same reward ids; the text and the node around them differ. Only the
  // list of the node that shows gets a new count.
  if (verdict.won) {
    winText->SetTextId(row.win_talk);
    winRewardList->SetCount(rewardIds.Count());
  } else {
    loseText->SetTextId(row.lose_talk);
    loseRewardList->SetCount(rewardIds.Count());
  }
}

void LevelResultPanel::FillDish(const engine::ListCell& cell) {
  if (dishIds.HasIndex(cell.index)) cell.Get<CheckDishesUI>()->OnShow(dishIds[cell.index], cell.index);
}

// The team comes from CheckpointMgr as ids, and the data of each is looked up as its cell is
// filled. Read-only is set because this team has already been judged.
void LevelResultPanel::FillStaff(const engine::ListCell& cell) {
  const auto& ids = Checkpoint().StaffIds();
  if (!ids.HasIndex(cell.index)) return;
  const auto staff = cell.Get<CheckStaffUI>();
  staff->SetReadOnly(true);
  staff->OnShow(StaffManager::Instance().GetStaffData(ids[cell.index]), cell.index + 1);
}

// `rewardIds` holds ids only, so the amount is found again in the verdict's pairs: with 5, 100, 7,
// 2 the cell at index 1 shows item 7 with amount 2.
void LevelResultPanel::FillReward(const engine::ListCell& cell) {
  if (!rewardIds.HasIndex(cell.index) || !Checkpoint().LastVerdict().row) return;
  const auto& pairs = Checkpoint().LastVerdict().row->reward;
  const int itemId = rewardIds[cell.index];
  int count = 0;
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    if (pairs[i] == itemId) count = pairs[i + 1];
  }
  cell.Get<ItemGridCell>()->UpdateData(itemId, count);
}

void LevelResultPanel::OnResult() {
  // Only the judges' visit that is still at its table is ended; a visit that is over needs nothing more.
  const engine::Ref<Table> table = order ? order->GetTable() : nullptr;
  // The table may already hold another order, so it must still have this very one, and be in the
  // settling state, before it is told that the check is over.
  if (table && table->Order() == order && table->GetOrderState() == OrderState::CheckpointSettle) table->OnCheckOver();
  // With the order dropped, a second tap finds no table and cannot end the visit twice. The
  // pending rewards show below whether or not the visit was ended here.
  order = nullptr;
  Hide();
  PropsManager::Instance().ShowItemListPanel(/*checkOther=*/true, Korvel::PanelLayer::kMain);
}
