#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct ActivityConfig;
struct ActivityTaskConfig;
}  // namespace Korvel
namespace engine {
class Button;
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class ItemList;
class ItemMulti;
class UITextCountDown;

// What the ad gift shows: one activity and its tasks in file order.
class ADGiftPanelModel : public Core::UI::IViewModel {
 public:
  using TaskRow = engine::Ptr<const Korvel::ActivityTaskConfig>;

  void SetData(int activityId);
  void SetData(engine::Ptr<const Korvel::ActivityConfig> row);
  void UpdateList();

  engine::Ptr<const Korvel::ActivityConfig> cfg;
  engine::List<TaskRow> list;
};

// One task of the ad gift: how many ads it wants, how many were watched, and its reward.
class ADGiftCell : public ListItemCell {
 public:
  static void Describe(engine::Type<ADGiftCell>& type);

  void SetData(engine::Ptr<const Korvel::ActivityConfig> activity, ADGiftPanelModel::TaskRow task, int value);
  void OnItemRender() override;
  void OnPropItemRender(int index, engine::Ref<ListItemCell> cell);
  // Claims the reward once the count has reached the target.
  void OnTapReward();
  // The marker of a task still short of its target plays a rewarded video; a watched one counts like any other.
  void OnTapWatch();

  ADGiftPanelModel::TaskRow cfg;
  engine::Ptr<const Korvel::ActivityConfig> activtyCfg;
  bool isObtained = false;
  bool isCanObtain = false;
  int curValue = 0;

 private:
  engine::Ref<engine::Node> objTitleName, objTitleName2, objNotObtain, objObtain, objObtained;
  engine::Ref<engine::Label> txtTitle, txtTitle2, txtTimes;
  engine::Ref<ItemList> listView;
  engine::Ref<engine::Button> btnClaim;
};

class ADGiftPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<ADGiftPanelUI>& type);

  engine::Ref<engine::Image> imgChangeBg;
  engine::Ref<engine::Label> txtTitle, txtForever;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Node> imgClaim;
  engine::Ref<engine::ListView> listLoopView;
  engine::Ref<UITextCountDown> time;
  engine::Ref<ItemMulti> dailyList;  // what today's gift holds; may be missing
};

// The ad gift: a reward for each day, and tasks that count the ads the player watches.
class ADGiftPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ADGiftPanel>& type);

  void OnShow(const std::any&) override;
  void UpdateView();
  void UpdateDailyReward();
  void UpdateCountDownTime();
  // Today's reward.
  void OnTapClaim();
  void OnEndTime();
  void onItemRender(const engine::ListCell& cell);
  // Renders the task rows again, after a counter changed.
  void UpdateTasks();

 protected:
  void Awake() override;

 private:
  engine::Ref<ADGiftPanelUI> ui;
  ADGiftPanelModel* model = nullptr;
};
