#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct ActivityConfig;
struct GoldCatConfig;
struct PurchaseConfig;
}  // namespace Korvel
namespace engine {
class Label;
class Slider;
}  // namespace engine
class IAPItem;
class ItemMulti;
class UITextCountDown;

// What the fortune cat shows: its free reward first, then the pack on offer, which is the cheaper opening one while
// its window lasts.
class GoldCatModel : public Core::UI::IViewModel {
 public:
  void SetData(int activityId);
  void SetData(engine::Ptr<const Korvel::ActivityConfig> row);
  // Picks the pack by the opening window.
  void UpdateIap();
  void SetIapId(int id);
  void AddNormalReward();
  void GetReward(engine::List<int>& itemIds, engine::List<int>& counts) const;
  // How much of the cat's item has moved since the activity opened.
  int CountedAmount() const;
  bool IsFreeRewardObtained() const;

  engine::Ptr<const Korvel::ActivityConfig> cfg;
  engine::Ptr<const Korvel::GoldCatConfig> catCfg;
  engine::List<int> list;  // item id and count pairs
  int type = 1;            // 2 has no end
  int itemCount = 0;
  int64_t endTime = 0;  // of the opening window, Unix milliseconds
  int iapId = 1;
};

class GoldCatUI : public UIBind {
 public:
  static void Describe(engine::Type<GoldCatUI>& type);

  engine::Ref<UITextCountDown> time;
  engine::Ref<engine::Label> txtYuanjia, txtPrice;
  engine::Ref<engine::Label> txtProgress;  // how far the count is towards the gift; may be missing
  engine::Ref<ItemMulti> list;
  engine::Ref<IAPItem> buy;
  engine::Ref<engine::Slider> sliderProgress;
};

// The fortune cat: a pack, and a free reward that moving its item earns. Having the pack closes the activity.
class GoldCatPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GoldCatPanel>& type);

  void OnShow(const std::any&) override;
  void UpdateView();
  void UpdateCountDownTime();
  void OnEndTime();
  void OnItemRender(int index, engine::Ref<ListItemCell> cell);
  void OnClickItem();
  void OnTapFreeReward();
  void OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> cfg);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<GoldCatUI> ui;
  GoldCatModel* model = nullptr;
};
