/*
 * Shows the fortune cat: a pack for sale, a free reward earned by a counted item, and a bar for
 * that count. The shared model needs its SetData before the panel shows, or UpdateView draws
 * nothing. UpdateView has the model pick the pack by time, then fills the widgets from it; the end
 * of the countdown and a claim both run it again. Slot 0 of the list stands for the free reward,
 * which ties the model's list order to the panel's click handling.
 */
#include "ui/gifts/offers/GoldCatPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/scene/Node.h"
#include "engine/services/Clock.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "game/progress/items/PropsManager.h"
#include "ui/gifts/offers/OfferHelpers.h"
#include "ui/shop/iap/IAPItem.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/widgets/PropItemUI.h"

namespace {

constexpr int kTipsLayer = 11;

}  // namespace

// --- GoldCatModel ---

void GoldCatModel::SetData(int activityId) { SetData(Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(activityId)); }

void GoldCatModel::SetData(engine::Ptr<const Korvel::ActivityConfig> row) {
  cfg = std::move(row);
  // The cat row shares the activity's id, so catCfg is set only when cfg is.
  catCfg = cfg ? Korvel::ConfigMgr::Get<Korvel::GoldCatConfig>(cfg->id) : nullptr;
  type = cfg && cfg->limitday == 0 ? 2 : 1;
  itemCount = CountedAmount();
}

int GoldCatModel::CountedAmount() const {
  return catCfg ? GameData::ActivityPropData()->GetItemCount(catCfg->item) : 0;
}

// The claim is a flag kept under the activity's id, so it outlasts both panel and model.
bool GoldCatModel::IsFreeRewardObtained() const {
  return cfg && GameData::FlagData()->IsFlag(FlagDefine::GoldCat, cfg->id);
}

void GoldCatModel::UpdateIap() {
  if (!cfg) return;
  const int64_t start = GameData::ADGiftData()->GetStartTime(cfg->id, cfg->offstarttime != 0);
  // With an offtime of 3600, offiap is sold for the first hour after the start, and at the exact
  // end iapid takes over. Widening keeps offtimes above 2,147,483 seconds from overflowing.
  endTime = start + int64_t{cfg->offtime} * 1000;
  SetIapId(engine::Clock::UnixMilliseconds() < endTime ? cfg->offiap : cfg->iapid);
}

void GoldCatModel::SetIapId(int id) {
  iapId = id;
  // Emptied first because UpdateIap comes here on each redraw. The free reward then goes in ahead
  // of the pack: reward {5, 1} and pack {7, 2} give {5, 1, 7, 2}.
  list.clear();
  AddNormalReward();
  for (const int value : IAPManagerEx::GetIapReward(id)) list.push_back(value);
}

void GoldCatModel::AddNormalReward() {
  // Only the first pair is listed, while a claim hands over the whole reward.
  if (catCfg && catCfg->reward.Count() >= 2) {
    list.push_back(catCfg->reward[0]);
    list.push_back(catCfg->reward[1]);
  }
}

void GoldCatModel::GetReward(engine::List<int>& itemIds, engine::List<int>& counts) const {
  SplitPairs(list, itemIds, counts);
}

// --- GoldCatUI ---

void GoldCatUI::Describe(engine::Type<GoldCatUI>& type) {
  type.Base<UIBind>()
      .Required("time", &GoldCatUI::time)
      .Required("txtYuanjia", &GoldCatUI::txtYuanjia)
      .Field("txtPrice", &GoldCatUI::txtPrice)
      .Required("list", &GoldCatUI::list)
      .Required("buy", &GoldCatUI::buy)
      .Required("sliderProgress", &GoldCatUI::sliderProgress)
      .Field("txtProgress", &GoldCatUI::txtProgress);
}

// --- GoldCatPanel ---

void GoldCatPanel::Describe(engine::Type<GoldCatPanel>& type) {
  type.Base<Korvel::BaseUI>().Action("OnClickItem", &GoldCatPanel::OnClickItem);
}

void GoldCatPanel::Awake() {
  ui = GetComponentInParent<GoldCatUI>(/*includeInactive=*/true);
  // UpdateView writes a fraction, so the bar runs from 0 to 1.
  ui->sliderProgress->SetMinValue(0);
  ui->sliderProgress->SetMaxValue(1);
}

