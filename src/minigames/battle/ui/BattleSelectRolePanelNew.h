#pragma once

#include "engine/core/Delegate.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "game/managers/staff/StaffData.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"

class PropItemUI;
class StaffFace;
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// One seat of the line-up: empty, or the face and battle score of who sits there. A tap makes it the seat to fill.
class BattleGroupStaffCell : public ListItemCell {
 public:
  using OnSelect = engine::Delegate<void(BattleGroupStaffCell&)>;

  static void Describe(engine::Type<BattleGroupStaffCell>& type);

  // Null empties the seat.
  void ShowStaff(engine::Shared<StaffData> staff, bool selected);
  void ShowScore(int score);
  void SetSelected(bool selected);
  void OnClickSelect();
  void SetAction(OnSelect action) { onSelect_ = std::move(action); }

  int Seat() const { return BattleSelectRoleModel::SeatOf(battleStyle, staffIndex); }
  bool IsEmpty() const { return staffId == 0; }
  bool IsSelected() const;

  int battleStyle = 0;  // ECS::Battle::BattleStyle
  int staffIndex = 1;   // 1 or 2
  int staffId = 0;      // 0 when empty
  engine::Shared<StaffData> staffData;

 private:
  engine::Ref<engine::Node> objStaff, objEmpty, objSelected;
  engine::Ref<StaffFace> imgIcon;  // the face of who sits there
  engine::Ref<engine::Label> txtNum;
  OnSelect onSelect_;
};

// One style's pair of seats, with its name and the score its seated staff bring.
class BattleTypeGroup : public UIBind {
 public:
  using OnTap = engine::Delegate<void(BattleTypeGroup&)>;

  static void Describe(engine::Type<BattleTypeGroup>& type);

  // Empties both seats and shows as many of them as the style has open.
  void SetData(int openSeats, int requiredScore, int style);
  // Adds up the truncated scores of the shown, filled seats.
  void ShowScoreEnough(const engine::List<int>& seatScores);
  // Whether one of its two seats holds somebody, shown or not.
  bool CheckStaffNum() const;
  // The seat a tap on the group selects: seat 1 when shown and empty, else seat 2 when so, else seat 1.
  engine::Ref<BattleGroupStaffCell> SeatToSelect() const;
  void OnClickSelect();
  void SetAction(OnTap action) { onTap_ = std::move(action); }

  int battleStyle = 0;
  int maxStaffNum = 0;
  int needScore = 0;
  int curScore = 0;
  engine::Ref<BattleGroupStaffCell> staff01, staff02;

 private:
  engine::Ref<engine::Label> txtName, txtScore;
  OnTap onTap_;
};

// One staff member of the list, scored in the style of the seat being filled.
class BattleStaffSelectCell : public ListItemCell {
 public:
  using OnClick = engine::Delegate<void(const engine::Shared<StaffData>&)>;

  static void Describe(engine::Type<BattleStaffSelectCell>& type);

  void ShowStaff(engine::Shared<StaffData> staff, int style, int score, bool seated, OnClick onClick);
  void OnClickCell();

  engine::List<std::string> styleIconPath;  // one sprite a style

 private:
  engine::Shared<StaffData> staff_;
  OnClick onClick_;
  engine::Ref<StaffFace> imgRole;  // face, quality frame, job icon and name
  engine::Ref<engine::Image> imgScoreType, imgSkill;
  engine::Ref<engine::Label> txtScore;
  engine::Ref<engine::Node> objChose, objWorking;
};

// Buys a boost of the line-up's scores with the open map's items, one price after another.
class MonopolyBattleStimulate : public UIBind {
 public:
  using BackCall = engine::Delegate<void(float boost)>;

  static void Describe(engine::Type<MonopolyBattleStimulate>& type);

  // `cost` is flat pairs of item id and amount: the price of each purchase in turn.
  void OnShow(BackCall backCall, engine::List<int> cost);
  void OnRefreshUI();
  void OnStimulate();

