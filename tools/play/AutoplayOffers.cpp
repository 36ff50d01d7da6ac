// The offers, as an attentive player takes them: now and then a look at each offer button on the home screen that has
// something behind it (a reached step of a pass, the ad gift's gift of the day or a task it has ticked off, a pack
// that is there for the taking), taking it all, and once a street visit a look at the street's gift block for the
// packs that are left in its period.

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "data/save/records/PassportData.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/progress/tasks/TaskType.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/gifts/IFuncButton.h"
#include "ui/gifts/buttons/FuncButtons.h"
#include "ui/gifts/offers/GiftBlockPanel.h"
#include "ui/gifts/offers/GoldCatPanel.h"
#include "ui/gifts/offers/PassportPanel.h"

namespace play {

using namespace engine;

namespace {

constexpr double kOffersSeconds = 6 * 60;  // between looks at the offer buttons

// Whether a pass has a reached step with a reward left, or its pack is still there for the taking.
bool PassHasSomething(int passportId) {
  const auto cfg = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(passportId);
  if (!cfg) return false;
  PassportData& passes = GameData::Instance().passportData();
  const bool paid = passes.IsPay(passportId);
  if (!paid) return true;
  PassportModel measure;
  measure.passportId = passportId;
  measure.SetType(cfg->conditionType);
  const int value = measure.GetConditionValue();
  for (const auto& step : measure.list) {
    if (step->target > value) continue;
    if (!passes.IsObtain(passportId, step->id, EPassportRewardType::Normal) ||
        !passes.IsObtain(passportId, step->id, EPassportRewardType::Advance)) {
      return true;
    }
  }
  return false;
}

// Whether the ad gift's gift of the day waits, or a task it has ticked off.
bool AdGiftHasSomething(int activityId) {
  ADGiftData& activities = *GameData::ADGiftData();
  if (!activities.IsObtainedDailyReward(activityId)) return true;
  for (const auto& task : Korvel::ConfigMgr::Instance().FindConfigArray<Korvel::ActivityTaskConfig>(activityId)) {
    const int count = activities.GetTaskData(activityId, static_cast<TaskType>(task->type));
    if (count >= task->target && !activities.IsObtained(activityId, task->id)) return true;
  }
  return false;
}

bool OfferHasSomething(IFuncButton& button) {
  if (auto* pass = dynamic_cast<PassportButton*>(&button)) return PassHasSomething(pass->passportId);
  if (auto* adGift = dynamic_cast<ADGiftButton*>(&button)) return AdGiftHasSomething(adGift->activityId);
  // A starter pack or a fortune cat is on offer while its button stands: its pack is there for the taking.
  return dynamic_cast<NewbieGiftButton*>(&button) || dynamic_cast<FortuneCatButton*>(&button);
}

// The first spot in the panel whose widget carries a mark of that name that shows.
const Sight::Spot* MarkedSpot(const Sight& sight, std::string_view mark) {
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node) continue;
    for (const auto& child : spot.node->Children()) {
      if (child && child->Name() == mark && child->IsActiveInHierarchy()) return &spot;
    }
  }
  return nullptr;
}

bool BoardTakesATap() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller && controller->IsDice();
}

}  // namespace

bool Autoplayer::VisitOffers(const Sight& sight) {
  if (!Due(lastOffers_, kOffersSeconds)) return false;
  for (const auto& button : FuncBtnManager::Instance().Buttons()) {
    if (!button || !button->ui || !OfferHasSomething(*button)) continue;
    const auto tap = button->ui->btnTap;
    if (!tap) continue;
    for (const Sight::Spot& spot : sight.spots) {
      if (spot.node && spot.node.Get() == &tap->GetNode()) return BeginErrand(), Tap(spot), true;
    }
  }
  return false;
}

bool Autoplayer::UseOffer(const Sight& sight) {
  const std::string& panel = sight.panel;
  if (panel == "PassportPanel") {
    if (const Sight::Spot* step = MarkedSpot(sight, "ready")) return Tap(*step), true;
    if (const Sight::Spot* buy = sight.Find("PassportPanel/buy", panel)) return Tap(*buy), true;
    return Close(sight);
  }
  if (panel == "ADGiftPanel") {
    if (const Sight::Spot* gift = sight.Find("ADGiftPanel/dailyClaim", panel)) return Tap(*gift), true;
    if (const Sight::Spot* task = sight.Find("ready/claim", panel)) return Tap(*task), true;
    return Close(sight);
  }
  if (panel == "GoldCatPanel") {
    const auto& model = Core::UI::GetModel<GoldCatModel>();
    const int mark = model.catCfg && !model.catCfg->progress.empty() ? model.catCfg->progress.front() : 0;
    const Sight::Spot* gift = sight.Find("GoldCatPanel/gift", panel);
    if (gift && !model.IsFreeRewardObtained() && model.CountedAmount() >= mark) return Tap(*gift), true;
    if (const Sight::Spot* buy = sight.Find("GoldCatPanel/buy", panel)) return Tap(*buy), true;
    return Close(sight);
  }
  if (panel == "NewbieGiftPanel") {
    if (const Sight::Spot* buy = sight.Find("NewbieGiftPanel/buy", panel)) return Tap(*buy), true;
    return Close(sight);
  }
  if (panel == "GiftBlockPanel") {
    for (const Sight::Spot& spot : sight.spots) {
      if (spot.panel != panel || !spot.node || spot.node->Name() != "buy") continue;
      const auto entry = spot.node->GetComponentInParent<GiftBlockItem>();
      if (entry && entry->Remaining() > 0) return Tap(spot), true;
    }
    return Close(sight);
  }
  return false;
}

bool Autoplayer::VisitGiftBlock(const Sight& sight) {
  if (!BoardTakesATap()) return false;
  const Sight::Spot* block = sight.Find("MonopolyPanel/giftBlock", sight.panel);
  if (!block || !tried_.insert("street gift block").second) return false;
  return Tap(*block), true;
}

}  // namespace play
