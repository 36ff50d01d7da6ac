/*
 * Runs the recruit page: paying, drawing, the animation and the claim of the level reward. A paid
 * draw goes through OnRecruitStaff, an ad draw straight to ShowRecruit, which settles the result
 * at once and keeps it in unshown_ while ShowRecruitPanel plays. ShowResults then empties unshown_
 * into the reward pop-up and starts the introductions; OnDisable does the same when the page is
 * left early. OnUpdate redraws costs, bars and the reward box, and has to follow each change to
 * them. canDraw_ holds back the two draw buttons while the stage animation plays.
 */
#include "ui/staff/recruit/StaffRecruitPanel.h"

#include <algorithm>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "ui/ads/ADButton.h"
#include "ui/items/ItemGridCell.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/shop/goods/ShopGoodsPanels.h"
#include "ui/staff/recruit/StaffNoticePanel.h"
#include "ui/staff/recruit/StaffPreviewPanel.h"

namespace {

constexpr int kOrdinaryLottery = 1;
constexpr int kManyDraws = 5;
// Index of the guarantee's target in the StaffLottery list.
constexpr int kCertainCountEntry = 3;
constexpr int kNotEnoughText = 9000;

// A bar stops at its target, and "4/3" would read as a fault. With `carries`, what is counted past the target is
// named beside it ("3/3 +1"): it goes on to the next box, which then starts at that count rather than at nothing.
void ShowProgress(engine::Slider& bar, engine::Label& text, int value, int max, bool carries = false) {
  const int shown = std::min(value, max);
  bar.SetMaxValue(static_cast<float>(max));
  bar.SetValue(static_cast<float>(shown));
  if (carries && value > max) {
    text.SetText(engine::Format("{0}/{1} +{2}", shown, max, value - max));
  } else {
    text.SetText(engine::Format("{0}/{1}", shown, max));
  }
}

// A draw the player cannot pay for looks so; a tap on it still says what is missing.
void ShowAffordable(ItemGridCell4& cost) {
  // Holding exactly what is needed is enough: with a need of 5, a count of 5 stays coloured and 4
  // turns grey.
  GraphicEx::SetGrayTree(cost.GetNode(), PropsManager::Instance().GetPropsCount(cost.ItemId()) < cost.Need());
}

}  // namespace

void StaffRecruitPanel::Describe(engine::Type<StaffRecruitPanel>& type) {
  type.Base<BaseUI>()
      .Required("expBar", &StaffRecruitPanel::expBar)
      .Required("expText", &StaffRecruitPanel::expText)
      .Required("guaranteeBar", &StaffRecruitPanel::guaranteeBar)
      .Required("guaranteeText", &StaffRecruitPanel::guaranteeText)
      .Required("rewardCell", &StaffRecruitPanel::rewardCell)
      .Required("rewardRedDot", &StaffRecruitPanel::rewardRedDot)
      .Field("rewardLock", &StaffRecruitPanel::rewardLock)
      .Field("rewardLockText", &StaffRecruitPanel::rewardLockText)
      .Required("singleCost", &StaffRecruitPanel::singleCost)
      .Required("fiveCost", &StaffRecruitPanel::fiveCost)
      .Required("adButton", &StaffRecruitPanel::adButton)
      .Required("stage", &StaffRecruitPanel::stage)
      .Required("flash", &StaffRecruitPanel::flash)
      .Required("preview", &StaffRecruitPanel::preview)
      .Field("skeletonPlayTime", &StaffRecruitPanel::skeletonPlayTime)
      .Field("whitePlayTime", &StaffRecruitPanel::whitePlayTime)
      .Action("OnRecruit", &StaffRecruitPanel::OnRecruit)
      .Action("OnRecruitX5", &StaffRecruitPanel::OnRecruitX5)
      .Action("GetReward", &StaffRecruitPanel::GetReward)
      .Action("OnShowShopRecruitPanel", &StaffRecruitPanel::OnShowShopRecruitPanel);
}

void StaffRecruitPanel::OnShow(const std::any&) {
  preview->GetNode().SetActive(false);
  // OnDisable does not put the flash away, so a draw cut short during it leaves this node active
  // until here.
  flash->GetNode().SetActive(false);
  adButton->Init({this, &StaffRecruitPanel::AdBackCell}, /*isGetReward=*/false);
  RestStage();
  OnUpdate();
}

void StaffRecruitPanel::OnHide() {
  game::event().Send(MsgType::OpenRecruitGift);
  // The list is shared with StaffNoticePanel; whoever is still in it now gets no card.
  StaffManager::Instance().StaffShowList().clear();
}

