#pragma once

#include "engine/core/Ptr.h"
#include "minigames/street/battle/StreetLineUpPanel.h"

class BattleSelectRoleModel;

// The cooking battle's older line-up, laid out as the street's own start panel: both sides with their scores, the
// dishes that count, the job seats and the staff who may take them, and what a win pays. Starting goes straight into
// the battle with the team the street has saved. No street battle opens it; the square and boss battles use
// `BattleSelectRolePanelNew`.
class BattleSelectRolePanel : public StreetLineUpPanel {
 public:
  static void Describe(engine::Type<BattleSelectRolePanel>& type);

  // Shows the newer line-up for battle 2 as a square battle of square 1, for trying it by hand.
  static void Test();

  // `arg` may be a bool: true when the same battle is shown again, which keeps the candidates.
  void OnShow(const std::any& arg) override;
  void OnClickStart();
  void OnClickClose();

 protected:
  engine::Ptr<const Korvel::StreetBattleConfig> Row() const override;

 private:
  engine::Ptr<BattleSelectRoleModel> model;
};
