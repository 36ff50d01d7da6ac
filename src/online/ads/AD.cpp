/*
 * Decides how a request for a rewarded video is met: by a free pass, by a skip ticket, or by a
 * real video from MediationAdManager. All three ways end in ShowVideoEnd, which counts a success
 * for the tasks and then tells the requester. Only the real video can end in a failure.
 */
#include "online/ads/AD.h"

#include "data/save/GameData.h"
#include "data/save/records/PrivilegeRecords.h"
#include "framework/ui/panels/Toast.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskType.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/world/GameWorld.h"
#include "online/OnlineTexts.h"
#include "online/ads/MediationAdManager.h"

using Korvel::MediationAdManager;

namespace {

constexpr int kSkipTicket = 20;

// Holds for a player with GM rights in the current world, or one whose saved rights skip this
// particular ad. Without a world only the rights count.
bool SkipsForFree(ADId adId) {
  const engine::Ref<GameWorld> world = GameWorld::Find();
  return (world && world->CanGM()) || GameData::Data()->rightsData.GetADSkip(static_cast<int>(adId));
}

}  // namespace

std::string AD::UnitOf(const std::string& key) { return key == "native_shop" ? "100832" : ""; }

bool AD::CanVideoAd(const std::string& key) const {
  return MediationAdManager::Instance().CanShowRewardAd(UnitOf(key));
}

void AD::ShowVideo(const std::string& key, ADId adId, ADResult callback) {
  // The free pass is tried before the ticket, so a player who has both keeps the ticket.
  if (SkipsForFree(adId)) return ShowVideoEnd(callback, true, adId);
  if (PropsManager::Instance().GetPropsCount(kSkipTicket) > 0) {
    // The reward runs while the ticket is still held, and the ticket is spent after it.
    ShowVideoEnd(callback, true, adId);
    return PropsManager::Instance().CostProps(kSkipTicket, 1);
  }
  // Checked only now, because a pass or a ticket needs no loaded video.
  if (!CanVideoAd(key)) return Toast::Show(OnlineTexts::kAdNotReady);
  MediationAdManager::Instance().ShowRewardAd(UnitOf(key), key, adId,
                                              {this, [=, this](bool ok) { ShowVideoEnd(callback, ok, adId); }});
}

void AD::ShowVideoEnd(const ADResult& callback, bool ok, ADId adId) {
  // Skipped videos count here too, since they also arrive with `ok` set.
  if (ok) TaskUtil::Send(TaskType::PlayAdCount, "", 1);
  callback(ok, adId);
}

void AD::StopAd(const std::string& key, bool stop) { MediationAdManager::Instance().StopAd(UnitOf(key), stop); }

void AD::StopRewardAd(bool stop) { MediationAdManager::Instance().StopAd(Korvel::AdType::Reward, stop); }
