#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A round of the cooking card game. No screen uses the Cook tables yet.
struct CookConfig : ConfigRow<CookConfig> {
  static constexpr std::string_view kName = "CookConfig";
  static void Describe(engine::Type<CookConfig>& type);

  engine::List<int> food;
  engine::List<int> point;
  int buff = 0;
};

// A buff of the cooking card game.
struct CookBuffConfig : ConfigRow<CookBuffConfig> {
  static constexpr std::string_view kName = "CookBuffConfig";
  static void Describe(engine::Type<CookBuffConfig>& type);

  std::string icon;
  int effect = 0;
};

// A card of the cooking card game.
struct CookCardConfig : ConfigRow<CookCardConfig> {
  static constexpr std::string_view kName = "CookCardConfig";
  static void Describe(engine::Type<CookCardConfig>& type);

  TextId name = 0;
  std::string picture;
  engine::List<int> effect;
};

// A kind of points in the cooking card game.
struct CookPointConfig : ConfigRow<CookPointConfig> {
  static constexpr std::string_view kName = "CookPointConfig";
  static void Describe(engine::Type<CookPointConfig>& type);

  TextId name = 0;
  std::string icon;
};

// The reward for a score in the cooking card game.
struct CookScoreConfig : ConfigRow<CookScoreConfig> {
  static constexpr std::string_view kName = "CookScoreConfig";
  static void Describe(engine::Type<CookScoreConfig>& type);

  int score = 0;
  ItemPairs reward;
};

// A step of the cooking card game, with the cards it offers.
struct CookStepConfig : ConfigRow<CookStepConfig> {
  static constexpr std::string_view kName = "CookStepConfig";
  static void Describe(engine::Type<CookStepConfig>& type);

  TextId name = 0;
  engine::List<int> card;
};

}  // namespace Korvel
