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
  CheckShop(check);
  CheckOffers(check);
  CheckGifts(check);
  CheckSideGames(check);
  CheckStreetContent(check);
  CheckStreetBoard(check);
  CheckBattle(check);
  CheckBonds(check);
  CheckCommissionOffers(check);
  CheckStaff(check);
  CheckTasks(check);
}

}  // namespace content
