#pragma once

#include "data/config/rows/ShopRows.h"
#include "framework/ui/display/ListItemCell.h"
#include "ui/shop/ShopTab.h"

class ItemList;
class ItemMulti;
class ShopVip;
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// One VIP level on the shop's VIP tab: its one-time reward, and whether it is locked, to claim or claimed.
class ShopVipCell : public ListItemCell {
 public:
  static void Describe(engine::Type<ShopVipCell>& type);

  void SetData(engine::Ptr<const Korvel::VipConfig> row, engine::Delegate<void(ShopVipCell&)> onTap);
  void OnItemRender() override;
  void OnObtain();
  // Whether a player of that level may claim this row's reward now.
  bool IsCanObtain(int vipLevel) const;

  engine::Ptr<const Korvel::VipConfig> Cfg() const { return cfg; }

 private:
  engine::Ptr<const Korvel::VipConfig> cfg;
  bool isObtained = false;
  engine::Delegate<void(ShopVipCell&)> onTap;
  engine::Ref<ItemMulti> reward;
  engine::Ref<engine::Node> btnObtain;
  engine::Ref<engine::Label> txtVipLv, txtNoObtain;
  engine::Ref<engine::Node> objCanObtain, objObtained, objStarCanNotGet, objStarCanGet, objStarGetted;
  engine::Ref<engine::Image> imgProgressBgLight;
};

// The VIP tab of the shop: the level and its points, the day's ad points, the daily reward of the level, and the
// one-time reward of every level.
class ShopVip : public ShopTab {
 public:
  static void Describe(engine::Type<ShopVip>& type);

  // Builds the tab, unless it is built and the points have not changed since.
  void Show();
  void OnClaimDaily();
  void OnObtainLevelReward(ShopVipCell& cell);

 protected:
  void OnEnable() override { Show(); }

 private:
  void UpdateVipInfo();
  void UpdateDailyReward();
  void UpdateListView();
  void UpdateRedDot();
  void MoveToUnObtainItem();
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::Label> txtVipLv, txtExp, txtVipScore;
  engine::Ref<engine::Slider> sliderVip;
  engine::Ref<ItemList> dailyReward;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Image> imgClaim;
  engine::Ref<engine::Node> objObtain, objDailyRewardRed, redot;
  engine::Ref<engine::ListView> loopView;
  engine::List<engine::Ptr<const Korvel::VipConfig>> list;
  engine::Ptr<const Korvel::VipConfig> cfg;
  int curVipExp = 0;
  int vipScoreMax = 0;
};
