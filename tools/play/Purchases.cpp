/*
 * Splits each booked purchase into a kind and a number and lets the kind pick which manager,
 * record or table is asked about it. Bookings that no check confirms are returned in the order in
 * which the save lists them.
 */
#include "play/Purchases.h"

#include <sstream>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/street/MonopolyManager.h"

namespace play {
namespace {

bool IsOwned(const std::string& what) {
  std::istringstream words(what);
  std::string kind;
  int id = 0;
  // Exactly two words pass: eof() holds only if reading the number ran to the end, so "staff 3 x"
  // counts as unowned, as does an unknown kind below.
  if (!(words >> kind >> id) || !words.eof()) return false;
  if (kind == "facility") return FacilityManager::Instance().IsUnlockFacility(id);
  if (kind == "region") return FacilityManager::Instance().IsUnlockRegion(id);
  if (kind == "staff") return StaffManager::Instance().GetStaffData(id) != nullptr;
  if (kind == "dish") return FoodManager::Instance().IsUnlockFood(id);
  if (kind == "privilege") return GameData::Instance().commissionData().GetBuyCount(id) > 0;
  // The random store's goods are used up as they come, and a roll only changes the goods: their booking is the record.
  if (kind == "good") return Korvel::ConfigMgr::Get<Korvel::ShopConfig>(id) != nullptr;
  if (kind == "investment") {
    const auto row = GameDataHelp::Instance().GetCellLevelCfgById(id);
    // The shop must stand above the row's level: a row of level 2 counts as owned from shop level
    // 3 on.
    return row && MonopolyManager::Instance().GetShopLevel(row->sub_id) > row->level;
  }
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

}  // namespace play
