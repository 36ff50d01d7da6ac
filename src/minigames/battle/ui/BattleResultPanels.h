#pragma once

#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

class BattleGroupStaffCell;
class ItemCells;
namespace ECS::Battle {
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
  engine::Ref<engine::Label> txtRound;  // optional: which round of the battle the row is, as its VS board named it
  engine::Ref<engine::Node> objShort;   // what a round that fell short lacked
  engine::Ref<engine::Label> txtShort;
  engine::Ref<BattleGroupStaffCell> staff01, staff02;
};

// One pair of a head-to-head battle in its result: the job, our staff member's power against the rival's, and which
// of the two the jury favoured.
class BattlePairCell : public UIBind {
 public:
  static void Describe(engine::Type<BattlePairCell>& type);

  // Either side may be missing: a seat without a rival of its job, or a rival without our seat.
  void Show(const ECS::Battle::RoleData* ours, const ECS::Battle::RoleData* theirs);

 private:
  engine::Ref<engine::Node> objWonBg, objLostBg;
  engine::Ref<engine::Image> imgJob;
  engine::Ref<engine::Label> txtName, txtOurs, txtTheirs;
};

// Shared by both result panels: the three round rows, and ending the battle when the panel goes.
class BattleResultPanelBase : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattleResultPanelBase>& type);

 protected:
  void FillRows();
  // A head-to-head battle has pairs in place of rounds: both teams' power and each pair.
  void FillPairs(bool isHeadToHead);
  // Tears the battle down and tells the game; once per shown result.
  void EndBattle(bool won);

  engine::Ptr<BattleResultModel> _model;
  engine::Ref<BattleScoreCell> cookScore, efficiencyScore, experienceScore;
  engine::Ref<engine::ClipPlayer> anim;
  engine::Ref<engine::Node> pairGroup;
  engine::Ref<engine::Label> pairTotal;
  engine::List<engine::Ref<BattlePairCell>> pairCells;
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
  // Closes the frame up on what it shows, never past its full height: on a first loss, the rounds without the ways
  // to grow leave no bare cream below them.
  void FitFrame();

  static constexpr float kBreath = 40;  // what is kept between the last row and the buttons

  engine::Ref<engine::Node> objFuncJump, room;
  float fullHeight_ = 0;
};
