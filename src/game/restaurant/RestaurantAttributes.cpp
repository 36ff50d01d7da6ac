// How the restaurant sums its bonuses.

#include "data/config/rows/AttributeRows.h"
#include "data/save/GameData.h"
#include "data/save/records/PrivilegeRecords.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/illusion/IllusionMgr.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/roles/RoleManager.h"

using Attribute = IndivAttributeType;

namespace {

// The floors that have a sum of their own; each starts as a copy of the common bonuses.
constexpr FloorType kFloors[] = {FloorType::FirstFloor, FloorType::SecondFloor};

// These bonuses come from owning a facility, not from using it.
bool CountsWhenOwned(Attribute type) {
  // SumCommonAttributes adds these for every owned facility and AddFacilityInUse skips them, so a
  // facility that is both owned and in use is not counted twice.
  return type == Attribute::OfflineEarningsIncrease || type == Attribute::QueueTimeIncrease;
}

// What a bonus becomes when it stands in a private room and helps only there; `None` for any other.
Attribute InRoom(Attribute type, RestaurantRegion region) {
  if (!IsPrivateRoom(region)) return Attribute::None;
  const auto ofThisRoom = [=](Attribute ofRoom1) {
    // Shifts the Room1 attribute by the distance of the region from Room1: 0 for Room1 itself, 1
    // for the region right after it. The attributes of the rooms must therefore follow each other
    // in the same order as the regions.
    return static_cast<Attribute>(static_cast<int>(ofRoom1) + static_cast<int>(region) -
                                  static_cast<int>(RestaurantRegion::Room1));
  };
  switch (type) {
    case Attribute::OrderingTimeReduction: return ofThisRoom(Attribute::Room1OrderingTimeReduction);
    case Attribute::CleaningEfficiency: return ofThisRoom(Attribute::Room1CleaningEfficiency);
    case Attribute::CheckoutEfficiency: return ofThisRoom(Attribute::Room1CheckoutEfficiency);
    case Attribute::Tip: return ofThisRoom(Attribute::Room1Tip);
    default: return Attribute::None;
  }
}

}  // namespace

CompAttribute& Restaurant::GetCompAttribute(FloorType floor) {
  engine::Shared<CompAttribute>& sum = _compAttributeMap[floor];
  // Created on first use. UpdateAttributes later assigns into the same object, so a reference
  // obtained earlier shows the new sums.
  if (!sum) sum = engine::MakeShared<CompAttribute>();
  return *sum;
}

int Restaurant::FavoWeight() {
  const float bonus = StaffManager::Instance().GetAllStaffWorkAttrVal(Attribute::CustomerPraiseIncrease) +
                      GetCompAttribute(FloorType::FirstFloor).CustomerRatingIncrease();
  // The bonus is a fraction and the weight is in basis points: 0.05 adds 500, turning 5000 into
  // 5500.
  return favoWeight + engine::ToInt(bonus * 10000);
}

void Restaurant::OnRightsChange(int, ESpecialRightType type) {
  // Other rights do not enter the sum, which takes only the store property from the rights data.
  if (type == ESpecialRightType::StoreProperty) MarkAttributesDirty();
}

void Restaurant::UpdateAttributes() {
  const CompAttribute common = SumCommonAttributes();
  // Overwrites the old sums before anything is added; without this, the facilities in use would
  // pile up with each call.
  for (const FloorType floor : kFloors) GetCompAttribute(floor) = common;

  FacilityManager::Facilities inUse;
  FacilityManager::Instance().GetAllUsingFacility(inUse);
  for (const auto& facility : inUse) AddFacilityInUse(*facility);

  // Sent once both floors are complete, so listeners read finished sums.
  game::event().Send(MsgType::UpdateCompAttributesChange);
  setCompAttrDirty = false;
}

CompAttribute Restaurant::SumCommonAttributes() const {
  CompAttribute sum;
  sum += *LevelManager::Instance().compAttribute;
  sum += IllusionMgr::Instance().CompAttribute();
  sum += TalentMgr::Instance().CompAttribute();
  sum += GameData::Instance().rightsData().GetStoreProperty();

  FacilityManager::Facilities owned;
  FacilityManager::Instance().GetAllFacility(owned);
  for (const auto& facility : owned) {
    if (const IndivAttribute bonus = facility->AttributeUnit(); CountsWhenOwned(bonus.AttributeType())) sum.Add(bonus);
  }
  if (const auto tier = RoleManager::Instance().FavourTierAttribute()) {
    // Counted under the checkout earnings type named here. Without a favour tier nothing is added.
    sum.Add(IndivAttribute(tier->id), Attribute::CustomerCheckoutEarningsBonus);
  }
  return sum;
}

void Restaurant::AddFacilityInUse(const FacilityData& facility) {
  const FacilityArea area = facility.Area();
  const IndivAttribute bonus = facility.AttributeUnit();
  // A table's bonus helps only its own guests.
  if (area == FacilityArea::TableChair || CountsWhenOwned(bonus.AttributeType())) return;

  const Attribute roomType = InRoom(bonus.AttributeType(), facility.Region());
  CompAttribute& ownFloor = GetCompAttribute(FloorOf(facility.Region()));
  // Kitchen bonuses stay on the floor where the facility stands: a cooktop upstairs speeds up the
  // second floor only. The cold dish counter is also entered under a type of its own.
  if (roomType == Attribute::None && area == FacilityArea::ColdDishCounter) {
    ownFloor.Add(bonus, Attribute::ColdDishCookingEfficiency);
  } else if (roomType == Attribute::None && (area == FacilityArea::Cooktop || area == FacilityArea::PrepTable)) {
    ownFloor.Add(bonus);
  } else {
    // Everything else reaches both floors. A Tip bonus standing in Room1 is added to both sums,
    // but as Room1Tip, which keeps it apart from the general Tip.
    for (const FloorType floor : kFloors) GetCompAttribute(floor).Add(bonus, roomType);
  }
}
