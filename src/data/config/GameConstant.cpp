#include "data/config/GameConstant.h"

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

  int unitsLeft = UtilTool::IsChineseString(name) ? RestaurantNameLength_ZH / 2 : RestaurantNameLength_Foreign;
  std::string cut;
  for (char32_t character : engine::Utf8::Decode(name)) {
    unitsLeft -= CodeUnitsOf(character);
    if (unitsLeft < 0) break;
    engine::Utf8::Append(cut, character);
  }
  return cut;
}

int GameConstant::GetStringCharNum(std::string_view name) {
  int width = 0;
  for (char32_t character : engine::Utf8::Decode(name)) {
    width += CodeUnitsOf(character) * SingleCharTrans(static_cast<char16_t>(std::min<char32_t>(character, 0xFFFF)));
  }
  return width;
}
