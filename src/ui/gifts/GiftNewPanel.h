#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"
#include "game/progress/items/PropsManager.h"

namespace Korvel {
struct GiftConfig;
struct PurchaseConfig;
}  // namespace Korvel

// One level of the newbie gift: its rows, one a day, and its pack.
class GiftNewModel : public Core::UI::IViewModel {
 public:
  void SetData(int giftLevel);

  int level = 0;
  engine::List<engine::Ptr<const Korvel::GiftConfig>> gifts;
  engine::Ptr<const Korvel::GiftConfig> firstCfg;
  engine::Ptr<const Korvel::PurchaseConfig> iapCfg;
  engine::List<int> itemIds;
  engine::List<int> itemCounts;
};

// An item of one day of the newbie gift; a tap shows what it is.
class GiftNewItem : public UIBind {
 public:
  static void Describe(engine::Type<GiftNewItem>& type);

  void SetData(int itemId, int itemCount);
  void Draw(bool claimed);
  void OnTapShowDetail();

 private:
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Label> txtNum;
  engine::Ref<engine::Node> objGet;
  ItemSource type = ItemSource::Other;
  int clickLayer = 11;
  int id = 0;
  int count = 0;
};

// The item slots of one day, in order.
struct DayItems {
  engine::List<engine::Ref<GiftNewItem>> items;
};

// The newbie gift of one level: a pack obtained once that pays on three days. Each day's reward is claimed here, and
// days that were missed are paid with the next claim. Once all three are claimed, the next level takes its place.
class GiftNewPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GiftNewPanel>& type);

  // The panel of levels 1 to 3; nothing for a level without rows.
  static void Show(int level);

  void OnShow(const std::any& arg) override;
  void UpdateView();
  void UpdateItems();
  void SetDayInfo(const DayItems& day, const Korvel::GiftConfig& row, int dayIndex);
  void SetItem(GiftNewItem& item, int itemId, int itemCount, bool claimed);
  void OnTapBuyOrObtain();
  void OnObtain();
  // Grants what `list` holds and shows it over this panel.
  void ShowClaimed();
  void OnYuLan();
  void GiftNewbiePaySuccess();
  // Fills `items` from the slots below the view, one day for each node that holds slots.
  void AutoBindDayItem();

  int DayCount() const { return dayCount; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Node> txtBuy;
  engine::Ref<engine::Node> txtClaim;
  engine::Ref<engine::Node> txtClaimed;
  engine::List<DayItems> items;

  GiftNewModel* model = nullptr;
  int dayCount = 0;
  int testAddDay = 0;
  PropsManager::Pairs list;
};

// The panels of the three levels: the same panel in three looks.
class GiftNew1Panel : public GiftNewPanel {
 public:
  static void Describe(engine::Type<GiftNew1Panel>& type) { type.Base<GiftNewPanel>(); }
};
class GiftNew2Panel : public GiftNewPanel {
 public:
  static void Describe(engine::Type<GiftNew2Panel>& type) { type.Base<GiftNewPanel>(); }
};
class GiftNew3Panel : public GiftNewPanel {
 public:
  static void Describe(engine::Type<GiftNew3Panel>& type) { type.Base<GiftNewPanel>(); }
};
