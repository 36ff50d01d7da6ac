#pragma once

#include <string>

#include "data/config/rows/FacilityRows.h"

// What the store's panels and cells all ask about a facility and its price.
namespace StoreRules {

inline constexpr int kGoldItem = 1;

bool IsMet(const Korvel::UnlockCondition& condition);
std::string ConditionText(const Korvel::UnlockCondition& condition);
// The first facility of an area has no prerequisite, and comes only with its area.
bool IsOnSale(const Korvel::FacilityConfig& facility);
// Why a facility is not on sale; empty for one that comes with its area.
std::string LockText(const Korvel::FacilityConfig& facility);
const Korvel::FacilityInfoConfig& LookOf(const Korvel::FacilityConfig& facility);
// As in "+12".
std::string ScoreText(const Korvel::FacilityConfig& facility);

// When the player is short, says so and shows where to get more.
bool CheckPrice(const Korvel::ItemPairs& price, bool showWays = true);
void Pay(const Korvel::ItemPairs& price);
// The gold of a price, 0 when it asks for something else.
int GoldIn(const Korvel::ItemPairs& price);

}  // namespace StoreRules
