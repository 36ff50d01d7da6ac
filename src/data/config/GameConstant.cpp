#include "data/config/GameConstant.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/services/Utf8.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/UtilTool.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kDefaultNameText = 29;
constexpr int kNameCutText = 9021;
constexpr int kNameEmptyText = 9024;
constexpr int kNameTooLongText = 9025;

int WidthLimit(std::string_view name) {
  return UtilTool::IsChineseString(name) ? GameConstant::RestaurantNameLength_ZH
                                         : GameConstant::RestaurantNameLength_Foreign;
}

int CodeUnitsOf(char32_t character) { return character > 0xFFFF ? 2 : 1; }

// Thai vowels and tone marks that sit above or below their letter and take no room of their own on the line.
bool IsThaiMark(char32_t character) {
  return character == 0x0E31 || (character >= 0x0E34 && character <= 0x0E3A) ||
         (character >= 0x0E47 && character <= 0x0E4E);
}

int WidthOf(char32_t character) {
  if (IsThaiMark(character)) return 0;
  return CodeUnitsOf(character) *
         GameConstant::SingleCharTrans(static_cast<char16_t>(std::min<char32_t>(character, 0xFFFF)));
}

}  // namespace

std::string GameConstant::InitName() { return LocalizationManager::GetString(kDefaultNameText); }

const engine::OrderedMap<int, int>& GameConstant::WorkUnlockConditions() {
  if (workUnlockConditions.Count() > 0) return workUnlockConditions;
  for (const auto region : GameDataHelp::Instance().GetAllRegionConfig()) {
    for (int post : region->work) {
      if (!workUnlockConditions.Contains(post)) workUnlockConditions[post] = region->id;
    }
  }
  return workUnlockConditions;
}

bool GameConstant::IsVerifyName(std::string_view name) {
  if (name.empty()) {
    Toast::Show(kNameEmptyText);
    return false;
  }
  if (GetStringCharNum(name) <= WidthLimit(name)) return true;
  Toast::Show(engine::Format(LocalizationManager::GetString(kNameTooLongText), WidthLimit(name)));
  return false;
}

std::string GameConstant::GetFixedName(std::string_view name) {
  if (GetStringCharNum(name) <= WidthLimit(name)) return std::string(name);
  Toast::Show(kNameCutText);

  // A Chinese name keeps its first six code units; any other keeps as much as fits, so that a name in letters that
  // count double, or in Thai with its marks, is not cut to a length that is still too wide.
  const bool isChinese = UtilTool::IsChineseString(name);
  int unitsLeft = RestaurantNameLength_ZH / 2;
  int widthLeft = RestaurantNameLength_Foreign;
  std::string cut;
  for (char32_t character : engine::Utf8::Decode(name)) {
    unitsLeft -= CodeUnitsOf(character);
    widthLeft -= WidthOf(character);
    if (isChinese ? unitsLeft < 0 : widthLeft < 0) break;
    engine::Utf8::Append(cut, character);
  }
  return cut;
}

int GameConstant::GetStringCharNum(std::string_view name) {
  int width = 0;
  for (char32_t character : engine::Utf8::Decode(name)) width += WidthOf(character);
  return width;
}
