#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/util/widgets/ScrollRectEx.h"
#include "ui/shop/ShopTab.h"

class TabController;
namespace engine {
class ScrollView;
}

// The pack tab: its packs are cells laid out in the shop's template, which keep themselves up to date.
class ShopRecharge : public ShopTab {
 public:
  static void Describe(engine::Type<ShopRecharge>& type);

  void SetData() {}
  void UpdateView() {}
};

// The shop's widgets: its four tabs, each of which the template may leave out, and the menu they are chosen from.
class ShopPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<ShopPanelUI>& type);

  // Every tab builds afresh at the shop's next opening.
  void OnHide();

  engine::Ref<ShopTab> shop, vip, mouthCard, recharge;
  engine::Ref<engine::ScrollView> scrollMenu;
};

// The shop: the random store, the month cards, VIP and the packs, one tab at a time. Shown with a tab's index, it
// opens on that tab; without, on the tab chosen last.
class ShopPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ShopPanel>& type);

  static constexpr int kStoreTab = 0;
  static constexpr int kMonthCardTab = 1;
  static constexpr int kVipTab = 2;
  static constexpr int kPackTab = 3;

  // Opens the shop, on that tab if one is given, while the shop is open to the player; else says when it opens.
  static void Open(std::optional<int> tab = {});

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  void HidePanel() { Hide(); }
  // Scrolls the tab menu to `target`.
  void Test();
  // The shop's red dots follow their counters by themselves.
  void UpdateRedDot() {}

  engine::Ref<TabController> Tabs() const { return tabController; }

 protected:
  void Awake() override;

 private:
  engine::Routine DelaySelected();

  engine::Ref<ShopPanelUI> ui;
  engine::Ref<TabController> tabController;
  float scrollDuration = 0.3f;
  engine::Ref<engine::Node> target;
  ScrollAlignment type = ScrollAlignment::Middle;
};
