/*
 * Draws the VIP tab from the saved VIP data and the config rows, and grants its daily and level
 * rewards. Show is the way in and refreshes the parts in a fixed order, because the later ones
 * read the cfg and list members that the earlier ones fill. A tap on a level cell travels through
 * its delegate to OnObtainLevelReward, so the tab, not the cell, grants the reward. Both claims
 * check the save, grant, record the claim, then redraw from the save.
 */
#include "ui/shop/vip/ShopVip.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/PropsManager.h"
#include "ui/shop/goods/ShopGoodsTexts.h"
#include "ui/widgets/PropItemUI.h"

namespace {

ShopVipData& Vip() { return GameData::Data()->shopData.vip; }

}  // namespace

void ShopVipCell::Describe(engine::Type<ShopVipCell>& type) {
  using Self = ShopVipCell;
  type.Required("reward", &Self::reward)
      .Required("btnObtain", &Self::btnObtain)
      .Required("txtVipLv", &Self::txtVipLv)
      .Required("txtNoObtain", &Self::txtNoObtain)
      .Required("objCanObtain", &Self::objCanObtain)
      .Required("objObtained", &Self::objObtained)
      .Required("objStarCanNotGet", &Self::objStarCanNotGet)
      .Required("objStarCanGet", &Self::objStarCanGet)
      .Required("objStarGetted", &Self::objStarGetted)
      .Required("imgProgressBgLight", &Self::imgProgressBgLight)
      .Action("OnObtain", &Self::OnObtain);
}

// Draws at once, so the row has to be stored before OnItemRender runs.
void ShopVipCell::SetData(engine::Ptr<const Korvel::VipConfig> row, engine::Delegate<void(ShopVipCell&)> tap) {
  cfg = row;
  onTap = std::move(tap);
  OnItemRender();
}

bool ShopVipCell::IsCanObtain(int vipLevel) const { return cfg && vipLevel >= cfg->level && !Vip().IsObtain(cfg->id); }

void ShopVipCell::OnItemRender() {
  if (!cfg) return;
  isObtained = Vip().IsObtain(cfg->id);
  GetNode().SetName("vip" + std::to_string(cfg->level));
  txtVipLv->SetText(std::to_string(cfg->level));
  const bool claimed = isObtained;
  // The flag is captured by value, so the callback needs nothing from the cell when it runs for an
  // item.
  reward->SetData(cfg->reward, [claimed](int, engine::Ref<ListItemCell> item) {
    item.As<PropItemNormal>()->ui().ActiveClaim(claimed);
  });
  // For a level 3 row, a level 2 player sees it locked with an unlit bar. At level 3 the bar is
  // full, and the claim widgets show until the save holds the row's id.
  const bool locked = Vip().GetVipLevel() < cfg->level;
  txtNoObtain->GetNode().SetActive(locked);
  objStarCanNotGet->SetActive(locked);
  objCanObtain->SetActive(!locked && !isObtained);
  objStarCanGet->SetActive(!locked && !isObtained);
  objObtained->SetActive(isObtained);
  objStarGetted->SetActive(isObtained);
  imgProgressBgLight->SetFillAmount(locked ? 0.0f : 1.0f);
}

void ShopVipCell::OnObtain() {
  if (onTap) onTap(*this);
}

void ShopVip::Describe(engine::Type<ShopVip>& type) {
  using Self = ShopVip;
  type.Required("txtVipLv", &Self::txtVipLv)
      .Required("sliderVip", &Self::sliderVip)
      .Required("txtExp", &Self::txtExp)
      .Required("txtVipScore", &Self::txtVipScore)
      .Required("dailyReward", &Self::dailyReward)
      .Required("btnClaim", &Self::btnClaim)
      .Required("imgClaim", &Self::imgClaim)
      .Required("objObtain", &Self::objObtain)
      .Required("objDailyRewardRed", &Self::objDailyRewardRed)
      .Field("redot", &Self::redot)
      .Required("loopView", &Self::loopView)
      .Action("OnClaimDaily", &Self::OnClaimDaily);
}

