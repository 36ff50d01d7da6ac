/*
 * Shows the newbie gift of one level, which is bought once and then claimed day by day. Show fills
 * the model from the gift rows and opens that level's panel, which groups its slots into days and
 * fills each day from its row. The payment event and a tap after payment both lead to OnObtain,
 * which pays out the days that are due, marks them and, when all are taken, moves on to the next
 * level. The payment time and the claimed marks live in GiftNewbieData, which outlasts the panel.
 */
#include "ui/gifts/GiftNewPanel.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/UtilTool.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncGiftManager.h"
#include "ui/gifts/buttons/FuncButtons.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffDetailPanel.h"

namespace {

constexpr int kDaysOfALevel = 3;

GiftNewbieData& Newbie() { return GameData::Instance().giftNewbie(); }

}  // namespace

void GiftNewModel::SetData(int giftLevel) {
  level = giftLevel;
  gifts.clear();
  itemIds.clear();
  itemCounts.clear();
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::GiftConfig>()) {
    if (row->type != static_cast<int>(EGiftType::NewbieGift) || row->sub != level) continue;
    // Each matching row is one day: gifts[0] is day 1, gifts[1] is day 2. The order of the config
    // rows is therefore the order of the days.
    gifts.push_back(row);
    // `reward` is a flat list of item id and count in turn. The bound drops an id without a count:
    // five entries give two items.
    for (int i = 0; i + 1 < row->reward.Count(); i += 2) {
      itemIds.push_back(row->reward[i]);
      itemCounts.push_back(row->reward[i + 1]);
    }
  }
  // The first row speaks for the whole level: its title, its button and its purchase are taken
  // from there.
  firstCfg = gifts.empty() ? nullptr : gifts.front();
  iapCfg = firstCfg && !firstCfg->recharge.empty()
               ? Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(firstCfg->recharge.front())
               : nullptr;
}

// --- A slot ---

void GiftNewItem::Describe(engine::Type<GiftNewItem>& type) {
  type.Base<UIBind>()
      .Field("imgBg", &GiftNewItem::imgBg)
      .Required("imgIcon", &GiftNewItem::imgIcon)
      .Required("txtNum", &GiftNewItem::txtNum)
      .Required("objGet", &GiftNewItem::objGet)
      .Field("type", &GiftNewItem::type)
      .Field("clickLayer", &GiftNewItem::clickLayer)
      .Action("OnTapShowDetail", &GiftNewItem::OnTapShowDetail);
}

// Only stores the values; Draw and the tap read them, so this has to come first.
void GiftNewItem::SetData(int itemId, int itemCount) {
  id = itemId;
  count = itemCount;
}

void GiftNewItem::Draw(bool claimed) {
  ConfigEx::SetItemIcon(*imgIcon, id);
  if (imgBg) ConfigEx::SetItemQuality(*imgBg, id);
  txtNum->SetText(UtilTool::GetGoldStr(count));
  objGet->SetActive(claimed);
}

void GiftNewItem::OnTapShowDetail() {
  if (id > 0) PropsManager::Instance().OnOpenTipsPanel(id, count, type, true, clickLayer);
}

// --- The panel ---

void GiftNewPanel::Describe(engine::Type<GiftNewPanel>& type) {
  type.Base<BaseUI>()
      .Required("txtTitle", &GiftNewPanel::txtTitle)
      .Required("btnBuy", &GiftNewPanel::btnBuy)
      .Required("txtBuy", &GiftNewPanel::txtBuy)
      .Required("txtClaim", &GiftNewPanel::txtClaim)
      .Required("txtClaimed", &GiftNewPanel::txtClaimed)
      .Field("testAddDay", &GiftNewPanel::testAddDay)
      .Action("OnTapBuyOrObtain", &GiftNewPanel::OnTapBuyOrObtain)
      .Action("OnYuLan", &GiftNewPanel::OnYuLan);
}

