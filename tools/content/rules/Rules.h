#pragma once

#include <array>

#include "content/Checker.h"

// What the game relies on in its content. Whoever learns a rule adds it to the file of its topic.
namespace content {

// Runs every set of rules below.
void CheckAll(Checker& check);

void CheckPositions(Checker& check);
void CheckTexts(Checker& check);
// Stage challenges and their screens.
void CheckStageChallenges(Checker& check);
void CheckConstants(Checker& check);
void CheckDishes(Checker& check);
void CheckFacilities(Checker& check);
void CheckGuests(Checker& check);
void CheckGuides(Checker& check);
void CheckItems(Checker& check);
void CheckLevels(Checker& check);
// The market board: its levels, goods, rewards, slots draws and boxes.
void CheckMarket(Checker& check);
// The market board's templates, clips, effects and sounds.
void CheckMarketBoard(Checker& check);
void CheckMerchant(Checker& check);
void CheckReviews(Checker& check);
void CheckRedDots(Checker& check);
void CheckShop(Checker& check);
// The passes, the timed activities and the street's gift block.
void CheckOffers(Checker& check);
// The home screen's offer buttons, the pop-up gifts and the newbie gift.
void CheckGifts(Checker& check);
// The goods of the single-item shops and the month cards.
void CheckShopGoods(Checker& check);
// The shop's packs, pack lists, random store and pack cells.
void CheckShopPacks(Checker& check);
void CheckSideGames(Checker& check);
// The street boards' templates against their rows.
void CheckStreetBoard(Checker& check);
// The street's maps, levels, investments, tasks, buffs and cards.
void CheckStreetContent(Checker& check);
// Commissions, their order books and the talent screens.
// The cooking battle: its street rows, rivals, stage and animations.
void CheckBattle(Checker& check);
void CheckBonds(Checker& check);
void CheckCommissionOffers(Checker& check);
void CheckStaff(Checker& check);
void CheckTasks(Checker& check);

// The staff whom the first draws give to every player, in order.
inline constexpr std::array kFirstRecruits{101, 103, 108, 205, 301, 206, 104};

// The value of `name="..."` in the text of one element of a template, or empty.
std::string AttributeOf(const std::string& element, const std::string& name);

// The player level that an unlock condition asks for.
int LevelOf(const engine::List<int>& condition);
// False for a feature that is kept shut by a level that nobody reaches.
bool EverOpens(Checker& check, int feature);
// The lamps of the prize wheel (the reviews' and the market's), as its template lists them; 0 when it names none.
int LampCount(Checker& check);
// How many posts of a job a player of that level can have open.
int OpenPosts(Checker& check, int level, int job);

}  // namespace content
