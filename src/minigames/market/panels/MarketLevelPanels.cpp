/*
 * Fills the market's level window and level-up window, and the dish list that both share. Each
 * window reads the level from MarketGameController and its row from the config, turns the row's
 * food ids into rows with MarketLevelFoods, and passes them to UnLockFoodUI, which draws them on
 * demand. The level window previews the next level, while the level-up window describes the level
 * just reached. Fields bound as Required are used without a null test, those bound with Field are
 * tested first.
 */
#include "minigames/market/panels/MarketLevelPanels.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/util/widgets/EngineEx.h"
#include "minigames/market/MarketGameController.h"

namespace {

constexpr int kPointsText = 812;            // each match earns {0} extra research points
constexpr int kMarketLevelText = 2160016;   // Market level {0}
constexpr int kNextLevelText = 2160005;     // New at level {0}
constexpr int kHighestLevelText = 2160022;  // the market is at its highest level
constexpr int kMoreShelvesText = 2160027;   // {0} more shelves
constexpr engine::Color kGainColor = engine::Color::FromRgb(0x2F8A2B);
constexpr engine::Color kSameColor = engine::Color::FromRgb(0x4A2C22);
// The level-up card's box of the two sides, with and without their research per match.
constexpr float kLevelsHeight = 330;
// Used when the research rows are hidden, which makes the box 120 shorter.
constexpr float kLevelsOnlyHeight = 210;

std::string MarketText(int id) { return Korvel::LocalizationManager::GetString(id); }

// A level without a row counts as 0 points, so the level-up window can ask about the level below
// the first.
int PointsOf(int level) {
  const auto row = GameDataHelp::Instance().GetSupermarketLevelById(level);
  return row ? row->point : 0;
}

}  // namespace

// Keeps the order of unlock_food and leaves out ids without a row: three ids with one unknown give
// two dishes and one logged error. The result therefore holds no null entries, and OnRender relies
// on that when it dereferences them.
FoodRows MarketLevelFoods(const Korvel::SupermarketLevel& level) {
  FoodRows foods;
  for (const int id : level.unlock_food) {
    if (const auto food = GameDataHelp::Instance().GetFoodConfigById(id)) {
      foods.push_back(food);
    } else {
      GameDebug::LogError("不存在食谱：" + std::to_string(id));
    }
  }
  return foods;
}

// --- The dish list ---

void UnLockFoodCell::Describe(engine::Type<UnLockFoodCell>& type) {
  type.Base<UIBind>()
      .Required("icon", &UnLockFoodCell::icon)
      .Field("frame", &UnLockFoodCell::frame)
      .Required("nameText", &UnLockFoodCell::nameText);
}

void UnLockFoodCell::SetFood(const Korvel::FoodConfig& food) {
  EngineEx::SetSprite(icon, food.icon);
  // A food without a quality background keeps the frame's present picture.
  if (frame && !food.qualitybg.empty()) EngineEx::SetSprite(frame, food.qualitybg);
  nameText->SetText(MarketText(food.name));
}

void UnLockFoodUI::Describe(engine::Type<UnLockFoodUI>& type) {
  type.Base<UIBind>().Required("foodList", &UnLockFoodUI::foodList).Field("noneHint", &UnLockFoodUI::noneHint);
}

void UnLockFoodUI::OnShow(FoodRows list) {
  // Stored before Init, because the list view reads the dishes later through OnRender and the
  // count comes from the member.
  foods = std::move(list);
  foodList->Init(foods.Count(), {this, &UnLockFoodUI::OnRender});
  if (noneHint) noneHint->SetActive(foods.empty());
}

void UnLockFoodUI::OnRender(const engine::ListCell& entry) {
  // An index outside the stored dishes is skipped, so a late render call cannot read past the end.
  if (foods.HasIndex(entry.index)) entry.Get<UnLockFoodCell>()->SetFood(*foods[entry.index]);
}

// --- The level window ---

void MarketLevelPanel::Describe(engine::Type<MarketLevelPanel>& type) {
  type.Base<BaseUI>()
      .Required("levelText", &MarketLevelPanel::levelText)
      .Required("descText", &MarketLevelPanel::descText)
      .Required("expText", &MarketLevelPanel::expText)
      .Required("expSlider", &MarketLevelPanel::expSlider)
      .Field("nextText", &MarketLevelPanel::nextText)
      .Required("unLockFoodUI", &MarketLevelPanel::unLockFoodUI);
}

