#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace ECS::Battle {
class BattleWorld;
}
namespace EUI {
class UIState;
}
namespace engine {
class Image;
class Label;
class Slider;
class ClipPlayer;
}  // namespace engine

// What the VS panel stages: the battle world, whose current round it reads each time.
class BattleVSPanelModel : public Core::UI::IViewModel {
 public:
  engine::Ref<ECS::Battle::BattleWorld> world;
};

// The outcome of one side's bar in a round, before it is drawn.
struct VSBarPlan {
  float firstTo = 0;     // where the main bar goes
  float firstShare = 1;  // of the fill time
  bool special = false;  // a second step on the special bar, with the portrait and the effect
  float secondTo = 0;
  // The loser's bar starts slowly, so that it never stands ahead of the winner's, whichever of the two has a star.
  engine::Ease ease = engine::Ease::Linear;
  float End() const { return special ? secondTo : firstTo; }
};

// The face of a staff row in the VS bar: the owned member's battle portrait, else that of the row's default look.
std::string BattleVSPortrait(int staffCfgId);

// One side's score bar: its style badge, the side's name, and the portrait of its star staff when it has one.
class BattleVSSlider : public UIBind {
 public:
  static void Describe(engine::Type<BattleVSSlider>& type);

  // The bar ends at 1.0 for the winner and 0.8 for the loser; with a star staff in two steps, 0.5/0.4 over 70 % of
  // the time and then 1.0/0.9 on the special bar.
  static VSBarPlan Plan(bool win, bool hasSpecial);

  // What a bar's number reads when `progress` of the fill's time has passed: both sides count at the same pace, so the
  // side ahead at the end is ahead all the way, and each stands whole once its bar stands at its end.
  static int ShownScore(float score, float progress);
  // The share of the fill's time passed at `ratio` of the time of the bar's first step or of its second.
  static float Progress(const VSBarPlan& plan, float ratio, bool secondStep);
  // Where the bar of `plan` stands when `progress` of the fill's time has passed.
  static float BarAt(const VSBarPlan& plan, float progress);
  // What the gap between the loser's bar and the finish says once the bars stand still: by how much the round was
  // lost, which the bars' ends, set by the outcome alone, do not tell. Empty for the winner and for a draw.
  static std::string ShortBy(float score, float otherScore);

  void ResetSlider();
  void ShowBattleInfo(bool my, int style, const std::string& name, const std::string& portrait, bool hasSpecial);
  // The side's score in this round, which its number counts up to as the bar fills.
  void ShowScore(float score, float otherScore);
  void ShowSlider(bool win, float time, float timeScale);
  // Stands the bar at the end of its fill, its number whole, as the fill's last frame leaves it.
  void FinishSlider();
  void StopSlider();

  std::string effectPath = "P_Effect_Battle_Pro";

 private:
  void DoRemainSlider(bool win, float time);
  void ShowFill(engine::Slider& bar, float value, float progress);

  engine::Ref<engine::Node> objCooking, objEfficiency, objExperience, objRoleMask;
  engine::Ref<engine::Slider> sliderSlider, speSlider;
  engine::Ref<engine::Label> txtName, txtScore;
  // At the bar's end: the finish, which the winner's bar reaches, and the loser's margin in the gap before it.
  engine::Ref<engine::Label> txtShort;
  engine::Ref<engine::Image> imgRole;
  bool isMy = false;
  bool hasSpecial_ = false;
  bool win_ = false;
  float score_ = 0;
  float otherScore_ = 0;
  float timeScale = 1;
};

// Stages each round: both sides with the round's style, bars that fill to the outcome, the win or lose mark; then
// tells the battle that the round's show is over. A skip jumps to the balance of the whole battle.
class BattleVSPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BattleVSPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;

  void UpdateView();
  void StartEnter();
  void StartPlaySlider();
  // The bars stand at their ends: the title says how the round went.
  void OnSliderFull();
  void OnSliderEnd();
  void OnWaitEnd();
  void OnTapSkip();
  void OnHideInfo();
  // The round's mark leaves with the round's cooks, so that it never stands over an empty stage.
  void OnRoundEnd();

  float sliderTime = 5;
  float waitTime = 0;
  float waitTime2 = 1;
  float sliderShowDelay = 0.5f;

 protected:
  void Awake() override;

 private:
  engine::Ref<ECS::Battle::BattleWorld> World() const;
  void CancelTimers();
  // On the battle's time, with this panel as the owner.
  void Delay(float seconds, engine::Callback step);
  void OnEnd();

  engine::Ptr<BattleVSPanelModel> _model;
  engine::Ref<engine::Node> objPanel, objResult, objWin, objLose;
  engine::Ref<engine::Image> imgPanel;
  engine::Ref<BattleVSSlider> my, enemy;
  engine::Ref<engine::Label> txtName;
  // The words on the round's mark: the round that was won or lost, never the battle, whose result comes at its end.
  engine::Ref<engine::Label> txtWin, txtLose;
  engine::Ref<engine::ClipPlayer> startAnim;
  engine::Ref<EUI::UIState> name, state;
  engine::Color winColor, failColor;
  // The title's own colour, which it wears until the round is decided: the board's ink on its cream band.
  engine::Color titleColor_;
};
