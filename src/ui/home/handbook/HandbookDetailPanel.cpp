/*
 * Runs a guest's page in the handbook. `OnShow` takes the guest's row from the show parameter,
 * keeps the person and the favourite dishes with it, and `RefreshUI` draws everything from these
 * and the saved customer data. Claiming a reward changes the saved data, redraws the page and then
 * sends an event. The dishes are drawn through `OnFoodRender`, one call for a list entry, which
 * hands the work to the dish cell.
 */
#include "ui/home/handbook/HandbookDetailPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "ui/home/handbook/HandbookCell.h"
#include "ui/home/handbook/HandbookDetailFoodCell.h"

void HandbookDetailPanel::Describe(engine::Type<HandbookDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("nameText", &HandbookDetailPanel::nameText)
      .Required("iconImage", &HandbookDetailPanel::iconImage)
      .Required("infoText", &HandbookDetailPanel::infoText)
      .Required("favoLvText", &HandbookDetailPanel::favoLvText)
      .Required("favoExpText", &HandbookDetailPanel::favoExpText)
      .Required("favoExpSlider", &HandbookDetailPanel::favoExpSlider)
      .Required("favoScoreText", &HandbookDetailPanel::favoScoreText)
      .Required("foodListView", &HandbookDetailPanel::foodListView)
      .Required("rewardNode", &HandbookDetailPanel::rewardNode)
      .Required("rewardIconImage", &HandbookDetailPanel::rewardIconImage)
      .Required("rewardNumText", &HandbookDetailPanel::rewardNumText)
      .Required("isRewardNode", &HandbookDetailPanel::isRewardNode)
      .Field("redDotNode", &HandbookDetailPanel::redDotNode)
      .Field("favourNode", &HandbookDetailPanel::favourNode)
      .Field("claimNode", &HandbookDetailPanel::claimNode)
      .Action("OnLvReward", &HandbookDetailPanel::OnLvReward);
}

void HandbookDetailPanel::OnShow(const std::any& arg) {
  // The pointer form of `any_cast` gives null, not an exception, when the argument is empty or of
  // another type. The type must match exactly: a plain pointer to the row would not be recognised.
  const auto* row = std::any_cast<engine::Ptr<const Korvel::CustomerConfig>>(&arg);
  customerConfig = row ? *row : nullptr;
  personConfig = customerConfig ? GameDataHelp::Instance().GetPersonConfigById(customerConfig->res_id) : nullptr;
  foodIdListDatas = customerConfig ? customerConfig->favorite : engine::List<int>{};
  // The list starts with no entries; `RefreshUI` sets the real count once the dish ids above are
  // in place.
  foodListView->Init(0, {this, &HandbookDetailPanel::OnFoodRender});
  cover_.Apply(*this);
  RefreshUI();
}

void HandbookDetailPanel::OnLvReward() {
  if (!customerConfig) return;
  const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(customerConfig->id);
  // The favour is looked up afresh at the tap, and nothing is claimed for a guest that has not
  // come or has no reward due.
  if (!favour || !favour->CanGetReward()) return;
  if (favour->GetReward()) {
    // Granted by the claim; the pop-up only shows it.
    if (const auto level = GameDataHelp::Instance().GetCustomerLevelConfigByLv(favour->MarkLv())) {
      PropsManager::Instance().ShowGetEverythingPanel(level->reward, level->rewardNum);
    }
  }
  RefreshUI();
  game::event().Send(MsgType::GetCustomerLvReward);
}

void HandbookDetailPanel::RefreshUI() {
  if (!customerConfig) return;
  EngineEx::SetSprite(iconImage, HandbookCell::Face(personConfig.Get()));
  nameText->SetText(personConfig ? Korvel::LocalizationManager::GetString(personConfig->name) : std::string());
  infoText->SetText(personConfig ? Korvel::LocalizationManager::GetString(personConfig->info) : std::string());
  if (redDotNode)
    redDotNode->SetActive(
        RedDotChecker::IsVerify(RedDotChecker::RedDotType::CustomerCodexRewardClaimable, customerConfig->id));

  const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(customerConfig->id);
  if (favourNode) favourNode->SetActive(favour != nullptr);
  // The reward starts hidden and comes back only when a row for its level is found, so an earlier
  // reward cannot stay on view.
  rewardNode->SetActive(false);
  // The same test as in `OnLvReward`, so the button shows only while a claim would be accepted.
  if (claimNode) claimNode->SetActive(favour && favour->CanGetReward());
  if (favour) {
    favoLvText->SetText(std::to_string(favour->FavoLv()));
    favoScoreText->SetText(std::to_string(favour->GetFavoScore()));
    const int need = HandbookCell::NeedExp(*favour);
    favoExpText->SetText(std::to_string(favour->FavoExp()) + "/" + std::to_string(need));
    // At the top level `NeedExp` returns the favour itself, so 500 gained reads "500/500" with a
    // full bar.
    favoExpSlider->SetValue(need > 0 ? static_cast<float>(favour->FavoExp()) / static_cast<float>(need) : 1);
    if (const auto level = GameDataHelp::Instance().GetCustomerLevelConfigByLv(HandbookCell::RewardLevel(*favour))) {
      ImageEx::SetSprite(rewardIconImage, level->reward);
      rewardNumText->SetText(std::to_string(level->rewardNum));
      rewardNode->SetActive(true);
      // `RewardLevel` returns the mark itself only when the top level is claimed. With mark 4 the
      // page shows level 5 and this stays off; with mark 10 at a top level of 10 it shows level 10
      // as claimed.
      isRewardNode->SetActive(favour->MarkLv() == level->id);
    }
  }
  foodListView->SetCount(foodIdListDatas.Count());
}

void HandbookDetailPanel::OnFoodRender(const engine::ListCell& entry) {
  const int index = entry.index;
  // `customerConfig` needs no check here: without a guest the dish list is empty and there is no
  // entry to draw.
  const engine::List<int>& unlock = customerConfig->favoriteUnlock;
  // Dishes and unlock levels are paired by position. A dish past the end of the levels gets 0, so
  // it is revealed as soon as the guest has come.
  entry.Get<HandbookDetailFoodCell>()->UpdateData(customerConfig->id, foodIdListDatas[index],
                                                  index < unlock.Count() ? unlock[index] : 0);
}
