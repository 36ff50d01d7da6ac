/*
 * Shows an activity's single pack with its contents and time left. The shared model must be given
 * its activity before the panel shows, or nothing is drawn. The panel hides itself when the
 * countdown ends or when that pack is bought.
 */
#include "ui/gifts/offers/NewbieGiftPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "ui/gifts/offers/OfferHelpers.h"
#include "ui/shop/iap/IAPItem.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/widgets/PropItemUI.h"

// --- NewbieGiftModel ---

void NewbieGiftModel::SetData(int activityId) { SetData(Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(activityId)); }

void NewbieGiftModel::SetData(engine::Ptr<const Korvel::ActivityConfig> row) {
  cfg = std::move(row);
  // A limitday of 0 marks an activity without an end; a null row counts as type 1 and takes pack
  // id 0.
  type = cfg && cfg->limitday == 0 ? 2 : 1;
  SetIapId(cfg ? cfg->iapid : 0);
}

// Sets id and contents together, so the pack on sale and the items listed stay the same one.
void NewbieGiftModel::SetIapId(int id) {
  iapId = id;
  list = IAPManagerEx::GetIapReward(id);
}

void NewbieGiftModel::GetReward(engine::List<int>& itemIds, engine::List<int>& counts) const {
  SplitPairs(list, itemIds, counts);
}

// --- NewbieGiftUI ---

void NewbieGiftUI::Describe(engine::Type<NewbieGiftUI>& type) {
  type.Base<UIBind>()
      .Required("time", &NewbieGiftUI::time)
      .Required("txtYuanjia", &NewbieGiftUI::txtYuanjia)
      .Required("list", &NewbieGiftUI::list)
      .Required("buy", &NewbieGiftUI::buy);
}

// --- NewbieGiftPanel ---

void NewbieGiftPanel::Describe(engine::Type<NewbieGiftPanel>& type) { type.Base<Korvel::BaseUI>(); }

void NewbieGiftPanel::Awake() { ui = GetComponentInParent<NewbieGiftUI>(/*includeInactive=*/true); }

void NewbieGiftPanel::OnEnable() {
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &NewbieGiftPanel::OnPayHelpBuyEvent});
}

void NewbieGiftPanel::OnDisable() {
  game::event().RemoveAll(this);
  // Keeps the countdown from ending, and hiding the panel, after it was disabled.
  if (ui) ui->time->Stop();
}

void NewbieGiftPanel::OnShow(const std::any&) {
  model = &Core::UI::GetModel<NewbieGiftModel>();
  UpdateView();
}

void NewbieGiftPanel::UpdateView() {
  if (!model || !model->cfg) return;
  ui->buy->SetData(model->iapId);
  ui->list->SetData(model->list);
  ui->txtYuanjia->GetNode().SetActive(model->type == 2);
  UpdateCountDownTime();
}

void NewbieGiftPanel::UpdateCountDownTime() {
  const int64_t end = GameData::ADGiftData()->GetEndTime(model->cfg->id, model->cfg->offstarttime != 0);
  ui->time->Stop();
  // A negative end means there is none: the countdown is hidden and nothing will close the panel
  // by time.
  ui->time->GetNode().SetActive(end >= 0);
  if (end < 0) return;
  // An end already a second or more past plays kEndedOfferSeconds instead of a negative time, and
  // OnEndTime still hides the panel afterwards.
  ui->time->Play(SecondsUntil(end, kEndedOfferSeconds), 0, {}, {this, &NewbieGiftPanel::OnEndTime});
}

void NewbieGiftPanel::OnEndTime() { Hide(); }

void NewbieGiftPanel::OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> row) {
  // The event reports any pack, so the row must match the one shown.
  if (row && model && row->id == model->iapId) Hide();
}
