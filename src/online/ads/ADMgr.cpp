#include "online/ads/ADMgr.h"

#include "data/config/ConfigMgr.h"
#include "data/config/ConfigTables.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "framework/core/Game.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "online/OnlineTexts.h"
#include "online/analytics/Analytics.h"
#include "ui/ads/ADPanel.h"

using engine::Shared;

namespace {

constexpr int kGoldItem = 1;
constexpr float kBasisPoints = 10000;

}  // namespace

ADDataMap& ADMgr::AdMap() {
  ADDataMap& ads = GameData::Instance().GetADData();
  const int stored = ads.Count();
  for (const auto& row : game::cfg().ADConfig()) {
    Shared<ADData>& record = ads[row.id];
    if (record) continue;
    record = engine::MakeShared<ADData>();
    record->Init(row.id);
  }
  if (ads.Count() != stored) GameData::Instance().AddADData(ads);
  return ads;
}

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
    default: return {};
  }
}

void ADMgr::OnRewardAd(ADId adId, const std::string& key, ADResult callback) {
  if (IsADDataPlay(adId, true)) AD::Instance().ShowVideo(GetAdKey(key, adId), adId, std::move(callback));
}

float ADMgr::PlayADOver(ADId adId, bool isGetReward) {
  const Shared<ADData> ad = GetADData(adId);
  if (!ad) return 0;
  const Korvel::ADConfig& row = *ad->Cfg();
  float multiplier = 0;
  if (ad->IsAD()) {
    if (ad->Type() == ADType::ItemReward && isGetReward) AddReward(row.reward);
    if (ad->Type() == ADType::ExtraMultiplier) multiplier = static_cast<float>(row.reward[0]) / kBasisPoints;
    ad->PlayAdOver();
  }
  SaveData();
  Analytics::game_get_ad(static_cast<int>(adId));
  GameData::Data()->shopVipData.AddVipExp(row.vipPoint, EVipScoreType::Ad);
  GameData::ADGiftData()->AddDailyData(TaskType::PlayAdCount, 1);
  return multiplier;
}

int ADMgr::RewardAmount(int itemId, int listedAmount) {
  if (itemId != kGoldItem) return listedAmount;
  return Korvel::ConfigMgr::Get<Korvel::PlayerLevelConfig>(GameData::Instance().GetPlayerLevel())->ad_money[0];
}

void ADMgr::AddReward(const engine::List<int>& reward) {
  // TODO(join): for each pair PropsManager::AddProps(id, RewardAmount(id, amount)); then the reward pop-up
  (void)reward;
}

void ADMgr::OnOpenAdPanel(ADId adId) {
  // TODO(join): if (adId == ADId::Cash && !FunctionMgr::GetFunctionOpenState(FunctionOpenId::Shop, false)) return;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  panels.Hide<ADPanel>();
  panels.Show<ADPanel>({.useMask = false, .param = adId});
}

void ADMgr::SaveData() { GameData::Instance().AddADData(AdMap()); }

void ADMgr::RestData() {
  for (const auto& [id, ad] : AdMap()) {
    if (id > 0 && ad && ad->Cfg()) ad->RestData();
  }
}