void GiftNewPanel::Show(int level) {
  GiftNewModel& model = Core::UI::GetModel<GiftNewModel>();
  model.SetData(level);
  // Without rows firstCfg is null, and the panel would have no title, price or reward to show.
  if (model.gifts.empty()) return;
  // On the top layer, but not exclusive: the home screen's counters stay in sight behind it, where what it pays lands.
  const Korvel::ShowOptions top{.layer = Korvel::PanelLayer::kTop, .exclusive = false};
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // Each level has a panel class of its own. For a level above 3 nothing opens, even if it has
  // rows.
  switch (level) {
    case 1: panels.Show<GiftNew1Panel>(top); break;
    case 2: panels.Show<GiftNew2Panel>(top); break;
    case 3: panels.Show<GiftNew3Panel>(top); break;
    default: break;
  }
}

void GiftNewPanel::Awake() {
  BaseUI::Awake();
  if (items.empty()) AutoBindDayItem();
}

void GiftNewPanel::AutoBindDayItem() {
  items.clear();
  engine::List<engine::Node*> parents;
  for (const engine::Ref<GiftNewItem>& item : GetNode().GetComponentsInChildren<GiftNewItem>(true)) {
    // Slots under the same parent make up a day, and days are numbered as their parents are first
    // met. Slots with the parents A, A, B give day 0 two slots and day 1 one. `parents` and
    // `items` grow together, so one index serves both.
    engine::Node* parent = item->GetNode().Parent().Get();
    int day = parents.IndexOf(parent);
    if (day < 0) {
      day = parents.Count();
      parents.push_back(parent);
      items.emplace_back();
    }
    items[day].items.push_back(item);
  }
}

void GiftNewPanel::OnEnable() {
  game::event().Add(this, MsgType::GiftNewbiePaySuccess, {this, &GiftNewPanel::GiftNewbiePaySuccess});
}

void GiftNewPanel::OnDisable() { game::event().RemoveAll(this); }

void GiftNewPanel::OnShow(const std::any&) {
  model = &GetModel<GiftNewModel>();
  UpdateView();
}

void GiftNewPanel::GiftNewbiePaySuccess() {
  // The first update works out dayCount from the payment time just saved. OnObtain relies on that
  // number and would otherwise use the one from before the payment.
  UpdateView();
  OnObtain();
}

void GiftNewPanel::UpdateView() {
  if (!model || !model->firstCfg) return;
  const GiftNewbieInfo& info = Newbie().giftNewbieInfo;
  // The day of payment is day 1: with no change of day since then the sum is 0 + 1, after two
  // changes it is 3. testAddDay pushes it forward.
  dayCount = TimeUtil::GetCrossDayUnix(info.payTime, engine::Clock::UnixMilliseconds()) + testAddDay + 1;
  txtTitle->SetText(Korvel::LocalizationManager::GetString(model->firstCfg->name));
  const bool paid = info.isPayed();
  const bool claimed = Newbie().IsObtain(dayCount);
  // Exactly one of the three captions shows: buy before payment, claim while today's reward is
  // open, claimed after that. Only the last state locks the button.
  txtBuy->SetActive(!paid);
  txtClaim->SetActive(paid && !claimed);
  txtClaimed->SetActive(paid && claimed);
  btnBuy->SetInteractable(!(paid && claimed));
  UpdateItems();
}

void GiftNewPanel::UpdateItems() {
  // Stops at the shorter of the two, since the number of days laid out in the panel need not match
  // the number of rows.
  for (int day = 0; day < items.Count() && day < model->gifts.Count(); ++day) {
    SetDayInfo(items[day], *model->gifts[day], day + 1);
  }
}

void GiftNewPanel::SetDayInfo(const DayItems& day, const Korvel::GiftConfig& row, int dayIndex) {
  const bool claimed = Newbie().IsObtain(dayIndex);
  for (int slot = 0; slot < day.items.Count(); ++slot) {
    const engine::Ref<GiftNewItem>& item = day.items[slot];
    if (!item) continue;
    // Slot n reads entries 2n and 2n + 1. For slot 1 these are 2 and 3, so the list needs at least
    // four entries. A slot beyond the rewards is hidden.
    if (row.reward.Count() > 2 * slot + 1) {
      SetItem(*item, row.reward[2 * slot], row.reward[2 * slot + 1], claimed);
    } else {
      item->GetNode().SetActive(false);
    }
  }
}

