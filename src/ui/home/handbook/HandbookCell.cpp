/*
 * Draws one guest's card in the handbook and opens that guest's page on a tap. `UpdateData` stores
 * the guest's row, looks up the person behind it and redraws the card. Whether the guest has come
 * is read from the saved customer data at each redraw: no entry there means a locked card. The
 * static helpers for the reward level, the needed favour and the face also serve the detail page,
 * so both show the same values.
 */
#include "ui/home/handbook/HandbookCell.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/restaurant/guests/CustomerData.h"
#include "ui/home/handbook/HandbookDetailPanel.h"

namespace {

constexpr std::string_view kUnknownName = "？？？";
constexpr int kDueText = 440191;

// Whether the restaurant's level already lets this guest come, though the player has not met them yet.
bool IsDue(const Korvel::CustomerConfig& guest) {
  // The first unlock condition is taken as the player level needed. With none, or 0, the guest is
  // never due; with 5, it is due from player level 5 on.
  const int from = guest.unlockConditions.empty() ? 0 : guest.unlockConditions[0];
  return from > 0 && GameData::Instance().GetPlayerLevel() >= from;
}

}  // namespace

void HandbookCell::Describe(engine::Type<HandbookCell>& type) {
  type.Base<UIBind>()
      .Required("nameText", &HandbookCell::nameText)
      .Required("iconImage", &HandbookCell::iconImage)
      .Required("maskIconImage", &HandbookCell::maskIconImage)
      .Required("favoLvText", &HandbookCell::favoLvText)
      .Required("favoExpSlider", &HandbookCell::favoExpSlider)
      .Required("lockText", &HandbookCell::lockText)
      .Required("lockNode", &HandbookCell::lockNode)
      .Required("unlockNode", &HandbookCell::unlockNode)
      .Required("rewardIconImage", &HandbookCell::rewardIconImage)
      .Field("redDotNode", &HandbookCell::redDotNode)
      .Action("OnInfoDetail", &HandbookCell::OnInfoDetail);
}

int HandbookCell::RewardLevel(const CustomerData& favour) {
  // `MarkLv` is the last level claimed. With mark 2 at favour level 4 the result is 3; only at the
  // top level with everything claimed does the mark itself come back, as no level follows it.
  if (favour.IsMaxLv() && favour.MarkLv() == favour.FavoLv()) return favour.MarkLv();
  return favour.MarkLv() + 1;
}

int HandbookCell::NeedExp(const CustomerData& favour) {
  // At the top level the need equals what was gained, so the bar computes as full. A missing level
  // row gives 0, which the callers also draw as a full bar.
  if (favour.IsMaxLv()) return favour.FavoExp();
  const auto row = GameDataHelp::Instance().GetCustomerLevelConfigByLv(favour.FavoLv());
  return row ? row->exp : 0;
}

std::string HandbookCell::Face(const Korvel::PersonConfig* person) {
  // Without a person, a look or a row for that look, the result is an empty icon name.
  if (!person || person->skin.empty()) return {};
  const auto skin = GameDataHelp::Instance().GetSkinConfigById(person->skin[0]);
  return skin ? skin->icon : std::string();
}

void HandbookCell::UpdateData(engine::Ptr<const Korvel::CustomerConfig> config) {
  customerConfig = config;
  personConfig = config ? GameDataHelp::Instance().GetPersonConfigById(config->res_id) : nullptr;
  RefreshUI();
}

void HandbookCell::OnInfoDetail() {
  if (customerConfig) {
    Korvel::UIManager::Instance().Show<HandbookDetailPanel>({.layer = 11, .param = customerConfig});
  }
}

void HandbookCell::RefreshUI() {
  if (!customerConfig) return;
  const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(customerConfig->id);
  const bool unlocked = favour != nullptr;
  lockNode->SetActive(!unlocked);
  unlockNode->SetActive(unlocked);
  nameText->SetText(unlocked && personConfig ? Korvel::LocalizationManager::GetString(personConfig->name)
                                             : std::string(kUnknownName));
  const std::string face = Face(personConfig.Get());
  EngineEx::SetSprite(iconImage, face);
  EngineEx::SetSprite(maskIconImage, face);
  // The level that lets a guest come is told until it is reached; then the card says the guest is on the way.
  lockText->SetText(
      Korvel::LocalizationManager::GetString(IsDue(*customerConfig) ? kDueText : customerConfig->unlockNotice));
  if (redDotNode)
    redDotNode->SetActive(
        RedDotChecker::IsVerify(RedDotChecker::RedDotType::CustomerCodexRewardClaimable, customerConfig->id));
  // `favour` is null for a guest that has not come, so everything below relies on this return.
  if (!unlocked) return;
  favoLvText->SetText(std::to_string(favour->FavoLv()));
  const int need = NeedExp(*favour);
  // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. The check
  // on `need` avoids dividing by zero.
  favoExpSlider->SetValue(need > 0 ? static_cast<float>(favour->FavoExp()) / static_cast<float>(need) : 1);
  if (const auto level = GameDataHelp::Instance().GetCustomerLevelConfigByLv(RewardLevel(*favour))) {
    ImageEx::SetSprite(rewardIconImage, level->reward);
  }
}
