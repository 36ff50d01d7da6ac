/*
 * Turns game events into offers. A power, dish, dice or recruit event checks the matching pop-up
 * gift, queues its sub type, creates its button and saves its end time. CheckPopViews later takes
 * one queued gift at a time and shows its panel, which marks the gift as shown. An opening feature
 * goes past the queue and creates the newbie and pass buttons directly. The queue is held in
 * memory, while end times and shown marks go to GameData.
 */
#include "ui/gifts/FuncGiftManager.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"
#include "game/progress/items/PropsManager.h"
#include "game/world/input/HandRest.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/GiftNewPanel.h"
#include "ui/gifts/GiftPopUpPanel.h"
#include "ui/gifts/buttons/FuncButtons.h"

namespace {

constexpr int kPowerShort = 9;  // this much power or less raises the power offer
constexpr int kDiceShort = 5;

engine::Ptr<const Korvel::GiftConfig> GiftOf(EGiftType type, int subType) {
  return GiftConfigHelp::GetGift(static_cast<int>(type), subType);
}

int HeldOf(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

}  // namespace

void FuncGiftManager::OnAwake() {
  // Cleared first, so that waking a second time does not leave an event handled twice.
  game::event().RemoveAll(this);
  game::event().Add(this, MsgType::PowerChange, {this, &FuncGiftManager::OnPowerChange});
  game::event().Add(this, MsgType::NewFoodCookbook, {this, &FuncGiftManager::OnFoodChange});
  game::event().Add(this, MsgType::MonopolyDiceChange, {this, &FuncGiftManager::OnDiceChange});
  game::event().Add(this, MsgType::OpenRecruitGift, {this, &FuncGiftManager::OnRecruitChange});
  game::event().Add(this, MsgType::FuncOpen, {this, &FuncGiftManager::OnFuncOpenChange});
}

void FuncGiftManager::OnDispose() { game::event().RemoveAll(this); }

void FuncGiftManager::OnPowerChange() {
  // At 9 power the offer is raised, at 10 it is not. Further changes while power is short come
  // through here again; once the gift has been shown, AddNeedPopFuncGiftPanel turns them away.
  if (HeldOf(PropsManager::ItemId::Power) <= kPowerShort) {
    AddNeedPopFuncGiftPanel(EGiftType::PopGift, static_cast<int>(EPopGiftType::Power));
  }
}

void FuncGiftManager::OnFoodChange(int, int) {
  AddNeedPopFuncGiftPanel(EGiftType::PopGift, static_cast<int>(EPopGiftType::Food));
}

void FuncGiftManager::OnDiceChange() {
  if (HeldOf(PropsManager::ItemId::Dice) <= kDiceShort) {
    AddNeedPopFuncGiftPanel(EGiftType::PopGift, static_cast<int>(EPopGiftType::Dice));
  }
}

void FuncGiftManager::OnRecruitChange() {
  AddNeedPopFuncGiftPanel(EGiftType::PopGift, static_cast<int>(EPopGiftType::Recruit));
}

void FuncGiftManager::OnFuncOpenChange(int funcId) {
  if (FeatureNews::IsEcho()) return;
  CheckGiftNewbieOpen(funcId);
  CheckPassportOpen(funcId);
}

const char* FuncGiftManager::OpenFault(const Korvel::GiftConfig& cfg) {
  // The list holds the install day and then the feature id. IsGiftOpenValid reads both, and this
  // check keeps its indexes in range.
  if (cfg.open.Count() < 2) return "GiftConfig 配置错误：open属性 配置个数错误";
  return nullptr;
}

bool FuncGiftManager::IsGiftOpenValid(const Korvel::GiftConfig* cfg) const {
  if (!cfg || OpenFault(*cfg)) return false;
  // Because of the added 1, a gift with open[0] = 1 is allowed while GetInstallDay() is 0, and one
  // with 3 from the value 2 on.
  if (GameData::Instance().GetInstallDay() + 1 < cfg->open[0]) return false;
  return FunctionMgr::Instance().GetFunctionOpenState(static_cast<FunctionOpenId>(cfg->open[1]));
}

void FuncGiftManager::AddNeedPopFuncGiftPanel(EGiftType type, int subType) {
  const auto cfg = GiftOf(type, subType);
  if (!cfg) return;
  // IsGiftOpenValid would refuse such a row too, but silently. Asking here first gets a faulty row
  // logged, while a gift that is merely too early stays quiet.
  if (const char* fault = OpenFault(*cfg)) {
    engine::Log::Error("{}", fault);
    return;
  }
  if (!IsGiftOpenValid(cfg.Get())) return;
  GiftPopData& gifts = GameData::Instance().giftPop();
  // A gift that was shown has isAutoShow off and is not raised again. One without a record, or
  // still waiting to be shown, goes on, and its time starts over below.
  if (const auto info = gifts.Get(cfg->id); info && !info->isAutoShow) return;

  // The same gift can be raised several times before the home screen gets to show it, but it waits
  // in the queue once.
  if (!needPopViews.Contains(subType)) needPopViews.push_back(subType);
  const int64_t end = engine::Clock::UnixMilliseconds() + int64_t{cfg->time} * 1000;
  if (const auto button = FuncBtnManager::Instance().CreateButton<GiftPopButton>(cfg->btn, end, /*refresh=*/true)) {
    button->SetData(cfg->sub);
  }
  // FuncBtnLoadData reads this end at the next start to bring the button back or leave it away.
  gifts.SetEndTime(cfg->id, end);
}

void FuncGiftManager::CheckPopViews() {
  // An offer is one of the game's own beats: it waits for the player's hand to rest, so as not to come under a tap.
  if (needPopViews.empty() || Core::GuideManager::Instance().isOpen() || !HandRest::MayBeat()) return;
  const int subType = needPopViews.front();
  ShowFuncGiftPanel(EGiftType::PopGift, subType);
  // One gift leaves the queue per call, so that two panels never open from the same call; the
  // others wait for later ones.
  needPopViews.RemoveAt(0);
}

void FuncGiftManager::ShowFuncGiftPanel(EGiftType type, int subType) {
  const auto cfg = GiftOf(type, subType);
  Core::UI::GetModel<FuncGiftModel>().SetData(cfg);
  Korvel::UIManager::Instance().Show<GiftPopUpPanel>({.layer = Korvel::PanelLayer::kMain});
  // From here on AddNeedPopFuncGiftPanel refuses this gift.
  if (cfg) GameData::Instance().giftPop().SetIsAutoShow(cfg->id, false);
}

void FuncGiftManager::CheckGiftNewbieOpen(int openId) {
  GiftNewbieData& newbie = GameData::Instance().giftNewbie();
  // A save that has no level yet starts at 1, so that the lookup below can find a row.
  if (newbie.level <= 0) newbie.SetLevel(1);
  const auto cfg = GiftOf(EGiftType::NewbieGift, newbie.level);
  if (!cfg) return;
  if (openId == static_cast<int>(FunctionOpenId::NewbieGift)) {
    FuncBtnManager::Instance().CreateButton<GiftNewbieButton>(cfg->btn, -1, /*refresh=*/true);
  }
  // The button depends on one feature, the panel on the row's `pop_up` list. The mark is kept per
  // feature, so a row that lists two of them can show its panel twice, once for each.
  if (cfg->pop_up.Contains(openId) && !newbie.IsAutoShowed(openId)) {
    GiftNewPanel::Show(newbie.level);
    newbie.SetIsAutoShowed(openId, true);
  }
}

void FuncGiftManager::CheckPassportOpen(int openId) {
  PassportData& passes = GameData::Instance().passportData();
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::PassportConfig>()) {
    if (row->open != openId) continue;
    // The open mark is saved before the button is made; LoadPassports removes the button of a pass
    // that lacks it.
    passes.SetIsOpen(row->id, true);
    const int64_t end = passes.GetEndTime(row->id);
    if (const auto button = FuncBtnManager::Instance().CreateButton<PassportButton>(row->btn, end, /*refresh=*/true)) {
      button->SetData(row->id);
    }
  }
}
