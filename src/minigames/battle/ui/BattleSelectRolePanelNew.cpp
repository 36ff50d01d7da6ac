/*
 * Lets the player seat staff for a cooking battle, buy score boosts and start it. OnShow wires the
 * callbacks, RefreshUI draws the battle row, StaffCheck seats the saved team, and GetInitSelect
 * taps a seat, which sorts and fills the staff list for that seat's style. The seats live in the
 * model's selectStaffs and the seat cells mirror them, so a change has to reach both before
 * RefreshScores and ButtonStateCheck run. Scores flow from the seats into the group totals and
 * from there into the panel's total. The boost widget reports its running total, which the model
 * turns into a factor on the staff scores.
 */
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"

#include <algorithm>
#include <cmath>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/staff/StaffFace.h"
#include "ui/widgets/PropItemUI.h"

using namespace BattleTexts;

namespace {

// Score types are numbered one above the styles: style 0 is score type 1.
StaffSkill::BattleScoreType ScoreTypeOfStyle(int style) { return static_cast<StaffSkill::BattleScoreType>(style + 1); }

// Config lists may be shorter than expected, and a missing entry then counts as 0. The index must
// not be negative.
int EntryOr0(const engine::List<int>& list, int index) { return index < list.Count() ? list[index] : 0; }

// The open map's prices of the boosts, one pair a purchase.
engine::List<int> OpenMapStimulateCost() {
  // Without an open map or its config the list is empty, and the boost widget then offers nothing
  // to buy.
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto cfg = map ? map->MapCfg() : nullptr;
  return cfg ? cfg->stimulate_cost : engine::List<int>{};
}

float StimulateBoostStep() { return MonopolyGlobal::Instance().StimulateBoost(); }

void StartBattleWorld(const IntList& seats, engine::Ptr<const Korvel::StreetBattleConfig> cfg) {
  ECS::Battle::BattleWorld::Init(seats, cfg);
}

}  // namespace

// --- A seat ---

void BattleGroupStaffCell::Describe(engine::Type<BattleGroupStaffCell>& type) {
  using Self = BattleGroupStaffCell;
  type.Field("battleStyle", &Self::battleStyle)
      .Field("staffIndex", &Self::staffIndex)
      .Required("objStaff", &Self::objStaff)
      .Required("objEmpty", &Self::objEmpty)
      .Required("objSelected", &Self::objSelected)
      .Required("imgIcon", &Self::imgIcon)
      .Required("txtNum", &Self::txtNum)
      .Action("OnClickSelect", &Self::OnClickSelect);
}

// A null staff empties the seat: the id becomes 0 and objEmpty takes the place of objStaff. The
// score text is left alone, so RefreshScores has to follow when somebody sits down.
void BattleGroupStaffCell::ShowStaff(engine::Shared<StaffData> staff, bool selected) {
  staffData = staff;
  staffId = staff ? staff->Id() : 0;
  objStaff->SetActive(staff != nullptr);
  objEmpty->SetActive(!staff);
  if (staff) imgIcon->Show(*staff);
  SetSelected(selected);
}

void BattleGroupStaffCell::ShowScore(int score) { txtNum->SetText(UtilTool::GetGoldStr(score)); }

void BattleGroupStaffCell::SetSelected(bool selected) { objSelected->SetActive(selected); }

bool BattleGroupStaffCell::IsSelected() const { return objSelected->IsActiveSelf(); }

// Also called from code, by a tap on the group and by GetInitSelect. The cell marks only itself;
// the panel's handler takes the mark off the cell chosen before.
void BattleGroupStaffCell::OnClickSelect() {
  SetSelected(true);
  if (onSelect_) onSelect_(*this);
}

// --- A style's group ---

void BattleTypeGroup::Describe(engine::Type<BattleTypeGroup>& type) {
  using Self = BattleTypeGroup;
  type.Required("staff01", &Self::staff01)
      .Required("staff02", &Self::staff02)
      .Required("txtName", &Self::txtName)
      .Required("txtScore", &Self::txtScore)
      .Action("OnClickSelect", &Self::OnClickSelect);
}

