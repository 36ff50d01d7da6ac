/*
 * Answers the bonds pages' questions from three sources: config tables, the managers that know
 * what is owned, and the saved claims in BoudsData. Entry rewards and staff bond levels are stored
 * through the same claim calls, keyed by kind, id and level. ClaimEntry and Activate both check
 * ownership and the earlier claim before they write. SumStaffBonds later reads the staff claims
 * back and adds up the attribute rows they stand for.
 */
#include "ui/growth/bonds/BondsRules.h"

#include <algorithm>

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"

namespace BondsRules {
namespace {

constexpr int kLevelFields = 2;  // stars, attribute id

int FirstOr(const engine::List<int>& list, int fallback) { return list.empty() ? fallback : list[0]; }

}  // namespace

// Ownership is looked up live for each kind. Staff counts as unlocked from 0 stars up, because
// OwnedStars gives -1 only when no copy is owned.
bool IsUnlock(Kind kind, int id) {
  switch (kind) {
    case Kind::Facility: return FacilityManager::Instance().GetFacilityData(id) != nullptr;
    case Kind::Food: return FoodManager::Instance().GetFoodData(id) != nullptr;
    case Kind::Customer: return GameData::Instance().IsUnlockCustomer(id);
    case Kind::Staff: return OwnedStars(id) >= 0;
  }
  // Reached by a Kind cast from a number outside the enum; such an entry counts as locked.
  return false;
}

// Needs the steps in ascending order of target, since it stops at the first one above `owned`.
// With targets 5, 10, 20 and 12 owned, reached is 2, next is the step of 20 and lastTarget is 20.
// A target equal to `owned` counts as reached.
StepProgress Walk(const Korvel::RowList<Korvel::BondsAttrConfig>& steps, int owned) {
  StepProgress progress{.owned = owned};
  for (const auto& step : steps) {
    if (step->target > owned) {
      progress.next = step;
      break;
    }
    ++progress.reached;
  }
  if (!steps.empty()) progress.lastTarget = steps[steps.Count() - 1]->target;
  return progress;
}

Korvel::RowList<Korvel::BondsAttrConfig> StepsOf(Kind kind) {
  return game::cfg().BondsAttrConfig().DataList().Where(
      [kind](const auto& step) { return step->type == static_cast<int>(kind); });
}

Korvel::RowList<Korvel::FacilityConfig> FacilityEntries() {
  auto entries =
      GameDataHelp::Instance().GetAllFacilityConfig().Where([](const auto& facility) { return facility->bonds > 0; });
  // Sorted by the first value of lv, with the id breaking ties so that the order is fixed. A row
  // without lv counts as level 0.
  entries.Sort([](const auto& a, const auto& b) {
    const int levelA = FirstOr(a->lv, 0), levelB = FirstOr(b->lv, 0);
    return levelA != levelB ? levelA < levelB : a->id < b->id;
  });
  return entries;
}

Korvel::RowList<Korvel::FoodConfig> FoodEntries() {
  auto entries = GameDataHelp::Instance().GetAllFoodConfig();
  entries.Sort([](const auto& a, const auto& b) {
    const int levelA = FirstOr(a->unlockConditions, 0), levelB = FirstOr(b->unlockConditions, 0);
    return levelA != levelB ? levelA < levelB : a->id < b->id;
  });
  return entries;
}

bool IsEntryClaimed(Kind kind, int id) {
  return GameData::BoudsData()->IsClaimed(static_cast<int>(kind), id, kEntryClaimLevel);
}

bool ClaimEntry(Kind kind, int id, std::optional<engine::Vec3> flyFrom) {
  if (!IsUnlock(kind, id) || IsEntryClaimed(kind, id)) return false;
  // The claim is kept first, so that a stop between the two can never pay twice.
  GameData::BoudsData()->AddRewardClaim(static_cast<int>(kind), id, kEntryClaimLevel);
  // AddGold can pay only gold, so changing the reward item without changing this call stops the
  // build.
  static_assert(kEntryRewardItem == PropsManager::ItemId::Cash, "the entries pay gold");
  GameData::Instance().AddGold(kEntryRewardAmount, flyFrom);
  return true;
}

// Several copies of one staff row may be owned, so the best one counts: copies with 2 and 4 stars
// give 4.
int OwnedStars(int staffConfigId) {
  int stars = -1;
  for (const auto& staff : StaffManager::Instance().StaffList()) {
    if (staff->StaffId() == staffConfigId) stars = std::max(stars, staff->Star());
  }
  return stars;
}

// attr is a flat list of pairs. Six values make 3 levels, and level 1 reads its stars from attr[2]
// and its attribute id from attr[3].
int LevelCount(const Korvel::BondsConfig& bond) { return bond.attr.Count() / kLevelFields; }

int LevelStars(const Korvel::BondsConfig& bond, int level) { return bond.attr[kLevelFields * level]; }

int LevelAttribute(const Korvel::BondsConfig& bond, int level) { return bond.attr[kLevelFields * level + 1]; }

bool IsLevelAchieved(const Korvel::BondsConfig& bond, int level) {
  // all_of is true for an empty list, so a bond without members has to be refused here. The range
  // check also keeps LevelStars inside attr.
  if (level < 0 || level >= LevelCount(bond) || bond.staff.empty()) return false;
  const int stars = LevelStars(bond, level);
  return std::ranges::all_of(bond.staff, [stars](int member) { return OwnedStars(member) >= stars; });
}

bool IsLevelActivated(const Korvel::BondsConfig& bond, int level) {
  return GameData::BoudsData()->IsClaimed(static_cast<int>(Kind::Staff), bond.id, level);
}

int ActivatedCount(const Korvel::BondsConfig& bond) {
  int count = 0;
  for (int level = 0; level < LevelCount(bond); ++level) count += IsLevelActivated(bond, level) ? 1 : 0;
  return count;
}

bool Activate(const Korvel::BondsConfig& bond, int level) {
  if (!IsLevelAchieved(bond, level) || IsLevelActivated(bond, level)) return false;
  GameData::BoudsData()->AddRewardClaim(static_cast<int>(Kind::Staff), bond.id, level);
  return true;
}

StaffSums SumStaffBonds() {
  StaffSums sums;
  for (const auto& bond : game::cfg().BondsConfig().DataList()) {
    const int claims = GameData::BoudsData()->GetClaimValue(static_cast<int>(Kind::Staff), bond->id);
    if (claims <= 0) continue;
    for (int level = 0; level < LevelCount(*bond); ++level) {
      // The claim value holds one bit per level: 5 is binary 101, so levels 0 and 2 count and
      // level 1 is skipped.
      if ((claims & (1 << level)) == 0) continue;
      const auto row = GameDataHelp::Instance().GetAttributeConfigById(LevelAttribute(*bond, level));
      if (!row) continue;
      // `types` keeps the first-seen order and takes each type once, while `values` collects the
      // sums under the same key.
      if (!sums.types.Contains(row->type)) sums.types.push_back(row->type);
      PropertyValue& value = sums.values[row->type];
      value.id = row->id;
      value.attribute += row->attribute;
      value.percent += row->percent;
      value.score += row->score;
    }
  }
  return sums;
}

}  // namespace BondsRules
