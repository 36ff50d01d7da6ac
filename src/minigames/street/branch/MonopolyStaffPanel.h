#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class StaffData;
class TabController;
struct BranchStoreData;

// The street screen's staff button: a tab for each branch store, the second locked until the street level opens it,
// with the store's row (a tap there opens its staff) and what the stores earn.
class MonopolyStaffPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyStaffPanel>& type);

  void OnShow(const std::any&) override;
  // The tab bar's choice.
  void OnTabChange();
  void RefreshList();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStaffEmploy(engine::Shared<StaffData> staff);
  void FillStore(const engine::ListCell& cell);

  engine::Ref<TabController> tabs;
  engine::Ref<engine::Node> branchBtn;
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Label> earningsText, rewardText;
  engine::List<engine::Shared<BranchStoreData>> _listData;
};