void BattleTypeGroup::SetData(int openSeats, int requiredScore, int style) {
  maxStaffNum = openSeats;
  needScore = requiredScore;
  battleStyle = style;
  txtName->SetText(engine::Format("-{0}-", Text(kStyleNameBase + style)));
  // Both cells are emptied, closed ones too, because CheckStaffNum looks at the two cells without
  // regard to maxStaffNum. Somebody left in a closed seat would count as filling the style.
  staff01->ShowStaff(nullptr, false);
  staff02->ShowStaff(nullptr, false);
  staff01->GetNode().SetActive(openSeats >= 1);
  staff02->GetNode().SetActive(openSeats >= 2);
}

// Reads the cells, not the model, to see who is seated, so ShowStaff must have run on them first.
// The sum stays in curScore, from which ExamineScore builds the panel's total; needScore is not
// compared here.
void BattleTypeGroup::ShowScoreEnough(const engine::List<int>& seatScores) {
  curScore = 0;
  if (maxStaffNum >= 1 && !staff01->IsEmpty()) curScore += EntryOr0(seatScores, staff01->Seat());
  if (maxStaffNum >= 2 && !staff02->IsEmpty()) curScore += EntryOr0(seatScores, staff02->Seat());
  txtScore->SetText(UtilTool::GetGoldStr(curScore));
}

// One filled seat is enough for a round, even when two are open.
bool BattleTypeGroup::CheckStaffNum() const { return !staff01->IsEmpty() || !staff02->IsEmpty(); }

// Picks the first open seat that is empty, or the first seat when none is. With two open seats and
// the first filled, a tap on the group goes to the second; with both filled it goes back to the
// first.
engine::Ref<BattleGroupStaffCell> BattleTypeGroup::SeatToSelect() const {
  if (maxStaffNum >= 1 && staff01->IsEmpty()) return staff01;
  if (maxStaffNum >= 2 && staff02->IsEmpty()) return staff02;
  return staff01;
}

void BattleTypeGroup::OnClickSelect() {
  if (onTap_) onTap_(*this);
}

// --- A staff member of the list ---

void BattleStaffSelectCell::Describe(engine::Type<BattleStaffSelectCell>& type) {
  using Self = BattleStaffSelectCell;
  type.Field("styleIconPath", &Self::styleIconPath)
      .Required("imgRole", &Self::imgRole)
      .Required("imgScoreType", &Self::imgScoreType)
      .Required("imgSkill", &Self::imgSkill)
      .Required("txtScore", &Self::txtScore)
      .Required("objChose", &Self::objChose)
      .Field("objWorking", &Self::objWorking)
      .Action("OnClickCell", &Self::OnClickCell);
}

// The staff must not be null here, as it is read right away. The seated flag drives the chosen
// mark, and the callback is kept for OnClickCell.
void BattleStaffSelectCell::ShowStaff(engine::Shared<StaffData> staff, int style, int score, bool seated,
                                      OnClick onClick) {
  staff_ = std::move(staff);
  onClick_ = std::move(onClick);
  GetNode().SetName("staff" + std::to_string(staff_->Id()));
  imgRole->Show(*staff_);
  imgRole->HideState();
  if (style >= 0 && style < styleIconPath.Count()) EngineEx::SetSprite(imgScoreType, styleIconPath[style]);
  const int character = staff_->StaffConfig()->character;
  const auto isTheirs = [&](auto row) { return row->character_id == character; };
  std::string skillIcon;
  // The skill icon comes from the first fetters row whose character matches that of the staff
  // member; without such a row it stays empty.
  if (const auto fetters = Korvel::ConfigMgr::GetAll<Korvel::StaffFettersConfig>().Find(isTheirs)) {
    skillIcon = fetters->icon;
  }
  // The node is switched both ways because a cell is redrawn for other staff, and an icon from the
  // one before could otherwise stay visible.
  imgSkill->GetNode().SetActive(!skillIcon.empty());
  if (!skillIcon.empty()) EngineEx::SetSprite(imgSkill, skillIcon);
  txtScore->SetText(UtilTool::GetGoldStr(score));
  objChose->SetActive(seated);
}

