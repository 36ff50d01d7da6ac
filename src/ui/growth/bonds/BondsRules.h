#pragma once

#include <optional>

#include "data/config/rows/BaseConfig.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/GrowthRows.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

// What the bonds pages work out: which entries the player owns, which collection steps they reach, which staff bond
// levels may be activated, and the sums of the activated ones.
namespace BondsRules {

// The kinds of bond, which are also the first key of the saved claims.
enum class Kind : int { Facility = 1, Food = 2, Customer = 3, Staff = 4 };

// The one-time reward that an owned facility or dish of a collection carries: item, amount.
inline constexpr int kEntryRewardItem = 1;
inline constexpr int kEntryRewardAmount = 2;
// The claim level of an entry's reward.
inline constexpr int kEntryClaimLevel = 1;

bool IsUnlock(Kind kind, int id);

// How far a collection has come: the reached steps are the first `reached` of the list.
struct StepProgress {
  int owned = 0;
  int reached = 0;
  engine::Ptr<const Korvel::BondsAttrConfig> next;  // null once every step is reached
  int lastTarget = 0;                               // the target of the last step, which the bar runs to
};
StepProgress Walk(const Korvel::RowList<Korvel::BondsAttrConfig>& steps, int owned);
Korvel::RowList<Korvel::BondsAttrConfig> StepsOf(Kind kind);

// The entries of the facility and dish collections, in the order the pages list them.
Korvel::RowList<Korvel::FacilityConfig> FacilityEntries();
Korvel::RowList<Korvel::FoodConfig> FoodEntries();

bool IsEntryClaimed(Kind kind, int id);
// Grants the entry's reward and records it, once, and only while the entry is owned. False when nothing was paid.
// The few coins fly from `flyFrom` to the top bar, without a card to close for each entry.
bool ClaimEntry(Kind kind, int id, std::optional<engine::Vec3> flyFrom = {});

// The most stars among the owned staff of a row; -1 when none of that row is owned.
int OwnedStars(int staffConfigId);
int LevelCount(const Korvel::BondsConfig& bond);
int LevelStars(const Korvel::BondsConfig& bond, int level);
int LevelAttribute(const Korvel::BondsConfig& bond, int level);
// Every member is owned with at least the stars of the level.
bool IsLevelAchieved(const Korvel::BondsConfig& bond, int level);
bool IsLevelActivated(const Korvel::BondsConfig& bond, int level);
int ActivatedCount(const Korvel::BondsConfig& bond);
// Records the level, when it is achieved and not yet activated. False when nothing changed.
bool Activate(const Korvel::BondsConfig& bond, int level);

// The sums of the activated staff bond levels, by attribute type in first-seen order.
struct PropertyValue {
  int id = 0;  // the last AttributeConfig row added
  int attribute = 0;
  float percent = 0;
  int score = 0;
};
struct StaffSums {
  engine::List<int> types;
  engine::OrderedMap<int, PropertyValue> values;
};
StaffSums SumStaffBonds();

}  // namespace BondsRules
