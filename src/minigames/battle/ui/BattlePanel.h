#pragma once

#include <unordered_map>

#include "engine/scene/Event.h"
#include "framework/core/pools/PoolCloneComponent.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

enum class BattleResult : int;
enum class JudgeResult : int;
class NumberRolling;
namespace ECS::Battle {
class BattleWorld;
}
namespace EUI {
class UIState;
}
namespace engine {
class Label;
class Slider;
}  // namespace engine

// The battle the HUD serves. Set before the HUD is shown.
class BattlePanelModel : public Core::UI::IViewModel {
 public:
  engine::Ref<ECS::Battle::BattleWorld> world;
};

// A win, fail or draw mark over a character or a judge.
class RoleStateUI : public UIBind {
 public:
  static void Describe(engine::Type<RoleStateUI>& type);
  // 1 win, 2 fail, 3 draw.
  void SetResult(int result);

 private:
  engine::Ref<engine::Node> win, fail, draw;
};

// The HUD over the battle. Its live control is the speed button, which cycles the battle's pace through 1, 2, 4 and 8.
class BattlePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattlePanel>& type);

  // The world's time scale of a speed state 1 to 4; 0 for any other.
  static float TimeScaleOf(int state);

  void OnShow(const std::any& arg) override;
  void SetState(int s);
  void OnTapSpeed();
  void OnSpeedChange(int s);
  void ExitBattle();

  // The marks of the older head-to-head flow.
  void OnRoleResult(int id, int result, engine::Vec3 screenPos);
  void OnJudgeResult(int id, int result, engine::Vec3 screenPos);
  void OnScoreChanged(float my, float enemy);
  void RollMyScore();
  void RollEnemyScore();

  int State() const { return state; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SendRoleBattleEnd();
  void ClearMarks(std::unordered_map<int, engine::Ref<RoleStateUI>>& marks, Core::PoolCloneComponent& pool);
  void ShowMark(std::unordered_map<int, engine::Ref<RoleStateUI>>& marks, engine::Ref<Core::PoolCloneComponent> pool,
                int id, int result, engine::Vec3 screenPos);

  engine::Ptr<BattlePanelModel> model;
  float myCurScore = 0, enemyCurScore = 0;
  engine::Ref<engine::Node> duel;  // the head-to-head scoreboard
  engine::Ref<engine::Label> myName, myScore, enemyName, enemyScore;
  engine::Ref<engine::Slider> scoreSlider;
  engine::Ref<EUI::UIState> speed;  // the button's face, when it has states
  engine::Ref<engine::Label> speedText;
  engine::Ref<Core::PoolCloneComponent> judgeNode, roleStateNode;
  std::unordered_map<int, engine::Ref<RoleStateUI>> judges, roles;
  engine::Ref<NumberRolling> myRollNumber, enemyRollNumber;
  int state = 1;
};

// "+n" over a side's cashier, or the bill's total with its right or wrong mark.
class BillHudUI : public UIBind {
 public:
  static void Describe(engine::Type<BillHudUI>& type);
  void OnBill(int amount, bool isTotal, bool isRight, bool isOur);
  void OnUpdatePos(engine::Vec3 screenPos, bool isOur);

  bool isOur = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Node> root, right, error;
  engine::Ref<engine::Label> text;
};

// A score that pops up over a character and flies to its side's counter.
class ScoreFlyUI : public UIBind {
 public:
  static void Describe(engine::Type<ScoreFlyUI>& type);
  void OnScore(engine::Vec3 screenPos, bool isOur, int amount);

  bool isOur = true;
  engine::Vec2 endPos;
  engine::Event<> onMoveEnd;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Node> root;
  engine::Ref<engine::Label> text;
};