void BattleStaffSelectCell::OnClickCell() {
  if (!staff_ || !onClick_) return;
  const engine::Shared<StaffData> staff = staff_;  // the callback redraws this cell
  onClick_(staff);
}

// --- The boost ---

void MonopolyBattleStimulate::Describe(engine::Type<MonopolyBattleStimulate>& type) {
  using Self = MonopolyBattleStimulate;
  type.Required("itemGrid", &Self::itemGrid)
      .Required("txtBoost", &Self::txtBoost)
      .Field("btnStimulate", &Self::btnStimulate)
      .Action("OnStimulate", &Self::OnStimulate);
}

// Rounds instead of truncating, since a float may lie just under the percentage meant: 0.7f times
// 100 is about 69.999999, which a plain cast would turn into 69 and this turns into 70.
int MonopolyBattleStimulate::BoostPercent(float boost) {
  return static_cast<int>(std::nearbyint(static_cast<double>(boost) * 100.0));
}

// Starts the purchases over at the first price with no boost. The callback is not run here, so the
// owner has to clear its own copy of the boost.
void MonopolyBattleStimulate::OnShow(BackCall backCall, engine::List<int> cost) {
  _count = 0;
  _boost = 0;
  _index = 0;
  _backCall = std::move(backCall);
  _cost = std::move(cost);
  OnRefreshUI();
}

void MonopolyBattleStimulate::OnRefreshUI() {
  // The prices are a flat list of item id and amount, with _index on the id of the next pair. Both
  // entries must exist, so a lone last entry is not offered.
  const bool more = _index + 1 < _cost.Count();
  itemGrid->GetNode().SetActive(more);
  // Nothing left to buy: no button that does nothing.
  if (btnStimulate) btnStimulate->SetActive(more);
  if (more) itemGrid->Show(_cost[_index], _cost[_index + 1]);
  txtBoost->SetText(engine::Format(Text(kBoostText), BoostPercent(_boost)));
}

void MonopolyBattleStimulate::OnStimulate() {
  // With prices {5, 10, 5, 20} the first purchase takes 10 of item 5 and moves _index to 2, the
  // second takes 20 and moves it to 4, and a third tap stops here.
  if (_index + 1 >= _cost.Count()) return;
  const int itemId = _cost[_index];
  const int amount = _cost[_index + 1];
  // Checked before anything changes, so a purchase the player can't pay for leaves the price, the
  // count and the boost as they were.
  if (!PropsManager::Instance().CheckRewardNum(itemId, amount, true)) return;
  _index += 2;
  _count += 1;
  // Worked out from the count and not added up, so rounding errors don't pile up. A step of 0.1
  // gives 0.2 after two purchases. The callback gets this total, which the panel stores over the
  // old value.
  _boost = StimulateBoostStep() * static_cast<float>(_count);
  PropsManager::Instance().AddProps(itemId, -amount);
  if (_backCall) _backCall(_boost);
  OnRefreshUI();
}

// --- The panel ---

void BattleSelectRolePanelNew::Describe(engine::Type<BattleSelectRolePanelNew>& type) {
  using Self = BattleSelectRolePanelNew;
  // The entries bound with Field, objBoss, imgBoss and txtBattleName, are tested for null before
  // use, while the Required ones are used untested. Making one of those optional means adding such
  // tests.
  type.Base<BaseUI>()
      .Required("staffCells", &Self::staffCells)
      .Required("gridStaff", &Self::gridStaff)
      .Required("btnStart", &Self::btnStart)
      .Required("btnCant", &Self::btnCant)
      .Required("txtEstimateScore", &Self::txtEstimateScore)
      .Required("txtExamineScore", &Self::txtExamineScore)
      .Required("CookGroup", &Self::cookGroup)
      .Required("EfficiencyGroup", &Self::efficiencyGroup)
      .Required("ExperienceGruop", &Self::experienceGroup)
      .Required("StimulateUI", &Self::StimulateUI)
      .Field("objBoss", &Self::objBoss)
      .Field("imgBoss", &Self::imgBoss)
      .Field("txtBattleName", &Self::txtBattleName)
      .Action("OnClickOneTapSelect", &Self::OnClickOneTapSelect)
      .Action("OnClickStartBattle", &Self::OnClickStartBattle)
      .Action("OnClickClose", &Self::OnClickClose);
}