void MarketLevelPanel::OnShow(const std::any&) {
  MarketGameController& market = MarketGameController::Instance();
  const int level = market.Level();
  const auto row = market.SuperLevelCfg();
  levelText->SetText(engine::Format(MarketText(kMarketLevelText), level));
  descText->SetText(engine::Format(MarketText(kPointsText), row ? row->point : 0));
  // Without a row the need is 0, which the slider below shows as full and which also avoids a
  // division by zero.
  const int need = row ? row->exp : 0;
  expText->SetText(engine::Format("{0}/{1}", market.MarketCurExp(), need));
  // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0.
  // Experience beyond the need is capped, so 150 of 120 gives 1.
  expSlider->SetValue(need > 0 ? std::min(1.0f, static_cast<float>(market.MarketCurExp()) / need) : 1.0f);
  // At level 4 of 10 this is 5. At level 10 it stays 10, so the heading switches to the
  // highest-level text and the list shows the dishes of level 10 itself.
  shownLevel = std::min(level + 1, market.MaxLevel());
  if (nextText) {
    nextText->SetText(shownLevel > level ? engine::Format(MarketText(kNextLevelText), shownLevel)
                                         : MarketText(kHighestLevelText));
  }
  const auto next = GameDataHelp::Instance().GetSupermarketLevelById(shownLevel);
  unLockFoodUI->OnShow(next ? MarketLevelFoods(*next) : FoodRows{});
}

// --- The level-up window ---

void MarketLevelUpPanel::Describe(engine::Type<MarketLevelUpPanel>& type) {
  type.Base<BaseUI>()
      .Required("txtMarketLevel", &MarketLevelUpPanel::txtMarketLevel)
      .Required("txtOldLevel", &MarketLevelUpPanel::txtOldLevel)
      .Required("txtOldLinggan", &MarketLevelUpPanel::txtOldLinggan)
      .Required("txtNewLevel", &MarketLevelUpPanel::txtNewLevel)
      .Required("txtNewLinggan", &MarketLevelUpPanel::txtNewLinggan)
      .Field("txtShelves", &MarketLevelUpPanel::txtShelves)
      .Field("oldResearch", &MarketLevelUpPanel::oldResearch)
      .Field("newResearch", &MarketLevelUpPanel::newResearch)
      .Field("levels", &MarketLevelUpPanel::levels)
      .Required("unLockFoodUI", &MarketLevelUpPanel::unLockFoodUI);
}

void MarketLevelUpPanel::OnShow(const std::any&) {
  // The controller must already hold the new level when the window opens: at 5 the card shows 4 as
  // the old side and 5 as the new one.
  const int level = MarketGameController::Instance().Level();
  txtMarketLevel->SetText(engine::Format(MarketText(kMarketLevelText), level));
  txtNewLevel->SetText(std::to_string(level));
  txtNewLinggan->SetText(engine::Format("+{0}", PointsOf(level)));
  txtOldLevel->SetText(std::to_string(level - 1));
  txtOldLinggan->SetText(engine::Format("+{0}", PointsOf(level - 1)));
  // Only a gain is green, and a research per match that stays the same is no news: the card leaves it out.
  const bool gained = PointsOf(level) > PointsOf(level - 1);
  // Going from 2 points to 3 gives green text, visible research rows and the 330 height; going
  // from 3 to 3 gives the plain colour, hidden rows and 210.
  txtNewLinggan->SetColor(gained ? kGainColor : kSameColor);
  for (const engine::Ref<engine::Node>& research : {oldResearch, newResearch}) {
    if (research) research->SetActive(gained);
  }
  // Only the height: the box's width is the card's, and a width set here would squeeze the two sides together until
  // they changed places.
  if (levels) levels->SetLength(1, gained ? kLevelsHeight : kLevelsOnlyHeight);
  const auto row = GameDataHelp::Instance().GetSupermarketLevelById(level);
  if (txtShelves) {
    // Counts the entries of the level's unlock list; with none, or with no row, the whole line is
    // hidden.
    const int shelves = row ? row->unlock.Count() : 0;
    txtShelves->GetNode().SetActive(shelves > 0);
    txtShelves->SetText(engine::Format(MarketText(kMoreShelvesText), shelves));
  }
  // Takes the row of the current level, not the next one as the level window does; a missing row
  // gives an empty list, which brings up the hint if one is bound.
  unLockFoodUI->OnShow(row ? MarketLevelFoods(*row) : FoodRows{});
}
