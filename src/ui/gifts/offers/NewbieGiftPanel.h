#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct ActivityConfig;
struct PurchaseConfig;
}  // namespace Korvel
namespace engine {
class Label;
}
class IAPItem;
class ItemMulti;
class UITextCountDown;

// What the newbie activity pack shows: the activity's one pack and its contents.
class NewbieGiftModel : public Core::UI::IViewModel {
 public:
  void SetData(int activityId);
  void SetData(engine::Ptr<const Korvel::ActivityConfig> row);
  void SetIapId(int id);
  void GetReward(engine::List<int>& itemIds, engine::List<int>& counts) const;

  engine::Ptr<const Korvel::ActivityConfig> cfg;
  engine::List<int> list;  // item id and count pairs
  int type = 1;            // 2 has no end
  int iapId = 0;
};

class NewbieGiftUI : public UIBind {
 public:
  static void Describe(engine::Type<NewbieGiftUI>& type);

  engine::Ref<UITextCountDown> time;
  engine::Ref<engine::Label> txtYuanjia;
  engine::Ref<ItemMulti> list;
  engine::Ref<IAPItem> buy;
};

// The newbie activity pack, until its activity ends or the pack is had.
class NewbieGiftPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<NewbieGiftPanel>& type);

  void OnShow(const std::any&) override;
  void UpdateView();
  void UpdateCountDownTime();
  void OnEndTime();
  void OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> cfg);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<NewbieGiftUI> ui;
  NewbieGiftModel* model = nullptr;
};
