#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// The constants that code reads, by their GlobalConfig row id. Row 9 (the daily cap of VIP points from ads) and row
// 14 (the taps that speed up restaurant work) have no name of their own.
enum EnumGlobal : int {
  RandomShopDayRestTime = 1,
  RandomShopRefreshCost = 2,
  RandomShopDayGift = 3,
  DiamondBuyPowerCost = 4,
  BuyPowerMaxCountToDay = 5,
  FirstLotteryGift = 6,
  FirstLotteryItem = 7,
  StaffLottery = 8,
  ResearchPurpleWeight = 10,
  ResearchOrangeWeight = 11,
  ResearchNewFoodWeight = 12,
  ResearchBlueWeight = 13,
};

// A constant of the game, by EnumGlobal.
struct GlobalConfig : ConfigRow<GlobalConfig> {
  static constexpr std::string_view kName = "GlobalConfig";
  static void Describe(engine::Type<GlobalConfig>& type);

  std::string text;  // unused
  int value = 0;
  engine::List<int> list;
};

// One text in every language; the id is the text id.
struct LanguageConfig : ConfigRow<LanguageConfig> {
  static constexpr std::string_view kName = "LanguageConfig";
  static void Describe(engine::Type<LanguageConfig>& type);

  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string English;
  std::string Thai;
  std::string Japanese;
  std::string Korean;
};

}  // namespace Korvel
