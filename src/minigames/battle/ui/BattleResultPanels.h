#pragma once

#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

class BattleGroupStaffCell;
class ItemCells;
namespace ECS::Battle {
class BattleData;
class BattleWorld;
struct RoleData;
}  // namespace ECS::Battle
namespace engine {
class ClipPlayer;
class Image;
class Label;
}  // namespace engine

// The battle whose result is shown. The balance sets it before it opens a result panel.
class BattleResultModel : public Core::UI::IViewModel {
 public:
  engine::Ref<ECS::Battle::BattleWorld> world;
};

// One round of the result: what the rival scored, what the player reached, and who sat in the style's seats.
class BattleScoreCell : public UIBind {
 public:
  static void Describe(engine::Type<BattleScoreCell>& type);

  // Passed when required <= reached.
  static bool Passes(float required, float reached) { return required <= reached; }

  void ShowBattleScore(int style, float required, float reached);
  void ShowNumInfo(float required, float reached);
  void ShowGroupStaff();
  void OnClickToStaffDetail(BattleGroupStaffCell& cell);

  int battleStyle = 0;

 protected:
  void Awake() override;

 private:
  engine::Color passColor, notPassColor;
  engine::Ref<engine::Node> objPassBg, objNotPassBg;
  engine::Ref<engine::Image> imgTypeIcon;
  engine::Ref<engine::Label> txtTypeName, txtCurScore, txtNeedScore;
  engine::Ref<engine::Node> objShort;  // what a round that fell short lacked
  engine::Ref<engine::Label> txtShort;
  engine::Ref<BattleGroupStaffCell> staff01, staff02;
};

// One pair of a head-to-head battle: our staff member against the rival of the same job, their scores, and who won.
class BattlePairRow : public UIBind {
 public:
  static void Describe(engine::Type<BattlePairRow>& type);

  // `won`: 1 when ours won the pair, -1 when the rival did, 0 before they met.
  void Show(const ECS::Battle::RoleData& ours, const ECS::Battle::RoleData& theirs, int won);

 private:
  engine::Color winColor, loseColor;
  engine::Ref<engine::Image> imgJob;
  engine::Ref<engine::Label> txtOurName, txtOurScore, txtTheirName, txtTheirScore;
  engine::Ref<engine::Node> objWon, objLost;
};

// Shared by both result panels: the three round rows, or the pairs of a head-to-head battle, and ending the battle
// when the panel goes.
class BattleResultPanelBase : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattleResultPanelBase>& type);

 protected:
  void FillRows();
  // The pairs of a head-to-head battle, or none for a battle of rounds (null).
  void FillPairs(const ECS::Battle::BattleData* data);
  // Tears the battle down and tells the game; once per shown result.
  void EndBattle(bool won);

  engine::Ptr<BattleResultModel> _model;
  engine::Ref<BattleScoreCell> cookScore, efficiencyScore, experienceScore;
  engine::Ref<engine::Node> objPairs;  // the rows of a head-to-head battle's pairs
  engine::Ref<engine::ClipPlayer> anim;
  bool ended_ = true;
};

// A won battle: the rounds, the reward it paid, then the notices of what it brought.
class BattleWinPanel : public BattleResultPanelBase {
 public:
  static void Describe(engine::Type<BattleWinPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  // Dishes, staff or items that wait for their notice.
  static bool NoticesPending();
  void CheckGetPanelShow();
  void ShowGetPanel();
  void OnClickHide() { Hide(); }

 private:
  engine::Ref<engine::Node> objRewardList, objDesc, objMask;
  engine::Ref<ItemCells> listView;
};

// A lost battle: the rounds with what fell short, a retry, and after the first loss the ways to grow the staff.
class BattleFailPanel : public BattleResultPanelBase {
 public:
  static void Describe(engine::Type<BattleFailPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  void OnClickConfirm() { Hide(); }
  void OnClickRetry();
  void OnClickUpgrade();
  void OnClickRecruit();

 private:
  engine::Ref<engine::Node> objFuncJump;
};
