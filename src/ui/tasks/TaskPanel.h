#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/progress/tasks/TaskManager.h"

class TabController;
class TaskWeekView;
namespace engine {
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// The player's tasks on two tabs: the normal ones, one open task of each group, and the day's tasks under the points
// bar. A task that is done is claimed here; one that is not yet done leads to where it can be.
class TaskPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<TaskPanel>& type);

  void OnShow(const std::any& arg) override;
  // Fills the list of the selected tab, at its top or scrolled just enough to show the first task that waits to be
  // claimed, and the badges.
  void OnTagSelected();
  void RefreshUI();
  void OnComplete(TaskManager::LiveTask task);
  void OnGoto(TaskManager::LiveTask task);

  const TaskManager::Tasks& Shown() const { return taskList; }
  // A claimed task keeps its row, marked done, until its reward card has gone and this long after: only then does the
  // list settle, and the next task take the row or the rows below move up.
  static constexpr float kClaimSettleSeconds = 0.4f;
  bool IsSettling() const { return settleIn_ > 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Fills the list of the selected tab again where it stands, as tasks change under the player's eyes.
  void OnTaskChange();
  // False when the tab cannot show: the day's tasks while they are locked.
  bool FillList(bool keepPlace);
  void OnItemRender(const engine::ListCell& entry);

  engine::Ref<TabController> tabs;
  engine::Ref<engine::ListView> normalList, dailyList;
  engine::Ref<TaskWeekView> weekView;
  engine::Ref<engine::Node> normalMark, dailyMark;
  // While the day's tasks are locked, their tab looks so and says the level that opens them on a pill.
  engine::Ref<engine::Node> dailyTab;
  engine::Ref<engine::Label> dailyLock;
  TaskManager::Tasks taskList;
  bool wasShown_ = false;
  // From a claim until the list settles: the row of the task claimed, which the next task takes.
  int claimedRow_ = -1;
  float settleIn_ = 0;  // counted while no reward card shows
};