int BattleSelectRolePanelNew::EstimateScore(const engine::List<int>& newScore) {
  int64_t sum = 0;
  for (const int score : newScore) sum += score;
  // The sum of the scores plus a fifth, rounded up: 101 gives 121.2 and so 122. The tiny amount
  // taken off keeps a product that lands a hair above a whole number from being pushed to the next
  // one, so 100 stays at 120. The sum is 64 bits wide so that adding the scores can't overflow.
  return static_cast<int>(std::ceil(static_cast<double>(sum) * 1.2 - 1e-9));
}

// The second number of each style's pair is how many of its seats are open; the first is not read.
// Seats open from the front, so with two seats a style the second numbers 2, 1 and 0 give 1, 1, 1,
// 0, 0, 0. A missing pair opens none, and a number above the limit opens no more than the limit.
engine::List<int> BattleSelectRolePanelNew::OpenSeats(const engine::List<int>& staffPairs) {
  engine::List<int> open;
  for (int style = 0; style < 3; ++style) {
    const int seats = EntryOr0(staffPairs, style * 2 + 1);
    for (int j = 0; j < staffLimit; ++j) open.push_back(j < seats ? 1 : 0);
  }
  return open;
}

engine::Ref<BattleTypeGroup> BattleSelectRolePanelNew::Group(int style) const {
  switch (style) {
    case 0: return cookGroup;
    case 1: return efficiencyGroup;
    default: return experienceGroup;
  }
}

// Turns a seat number into its cell: seat 3 belongs to style 1 and is the second of its pair, so
// it is staff02 of the efficiency group.
engine::Ref<BattleGroupStaffCell> BattleSelectRolePanelNew::SeatCell(int seat) const {
  const engine::Ref<BattleTypeGroup> group = Group(BattleSelectRoleModel::StyleOfSeat(seat));
  return seat % staffLimit == 0 ? group->staff01 : group->staff02;
}

// Scores a seated member with the whole line-up passed along, unlike OwnScore, which looks at the
// member alone. The two may therefore differ for the same person and style. The boosted value is
// cut down to a whole number: 105 with a boost of 0.1 is 115.5 and shows as 115.
int BattleSelectRolePanelNew::SeatScore(int seat) const {
  const engine::Shared<StaffData>& staff = model->selectStaffs[seat];
  if (!staff) return 0;
  const int score = StaffSkillMgr::GetStaffBattleScore(model->SeatIds(), staff->Id(),
                                                       ScoreTypeOfStyle(BattleSelectRoleModel::StyleOfSeat(seat)));
  return static_cast<int>(static_cast<float>(score) * model->BoostFactor());
}

int BattleSelectRolePanelNew::OwnScore(const StaffData& staff, int style) const {
  const int score = StaffManager::GetBattleScoreTypeVal(&staff, ScoreTypeOfStyle(style));
  return static_cast<int>(static_cast<float>(score) * model->BoostFactor());
}

void BattleSelectRolePanelNew::OnShow(const std::any&) {
  model = &GetModel<BattleSelectRoleModel>();
  // Nothing to seat for without a battle.
  if (!model->StreetBattleCfg) return Hide();
  model->selectStaffs.resize(BattleSelectRoleModel::kSeatCount);
  // Cleared here as well as in the boost widget, whose OnShow resets its own total without
  // reporting it. It has to happen before RefreshUI, which already draws boosted scores.
  model->StimulateBoost = 0;
  // The handlers must be in place before RefreshUI. Its last steps tap a seat from code, and
  // without a handler no current cell would be set and the staff list would stay unfilled.
  for (int style = 0; style < 3; ++style) {
    Group(style)->SetAction({this, &BattleSelectRolePanelNew::OnClickGroup});
  }
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    SeatCell(seat)->SetAction({this, &BattleSelectRolePanelNew::OnClickGroupStaffCell});
  }
  StimulateUI->OnShow({this, &BattleSelectRolePanelNew::OnStimulate}, OpenMapStimulateCost());
  RefreshUI();
}