// The test compares points alone, so a claim that leaves them unchanged is not noticed here. That
// is why the claim handlers refresh the affected parts themselves.
void ShopVip::Show() {
  // Points that changed elsewhere, as when a pack was obtained on another tab, rebuild the tab.
  if (isInitData && curVipExp == Vip().GetVipExp()) return;
  isInitData = true;
  // This comes first because it sets cfg, which the daily reward reads. UpdateListView likewise
  // has to fill the list before UpdateRedDot searches it.
  UpdateVipInfo();
  UpdateDailyReward();
  UpdateListView();
  UpdateRedDot();
}

void ShopVip::UpdateVipInfo() {
  ShopVipData& vip = Vip();
  vipScoreMax = GlobalCfg::dailyVipMax();
  curVipExp = vip.GetVipExp();
  cfg = vip.cfg();
  // Without a level row the widgets keep what they showed, though curVipExp is already up to date.
  if (!cfg) return;
  txtVipLv->SetText(std::to_string(cfg->level));
  // The maximum is at least 1, so a level whose exp is 0 still gives the slider a range.
  sliderVip->SetMaxValue(static_cast<float>(std::max(1, cfg->exp)));
  sliderVip->SetValue(static_cast<float>(curVipExp));
  txtExp->SetText(engine::Format("{0}/{1}", curVipExp, cfg->exp));
  txtVipScore->SetText(
      engine::Format(ShopGoodsTexts::Text(ShopGoodsTexts::kAdPointsToday), vip.dailyVipScore, vipScoreMax));
}

void ShopVip::UpdateDailyReward() {
  // One saved flag drives the button, its grey look, the red dot and the claimed mark, so they
  // cannot disagree.
  const bool canClaim = !Vip().isObtainDailyReward;
  btnClaim->SetInteractable(canClaim);
  objDailyRewardRed->SetActive(canClaim);
  objObtain->SetActive(!canClaim);
  imgClaim->SetGrey(!canClaim);
  if (cfg) dailyReward->SetData(cfg->daily);
}

void ShopVip::UpdateListView() {
  list = Korvel::ConfigMgr::GetAll<Korvel::VipConfig>();
  loopView->Init(list.Count(), {this, &ShopVip::FillCell});
  MoveToUnObtainItem();
}

void ShopVip::FillCell(const engine::ListCell& cell) {
  if (cell.index < list.Count())
    cell.Get<ShopVipCell>()->SetData(list[cell.index], {this, &ShopVip::OnObtainLevelReward});
}

void ShopVip::UpdateRedDot() {
  ShopVipData& vip = Vip();
  // The dot needs a level that is reached and unclaimed, or an untaken daily reward. A locked
  // level alone does not light it.
  const bool levelReward =
      list.Any([&](auto row) { return vip.GetVipLevel() >= row->level && !vip.IsObtain(row->id); });
  if (redot) redot->SetActive(levelReward || !vip.isObtainDailyReward);
}

void ShopVip::MoveToUnObtainItem() {
  // p becomes the first unclaimed row, locked or not, and the list scrolls to the row before it.
  // With rows 0 to 3 claimed, p is 4 and row 3 is at the target, so the last claimed one stays in
  // view.
  int p = 0;
  while (p < list.Count() && Vip().IsObtain(list[p]->id)) ++p;
  // With every reward claimed the list rests at the top.
  loopView->ScrollToIndex(p < list.Count() && p > 0 ? p - 1 : 0);
}

void ShopVip::OnObtainLevelReward(ShopVipCell& cell) {
  const auto row = cell.Cfg();
  // The cell forwards its taps in every state, so the claim is checked here. The level compared is
  // that of the last UpdateVipInfo.
  if (!row || !cfg || row->level > cfg->level || Vip().IsObtain(row->id)) return;
  PropsManager::Instance().ShowGetEverythingPanel(row->reward);
  // The claim is recorded before the redraws, since the cell, the scroll position and the red dot
  // all read it back from the save.
  Vip().ObtainRewards(row->id);
  cell.OnItemRender();
  MoveToUnObtainItem();
  UpdateRedDot();
  game::event().Send(MsgType::VipObtainReward);
}

void ShopVip::OnClaimDaily() {
  // The button is not interactable once the reward is taken; the saved flag decides all the same.
  if (!cfg || Vip().isObtainDailyReward) return;
  PropsManager::Instance().ShowGetEverythingPanel(cfg->daily);
  // The flag has to be saved first, or both updates below would still show the reward as
  // unclaimed.
  Vip().SetObtainDailyReward();
  UpdateDailyReward();
  UpdateRedDot();
}
