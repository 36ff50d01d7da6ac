/*
 * Runs the rule sets one after another on a single Checker, and offers the attribute lookup that
 * rules share when they read templates. A new set takes effect only when it is called here or from
 * a set that is, as CheckShop calls CheckShopPacks.
 */
#include "content/rules/Rules.h"

namespace content {

void CheckAll(Checker& check) {
  CheckPositions(check);
  CheckTexts(check);
  CheckStageChallenges(check);
  CheckConstants(check);
  CheckDishes(check);
  CheckFacilities(check);
  CheckGuests(check);
  CheckGuides(check);
  CheckItems(check);
  CheckLevels(check);
  CheckMarket(check);
  CheckMerchant(check);
  CheckReviews(check);
  CheckRedDots(check);
  CheckShop(check);
  CheckOffers(check);
  CheckGifts(check);
  CheckShopGoods(check);
  CheckSideGames(check);
  CheckStreetContent(check);
  CheckStreetBoard(check);
  CheckBattle(check);
  CheckBonds(check);
  CheckCommissionOffers(check);
  CheckStaff(check);
  CheckTasks(check);
}

// The leading space keeps "id" from matching inside "itemid". Without a closing quote the value
// runs to the end of the text.
std::string AttributeOf(const std::string& element, const std::string& name) {
  const std::string opening = " " + name + "=\"";
  const size_t at = element.find(opening);
  if (at == std::string::npos) return {};
  const size_t start = at + opening.size();
  return element.substr(start, element.find('"', start) - start);
}

}  // namespace content