void GiftNewPanel::SetItem(GiftNewItem& item, int itemId, int itemCount, bool claimed) {
  item.SetData(itemId, itemCount);
  // Switched on again, because an earlier fill may have hidden this slot.
  item.GetNode().SetActive(true);
  item.Draw(claimed);
}

void GiftNewPanel::OnTapBuyOrObtain() {
  if (Newbie().giftNewbieInfo.isPayed()) return OnObtain();
  // Its delivery marks the payment and tells the panel, which claims the first day.
  if (model && model->iapCfg) IAPManagerEx::Buy(model->iapCfg->id);
}

void GiftNewPanel::OnObtain() {
  list.clear();
  if (dayCount <= 0) {
    engine::Log::Info("当天奖励已经领取完毕");
    return;
  }
  GiftNewbieData& newbie = Newbie();
  // Missed days are paid as well: on day 3 with only day 1 taken, the list gets the rewards of
  // days 2 and 3. dayCount keeps growing after the last day, hence the second bound.
  for (int day = 1; day <= dayCount && day <= model->gifts.Count(); ++day) {
    if (newbie.IsObtain(day)) continue;
    list.Append(model->gifts[day - 1]->reward);
  }
  ShowClaimed();
  // Marked only now, because the loop above skips marked days; marking first would leave the list
  // empty.
  for (int day = 1; day <= dayCount; ++day) newbie.ObtainReward(day);
  UpdateView();
  if (!newbie.giftNewbieInfo.IsAllObtain()) return;
  FuncBtnManager& buttons = FuncBtnManager::Instance();
  // The model still holds the finished level, so this is the old button. It goes before the next
  // one is made: if both levels used the same button id, removing it later would take the new one
  // away.
  buttons.Remove(model->firstCfg->btn, /*refresh=*/true);
  newbie.SetNextLevel();
  // The next level has its own row. When there is none, the offer ends here without a button.
  if (const auto next = newbie.GetLevelCfg()) buttons.CreateButton<GiftNewbieButton>(next->btn, -1, /*refresh=*/true);
}

// The panel stands on the top layer, so the card of what was claimed, and the new faces after it, come over it rather
// than wait behind it until it closes.
void GiftNewPanel::ShowClaimed() {
  PropsManager& props = PropsManager::Instance();
  // This pays the rewards in but leaves the card out, which is put together below so that it can
  // be given the top layer.
  props.ShowGetEverythingPanel(list, /*isShowPanel=*/false, /*isAddReward=*/true);
  GetEverythingPanel::Rewards lines;
  for (int i = 0; i + 1 < list.Count(); i += 2) {
    // An item whose isShow is off gets no line on the card.
    if (RewardItemData line = props.GetEverythingItemData(list[i], list[i + 1]); line.isShow) lines.push_back(line);
  }
  const auto theRest = [] {
    PropsManager::Instance().ShowItemListPanel(/*checkOther=*/true, Korvel::PanelLayer::kTop);
  };
  // Without a card there is no closing to wait for, so what follows it runs at once.
  if (lines.empty()) return theRest();
  GetEverythingPanel::ShowPanel(std::move(lines), theRest, Korvel::PanelLayer::kTop, /*exclusive=*/false);
}

void GiftNewPanel::OnYuLan() {
  if (!model || !model->firstCfg || model->firstCfg->reward.empty()) return;
  // The preview takes the first reward of day 1 for a staff id, so a level's first row has to
  // begin with one.
  const int staffId = model->firstCfg->reward.front();
  const auto staff = Korvel::ConfigMgr::Get<Korvel::StaffConfig>(staffId);
  StaffDetailModel& detail = Core::UI::GetModel<StaffDetailModel>();
  detail.showBtn = false;
  // Shown at the highest level the staff member can reach; without a staff row the level falls
  // back to 1.
  detail.SetData(staffId, staff ? staff->levelmax : 1, StaffSource::Item, 0);
  Korvel::UIManager::Instance().Show<StaffDetailPanel>({.layer = Korvel::PanelLayer::kTop});
}