void StaffRecruitPanel::OnUpdate() {
  const StaffManager& roster = StaffManager::Instance();
  // The cost cells are filled before ShowAffordable, which reads the item and the amount back from
  // them.
  singleCost->OnShow2(PropsManager::ItemId::RecruitTicket, 1);
  fiveCost->OnShow2(PropsManager::ItemId::RecruitTicket, kManyDraws);
  ShowAffordable(*singleCost);
  ShowAffordable(*fiveCost);
  ShowProgress(*expBar, *expText, roster.RecruitExp(), roster.RecruitLevelCfg()->exp, /*carries=*/true);
  rewardCell->UpdateData(roster.RecruitRewardId(), roster.RecruitRewardVal());
  if (rewardRedDot) rewardRedDot->SetActive(RedDotChecker::IsVerify(RedDotChecker::RedDotType::RecruitRewardClaim));
  // A full bar whose box is still shut says what opens the box, rather than waiting for a tap to tell.
  const std::string lock = FunctionMgr::Instance().LockText(FunctionOpenId::RecruitChest);
  if (rewardLock) rewardLock->SetActive(!lock.empty());
  if (rewardLockText) {
    rewardLockText->GetNode().SetActive(!lock.empty());
    rewardLockText->SetText(lock);
  }
  ShowProgress(
      *guaranteeBar, *guaranteeText, GameData::Instance().GetRecruitDataList()[0],
      Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::StaffLottery)->list[kCertainCountEntry]);
}

void StaffRecruitPanel::OnRecruit() {
  if (canDraw_) OnRecruitStaff(1);
}

void StaffRecruitPanel::OnRecruitX5() {
  if (canDraw_) OnRecruitStaff(kManyDraws);
}

void StaffRecruitPanel::OnRecruitStaff(int n) {
  // Any n other than 1 is charged at the price of the five draw, so a new draw size needs a cost
  // cell of its own. The item is taken from the cell too, not assumed to be the ticket.
  const ItemGridCell4& cost = n == 1 ? *singleCost : *fiveCost;
  PropsManager& items = PropsManager::Instance();
  if (items.GetPropsCount(cost.ItemId()) < cost.Need()) {
    Toast::Show(engine::Format(engine::Texts::Get(kNotEnoughText), items.GetItemName(cost.ItemId())));
    // Short of tickets, and of the diamonds that stand in for them: the ticket shop.
    ShopGoodsPanels::OpenRecruitTickets();
    return;
  }
  // Paid before the draw, because ShowRecruit refreshes the cost cells: with 7 held and a need of
  // 5, they are then judged by the 2 that are left.
  items.AddProps(cost.ItemId(), -cost.Need());
  ShowRecruit(n);
}

void StaffRecruitPanel::ShowRecruit(int n) {
  // The draw is settled here, before any animation, so what follows only presents it. Results are
  // appended, not assigned, to keep those of an earlier draw that have not been shown yet.
  unshown_.Append(StaffManager::Instance().Recruit(n, kOrdinaryLottery));
  StaffManager::Instance().AddExp(n);
  game::event().Send(MsgType::StaffRecruit);
  OnUpdate();
  StartRoutine(ShowRecruitPanel());
}

engine::Routine StaffRecruitPanel::ShowRecruitPanel() {
  // Set before the first wait, so that a second tap cannot pay for another draw while the stage
  // plays.
  canDraw_ = false;
  stage->Restart();
  co_await engine::WaitSeconds(skeletonPlayTime);

  // This frees the draw buttons before the flash has run. With the default times the results come
  // 3.5 seconds after the start, 3.3 for the stage and 0.2 for the flash.
  RestStage();
  flash->GetNode().SetActive(true);
  flash->Restart();
  co_await engine::WaitSeconds(whitePlayTime);

  flash->GetNode().SetActive(false);
  ShowResults();
}

void StaffRecruitPanel::OnDisable() {
  // Leaving the page cuts the door's animation short, but not what it was about to show.
  if (unshown_.empty()) return;
  // The routine may not get as far as its own RestStage, and canDraw_ would then stay false.
  RestStage();
  ShowResults();
}

void StaffRecruitPanel::ShowResults() {
  if (unshown_.empty()) return;
  // The exchange empties unshown_ before the pop-up opens, so a further call, such as one from
  // OnDisable, cannot show the same results twice. The introductions are asked for after it, on
  // the same layer.
  GetEverythingPanel::ShowPanel(std::exchange(unshown_, {}), {}, Korvel::PanelLayer::kMain);
  StaffNoticePanel::ShowIfAny();
}

void StaffRecruitPanel::RestStage() {
  // Each way out of the animation has to pass through here, or both draw buttons go on ignoring
  // taps.
  canDraw_ = true;
  stage->Stop();
  stage->Sample();
}

void StaffRecruitPanel::GetReward() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::RecruitChest, /*isShowTips=*/true)) return;
  StaffManager& roster = StaffManager::Instance();
  // Reaching the target is enough: 3 of 3 claims the reward, while 2 of 3 only opens the tips for
  // it.
  if (roster.RecruitExp() < roster.RecruitLevelCfg()->exp) {
    return PropsManager::Instance().OnOpenTipsPanel(roster.RecruitRewardId(), roster.RecruitRewardVal(),
                                                    ItemSource::ItemNotEnough);
  }
  // Claimed before the event and the refresh, so that both find the experience and the next reward
  // as the claim left them.
  roster.GetRecruitReward();
  game::event().Send(MsgType::StaffRecruitRewardGet);
  OnUpdate();
}

void StaffRecruitPanel::OnShowShopRecruitPanel() { ShopGoodsPanels::OpenRecruitTickets(/*isShowTips=*/true); }
