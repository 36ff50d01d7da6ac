#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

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
