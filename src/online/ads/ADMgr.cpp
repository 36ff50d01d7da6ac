/*
 * Keeps one saved record per row of the ad table and applies the rules around a video. OnRewardAd
 * checks the record and hands over to AD; once the video has succeeded, PlayADOver pays the
 * reward, updates the record, saves it and reports the play. Everything reaches the records
 * through AdMap, which first fills in those that the save does not have yet.
 */
#include "online/ads/ADMgr.h"

#include "data/config/ConfigTables.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "framework/core/Game.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskType.h"
#include "online/OnlineTexts.h"
#include "online/analytics/Analytics.h"
#include "ui/ads/ADPanel.h"

using engine::Shared;

namespace {

// The table writes a multiplier in ten-thousandths: 15000 stands for 1.5.
constexpr float kBasisPoints = 10000;

}  // namespace

ADDataMap& ADMgr::AdMap() {
  ADDataMap& ads = GameData::Instance().GetADData();
  const int stored = ads.Count();
  for (const auto& row : game::cfg().ADConfig().DataList()) {
    // Indexing adds an empty entry for an unknown id, and the reference lets the new record be
    // stored straight into it.
    Shared<ADData>& record = ads[row->id];
    if (record) continue;
    record = engine::MakeShared<ADData>();
    record->Init(row->id);
  }
  // The count grows only if a row had no entry, so an unchanged map is not handed to the save
  // again.
  if (ads.Count() != stored) GameData::Instance().AddADData(ads);
  return ads;
}

// Null for an ad without a record or without a table row, so callers may use Cfg() unchecked once
// they have a result.
Shared<ADData> ADMgr::GetADData(ADId adId) {
  const Shared<ADData>* record = AdMap().Find(static_cast<int>(adId));
  return record && *record && (*record)->Cfg() ? *record : nullptr;
}

bool ADMgr::IsADDataPlay(ADId adId, bool isShowTips) {
  const Shared<ADData> ad = GetADData(adId);
  if (ad && ad->IsAD()) return true;
  if (isShowTips) Toast::Show(ad && !ad->IsLimit() ? OnlineTexts::kNoAdsLeft : OnlineTexts::kAdNotReady);
  return false;
}

std::string ADMgr::GetAdKey(const std::string& key, ADId adId) {
  if (!key.empty()) return key;
  switch (adId) {
    case ADId::Cash: return "video_getMoney_gold";
    case ADId::Power: return "video_Power";
    case ADId::BranchIdleDouble: return "video_branch";
    case ADId::Praise: return "video_praise";
    case ADId::EventSettle: return "video_Event_Over";
    case ADId::OfflineDouble: return "video_offline_reward";
    case ADId::TaskReward: return "video_story_task";
    case ADId::ShelfRefresh: return "video_market_refresh";
    case ADId::FreeShelf: return "video_market_new_rack";
    case ADId::SupermarketChest: return "video_market_box";
    // An ad without a usual placement gets an empty key, unless its caller names one.
    default: return {};
  }
}

void ADMgr::OnRewardAd(ADId adId, const std::string& key, ADResult callback) {
  // This check precedes the free pass and the ticket in ShowVideo, so neither helps with an ad
  // that may not be played.
  if (IsADDataPlay(adId, true)) AD::Instance().ShowVideo(GetAdKey(key, adId), adId, std::move(callback));
}

float ADMgr::PlayADOver(ADId adId, bool isGetReward) {
  const Shared<ADData> ad = GetADData(adId);
  if (!ad) return 0;
  const Korvel::ADConfig& row = *ad->Cfg();
  float multiplier = 0;
  // An ad that is no longer playable pays nothing and gives 0, but the saving, the report and the
  // VIP points below still follow.
  if (ad->IsAD()) {
    if (ad->Type() == ADType::ItemReward && isGetReward) AddReward(row.reward);
    // With reward[0] at 20000 the result is 20000 / 10000 = 2.
    if (ad->Type() == ADType::ExtraMultiplier) multiplier = static_cast<float>(row.reward[0]) / kBasisPoints;
    ad->PlayAdOver();
  }
  SaveData();
  Analytics::game_get_ad(static_cast<int>(adId));
  GameData::Instance().shop().vip.AddVipExp(row.vipPoint, EVipScoreType::Ad);
  GameData::ADGiftData()->AddDailyData(TaskType::PlayAdCount, 1);
  return multiplier;
}

int ADMgr::RewardAmount(int itemId, int listedAmount) {
  // For cash the listed amount is ignored, and the player's level row decides.
  if (itemId != PropsManager::ItemId::Cash) return listedAmount;
  return LevelManager::Instance().PlayerLevelConfig()->ad_money[0];
}

void ADMgr::AddReward(const engine::List<int>& reward) {
  // Works on a copy, because PlayADOver passes the table row's own list, which must keep its
  // listed amounts.
  engine::List<int> paid = reward;
  // Even places hold ids and odd places amounts. An id left over at the end without an amount is
  // not touched.
  for (int i = 0; i + 1 < paid.Count(); i += 2) paid[i + 1] = RewardAmount(paid[i], paid[i + 1]);
  PropsManager& props = PropsManager::Instance();
  props.AddPropsList(paid);
  // AddPropsList has already granted the items, so the panel is told not to add them again.
  props.ShowGetEverythingPanel(paid, /*isShowPanel=*/true, /*isAddReward=*/false);
}

void ADMgr::OnOpenAdPanel(ADId adId) {
  if (!GetADData(adId)) return;
  // The cash ad has a further condition: its panel stays shut until the shop feature is open.
  if (adId == ADId::Cash && !FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop)) return;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // Hidden first, so that a panel already open for another ad is shown anew with this id.
  panels.Hide<ADPanel>();
  panels.Show<ADPanel>({.useMask = false, .param = adId});
}

void ADMgr::SaveData() { GameData::Instance().AddADData(AdMap()); }

void ADMgr::RestData() {
  for (const auto& [id, ad] : AdMap()) {
    // Entries without a table row are passed over, such as those of ads since taken out of the
    // table.
    if (id > 0 && ad && ad->Cfg()) ad->RestData();
  }
}
