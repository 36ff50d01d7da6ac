/*
 * Shows what the branch stores have earned and pays it out, in a large panel that lists the open
 * stores and a small one with only the waiting cash. Both go through BranchRewardControls, which
 * reads the pending cash from BranchStoreMgr and collects it either directly or after an ad. While
 * enabled they listen for MonopolyBranchRewardChange, so a tick or a collection made elsewhere
 * updates the amount and buttons. The store list is rebuilt separately, on show and on a staff
 * event, with list callbacks filling first the store rows and then the slots inside them.
 */
#include "minigames/street/branch/MonopolyFendianPanel.h"

#include "data/ads/ADData.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "online/ads/ADMgr.h"

using namespace BranchView;

namespace {

constexpr int kRefreshFrames = 180;
constexpr char kAdKey[] = "video_branch";

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace

// --- BranchRewardControls ---

int BranchRewardControls::Refresh(engine::Ref<engine::Label> amountText, engine::Ref<engine::Node> collect,
                                  engine::Ref<engine::Node> ad, engine::Ref<engine::Node> noAd) {
  // The ad data is looked up on the first refresh and kept; while the lookup gives null, it is
  // tried again on the next refresh.
  if (!_data) _data = ADMgr::Instance().GetADData(ADId::BranchIdleDouble);
  const int amount = BranchStoreMgr::Instance().PendingCash();
  if (amountText) amountText->SetText("+" + std::to_string(amount));
  SetActive(collect, amount > 0);
  const bool canPlay = _data && _data->IsAD();
  SetActive(ad, canPlay);
  SetActive(noAd, !canPlay);
  if (ad) {
    // With nothing pending the ad button stays in place but is grey and cannot be pressed, since a
    // multiplied zero would cost the player an ad for no cash.
    ad->GetOrAddComponent<UIGrayGroup>()->SetGray(amount <= 0);
    if (const auto button = ad->GetComponentInChildren<engine::Button>(true)) button->SetInteractable(amount > 0);
  }
  return amount;
}

// The amount is not passed in: the payout reads the stores at this moment, so it can be more than
// the label last showed if a tick came in between.
void BranchRewardControls::Collect(float rate) {
  BranchStoreMgr::Instance().GetBranchStoreReward(rate);
  game::event().Send(MsgType::MonopolyBranchRewardChange);
}

void BranchRewardControls::CollectWithAd(engine::Object* owner, std::function<void()> done) {
  // The callback takes over `done`, because it runs after CollectWithAd has returned.
  const auto onEnd = [done = std::move(done)](bool watched, ADId adId) {
    if (!watched) return;
    // The rate is asked for only once the ad was watched, and whatever the stores gained in the
    // meantime is multiplied along with the rest.
    Collect(ADMgr::Instance().PlayADOver(adId, true));
    if (done) done();
  };
  ADMgr::Instance().OnRewardAd(ADId::BranchIdleDouble, kAdKey, {owner, onEnd});
}

// --- MonopolyBranchStaffStateCell ---

void MonopolyBranchStaffStateCell::Describe(engine::Type<MonopolyBranchStaffStateCell>& type) {
  using Self = MonopolyBranchStaffStateCell;
  // SetData switches the three state nodes without checking them, so they are required; the head
  // picture is optional and is only handed on to BranchStaffLook.
  type.Base<Component>()
      .Required("_imgWorkNode", &Self::_imgWorkNode)
      .Required("_imgNoneNode", &Self::_imgNoneNode)
      .Required("_imgLockNode", &Self::_imgLockNode)
      .Field("_imgHead", &Self::_imgHead);
}

// The store must not be null, as it is read at once. FillSlot checks this before calling.
void MonopolyBranchStaffStateCell::SetData(engine::Shared<BranchStoreData> store, int index) {
  _branchStoreData = std::move(store);
  const auto cfg = _branchStoreData->Cfg();
  // A slot without a configured level gets 0 and so does not count as locked at any store level
  // from 0 up.
  _unlockLevel = cfg && cfg->work_unlock.HasIndex(index) ? cfg->work_unlock[index] : 0;
  const IntList& slots = _branchStoreData->WorkStaffIds();
  const int staffId = slots.HasIndex(index) ? slots[index] : 0;
  _staffData = staffId > 0 ? StaffManager::Instance().GetStaffData(staffId) : nullptr;
  // A staff member in the slot outweighs the level. With an unlock level of 5 and a store at level
  // 3, an empty slot is locked and an occupied one shows as working; at level 5 the empty slot
  // becomes free.
  const bool locked = !_staffData && _unlockLevel > _branchStoreData->Level();
  // The three conditions exclude each other, so one node is on and the other two are off, whatever
  // a reused cell showed before.
  _imgWorkNode->SetActive(_staffData != nullptr);
  _imgLockNode->SetActive(locked);
  _imgNoneNode->SetActive(!_staffData && !locked);
  if (_staffData) BranchStaffLook{{}, {}, _imgHead, {}, {}}.Show(*_staffData);
}

// --- MonopolyBranchAreaCell ---

void MonopolyBranchAreaCell::Describe(engine::Type<MonopolyBranchAreaCell>& type) {
  using Self = MonopolyBranchAreaCell;
  type.Base<Component>()
      .Required("_txtTitle", &Self::_txtTitle)
      .Field("_txtEarning", &Self::_txtEarning)
      .Field("_txtAddition", &Self::_txtAddition)
      .Field("_txtUnlock", &Self::_txtUnlock)
      .Field("_txtShopLevel", &Self::_txtShopLevel)
      .Field("_imgShopIcon", &Self::_imgShopIcon)
      .Required("listView", &Self::listView)
      .Required("unlockNode", &Self::unlockNode)
      .Required("lockNode", &Self::lockNode)
      .Action("OnOpenMonopolyStaffFPanel", &Self::OnOpenMonopolyStaffFPanel);
}

void MonopolyBranchAreaCell::SetData(engine::Shared<BranchStoreData> store) {
  _branchStoreData = std::move(store);
  if (!_branchStoreData) return;
  const BranchStoreData& data = *_branchStoreData;
  // The title is kept in a field because the hint of a closed store names the store again.
  _titleStr = StoreName(data);
  _txtTitle->SetText(_titleStr);
  if (_txtShopLevel) _txtShopLevel->SetText("Lv." + std::to_string(data.Level()));
  if (const auto cfg = data.Cfg()) EngineEx::SetSprite(_imgShopIcon, cfg->icon);
  const bool open = data.IsUnlock();
  unlockNode->SetActive(open);
  lockNode->SetActive(!open);
  // A closed store stops here with its title, level, icon and hint; its earnings and slots are not
  // filled in.
  if (!open) {
    if (_txtUnlock) _txtUnlock->SetText(engine::Format(Text(kFinishMapText), _titleStr));
    return;
  }
  if (_txtEarning) _txtEarning->SetText(engine::Format(Text(kPerMinuteText), std::to_string(data.RewardScore())));
  if (_txtAddition) _txtAddition->SetText(engine::Format(Text(kBonusText), engine::Format("{0:f0}", data.ProfitRatio)));
  const auto cfg = data.Cfg();
  // There is one cell per configured unlock level, so slots still locked are listed too. Without a
  // configuration row the list is empty.
  listView->Init(cfg ? cfg->work_unlock.Count() : 0, {this, &MonopolyBranchAreaCell::FillSlot});
}

void MonopolyBranchAreaCell::FillSlot(const engine::ListCell& cell) {
  if (const auto slot = cell.Get<MonopolyBranchStaffStateCell>(); slot && _branchStoreData) {
    slot->SetData(_branchStoreData, cell.index);
  }
}

void MonopolyBranchAreaCell::OnOpenMonopolyStaffFPanel() {
  // A closed store does not open its staff from here, whereas BranchStoreMgr::OnOpenBranchIdPanel
  // leaves that check out.
  if (!_branchStoreData || !_branchStoreData->IsUnlock()) return;
  Korvel::BaseUI::GetModel<MonopolyStaffFModel>().BranchData = _branchStoreData;
  Korvel::UIManager::Instance().Show<MonopolyStaffFPanel>({.layer = kPanelLayer});
}

// --- MonopolyFendianPanel ---

void MonopolyFendianPanelUIBind::Describe(engine::Type<MonopolyFendianPanelUIBind>& type) {
  using Self = MonopolyFendianPanelUIBind;
  type.Base<UIBind>()
      .Required("earningsText", &Self::earningsText)
      .Required("curEarningsText", &Self::curEarningsText)
      .Required("rewardText", &Self::rewardText)
      .Required("getRewardTrans", &Self::getRewardTrans)
      .Required("adBtn", &Self::adBtn)
      .Required("noAdBtn", &Self::noAdBtn)
      .Required("listView", &Self::listView);
}

void MonopolyFendianPanel::Describe(engine::Type<MonopolyFendianPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Action("GetBranchReward", &MonopolyFendianPanel::GetBranchReward)
      .Action("OnRewardAd", &MonopolyFendianPanel::OnRewardAd);
}

void MonopolyFendianPanel::Awake() { _ui = GetComponent<MonopolyFendianPanelUIBind>(); }

void MonopolyFendianPanel::OnEnable() {
  // These subscriptions last until OnDisable, which removes them together by owner.
  game::event().Add(this, MsgType::MonopolyBranchRewardChange, {this, &MonopolyFendianPanel::UpdateRewardInfo});
  game::event().Add(this, MsgType::MonopolyStaffEmploy, {this, &MonopolyFendianPanel::OnStaffEmploy});
}

void MonopolyFendianPanel::OnDisable() { game::event().RemoveAll(this); }

// Staff affect the income and the slots, so the totals and the store rows are rebuilt; the pending
// cash has its own event.
void MonopolyFendianPanel::OnStaffEmploy(engine::Shared<StaffData>) { SetText(); }

void MonopolyFendianPanel::OnShow(const std::any&) {
  UpdateRewardInfo();
  SetText();
  // Reward events already cover the cash. The timer also catches a change in whether an ad can be
  // played, for which this panel has no event.
  game::update().Add(this, kRefreshFrames);
}

// Ends the timer started in OnShow, so a hidden panel is not refreshed.
void MonopolyFendianPanel::OnHide() { game::update().Remove(this); }

void MonopolyFendianPanel::UpdateRewardInfo() {
  _data.Refresh(_ui->rewardText, _ui->getRewardTrans, _ui->adBtn, _ui->noAdBtn);
}

void MonopolyFendianPanel::SetText() {
  BranchStoreMgr& stores = BranchStoreMgr::Instance();
  _ui->earningsText->SetText(engine::Format(Text(kEarningsText), stores.GetGoldNum()));
  _ui->curEarningsText->SetText(engine::Format(Text(kHangUpText), MonopolyManager::Instance().HangUpMaxTime() / 60));
  // This is a copy, because the manager overwrites its list on the next call while FillStore still
  // looks rows up by index here.
  _listData = stores.GetBranchStoreDataUnlockList();
  _ui->listView->Init(_listData.Count(), {this, &MonopolyFendianPanel::FillStore});
}

void MonopolyFendianPanel::FillStore(const engine::ListCell& cell) {
  if (const auto row = cell.Get<MonopolyBranchAreaCell>(); row && _listData.HasIndex(cell.index)) {
    row->SetData(_listData[cell.index]);
  }
}

void MonopolyFendianPanel::GetBranchReward() {
  // A rate of 1 pays the pending amounts as they are.
  BranchRewardControls::Collect(1);
  Hide();
}

void MonopolyFendianPanel::OnRewardAd() {
  // Hiding is left to the callback, so an ad that was not watched to the end leaves the panel open
  // and the cash waiting.
  BranchRewardControls::CollectWithAd(this, [this] { Hide(); });
}

// --- BranchPanel ---

void BranchPanel::Describe(engine::Type<BranchPanel>& type) {
  using Self = BranchPanel;
  type.Base<Korvel::BaseUI>()
      .Required("itemNumText", &Self::itemNumText)
      .Field("itemIcon", &Self::itemIcon)
      .Field("getRewardTrans", &Self::getRewardTrans)
      .Required("adBtn", &Self::adBtn)
      .Required("noAdBtn", &Self::noAdBtn)
      .Field("emptyHint", &Self::emptyHint)
      .Action("GetBranchReward", &Self::GetBranchReward)
      .Action("OnRewardAd", &Self::OnRewardAd);
}

void BranchPanel::OnEnable() {
  // This panel runs no timer: between shows, its amount and buttons change only through this
  // event.
  game::event().Add(this, MsgType::MonopolyBranchRewardChange, {this, &BranchPanel::UpdateRewardInfo});
}

void BranchPanel::OnDisable() { game::event().RemoveAll(this); }

void BranchPanel::OnShow(const std::any&) {
  _itemId = PropsManager::ItemId::Cash;
  // The icon is fixed to cash because Refresh counts only cash, even if the stores hold other
  // items.
  if (const auto row = GameDataHelp::Instance().GetItemConfigById(_itemId)) EngineEx::SetSprite(itemIcon, row->res);
  UpdateRewardInfo();
}

void BranchPanel::UpdateRewardInfo() {
  // The returned amount also decides the hint, so label, buttons and hint come from one reading.
  _itemNum = _data.Refresh(itemNumText, getRewardTrans, adBtn, noAdBtn);
  if (emptyHint) emptyHint->SetActive(_itemNum <= 0);
}

void BranchPanel::GetBranchReward() {
  BranchRewardControls::Collect(1);
  // This panel destroys itself after a collection, where the larger one only hides.
  DestroySelf();
}

void BranchPanel::OnRewardAd() {
  BranchRewardControls::CollectWithAd(this, [this] { DestroySelf(); });
}