// Empties the list and drops the current cell. The model's seats are left alone, since the battle
// and its result still use them.
void BattleSelectRolePanelNew::OnHide() {
  gridStaff->Init(0, {this, &BattleSelectRolePanelNew::FillStaffCell});
  curSelectCell = nullptr;
}

void BattleSelectRolePanelNew::RefreshUI() {
  if (curSelectCell) curSelectCell->SetSelected(false);
  curSelectCell = nullptr;
  const Korvel::StreetBattleConfig& row = *model->StreetBattleCfg;
  const bool boss = model->BattleType == static_cast<int>(EnumMonopolyBattleType::BossBattle);
  if (objBoss) objBoss->SetActive(boss);
  if (boss && txtBattleName) txtBattleName->SetText(Text(row.name));
  if (boss && imgBoss && !row.picture.empty()) EngineEx::SetSprite(imgBoss, row.picture);
  txtEstimateScore->SetText(UtilTool::GetGoldStr(EstimateScore(row.new_score)));
  for (int style = 0; style < 3; ++style) {
    Group(style)->SetData(EntryOr0(row.staff, style * 2 + 1), EntryOr0(row.new_score, style), style);
  }
  // Fetched before StaffCheck, because the seat tapped there sorts this list and shows it.
  allStaffs = StaffManager::Instance().GetStaffList(StaffJobType::None);
  StaffCheck();
}

// Seats the saved team, reading the saved ids by seat number. A closed seat, an id of 0 or a list
// that is too short leaves the seat empty. The model's earlier seats are overwritten, so picks
// that were not saved are lost when the panel is shown again.
void BattleSelectRolePanelNew::StaffCheck() {
  canFight = OpenSeats(model->StreetBattleCfg->staff);
  const IntList saved = GameData::MonopolyData()->StaffIds();
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    engine::Shared<StaffData> staff;
    if (canFight[seat] == 1 && seat < saved.Count() && saved[seat] > 0) {
      staff = StaffManager::Instance().GetStaffData(saved[seat]);
    }
    model->selectStaffs[seat] = staff;
    SeatCell(seat)->ShowStaff(staff, false);
  }
  GetInitSelect();
  RefreshScores();
  ButtonStateCheck();
}

void BattleSelectRolePanelNew::GetInitSelect() {
  if (curSelectCell) curSelectCell->SetSelected(false);
  // The current cell is forgotten before the tap below. OnClickGroupStaffCell returns at once for
  // the cell that is already current, and the list would then keep the order of whichever style
  // was sorted last.
  curSelectCell = nullptr;
  // Seat 0 is the fallback when no open seat is empty.
  int first = 0;
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    if (canFight[seat] == 1 && !model->selectStaffs[seat]) {
      first = seat;
      break;
    }
  }
  SeatCell(first)->OnClickSelect();
}

void BattleSelectRolePanelNew::OnClickGroupStaffCell(BattleGroupStaffCell& cell) {
  // A second tap on the current seat changes nothing and spares sorting the list again.
  if (curSelectCell.Get() == &cell) return;
  if (curSelectCell) curSelectCell->SetSelected(false);
  curSelectCell = &cell;
  cell.SetSelected(true);
  // Set before the refresh, because both the order of the list and the scores of unseated staff
  // depend on it.
  curSelectStyle = cell.battleStyle;
  RefreshStaffList();
}

void BattleSelectRolePanelNew::OnClickGroup(BattleTypeGroup& group) { group.SeatToSelect()->OnClickSelect(); }

bool BattleSelectRolePanelNew::IsSeated(const StaffData& staff) const { return SeatOfStaff(staff) >= 0; }

// Sorts in place, highest key first, by a key made of the style score, quality and id. The style
// is taken from curSelectStyle, so callers set that first. The boost is left out, as it multiplies
// the scores by one common factor.
void BattleSelectRolePanelNew::SortStaffs(engine::List<engine::Shared<StaffData>>& list) const {
  const auto key = [this](const StaffData& staff) {
    return StaffScoreInStyle(StaffManager::GetBattleScoreTypeVal(&staff, ScoreTypeOfStyle(curSelectStyle)),
                             staff.Quality(), staff.Id());
  };
  std::stable_sort(
      list.begin(), list.end(),
      [&](const engine::Shared<StaffData>& a, const engine::Shared<StaffData>& b) { return key(*a) > key(*b); });
}

