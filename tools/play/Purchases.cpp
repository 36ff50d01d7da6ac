#include "play/Purchases.h"

#include <set>
#include <sstream>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/GrowthRows.h"
#include "data/save/GameData.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"

namespace play {
namespace {

bool IsOwned(const std::string& what) {
  std::istringstream words(what);
  std::string kind;
  int id = 0;
  if (!(words >> kind >> id) || !words.eof()) return false;
  if (kind == "facility") return FacilityManager::Instance().IsUnlockFacility(id);
  if (kind == "region") return FacilityManager::Instance().IsUnlockRegion(id);
  if (kind == "staff") return StaffManager::Instance().GetStaffData(id) != nullptr;
  if (kind == "dish") return FoodManager::Instance().IsUnlockFood(id);
  if (kind == "privilege") return GameData::Instance().commissionData().GetBuyCount(id) > 0;
  return false;
}

}  // namespace

std::vector<std::string> UnownedPurchases() {
  std::vector<std::string> unowned;
  for (const auto& [what, gold] : GameData::Instance().GetGoldPaidFor()) {
    if (!IsOwned(what)) unowned.push_back(what);
  }
  return unowned;
}

engine::List<CommissionMgr::Commission> CommissionsOut() {
  return CommissionMgr::Instance().CommissionDatas().Where([](const CommissionMgr::Commission& commission) {
    return commission->taskState == CommissionState::Dispatched || commission->taskState == CommissionState::Completed;
  });
}

int CommissionTally() {
  using Id = PropsManager::ItemId;
  std::set<int> kept = {Id::Diamond, Id::RecruitTicket, Id::GourmetCookie, Id::CookingInspiration, Id::StreetPoints};
  for (const auto& talent : GameDataHelp::Instance().GetAllTalentConfig()) kept.insert(talent->cardid);
  int tally = 0;
  for (const int id : kept) tally += PropsManager::Instance().GetPropsCount(id);
  for (const auto& commission : CommissionsOut()) {
    const auto row = CommissionMgr::Cfg(*commission);
    for (int i = 0; row && i + 1 < row->reward.Count(); i += 2) {
      if (kept.contains(row->reward[i])) tally += row->reward[i + 1];
    }
  }
  return tally;
}

}  // namespace play
