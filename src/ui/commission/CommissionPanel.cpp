/*
 * Draws the commission list, counts down to the next renewal of the offers and spends free or paid
 * refreshes. OnShow starts the per-frame updates and fills the list; when the countdown runs out,
 * OnUpdate has CommissionMgr renew the offers and then redraws. The refresh handlers share one
 * path: check, raise the count in the save, renew the list through CommissionMgr, RefreshUI.
 * RefreshButtons keeps the current price in members, which RefreshCommissionTask later charges, so
 * it must have run before a paid refresh.
 */
#include "ui/commission/CommissionPanel.h"

#include <algorithm>
#include <limits>

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "online/GameTime.h"
#include "ui/commission/CommissionCell.h"
#include "ui/commission/CommissionPrivilegePanel.h"
#include "ui/widgets/PropItemUI.h"

namespace {

// Whole seconds, the unit in which EndTime() is compared; integer division drops the rest, so 1999
// gives 1.
int64_t NowSeconds() { return GameTime::GetCurrentTime() / 1000; }

constexpr int kComeAtLevelText = 2094032, kComeAtRenewalText = 2094033;

}  // namespace

void CommissionPanel::Describe(engine::Type<CommissionPanel>& type) {
  using Self = CommissionPanel;
  type.Base<BaseUI>()
      .Required("taskList", &Self::taskList)
      .Required("countdownText", &Self::countdownText)
      .Required("refreshText", &Self::refreshText)
      .Required("closedText", &Self::closedText)
      .Required("freeText", &Self::freeText)
      .Field("noneText", &Self::noneText)
      .Required("freeButton", &Self::freeButton)
      .Required("payButton", &Self::payButton)
      .Required("payButtonPress", &Self::payButtonPress)
      .Required("payButtonFace", &Self::payButtonFace)
      .Required("priceCell", &Self::priceCell)
      .Required("priceNode", &Self::priceNode)
      .Action("RefreshCommissionTask", &Self::RefreshCommissionTask)
      .Action("OnTapFreeRefreshCommissionTask", &Self::OnTapFreeRefreshCommissionTask)
      .Action("OnTapCommission", &Self::OnTapCommission);
}

// Both subscriptions are made with this panel as owner, which lets OnDisable drop them with one
// RemoveAll.
void CommissionPanel::OnEnable() {
  game::event().Add(this, MsgType::GetCommissionTaskReward, {this, &CommissionPanel::RefreshUI});
  // An order book bought over this panel brings its free refreshes at once.
  game::event().Add(this, MsgType::RightsChange, {this, [this](int, ESpecialRightType) { RefreshButtons(); }});
}

void CommissionPanel::OnDisable() { game::event().RemoveAll(this); }

void CommissionPanel::OnShow(const std::any&) {
  game::update().Add(this);
  countdown_ = static_cast<float>(CommissionMgr::Instance().EndTime() - NowSeconds());
  // shown_ is filled before Init, which takes its count and gets its cells from FillCell, a reader
  // of shown_.
  shown_ = CommissionMgr::Instance().GetCommissionList();
  taskList->Init(shown_.Count(), {this, &CommissionPanel::FillCell});
  RefreshUI();
}

void CommissionPanel::OnHide() { game::update().Remove(this); }

void CommissionPanel::OnUpdate() {
  // Frame time carries the countdown between renewals; the clock is read again when it runs out.
  countdown_ -= engine::Time::DeltaTime();
  if (countdown_ <= 0) {
    CommissionMgr& commissions = CommissionMgr::Instance();
    commissions.OnAutoRefresh();
    // Read after OnAutoRefresh, so the new countdown runs to the end time that the manager holds
    // from then on.
    countdown_ = static_cast<float>(commissions.EndTime() - NowSeconds());
    RefreshUI();
  }
  ShowCountdown();
}

void CommissionPanel::ShowCountdown() {
  countdownText->SetText(TimeTool::FormatTimeStr(std::max(0, engine::ToInt(countdown_))));
}