// Sorting comes before Init because FillStaffCell finds its staff member by index in allStaffs.
void BattleSelectRolePanelNew::RefreshStaffList() {
  SortStaffs(allStaffs);
  gridStaff->Init(allStaffs.Count(), {this, &BattleSelectRolePanelNew::FillStaffCell});
}

// Compares ids and not pointers, and gives -1 for somebody without a seat.
int BattleSelectRolePanelNew::SeatOfStaff(const StaffData& staff) const {
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    if (model->selectStaffs[seat] && model->selectStaffs[seat]->Id() == staff.Id()) return seat;
  }
  return -1;
}

void BattleSelectRolePanelNew::FillStaffCell(const engine::ListCell& cell) {
  if (cell.index >= allStaffs.Count()) return;
  const engine::Shared<StaffData>& staff = allStaffs[cell.index];
  // A seated member shows what they count in their seat, as the seat does; the others what they would count in the
  // seat being filled.
  const int seat = SeatOfStaff(*staff);
  const int style = seat >= 0 ? BattleSelectRoleModel::StyleOfSeat(seat) : curSelectStyle;
  const int score = seat >= 0 ? SeatScore(seat) : OwnScore(*staff, curSelectStyle);
  cell.Get<BattleStaffSelectCell>()->ShowStaff(staff, style, score, seat >= 0,
                                               {this, &BattleSelectRolePanelNew::OnClickSelectStaffCell});
}

// Changes the model and the cell together. The comparison keeps the selection mark on the current
// seat, which ShowStaff would otherwise clear.
void BattleSelectRolePanelNew::SetSeat(int seat, engine::Shared<StaffData> staff) {
  model->selectStaffs[seat] = staff;
  SeatCell(seat)->ShowStaff(staff, SeatCell(seat) == curSelectCell);
}

// Tapping the member who sits in the current seat takes them out. Tapping anyone else puts them
// there, and whoever sat there goes back to the list without a swap: if seat 3 is current and the
// member of seat 0 is tapped, seat 0 ends up empty.
void BattleSelectRolePanelNew::OnClickSelectStaffCell(const engine::Shared<StaffData>& staff) {
  if (!curSelectCell || !staff) return;
  const int current = curSelectCell->Seat();
  const engine::Shared<StaffData> sitting = model->selectStaffs[current];
  if (sitting && sitting->Id() == staff->Id()) {
    SetSeat(current, nullptr);
  } else {
    for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
      // Leaves the old seat first, so that nobody holds two seats and SeatOfStaff has one answer.
      if (model->selectStaffs[seat] && model->selectStaffs[seat]->Id() == staff->Id()) SetSeat(seat, nullptr);
    }
    SetSeat(current, staff);
  }
  // Redraws without sorting, so the staff keep their places in the list while the player taps
  // through it.
  gridStaff->Refresh();
  RefreshScores();
  ButtonStateCheck();
}

// Scores all seats again, even after a change to one, because SeatScore takes the whole line-up
// into account. The groups must be updated before the total, which ExamineScore adds up from their
// curScore.
void BattleSelectRolePanelNew::RefreshScores() {
  engine::List<int> scores;
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    scores.push_back(SeatScore(seat));
    if (model->selectStaffs[seat]) SeatCell(seat)->ShowScore(scores.back());
  }
  for (int style = 0; style < 3; ++style) Group(style)->ShowScoreEnough(scores);
  txtExamineScore->SetText(UtilTool::GetGoldStr(ExamineScore()));
}

int BattleSelectRolePanelNew::ExamineScore() const {
  return cookGroup->curScore + efficiencyGroup->curScore + experienceGroup->curScore;
}

bool BattleSelectRolePanelNew::StaffNumCheck() const {
  return cookGroup->CheckStaffNum() && efficiencyGroup->CheckStaffNum() && experienceGroup->CheckStaffNum();
}

