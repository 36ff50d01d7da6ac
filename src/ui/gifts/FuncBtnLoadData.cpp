/*
 * Rebuilds the offer buttons from the saved gifts, passes and activities through FuncBtnManager,
 * and removes the buttons of offers that have closed. A start load trims the saved end times and
 * then restores everything. A later refresh creates at most the newbie gift's button and otherwise
 * only removes. Which of the two ran last is kept in state that lasts for the run.
 */
#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/records/GiftRecords.h"
#include "data/save/records/PassportData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/core/PerRun.h"
#include "engine/services/Clock.h"
#include "framework/util/TimeTool.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/buttons/FuncButtons.h"

namespace {

struct LoadState {
  bool isInit = false;
};

FuncBtnManager& Buttons() { return FuncBtnManager::Instance(); }

// The pop-up gifts that were raised, as they were saved. One whose time has run out stays away: it could only open
// an offer that is over, and would come back at every start without a countdown.
void LoadPopGifts() {
  const int64_t now = engine::Clock::UnixMilliseconds();
  for (const GiftPopInfo& info : GameData::Instance().giftPop().gifts.Values()) {
    // An end of 0 or less does not count as run out, so such a gift is restored.
    if (info.endTime > 0 && info.endTime < now) continue;
    const auto gift = Korvel::ConfigMgr::Get<Korvel::GiftConfig>(info.id);
    if (!gift) continue;
    if (const auto button = Buttons().CreateButton<GiftPopButton>(gift->btn, info.endTime, /*refresh=*/true)) {
      button->SetData(gift->sub);
    }
  }
}

void LoadNewbieGift() {
  const auto level = GameData::Instance().giftNewbie().GetLevelCfg();
  if (!level) return;
  if (FunctionMgr::Instance().IsOpen(static_cast<int>(FunctionOpenId::NewbieGift))) {
    // The end of -1 stands for an offer without a countdown; FuncButtonUI resumes none for an end
    // of 0 or less.
    Buttons().CreateButton<GiftNewbieButton>(level->btn, -1, /*refresh=*/true);
  } else {
    Buttons().Remove(level->btn, /*refresh=*/true);
  }
}

void LoadPassports(bool isInit) {
  for (const PassportInfo& info : GameData::Instance().passportData().passports.Values()) {
    const auto pass = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(info.id);
    if (!pass) continue;
    // Closing is acted on at every load, creating only at the start. A pass that opens in between
    // gets its button from FuncGiftManager::CheckPassportOpen.
    if (!info.isOpen || info.IsEnd()) {
      Buttons().Remove(pass->btn, /*refresh=*/true);
    } else if (isInit) {
      if (const auto button = Buttons().CreateButton<PassportButton>(pass->btn, info.endTime, /*refresh=*/true)) {
        button->SetData(pass->id);
      }
    }
  }
}

void LoadActivities(bool isInit) {
  const engine::Shared<ADGiftData> activities = GameData::ADGiftData();
  for (const ADGiftInfo& info : activities->_infos.Values()) {
    const auto row = Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(info.activityId);
    if (!row) continue;
    if (!info.isOpen || info.isEnd() || info.foreverClose) {
      Buttons().Remove(row->button, /*refresh=*/true);
      continue;
    }
    if (!isInit) continue;
    const int64_t end = info.GetEndTime(row->offstarttime != 0);
    // Activity rows lead to buttons of several classes, so the base class is asked for, which
    // CreateButton accepts for any of them.
    const auto button = Buttons().CreateButton<IFuncButton>(row->button, end, /*refresh=*/true);
    if (!button || !button->cfg) continue;
    switch (static_cast<EFuncButtonType>(button->cfg->function)) {
      case EFuncButtonType::AdGift:
      case EFuncButtonType::NewGift:
      case EFuncButtonType::FortuneCat: button->SetData(info.activityId); break;
      default: break;
    }
  }
}

}  // namespace

void FuncBtnLoadData::KeepEndsWithinLengths() {
  const int64_t now = engine::Clock::UnixMilliseconds();
  const auto keep = [&](int64_t end, int lengthSeconds, int btnId, const auto& store) {
    // Lengths are in seconds and ends in milliseconds. The product needs 64 bits: 30 days are
    // 2,592,000 seconds, and 2,592,000,000 milliseconds no longer fit a 32-bit int.
    const int64_t kept = TimeTool::EndWithinLength(end, int64_t{lengthSeconds} * 1000, now);
    if (kept == end) return;
    store(kept);
    // The button holds its own end time, so the saved one and the button's must move together.
    if (const auto button = Buttons().Get(btnId)) button->SetEndTime(kept);
  };
  GiftPopData& gifts = GameData::Instance().giftPop();
  for (const GiftPopInfo& info : gifts.gifts.Values()) {
    if (const auto gift = Korvel::ConfigMgr::Get<Korvel::GiftConfig>(info.id)) {
      keep(info.endTime, gift->time, gift->btn, [&](int64_t end) { gifts.SetEndTime(info.id, end); });
    }
  }
  PassportData& passes = GameData::Instance().passportData();
  for (const PassportInfo& info : passes.passports.Values()) {
    if (const auto pass = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(info.id)) {
      keep(info.endTime, pass->time, pass->btn, [&](int64_t end) { passes.SetEndTime(info.id, end); });
    }
  }
}

bool FuncBtnLoadData::isInit() { return engine::PerRun<LoadState>().isInit; }

void FuncBtnLoadData::LoadAll(bool isInit) {
  engine::PerRun<LoadState>().isInit = isInit;
  // Trimming comes before the loads below, so that they create their buttons with the trimmed
  // ends.
  if (isInit) KeepEndsWithinLengths();
  if (isInit) LoadPopGifts();
  LoadNewbieGift();
  LoadPassports(isInit);
  LoadActivities(isInit);
}
