/*
 * Shows one dish with its numbers, ingredients and next level, pages through the menu's dishes and
 * buys level-ups. The dish comes from the model: OnShow sets up paging, TurnTo writes another dish
 * into the model, and RefreshUI redraws from it. ShowNextLevel sets the level-up button through
 * ShowLevelUpButton, which records in shownAble_ what the button shows; Update compares that with
 * the present state and redraws upon a change. PriceList builds the price for showing, checking
 * and paying alike, so the three agree.
 */
#include "ui/food/FoodDetailPanel.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/food/ResearchLevelManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "ui/widgets/CheckList.h"

namespace {

constexpr int kUpgradeText = 15;
constexpr int kCookiesStandInText = 2147009;
constexpr int kLevelUpPlayerExp = 0;  // what a dish's level-up passes on to the player
constexpr engine::Color kOutlineColor = engine::Color::FromRgb(0x4A2C22);
constexpr engine::Color kShortColor = engine::Color::FromRgb(0xE0282F);
constexpr engine::Color kCreamColor = engine::Color::FromRgb(0xFFF6E0);

std::string Text(LocalizationId id) { return Korvel::LocalizationManager::GetString(static_cast<int>(id)); }

// Two decimals and then the unit: 1.5 becomes 1.50 with the localized text for seconds.
std::string Seconds(float seconds) { return fmt::format("{:.2f}{}", seconds, Text(LocalizationId::Second)); }

int PlayerLevel() { return GameData::Instance().GetPlayerLevel(); }

}  // namespace

// expNote, lockedNode and lockedText are bound with Field and tested for null before use; the
// bindings made with Required are used without a test.
void FoodDetailPanel::Describe(engine::Type<FoodDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("icon", &FoodDetailPanel::icon)
      .Required("qualityBg", &FoodDetailPanel::qualityBg)
      .Required("nameText", &FoodDetailPanel::nameText)
      .Required("infoText", &FoodDetailPanel::infoText)
      .Required("scoreText", &FoodDetailPanel::scoreText)
      .Required("priceText", &FoodDetailPanel::priceText)
      .Required("salesText", &FoodDetailPanel::salesText)
      .Required("outTimeText", &FoodDetailPanel::outTimeText)
      .Required("prepareTimeText", &FoodDetailPanel::prepareTimeText)
      .Required("cuisineText", &FoodDetailPanel::cuisineText)
      .Required("cookingText", &FoodDetailPanel::cookingText)
      .Required("stars", &FoodDetailPanel::stars)
      .Field("ingredients", &FoodDetailPanel::ingredients)
      .Required("arrows", &FoodDetailPanel::arrows)
      .Required("nextGroup", &FoodDetailPanel::nextGroup)
      .Required("maxGroup", &FoodDetailPanel::maxGroup)
      .Field("expNote", &FoodDetailPanel::expNote)
      .Field("lockedNode", &FoodDetailPanel::lockedNode)
      .Field("lockedText", &FoodDetailPanel::lockedText)
      .Required("levelUpNode", &FoodDetailPanel::levelUpNode)
      .Required("tipsNode", &FoodDetailPanel::tipsNode)
      .Required("levelUpButton", &FoodDetailPanel::levelUpButton)
      .Required("levelUpText", &FoodDetailPanel::levelUpText)
      .Required("expText", &FoodDetailPanel::expText)
      .Required("tipsText", &FoodDetailPanel::tipsText)
      .Required("nextScoreText", &FoodDetailPanel::nextScoreText)
      .Required("nextPriceText", &FoodDetailPanel::nextPriceText)
      .Required("expBar", &FoodDetailPanel::expBar)
      .Required("priceList", &FoodDetailPanel::priceList)
      .Action("OnLevelUp", &FoodDetailPanel::OnLevelUp)
      .Action("OnLevelUpLocked", &FoodDetailPanel::OnLevelUpLocked)
      .Action("OnLeft", &FoodDetailPanel::OnLeft)
      .Action("OnRight", &FoodDetailPanel::OnRight)
      .Action("OnHidePanel", &FoodDetailPanel::OnHidePanel);
}

void FoodDetailPanel::OnShow(const std::any&) {
  // The menu lists the dishes that are not owned as empty entries, which the arrows step over.
  dishes_ = Model().FoodDataList.Where([](const auto& dish) { return dish != nullptr; });
  // Paging needs both the menu as source and at least one dish left in the filtered list.
  arrows->SetActive(Model().Type == FoodDetailSource::Menu && !dishes_.empty());
  index_ = dishes_.IndexOf(Model().FoodData);
  cover_.Apply(*this);
  RefreshUI();
}