void BattleSelectRolePanelNew::ButtonStateCheck() {
  const bool can = StaffNumCheck();
  btnStart->SetActive(can);
  btnCant->SetActive(!can);
}

void BattleSelectRolePanelNew::OnClickOneTapSelect() {
  // Emptied first so that IsSeated sees just the new picks; otherwise staff seated earlier would
  // be passed over.
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) model->selectStaffs[seat] = nullptr;
  // The best of the style's own jobs first.
  static constexpr StaffJobType kJobs[3][2] = {{StaffJobType::Chef, StaffJobType::KitchenHelper},
                                               {StaffJobType::Cashier, StaffJobType::Washer},
                                               {StaffJobType::Waiter, StaffJobType::Greeter}};
  for (int style = 0; style < 3; ++style) {
    oneTapList = StaffManager::Instance().GetStaffList(kJobs[style][0], kJobs[style][1]);
    // SortStaffs reads the style from this member, so it is borrowed here and in the second pass.
    // GetInitSelect sets it again through the seat it taps.
    curSelectStyle = style;
    SortStaffs(oneTapList);
    for (int j = 0; j < staffLimit; ++j) {
      const int seat = style * staffLimit + j;
      if (canFight[seat] != 1) continue;
      for (const engine::Shared<StaffData>& staff : oneTapList) {
        // Skipping those already seated gives the second seat the next best. If the sorted list is
        // A, B, C, the first seat takes A and the second B. When the list runs out, the seat stays
        // empty for the second pass.
        if (!IsSeated(*staff)) {
          model->selectStaffs[seat] = staff;
          break;
        }
      }
    }
  }
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount; ++seat) {
    SeatCell(seat)->ShowStaff(model->selectStaffs[seat], false);
  }
  // Then the best of any job for the open seats still empty.
  const bool anyEmpty = std::any_of(model->selectStaffs.begin(), model->selectStaffs.end(),
                                    [](const engine::Shared<StaffData>& staff) { return !staff; });
  if (anyEmpty) {
    for (const int seat : oneTapOrder) {
      // Closed seats are empty too and make anyEmpty true, so they are passed over here.
      if (canFight[seat] != 1 || model->selectStaffs[seat]) continue;
      curSelectStyle = BattleSelectRoleModel::StyleOfSeat(seat);
      // Sorted again for each seat, since the seats belong to different styles. Seats earlier in
      // oneTapOrder get the first choice of the staff left over.
      SortStaffs(allStaffs);
      for (const engine::Shared<StaffData>& staff : allStaffs) {
        if (!IsSeated(*staff)) {
          model->selectStaffs[seat] = staff;
          SeatCell(seat)->ShowStaff(staff, false);
          break;
        }
      }
    }
  }
  // The current seat is chosen again below, so none is marked for now.
  curSelectCell = nullptr;
  GetInitSelect();
  RefreshScores();
  ButtonStateCheck();
}

void BattleSelectRolePanelNew::OnClickStartBattle() {
  // Tests the seats themselves and does not rely on btnStart being hidden; each of the three
  // styles needs at least one member.
  if (!StaffNumCheck()) return Toast::Show(kNeedStaffEachRound);
  EnterBattle();
}

void BattleSelectRolePanelNew::EnterBattle() {
  // Saved before the start, because the battle gets its ids from the save and not from the model.
  // The other way round it would be started with the team saved before.
  GameData::MonopolyData()->SetBattleStaffSelect(model->SeatIds());
  StartBattleWorld(GameData::MonopolyData()->StaffIds(), model->StreetBattleCfg);
  Hide();
}

// Leaves without saving the seats and without running the model's Call.
void BattleSelectRolePanelNew::OnClickClose() { Hide(); }

void BattleSelectRolePanelNew::OnStimulate(float boost) {
  // The value is the total of all boosts bought, so it replaces the old one. It must be stored
  // before the redraws, since the list and the seats read it through BoostFactor.
  model->StimulateBoost = boost;
  gridStaff->Refresh();
  RefreshScores();
}