  float Boost() const { return _boost; }
  int Count() const { return _count; }
  // The boost shown in percent, rounded half to even.
  static int BoostPercent(float boost);

 private:
  engine::List<int> _cost;
  int _index = 0;
  int _count = 0;
  float _boost = 0;
  BackCall _backCall;
  engine::Ref<PropItemUI> itemGrid;
  engine::Ref<engine::Label> txtBoost;
  engine::Ref<engine::Node> btnStimulate;
};

// Where the player seats six staff for the three rounds of a street battle, and starts it.
class BattleSelectRolePanelNew : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattleSelectRolePanelNew>& type);

  // The sort key of a staff member in a style: style score, then quality, then id, largest first.
  static int64_t StaffScoreInStyle(int styleScore, int quality, int staffId) {
    return int64_t{styleScore} * 100000 + int64_t{quality} * 1000 + staffId;
  }
  // The estimate of what the rounds ask for: ceil(sum of the required scores * 1.2).
  static int EstimateScore(const engine::List<int>& newScore);
  // Which of the six seats are open (1) or closed (0), from the row's style pairs.
  static engine::List<int> OpenSeats(const engine::List<int>& staffPairs);
  // A seated staff member's score in this line-up, boosted and truncated.
  int SeatScore(int seat) const;
  // A staff member's own score in a style, boosted and truncated.
  int OwnScore(const StaffData& staff, int style) const;

  void OnShow(const std::any& arg) override;
  void OnHide() override;

  void RefreshUI();
  void StaffCheck();
  void GetInitSelect();
  void OnClickGroupStaffCell(BattleGroupStaffCell& cell);
  void OnClickGroup(BattleTypeGroup& group);
  void OnClickSelectStaffCell(const engine::Shared<StaffData>& staff);
  void OnClickOneTapSelect();
  void OnClickStartBattle();
  void OnClickClose();
  void OnStimulate(float boost);
  bool StaffNumCheck() const;

  // For tests and the automatic player.
  const engine::List<int>& CanFight() const { return canFight; }
  engine::Ref<BattleGroupStaffCell> CurrentSeat() const { return curSelectCell; }
  engine::Ref<BattleGroupStaffCell> SeatCell(int seat) const;
  const engine::List<engine::Shared<StaffData>>& SortedStaffs() const { return allStaffs; }
  engine::Ref<BattleTypeGroup> Group(int style) const;
  int ExamineScore() const;

 private:
  void SetSeat(int seat, engine::Shared<StaffData> staff);
  bool IsSeated(const StaffData& staff) const;
  // The seat that a staff member sits in, or -1.
  int SeatOfStaff(const StaffData& staff) const;
  void SortStaffs(engine::List<engine::Shared<StaffData>>& list) const;
  void RefreshStaffList();
  void RefreshScores();
  void ButtonStateCheck();
  void FillStaffCell(const engine::ListCell& cell);
  void EnterBattle();

  static constexpr int staffLimit = BattleSelectRoleModel::kSeatsPerStyle;
  engine::Ptr<BattleSelectRoleModel> model;
  engine::Ref<BattleTypeGroup> cookGroup, efficiencyGroup, experienceGroup;
  engine::Ref<BattleGroupStaffCell> curSelectCell;
  int curSelectStyle = 0;
  engine::List<int> canFight;
  engine::List<engine::Shared<StaffData>> allStaffs;
  engine::List<engine::Shared<StaffData>> oneTapList;
  engine::List<int> oneTapOrder{0, 1, 2, 3, 4, 5};

  engine::List<engine::Ref<BattleGroupStaffCell>> staffCells;
  engine::Ref<engine::ListView> gridStaff;
  engine::Ref<engine::Node> btnStart, btnCant;
  engine::Ref<engine::Label> txtEstimateScore, txtExamineScore;
  engine::Ref<MonopolyBattleStimulate> StimulateUI;
  // A boss's line-up names the boss and shows its face; a square's shows neither.
  engine::Ref<engine::Node> objBoss;
  engine::Ref<engine::Image> imgBoss;
  engine::Ref<engine::Label> txtBattleName;
};