void FoodDetailPanel::RefreshUI() {
  // The model must hold a dish with a config row by now, as both are dereferenced here.
  const FoodData& dish = *Model().FoodData;
  const Korvel::FoodConfig& row = *dish.Config();
  EngineEx::SetSprite(icon, row.icon);
  EngineEx::SetSprite(qualityBg, row.qualitybg);
  nameText->SetText(Korvel::LocalizationManager::GetString(row.name));
  infoText->SetText(Korvel::LocalizationManager::GetString(row.info));
  stars->SetValue(StarShare(dish.Level(), row));
  ShowNumbers(dish);
  ShowIngredients(row);
  // The result is dropped: the call is made for isOpenAdPanel, and just when the player's level
  // already allows the level-up. OnHidePanel hides the ad panel again.
  if (PlayerLevel() >= dish.UpLevelConditions()) {
    PropsManager::Instance().CheckRewardNum(dish.Costs(), /*isShowTips=*/false, /*isOpenAdPanel=*/true);
  }

  const auto cuisine = GameDataHelp::Instance().GetFoodStoryToTypeConfigById(row.style);
  // A style without a cuisine row is named with the Normal text.
  cuisineText->SetText(cuisine ? Korvel::LocalizationManager::GetString(cuisine->name) : Text(LocalizationId::Normal));
  cookingText->SetText(
      ResearchLevelManager::GetFoodTypeStr(static_cast<FoodType>(row.sub_id), static_cast<FoodSubType>(row.type_id)));
  ShowNextLevel(dish);
}

void FoodDetailPanel::ShowNumbers(const FoodData& dish) {
  scoreText->SetText(std::to_string(dish.Score()));
  priceText->SetText(std::to_string(dish.SalePrice()));
  salesText->SetText(std::to_string(dish.SalesVolume()));
  outTimeText->SetText(Seconds(dish.OutTime()));
  prepareTimeText->SetText(Seconds(dish.PrepareTime()));
}

void FoodDetailPanel::ShowIngredients(const Korvel::FoodConfig& row) {
  // Runs over the icons, not the ingredients: with four icons and two ingredients the last two are
  // hidden and their sprites cleared, so none stays from the dish shown before. An ingredient
  // without an item row is hidden the same way.
  for (int i = 0; i < ingredients.Count(); ++i) {
    const auto item = i < row.ingredient.Count() ? game::cfg().ItemConfig()[row.ingredient[i]] : nullptr;
    ingredients[i]->GetNode().SetActive(item != nullptr);
    if (item) {
      EngineEx::SetSprite(ingredients[i], item->res);
    } else {
      EngineEx::SetSpriteNull(*ingredients[i]);
    }
  }
}

// Flat pairs of item id and amount, money first. A cost of zero or less adds no pair, so 300 in
// money and no cookies give two entries, and a dish without either cost gives an empty list.
engine::List<int> FoodDetailPanel::PriceList(const FoodData& dish) {
  engine::List<int> price;
  if (dish.UpgradeCostMoney() > 0) price.insert(price.end(), {PropsManager::ItemId::Cash, dish.UpgradeCostMoney()});
  if (dish.UpgradeCostItem() > 0)
    price.insert(price.end(), {PropsManager::ItemId::GourmetCookie, dish.UpgradeCostItem()});
  return price;
}

void FoodDetailPanel::ShowNextLevel(const FoodData& dish) {
  const bool isMax = dish.IsMaxLevel();
  maxGroup->SetActive(isMax);
  nextGroup->SetActive(!isMax);
  // Below the top level this decides between levelUpNode and lockedNode; at the top level both are
  // off.
  const bool starsOpen = FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::RecipeStarUp);
  levelUpNode->SetActive(!isMax && starsOpen);
  if (lockedNode) lockedNode->SetActive(!isMax && !starsOpen);
  if (lockedText && !isMax && !starsOpen)
    lockedText->SetText(FunctionMgr::Instance().LockText(FunctionOpenId::RecipeStarUp));
  const engine::List<int> price = isMax ? engine::List<int>{} : PriceList(dish);
  priceList->GetNode().SetActive(!price.empty());
  // Everything below reads the costs and values of the level after this one, which a dish at the
  // top level lacks.
  if (isMax) return;

  priceList->Show2(price);

  const int condition = dish.UpLevelConditions();
  const bool isReached = PlayerLevel() >= condition;
  const bool canPay = PropsManager::Instance().CheckRewardNum(price);
  ShowLevelUpButton(isReached, canPay,
                    isReached ? Korvel::LocalizationManager::GetString(kUpgradeText)
                              : LevelManager::Instance().ShowLevelTipsStr(condition));
  // Missing experience is no bar to a level-up: the cookies of the price make it up.
  if (expNote) {
    expNote->GetNode().SetActive(dish.UpgradeCostItem() > 0);
    expNote->SetText(Korvel::LocalizationManager::GetString(kCookiesStandInText));
  }
  expText->SetText(UtilTool::StrNeedFormat2(dish.Exp(), dish.UpLevelExpCost(), {}, StrColorType::Green));
  expBar->SetMaxValue(static_cast<float>(dish.UpLevelExpCost()));
  expBar->SetValue(static_cast<float>(dish.Exp()));
  tipsText->SetText(fmt::format("+{}", kLevelUpPlayerExp));
  tipsNode->SetActive(kLevelUpPlayerExp > 0);
  nextScoreText->SetText(std::to_string(FoodData::GetScore(dish.Id(), dish.Level() + 1)));
  nextPriceText->SetText(std::to_string(FoodData::GetSalePrice(dish.Id(), dish.Level() + 1)));
}