void GoldCatPanel::OnEnable() {
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &GoldCatPanel::OnPayHelpBuyEvent});
}

void GoldCatPanel::OnDisable() {
  game::event().RemoveAll(this);
  // Stopped so that a hidden panel is not called back by its countdown.
  if (ui) ui->time->Stop();
}

void GoldCatPanel::OnShow(const std::any&) {
  model = &Core::UI::GetModel<GoldCatModel>();
  UpdateView();
}

void GoldCatPanel::UpdateView() {
  if (!model || !model->cfg) return;
  // Must run before the rest, which reads the iapId, list and endTime it sets.
  model->UpdateIap();
  ui->buy->SetData(model->iapId);
  ui->list->SetData(model->list, {this, &GoldCatPanel::OnItemRender});
  ui->txtYuanjia->GetNode().SetActive(model->type == 2);

  const engine::List<int> none;
  const engine::List<int>& marks = model->catCfg ? model->catCfg->progress : none;
  // The bar is full at the last mark, while the text counts towards the first: with marks {10, 50}
  // and a count of 5, the bar stands at 0.1 and the text reads 5/10. No marks, or a last mark of
  // 0, leave the bar empty instead of dividing by zero.
  const int full = marks.empty() ? 0 : marks.back();
  const int counted = model->CountedAmount();
  const float fraction = full == 0 ? 0 : static_cast<float>(counted) / static_cast<float>(full);
  ui->sliderProgress->SetValue(std::clamp(fraction, 0.0f, 1.0f));
  if (ui->txtProgress && !marks.empty()) ui->txtProgress->SetText(engine::Format("{0}/{1}", counted, marks.front()));
  UpdateCountDownTime();
}

void GoldCatPanel::UpdateCountDownTime() {
  // The fallback of 0 makes a window long past count as not running, which hides the countdown.
  const int seconds = SecondsUntil(model->endTime, 0);
  const bool running = seconds > 0;
  ui->time->GetNode().SetActive(running);
  ui->txtYuanjia->GetNode().SetActive(running);
  ui->time->Stop();
  if (running) ui->time->Play(seconds, 0, {}, {this, &GoldCatPanel::OnEndTime});
}

void GoldCatPanel::OnEndTime() { UpdateView(); }

void GoldCatPanel::OnItemRender(int index, engine::Ref<ListItemCell> cell) {
  const auto view = cell.As<PropItemNormal>();
  if (!view) return;
  // Mark and click action are cleared explicitly, so a cell that drew slot 0 before keeps neither.
  if (index != 0) {
    view->ui().ActiveClaim(false);
    view->SetClickAction({});
    return;
  }
  view->ui().ActiveClaim(model->IsFreeRewardObtained());
  view->SetClickAction({this, &GoldCatPanel::OnClickItem});
}

void GoldCatPanel::OnClickItem() {
  if (!model || !model->catCfg) return;
  const Korvel::GoldCatConfig& cat = *model->catCfg;
  // With a first mark of 10, a tap at 9 opens the item's tips and a tap at 10 claims. Without
  // marks the reward can be claimed at once.
  const int threshold = cat.progress.empty() ? 0 : cat.progress.front();
  if (!model->IsFreeRewardObtained() && model->CountedAmount() >= threshold) return OnTapFreeReward();
  PropsManager::Instance().OnOpenTipsPanel(cat.item, 1, ItemSource::Other, /*isShowWay=*/true, kTipsLayer);
}

void GoldCatPanel::OnTapFreeReward() {
  if (!model || !model->catCfg || model->IsFreeRewardObtained()) return;
  // Set before the reward is given, so another tap stops at the check above.
  GameData::FlagData()->SetFlag(FlagDefine::GoldCat, model->cfg->id, 1);
  PropsManager::Instance().ShowGetEverythingPanel(model->catCfg->reward, /*isShowPanel=*/true, /*isAddReward=*/true);
  UpdateView();
}

void GoldCatPanel::OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> row) {
  // Purchases of other packs are ignored, as are those made before the first show, when model is
  // still null.
  if (row && model && row->id == model->iapId) Hide();
}
