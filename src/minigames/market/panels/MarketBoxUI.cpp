/*
 * Shows the saved market box twice: as a small countdown on the market screen and as an opening
 * view with an ad or a pay button. Both read the box afresh from MarketBoxMgr and keep no copy, so
 * a box that has gone is noticed on the next refresh. The small view ticks while it is enabled;
 * the opening view joins the update loop only while time is left and leaves it when disabled.
 */
#include "minigames/market/panels/MarketBoxUI.h"

#include "data/config/rows/MarketRows.h"
#include "data/save/records/MarketBoxData.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/TimeTool.h"
#include "minigames/market/MarketBoxMgr.h"
#include "ui/ads/ADButton.h"
#include "ui/widgets/PropItemUI.h"

namespace {

constexpr int kEndsInText = 2160031;  // "Ends in {0}"

// The box that waits; null when none does.
engine::Shared<MarketBoxData> WaitingBox() {
  // The time left must be above zero: a box with 1 left waits, one with 0 does not.
  const auto box = MarketBoxMgr::Box();
  return box && MarketBoxMgr::EndTime(*box) > 0 ? box : nullptr;
}

void ShowFirstReward(PropItemUI& cell, const MarketBoxData& box) {
  const auto row = MarketBoxMgr::BoxConfig(box);
  // The first two reward entries fill the cell, so a shorter list leaves the cell as it was.
  if (row && row->reward.Count() >= 2) cell.Show(row->reward[0], row->reward[1]);
}

}  // namespace

// --- The small box ---

void MarketBoxUI::Describe(engine::Type<MarketBoxUI>& type) {
  type.Base<UIBind>()
      .Required("txtEndTime", &MarketBoxUI::txtEndTime)
      .Required("itemCell", &MarketBoxUI::itemCell)
      .Required("box", &MarketBoxUI::box)
      .Action("OnOpen", &MarketBoxUI::OnOpen);
}

// Paired with OnDisable, so a disabled view gets no ticks.
void MarketBoxUI::OnEnable() { game::update().Add(this); }

void MarketBoxUI::OnDisable() { game::update().Remove(this); }

void MarketBoxUI::OnShow() {
  const auto waiting = WaitingBox();
  box->SetActive(waiting != nullptr);
  if (waiting) ShowFirstReward(*itemCell, *waiting);
  OnRefreshUI();
}

void MarketBoxUI::OnRefreshUI() {
  const auto saved = MarketBoxMgr::Box();
  const int left = saved ? MarketBoxMgr::EndTime(*saved) : 0;
  if (left < 0 || !saved) {
    box->SetActive(false);
    return;
  }
  // The clock form alone, beside the clock, read as a time of day: the words say that the box goes when it runs out.
  txtEndTime->SetText(engine::Format(engine::Texts::Get(kEndsInText), TimeTool::FormatTimeStr(left)));
}

void MarketBoxUI::OnUpdate() {
  // A hidden box is not refreshed, so it takes another OnShow to bring it back.
  if (box->IsActiveSelf()) OnRefreshUI();
}

void MarketBoxUI::OnOpen() {
  // Checked again at the tap, because the box may have run out since it was drawn.
  if (WaitingBox() && onOpen) onOpen();
}

// --- The opening view ---

void MarketBoxRewardUI::Describe(engine::Type<MarketBoxRewardUI>& type) {
  type.Base<UIBind>()
      .Required("txtEndTime", &MarketBoxRewardUI::txtEndTime)
      .Required("btnDiamondButton", &MarketBoxRewardUI::btnDiamondButton)
      .Field("priceText", &MarketBoxRewardUI::priceText)
      .Required("btnADButton", &MarketBoxRewardUI::btnADButton)
      .Required("itemCell", &MarketBoxRewardUI::itemCell)
      .Required("adButton", &MarketBoxRewardUI::adButton)
      .Action("GetItemReward", &MarketBoxRewardUI::GetItemReward)
      .Action("Close", &MarketBoxRewardUI::Close);
}

void MarketBoxRewardUI::OnShow() {
  GetNode().SetActive(true);
  adButton->Init({this, &MarketBoxRewardUI::AdBackCell}, false);
  OnRefreshUI();
}

void MarketBoxRewardUI::OnRefreshUI() {
  const auto box = MarketBoxMgr::Box();
  if (!box) return Close();
  ShowFirstReward(*itemCell, *box);
  const int kind = MarketBoxMgr::BoxOpenType(*box);
  // Kind 1 offers the ad and kind 2 the payment; any other kind shows neither button.
  btnADButton->SetActive(kind == 1);
  btnDiamondButton->SetActive(kind == 2);
  const auto row = MarketBoxMgr::BoxConfig(*box);
  // The price is the second entry of param, so a shorter list leaves the text untouched.
  if (priceText && row && row->param.Count() >= 2) priceText->SetText(std::to_string(row->param[1]));
  const int left = std::max(0, MarketBoxMgr::EndTime(*box));
  txtEndTime->SetText(TimeTool::FormatTimeStr(left));
  // OnRefreshUI may run many times while the view is open; the flag keeps it from joining the
  // update loop twice.
  if (left > 0 && !isUpdating) {
    game::update().Add(this);
    isUpdating = true;
  }
  if (left <= 0) Close();
}

void MarketBoxRewardUI::OnUpdate() {
  const auto box = MarketBoxMgr::Box();
  // A missing box counts as no time left, and a negative time is raised to 0, so either one closes
  // the view.
  const int left = box ? std::max(0, MarketBoxMgr::EndTime(*box)) : 0;
  txtEndTime->SetText(TimeTool::FormatTimeStr(left));
  if (left <= 0) Close();
}

void MarketBoxRewardUI::OnDisable() {
  if (isUpdating) game::update().Remove(this);
  // Cleared so that the next OnShow can join the update loop again.
  isUpdating = false;
}

void MarketBoxRewardUI::Close() { GetNode().SetActive(false); }

void MarketBoxRewardUI::GetItemReward() {
  // PayAndOpen checks the price (with the toast of what is missing), opens the box and only then takes the price.
  if (MarketBoxMgr::Instance().PayAndOpen()) Close();
}

// The value the ad button passes is ignored; being called is enough to grant the reward.
void MarketBoxRewardUI::AdBackCell(float) { OnGetReward(); }

void MarketBoxRewardUI::OnGetReward() {
  MarketBoxMgr::Instance().GetReward();
  Close();
}
