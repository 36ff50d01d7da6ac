#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/managers/staff/StaffData.h"

namespace engine {
class Image;
class Label;
class ListView;
class Slider;
struct ListCell;
}  // namespace engine
class OrderForm;
class Table;

// The stage challenge in hand, opened from the badge over the judges' table: its dishes and what each scores, the
// team picked by job, the target and the rewards. Start sends the judges to the table.
class LevelPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<LevelPanel>& type);

  void OnShow(const std::any& table) override;
  void OnStartCheck();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelectedStaff();
  void ShowDishes();
  void ShowJobs();
  void FillStaff(const engine::ListCell& cell);
  void FillDish(const engine::ListCell& cell);
  void FillJob(const engine::ListCell& cell);
  void FillReward(const engine::ListCell& cell);

  engine::Ref<engine::Label> titleText, targetText, descText, scoreText, limitText;
  engine::Ref<engine::Image> heroImage;
  engine::Ref<engine::ListView> staffList, dishList, jobList, rewardList;
  engine::Ref<engine::Node> startBtn, limitBtn;
  engine::Ref<Table> table;
  engine::List<engine::Shared<StaffData>> candidates;
  bool wasShown = false;
};

// What the judges made of a challenge: the score against the target, the team, and on a win the rewards. The verdict
// is reached once for each visit; showing the panel again for the same visit shows it again unchanged.
class LevelResultPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<LevelResultPanel>& type);

  void OnShow(const std::any& order) override;
  // Ends the visit: the judges leave, the table is cleared, and the pending rewards show.
  void OnResult();

 private:
  void FillDish(const engine::ListCell& cell);
  void FillStaff(const engine::ListCell& cell);
  void FillReward(const engine::ListCell& cell);

  engine::Ref<engine::Label> titleText, progressText, winText, loseText;
  engine::Ref<engine::Image> heroImage;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::ListView> dishList, staffGrid, winRewardList, loseRewardList;
  engine::Ref<engine::Node> winNode, loseNode;
  engine::Shared<OrderForm> order;
  engine::List<int> dishIds, rewardIds;
  bool wasShown = false;
};