void CommissionPanel::RefreshUI() {
  ShowCountdown();
  shown_ = CommissionMgr::Instance().GetCommissionList();
  // A job collected or sent leaves the list where the player had scrolled it.
  taskList->SetCount(shown_.Count(), /*resetPosition=*/false);
  if (noneText) {
    // The level text needs a first unlock level that is real and still ahead: with 5 against
    // player level 3 it names 5, while at level 5, or when the value is the int maximum, the
    // renewal text shows.
    const int first = CommissionMgr::FirstUnlockLevel();
    noneText->SetText(first > LevelManager::Instance().PlayerLevel() && first < std::numeric_limits<int>::max()
                          ? engine::Format(Korvel::LocalizationManager::GetString(kComeAtLevelText), first)
                          : Korvel::LocalizationManager::GetString(kComeAtRenewalText));
  }
  RefreshButtons();
}

void CommissionPanel::FillCell(const engine::ListCell& cell) {
  if (cell.index < shown_.Count()) cell.Get<CommissionCell>()->SetData(shown_[cell.index]);
}

void CommissionPanel::RefreshButtons() {
  GameData& save = GameData::Instance();
  freeCount_ = save.GetCommissionFreeRefreshCount();
  paidCount_ = save.GetCommissionRefreshCount();
  // Allowance minus used: 3 granted and 1 used leave 2. A difference below zero counts as none
  // left, and the label shows 0.
  const int freeLeft = save.rightsData().GetCommissionFreeRefreshCount() - freeCount_;
  freeButton->SetActive(freeLeft > 0);
  payButton->SetActive(freeLeft <= 0);
  freeText->SetText(std::to_string(std::max(freeLeft, 0)));

  const IntList& prices = CommissionGlobal::Instance().RefreshCost();
  // Prices lie flat as item id and amount, a pair for each paid refresh: six entries allow three,
  // and with one already paid the next price is at indexes 2 and 3.
  const bool canPay = paidCount_ < prices.Count() / 2;
  payButtonPress->SetInteractable(canPay);
  payButtonFace->SetGrey(!canPay);
  refreshText->GetNode().SetActive(canPay);
  closedText->GetNode().SetActive(!canPay);
  priceNode->SetActive(canPay);
  if (!canPay) return;
  priceId_ = prices[2 * paidCount_];
  priceAmount_ = prices[2 * paidCount_ + 1];
  priceCell->Show(priceId_, priceAmount_);
}

void CommissionPanel::RefreshCommissionTask() {
  const IntList& prices = CommissionGlobal::Instance().RefreshCost();
  if (paidCount_ >= prices.Count() / 2 || priceId_ == 0) return;
  PropsManager& items = PropsManager::Instance();
  if (!items.CheckRewardNum(priceId_, priceAmount_, /*isShowTips=*/true)) return;
  // Copied because RefreshUI moves priceId_ and priceAmount_ on to the next refresh's price before
  // the charge below.
  const int id = priceId_, amount = priceAmount_;
  GameData::Instance().SetCommissionRefreshCount(paidCount_ + 1);
  CommissionMgr::Instance().RefreshCommissionList();
  RefreshUI();
  items.AddProps(id, -amount);
}

void CommissionPanel::OnTapFreeRefreshCommissionTask() {
  GameData& save = GameData::Instance();
  // The button may still show for a frame after the last free refresh.
  if (save.rightsData().GetCommissionFreeRefreshCount() - save.GetCommissionFreeRefreshCount() <= 0) return;
  // The count goes up before RefreshUI, whose buttons are worked out from the saved value.
  save.SetCommissionFreeRefreshCount(save.GetCommissionFreeRefreshCount() + 1);
  CommissionMgr::Instance().RefreshCommissionList();
  RefreshUI();
}

void CommissionPanel::OnTapCommission() { Korvel::UIManager::Instance().Show<CommissionPrivilegePanel>(); }