// Money, cookies or the player's level can change while the panel is open, so the button's
// condition is tested again here and the section redrawn only when the answer differs. shownAble_
// is empty until the button has first been drawn, and until then nothing is compared.
void FoodDetailPanel::Update() {
  const auto& dish = Model().FoodData;
  if (!shownAble_ || !dish || dish->IsMaxLevel()) return;
  const bool isAble =
      PlayerLevel() >= dish->UpLevelConditions() && PropsManager::Instance().CheckRewardNum(PriceList(*dish));
  if (isAble != *shownAble_) ShowNextLevel(*dish);
}

void FoodDetailPanel::ShowLevelUpButton(bool isReached, bool canPay, const std::string& text) {
  // A locked button shows what it waits for in red on cream, where it can be read, and one whose price the player
  // cannot pay is cream too; a tap on either still says why.
  const bool isAble = isReached && canPay;
  shownAble_ = isAble;
  EngineEx::SetSprite(levelUpButton->GetNode().GetComponent<engine::Image>(),
                      isAble ? "ui_button_green" : "ui_button_cream");
  // White when the level-up can be bought, the dark outline colour when just the price is short,
  // red when the player's level is too low, even if the price is short too.
  levelUpText->SetColor(isAble ? engine::kWhite : isReached ? kOutlineColor : kShortColor);
  levelUpText->SetOutlineColor(isAble ? kOutlineColor : kCreamColor);
  levelUpText->SetText(text);
}

// Checks run from top level to player level to price to unlocked dish, and each failing one
// returns before anything is paid. RefreshUI comes last, to draw the new level and its price.
void FoodDetailPanel::OnLevelUp() {
  const FoodData& dish = *Model().FoodData;
  if (dish.IsMaxLevel()) return;
  if (PlayerLevel() < dish.UpLevelConditions()) {
    return Toast::Show(static_cast<int>(LocalizationId::RestaurantLevelNotEnough));
  }
  const engine::List<int> price = PriceList(dish);
  if (!PropsManager::Instance().CheckRewardNum(price, /*isShowTips=*/true, /*isOpenAdPanel=*/false,
                                               /*isOpenTipsPanel=*/true)) {
    return;
  }
  FoodManager& book = FoodManager::Instance();
  if (!book.IsUnlockFood(dish.Id())) return;
  // Both costs are read before UpLevel, because dish refers to the live model entry and could then
  // give the next level's.
  const int expCost = dish.UpLevelExpCost();
  const int gold = std::max(dish.UpgradeCostMoney(), 0);
  PropsManager::Instance().CostPropsList(price);
  book.AddExp(dish.Id(), -expCost);
  book.UpLevel(dish.Id(), levelUpButton->GetNode().Position(), gold);
  RefreshUI();
}

void FoodDetailPanel::OnLevelUpLocked() {
  // An empty lock text means there is nothing to tell, so no toast appears.
  if (const std::string why = FunctionMgr::Instance().LockText(FunctionOpenId::RecipeStarUp); !why.empty())
    Toast::Show(why);
}

void FoodDetailPanel::OnLeft() {
  if (dishes_.empty()) return;
  // Wraps from the first dish to the last; an index below zero goes to the last as well.
  TurnTo(index_ <= 0 ? dishes_.Count() - 1 : index_ - 1);
}

void FoodDetailPanel::OnRight() {
  if (dishes_.empty()) return;
  // Wraps the other way: with three dishes, index 2 goes to 0.
  TurnTo(index_ + 1 < dishes_.Count() ? index_ + 1 : 0);
}

void FoodDetailPanel::TurnTo(int index) {
  index_ = index;
  // Written to the model because the redraw, Update and OnLevelUp all take their dish from there.
  Model().FoodData = dishes_[index];
  RefreshUI();
}

void FoodDetailPanel::OnHidePanel() {
  Hide();
  Korvel::UIManager::Instance().Hide("ADPanel");
}
