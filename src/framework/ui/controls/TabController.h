#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

class TabController;

// One tab: its two looks, and the page that shows while it is selected.
class TabItem : public engine::Component {
 public:
  static void Describe(engine::Type<TabItem>& type);

  void Selected(bool selected);
  // Selects this tab in the bar that lists it.
  void Choose();

  const std::string& TabTag() const { return tabTag; }
  bool IsSelected() const { return isSelected; }
  // A second bar that belongs to this tab.
  engine::Ref<TabController> LinkedTab() const { return linkedTab; }

 private:
  std::string tabTag;
  engine::Ref<engine::Node> onTrans, offTrans, contentTrans;
  engine::Ref<engine::Node> marksTrans;  // its dots and badges, which the open page shows for itself
  engine::Ref<TabController> linkedTab;
  bool isSelected = false;
};

// A bar of tabs, of which one is selected.
class TabController : public engine::Component {
 public:
  static void Describe(engine::Type<TabController>& type);

  // Raises `onSelectedEvent`, also for the tab that is selected already.
  void Selected(int index);

  int SelectedIndex() const { return selectedIndex; }
  const engine::List<engine::Ref<TabItem>>& TabItems() const { return tabItems; }
  engine::Ref<TabItem> SelectedItem() const { return tabItems[selectedIndex]; }
  const std::string& SelectedItemTag() const { return SelectedItem()->TabTag(); }

  engine::Event<> onSelectedEvent;

 protected:
  void Awake() override { Selected(initSelectedIndex); }

 private:
  int initSelectedIndex = 0;
  engine::List<engine::Ref<TabItem>> tabItems;
  int selectedIndex = 0;
};
