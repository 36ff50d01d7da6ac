/*
 * Draws the street's gift block: packs with the number left in this period, and a countdown to the
 * end of the main task. On show, the model first hands the task's times to the shared
 * GiftBlockData, then the entries and the countdown are drawn from the result. Between shows, an
 * entry redraws itself when it is enabled or when its own pack is bought.
 */
#include "ui/gifts/offers/GiftBlockPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/GiftRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "ui/shop/iap/IAPItem.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kLimitText = 1132;
constexpr int kSoldOutText = 1133;

}  // namespace

// --- GiftBlockItem ---

void GiftBlockItem::Describe(engine::Type<GiftBlockItem>& type) {
  type.Base<UIBind>()
      .Field("txtTitle", &GiftBlockItem::txtTitle)
      .Required("listView", &GiftBlockItem::listView)
      .Required("cost", &GiftBlockItem::cost)
      .Required("txtTimes", &GiftBlockItem::txtTimes)
      .Field("iapId", &GiftBlockItem::iapId)
      .Field("limitCount", &GiftBlockItem::limitCount);
}

void GiftBlockItem::OnEnable() {
  // Events sent while the entry is disabled are missed, which is why enabling also redraws.
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &GiftBlockItem::OnPayHelpBuyEvent}, /*priority=*/0);
  UpdateView();
}

void GiftBlockItem::OnDisable() { game::event().RemoveAll(this); }

void GiftBlockItem::OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> row) {
  if (row && row->id == iapId) UpdateView();
}

// Purchases are counted under the row's own iapId, while the entry's iapId is the id of the row.
// With a limit of 3 and 1 bought this gives 2; until a row has been found it gives the full limit.
int GiftBlockItem::Remaining() const {
  return limitCount - (cfg ? GameData::Instance().GetShopItemBuyCount(cfg->iapId) : 0);
}

void GiftBlockItem::UpdateView() {
  cfg = GameDataHelp::Instance().GetPurchaseConfigById(iapId);
  // An id without a row leaves the entry as it was last drawn.
  if (!cfg) return;
  GameData::Instance().giftBlockData().AddIapId(cfg->iapId);
  cost->SetData(iapId);
  const int remaining = Remaining();
  txtTimes->SetText(engine::Format("{0} {1}/{2}", LocalizationManager::GetString(kLimitText), remaining, limitCount));
  if (remaining <= 0) cost->SetLimitBuyTip(LocalizationManager::GetString(kSoldOutText));
  listView->SetData(IAPManagerEx::GetIapReward(iapId), {this, &GiftBlockItem::OnItemRender});
}

void GiftBlockItem::OnItemRender(int, engine::Ref<ListItemCell> cell) {
  if (const auto item = cell.As<PropItemNormal>()) item->ui().ActiveSelect(false);
}

// --- GiftBlockModel ---

void GiftBlockModel::UpdateData() {
  MonopolyTaskMgr& tasks = MonopolyTaskMgr::Instance();
  const auto task = tasks.GetMainTaskData();
  GiftBlockData& block = GameData::Instance().giftBlockData();
  // Goes before endTime is read, so the model copies the value as it stands after a change of
  // period.
  if (task) block.CheckStartTimeIsChange(task->StartTime, task->EndTime);
  endTime = block.endTime;
  // No task, or one already over, gives 0 and never a negative time.
  remainingTime = task ? static_cast<float>(std::max(0, MonopolyTaskMgr::DurationTime(*task))) : 0;
}

// --- GiftBlockPanelUI ---

void GiftBlockPanelUI::Describe(engine::Type<GiftBlockPanelUI>& type) {
  type.Base<UIBind>().Required("time", &GiftBlockPanelUI::time);
}

// --- GiftBlockPanel ---

void GiftBlockPanel::Describe(engine::Type<GiftBlockPanel>& type) { type.Base<Korvel::BaseUI>(); }

void GiftBlockPanel::Awake() { ui = GetComponent<GiftBlockPanelUI>(); }

void GiftBlockPanel::OnShow(const std::any&) {
  model = &Core::UI::GetModel<GiftBlockModel>();
  model->UpdateData();
  // The entries drew themselves as the panel came up, which may have been before a new period cleared their counts.
  for (const auto& item : GetNode().GetComponentsInChildren<GiftBlockItem>()) item->UpdateView();
  UpdateView();
}

void GiftBlockPanel::UpdateView() {
  // Stopped first so that a second show starts the countdown afresh. No end action is passed, so
  // reaching zero does not call back into this panel.
  ui->time->Stop();
  ui->time->Play(static_cast<int>(model->remainingTime), 0);
}
