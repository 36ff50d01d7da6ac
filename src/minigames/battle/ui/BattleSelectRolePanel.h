#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

class BattleSelectRoleModel;
class MonopolyBattleStartBindUI;
class StaffData;
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// The cooking battle's older line-up, laid out as the street's own start panel: both sides with their scores, the
// dishes that count, the job seats and the staff who may take them, and what a win pays. Starting goes straight into
// the battle with the team the street has saved. No street battle opens it; the square and boss battles use
// `BattleSelectRolePanelNew`.
class BattleSelectRolePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattleSelectRolePanel>& type);

  // Shows the newer line-up for battle 2 as a square battle of square 1, for trying it by hand.
  static void Test();

  // `arg` may be a bool: true when the same battle is shown again, which keeps the candidates.
  void OnShow(const std::any& arg) override;
  void OnClickStart();
  void OnClickClose();
  const engine::List<engine::Shared<StaffData>>& Candidates() const { return listDatas; }

 protected:
  void Awake() override;

 private:
  void RefreshLists();
  void SetMyScore();
  void OnStaffSelected(const engine::Shared<StaffData>& staff, bool selected);
  void FillStaff(const engine::ListCell& cell);
  void FillDish(const engine::ListCell& cell);
  void FillJob(const engine::ListCell& cell);

  engine::Ptr<BattleSelectRoleModel> model;
  engine::Ref<MonopolyBattleStartBindUI> ui;
  engine::Ref<engine::Image> enemyIcon;
  engine::Ref<engine::Label> myNameText, enemyNameText, myScoreText, enemyScoreText;
  engine::Ref<engine::ListView> foodList, staffNumList, contentListView;
  engine::Ref<engine::Node> rewardNode;
  engine::List<engine::Shared<StaffData>> listDatas;
  engine::List<int> jobs;
};
