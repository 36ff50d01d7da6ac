#include "ui/food/ResearchPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/config/ConfigMgr.h"
#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/PerRun.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/market/MarketPanel.h"
#include "online/analytics/Analytics.h"
#include "ui/food/FoodDetailModel.h"
#include "ui/food/FoodStoryPanel.h"
#include "ui/food/MenuPanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/rewards/FlyCell.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/shop/goods/ShopFoodPanel.h"

namespace {

constexpr int kResearchItemsRow = 10;  // of the market's constants: the item, and the price of one research
constexpr int kFixedResearchesRow = 12;
constexpr int kCountFalls = 10;  // times the count text falls on its way down
constexpr int kNormalConversionText = 410301;
constexpr int kMaxLevelConversionText = 410302;
constexpr int kNextResearchText = 410330;
constexpr int kShowTheRestText = 410333;  // Show the other {0}
constexpr int kNewDishText = 410325;
constexpr int kResearchesReadyText = 2147008;
constexpr int kNextResearchReadyText = 410335;  // Inspiration for the next research (researches ready: {0})
constexpr int kResearchTitle = 410303;
constexpr int kTaskRewardTitle = 410336;
constexpr int kTaskRewardWhy = 410337;     // For the task "{0}": a new dish
constexpr int kDishExpText = 410334;       // +{0} exp
constexpr int kMarketLevelText = 2160016;  // Market level {0}

engine::List<int> MarketConstant(int row) {
  const auto constant = Korvel::ConfigMgr::Get<Korvel::SupermarketGlobal>(row);
  return constant ? constant->info : engine::List<int>{};
}

// The market starts at its first level.
int MarketLevel() { return std::max(1, GameData::Instance().GetMarketLevel()); }

engine::Ptr<const Korvel::SupermarketLevel> MarketLevelRow() {
  return GameDataHelp::Instance().GetSupermarketLevelById(MarketLevel());
}

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace

// --- Research ---

void ResearchPanel::Describe(engine::Type<ResearchPanel>& type) {
  type.Base<BaseUI>()
      .Required("itemCountText", &ResearchPanel::itemCountText)
      .Required("researchBarText", &ResearchPanel::researchBarText)
      .Required("marketLevelText", &ResearchPanel::marketLevelText)
      .Required("researchBar", &ResearchPanel::researchBar)
      .Required("marketExpBar", &ResearchPanel::marketExpBar)
      .Field("marketRow", &ResearchPanel::marketRow)
      .Field("marketExpText", &ResearchPanel::marketExpText)
      .Required("readyEffect", &ResearchPanel::readyEffect)
      .Required("notReadyEffect", &ResearchPanel::notReadyEffect)
      .Required("animObject", &ResearchPanel::animObject)
      .Required("animPlayer", &ResearchPanel::animPlayer)
      .Required("flyCell", &ResearchPanel::flyCell)
      .Required("menuPreview", &ResearchPanel::menuPreview)
      .Field("goalCaption", &ResearchPanel::goalCaption)
      .Field("researchButtons", &ResearchPanel::researchButtons)
      .Field("researchCounts", &ResearchPanel::researchCounts)
      .Action("OnResearch", &ResearchPanel::OnResearch)
      .Action("OnMenuPreviewPanel", &ResearchPanel::OnMenuPreviewPanel)
      .Action("OnMarket", &ResearchPanel::OnMarket)
      .Action("OnGourmetShop", &ResearchPanel::OnGourmetShop);
}

int ResearchPanel::ResearchItemId() {
  const engine::List<int> items = MarketConstant(kResearchItemsRow);
  return items.empty() ? PropsManager::ItemId::CookingInspiration : items[0];
}

int ResearchPanel::CostPerResearch() {
  const engine::List<int> items = MarketConstant(kResearchItemsRow);
  return items.Count() >= 2 ? items[1] : 1;
}

void ResearchPanel::OnEnable() {
  game::event().Add(this, MsgType::MarketShopGoodChange, {this, &ResearchPanel::ShowResearchItemNum});
  game::event().Add(this, MsgType::ResearchItemAdd, {this, &ResearchPanel::RefreshCountText});
  game::event().Add(this, MsgType::ItemNumChange, {this, &ResearchPanel::OnItemNumChange});
  game::event().Add(this, MsgType::MarketLevelUp, {this, &ResearchPanel::RefreshMarket});
  game::event().Add(this, MsgType::ItemFly, {this, &ResearchPanel::OnItemFly});
  game::event().Add(this, MsgType::ItemFlyOver, {this, &ResearchPanel::OnItemFlyOver});
}

void ResearchPanel::OnDisable() { game::event().RemoveAll(this); }

void ResearchPanel::OnShow(const std::any&) {
  isResearching_ = false;
  animObject->SetActive(false);
  RefreshCountText();
  RefreshMarket();
  menuPreview->GetNode().SetActive(false);
}

void ResearchPanel::OnHide() {
  flyCell->Kill();
  FoodManager::Instance().FoodShowList().clear();
}

void ResearchPanel::RefreshCountText() {
  shownCount_ = PropsManager::Instance().GetPropsCount(ResearchItemId());
  itemCountText->SetText(std::to_string(shownCount_));
  ShowResearchItemNum();
}

// The panel may wait under the market, or see a reward come in: its count follows the item at once. While a research
// runs, the count falls with the flying bulbs instead and settles when they have landed.
void ResearchPanel::OnItemNumChange(int itemId) {
  if (itemId != ResearchItemId()) return;
  if (isResearching_) return ShowResearchItemNum();
  RefreshCountText();
}

void ResearchPanel::RefreshMarket() {
  const auto row = MarketLevelRow();
  marketExpBar->SetMaxValue(row ? static_cast<float>(row->exp) : 0);
  marketExpBar->SetValue(static_cast<float>(GameData::Instance().GetMarketCurExp()));
  if (marketExpText)
    marketExpText->SetText(fmt::format("{}/{}", GameData::Instance().GetMarketCurExp(), row ? row->exp : 0));
  // It is the market's level that the bar fills, not the research's.
  marketLevelText->SetText(engine::Format(Text(kMarketLevelText), MarketLevel()));
  // The way to the market, where the research item comes from, once the market is open.
  if (marketRow) marketRow->SetActive(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Supermarket, false));
  ShowResearchItemNum();
}

void ResearchPanel::ShowResearchItemNum() {
  const int owned = PropsManager::Instance().GetPropsCount(ResearchItemId());
  const auto row = MarketLevelRow();
  const int goal = row && row->research_need.Count() >= 2 ? row->research_need[1] : CostPerResearch();
  researchBar->SetMaxValue(static_cast<float>(goal));
  researchBar->SetValue(static_cast<float>(owned));
  // The bar fills toward the next research and stops full: what more there is shows beside it, as the researches that
  // it buys, and in the count below. "30/10" read as a count gone wrong.
  researchBarText->SetText(UtilTool::StrNeedFormat2(std::min(owned, goal), goal, {}, StrColorType::Green));
  readyEffect->SetActive(owned >= goal);
  notReadyEffect->SetActive(owned < goal);
  ShowAffordable(owned);
}

void ResearchPanel::ShowAffordable(int owned) {
  const int cost = CostPerResearch();
  const int researches = owned / std::max(cost, 1);
  if (goalCaption) {
    // The caption names the bar, which fills to one research and stops full, and says how many the items buy.
    goalCaption->SetText(researches > 0 ? engine::Format(Text(kNextResearchReadyText), researches)
                                        : Text(kNextResearchText));
  }
  // A button whose researches the player cannot pay for looks so; a tap on it still says what is missing.
  for (int i = 0; i < researchButtons.Count() && i < researchCounts.Count(); ++i) {
    if (researchButtons[i]) GraphicEx::SetGrayTree(*researchButtons[i], owned < researchCounts[i] * cost);
  }
}

void ResearchPanel::OnResearch(int count) {
  if (isResearching_ || count <= 0) return;
  const int item = ResearchItemId();
  const int need = count * CostPerResearch();
  PropsManager& props = PropsManager::Instance();
  if (props.GetPropsCount(item) < need) {
    Toast::Show(fmt::format(fmt::runtime(Text(static_cast<int>(LocalizationId::XNotEnough))), props.GetItemName(item)));
    props.OnOpenTipsPanel(item, props.GetPropsCount(item), ItemSource::ItemNotEnough, /*isShowWay=*/true,
                          Korvel::PanelLayer::kMain);
    return;
  }

  isResearching_ = true;
  props.AddProps(item, -need);
  for (int i = 0; i < count; ++i) ResearchOne();
  step_ = need / kCountFalls;
  const auto itemRow = game::cfg().ItemConfig()[item];
  flyCell->Play(*readyEffect, researchBar->GetNode().Position(), itemRow ? itemRow->res : "", need);
  TaskUtil::Send(TaskType::DevelopmentFood, "", count);
}

FoodManager::ResearchFoodResult ResearchPanel::ResearchOne() {
  GameData& save = GameData::Instance();
  FoodManager& book = FoodManager::Instance();
  const int done = save.GetResearchNum();
  const engine::List<int> fixed = MarketConstant(kFixedResearchesRow);
  const auto result = [&] {
    const ResearchNoticePanel::Queueing queueing;
    auto researched = done < fixed.Count() ? book.ResearchOneFood(fixed[done], 0) : book.RateFood();
    book.FoodShowList().push_back(researched);
    return researched;
  }();
  save.SetResearchNum(done + 1);
  save.AddResearchCount(1);
  Analytics::game_research(result.foodId, save.GetResearchCount());
  return result;
}

void ResearchPanel::OnItemFly(FlyType type, engine::Ref<engine::Node>) {
  if (type != FlyType::Research) return;
  shownCount_ -= step_;
  itemCountText->SetText(std::to_string(shownCount_));
}

void ResearchPanel::OnItemFlyOver(FlyType type, engine::Ref<FlyCell>) {
  if (type != FlyType::Research) return;
  StartRoutine(PlayAnimation());
}

engine::Routine ResearchPanel::PlayAnimation() {
  animObject->SetActive(true);
  animPlayer->Restart();
  RefreshCountText();
  co_await engine::WaitSeconds(animPlayer->Length());
  animObject->SetActive(false);
  Korvel::UIManager::Instance().Show<ResearchNoticePanel>();
  isResearching_ = false;
  ShowResearchItemNum();
}

void ResearchPanel::OnMenuPreviewPanel() {
  menuPreview->GetNode().SetActive(true);
  menuPreview->OnShow();
}

void ResearchPanel::OnMarket() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Supermarket, /*isShowTips=*/true)) return;
  Korvel::UIManager::Instance().Show<MarketPanel>();
}

void ResearchPanel::OnGourmetShop() { ShopFoodPanel::Open(); }

// --- The notice ---

void ResearchNoticePanel::Describe(engine::Type<ResearchNoticePanel>& type) {
  type.Base<BaseUI>()
      .Required("icon", &ResearchNoticePanel::icon)
      .Required("qualityBg", &ResearchNoticePanel::qualityBg)
      .Required("amountIcon", &ResearchNoticePanel::amountIcon)
      .Required("nameText", &ResearchNoticePanel::nameText)
      .Required("infoText", &ResearchNoticePanel::infoText)
      .Required("newGroup", &ResearchNoticePanel::newGroup)
      .Required("repeatGroup", &ResearchNoticePanel::repeatGroup)
      .Required("expNode", &ResearchNoticePanel::expNode)
      .Required("newScoreText", &ResearchNoticePanel::newScoreText)
      .Required("newSaleText", &ResearchNoticePanel::newSaleText)
      .Required("newExpText", &ResearchNoticePanel::newExpText)
      .Required("typeText", &ResearchNoticePanel::typeText)
      .Required("pointsText", &ResearchNoticePanel::pointsText)
      .Required("expText", &ResearchNoticePanel::expText)
      .Required("amountText", &ResearchNoticePanel::amountText)
      .Required("expBar", &ResearchNoticePanel::expBar)
      .Required("stars", &ResearchNoticePanel::stars)
      .Field("allButton", &ResearchNoticePanel::allButton)
      .Field("allText", &ResearchNoticePanel::allText)
      .Field("amountCaption", &ResearchNoticePanel::amountCaption)
      .Field("titleText", &ResearchNoticePanel::titleText)
      .Field("whyText", &ResearchNoticePanel::whyText)
      .Action("OnHidePanel", &ResearchNoticePanel::OnHidePanel)
      .Action("OnShowAll", &ResearchNoticePanel::OnShowAll);
}

namespace {

// Dishes that a story brought, waiting for the home screen, and the food stories that follow their cards.
struct HeldReveals {
  struct Dish {
    FoodManager::ResearchFoodResult result;
    int taskText = 0;  // the task whose reward the dish is
  };
  int holds = 0;
  engine::List<Dish> results;
  engine::List<FoodStoryMgr::TypeRow> stories;
};

HeldReveals& Held() { return engine::PerRun<HeldReveals>(); }

}  // namespace

ResearchNoticePanel::Hold::Hold(int taskText)
    : queued_(FoodManager::Instance().FoodShowList().Count()), taskText_(taskText) {
  ++Held().holds;
}

ResearchNoticePanel::Hold::~Hold() {
  --Held().holds;
  // Each dish keeps the name of the task that gave it: a task claimed later, whose card comes first or that gave no
  // dish at all, does not take it over.
  auto& queue = FoodManager::Instance().FoodShowList();
  while (queue.Count() > queued_) {
    Held().results.push_back({queue[queued_], taskText_});
    queue.RemoveAt(queued_);
  }
}

bool ResearchNoticePanel::IsHolding() { return Held().holds > 0; }

void ResearchNoticePanel::HoldStory(FoodStoryMgr::TypeRow story) {
  if (story) Held().stories.push_back(std::move(story));
}

bool ResearchNoticePanel::HasHeld() {
  const HeldReveals& held = Held();
  return held.holds == 0 && (!held.results.empty() || !held.stories.empty());
}

bool ResearchNoticePanel::ShowHeld() {
  HeldReveals& held = Held();
  if (held.holds > 0 || !Korvel::UIManager::Find()) return false;
  if (!held.results.empty()) {
    // One card for each task's dishes, which it names; the next task's come on a card of their own.
    auto& queue = FoodManager::Instance().FoodShowList();
    const int task = held.results[0].taskText;
    while (!held.results.empty() && held.results[0].taskText == task) {
      queue.push_back(held.results[0].result);
      held.results.RemoveAt(0);
    }
    Korvel::UIManager::Instance().Show<ResearchNoticePanel>({.param = TaskReward{task}});
    return true;
  }
  if (held.stories.empty()) return false;
  const FoodStoryMgr::TypeRow story = held.stories.front();
  held.stories.RemoveAt(0);
  Korvel::UIManager::Instance().Show<FoodStoryPanel>(
      {.param = FoodStoryPanel::Param{FoodStorySource::NewRecipe, story}});
  return true;
}

void ResearchNoticePanel::ShowIfAny(int layer) {
  // Without the panel manager, as before the main scene, the results wait for the next notice.
  if (FoodManager::Instance().FoodShowList().empty() || !Korvel::UIManager::Find()) return;
  Korvel::UIManager::Instance().Show<ResearchNoticePanel>({.layer = layer});
}

void ResearchNoticePanel::OnShow(const std::any& param) {
  scoreSum_ = 0;
  // Over the research, or the food story that a new dish opened, the card takes the window's frame: one banner and
  // one close show, not two. A reward card that came with the results is smaller, and is not taken for a window.
  cover_.Apply(*this, /*onlyLarger=*/true);
  // Dishes that a task gave come when the home screen is calm, maybe long after the task: the card says whose they
  // are, so that it does not read as a research the player never started.
  const auto* reward = std::any_cast<TaskReward>(&param);
  if (titleText) titleText->SetText(Text(reward ? kTaskRewardTitle : kResearchTitle));
  if (whyText) {
    whyText->GetNode().SetActive(reward && reward->taskText != 0);
    if (reward && reward->taskText != 0) whyText->SetText(engine::Format(Text(kTaskRewardWhy), Text(reward->taskText)));
  }
  ShowNext();
}

void ResearchNoticePanel::ShowNext() {
  auto& queue = FoodManager::Instance().FoodShowList();
  // A draw that found no dish has nothing to show.
  while (!queue.empty() && !GameDataHelp::Instance().GetFoodConfigById(queue[0].foodId)) queue.RemoveAt(0);
  if (queue.empty()) return Hide();
  const FoodManager::ResearchFoodResult result = queue[0];
  queue.RemoveAt(0);

  const Korvel::FoodConfig& row = *GameDataHelp::Instance().GetFoodConfigById(result.foodId);
  nameText->SetText(Text(row.name));
  infoText->SetText(Text(row.info));
  EngineEx::SetSprite(icon, row.icon);
  EngineEx::SetSprite(qualityBg, row.qualitybg);
  const bool isNew = result.type == FoodManager::ResearchFoodResult::ResultType::NoConversion;
  newGroup->SetActive(isNew);
  repeatGroup->SetActive(!isNew);
  isNew ? ShowNewDish(row) : ShowRepeat(result, row);
  const int waiting = Waiting();
  if (allButton) allButton->SetActive(waiting > 0);
  if (allText && waiting > 0) allText->SetText(engine::Format(Text(kShowTheRestText), waiting));
}

int ResearchNoticePanel::Waiting() const {
  const auto& queue = FoodManager::Instance().FoodShowList();
  return static_cast<int>(std::count_if(queue.begin(), queue.end(), [](const auto& result) {
    return GameDataHelp::Instance().GetFoodConfigById(result.foodId) != nullptr;
  }));
}

void ResearchNoticePanel::OnShowAll() {
  // Each result counts as it would have one card at a time: a new dish adds its score and its experience. On the card
  // the new dishes come first, then each dish that came again once, with the dish experience of all its draws, then
  // what those draws brought besides.
  auto& queue = FoodManager::Instance().FoodShowList();
  GetEverythingPanel::Rewards dishes, repeats, items;
  for (const auto& result : std::exchange(queue, {})) {
    const auto row = GameDataHelp::Instance().GetFoodConfigById(result.foodId);
    if (!row) continue;
    if (result.type == FoodManager::ResearchFoodResult::ResultType::NoConversion) {
      scoreSum_ += row->score.empty() ? 0 : row->score[0];
      game::event().Send(MsgType::PlayerExpChange, newExpText->GetNode().Position(), row->getExp);
      dishes.push_back(FoodManager::GetFoodItemData(result));
      continue;
    }
    // What a dish that came again also brought, as its card shows it beside the experience.
    if (row->repeatItem.Count() >= 2) {
      const int item = row->repeatItem[0];
      const auto had = std::find_if(items.begin(), items.end(), [&](const auto& line) { return line.itemId == item; });
      if (had != items.end()) {
        had->num += row->repeatItem[1];
      } else {
        items.push_back(PropsManager::Instance().GetEverythingItemData(item, row->repeatItem[1]));
      }
    }
    // A dish's line says which kind of repeat it was, as its own card does, so that its points do not read as dishes.
    const bool normal = result.type == FoodManager::ResearchFoodResult::ResultType::NormalConversion;
    const std::string name =
        fmt::format("{} · {}", Text(row->name), Text(normal ? kNormalConversionText : kMaxLevelConversionText));
    const auto same = std::find_if(repeats.begin(), repeats.end(),
                                   [&](const auto& line) { return line.itemId == row->id && line.name == name; });
    if (same != repeats.end()) {
      same->num += result.point;
      continue;
    }
    RewardItemData line;
    line.iconPath = row->icon;
    line.qualityUrl = row->qualitybg;
    line.name = name;
    line.num = result.point;
    line.itemId = row->id;
    line.isDish = true;
    repeats.push_back(std::move(line));
  }
  // A new dish's count would read as one of something, a repeat's as a number of dishes: each says what it is.
  for (auto& line : dishes) line.numText = Text(kNewDishText);
  for (auto& line : repeats) {
    line.numText = engine::Format(Text(kDishExpText), line.num);
    dishes.push_back(std::move(line));
  }
  for (auto& line : items) dishes.push_back(std::move(line));
  const int layer = std::max(Korvel::UIManager::Instance().FindUILayerInfo(engine::Ref<Korvel::BaseUI>(this)),
                             Korvel::PanelLayer::kMain);
  isShowingAll_ = true;
  OnHidePanel();
  isShowingAll_ = false;
  if (!dishes.empty()) GetEverythingPanel::ShowPanel(std::move(dishes), {}, layer);
  ShowLevelReached(layer);
}

// A level that the results reached has its moment at the tap that answers one of them: its card comes over what the
// results still have to show, which waits dimmed under it until the card is answered. Left to the home screen, it
// would come only after every result and the rest's card, long after the level was reached.
void ResearchNoticePanel::ShowLevelReached(int layer) {
  LevelManager& levels = LevelManager::Instance();
  const std::optional<int> from = levels.LevelReachedByExperience();
  // A lesson, a walkthrough or a facility's unveiling keeps the screen: the home screen gives the card its moment.
  if (!from || !LessonPacer::IsQuiet()) return;
  levels.ForgetLevelReachedByExperience();
  Korvel::UIManager::Instance().Show<PlayerLevelupPanel>({.layer = layer, .param = PlayerLevelupPanel::Reached{*from}});
}

void ResearchNoticePanel::ShowNewDish(const Korvel::FoodConfig& row) {
  const int score = row.score.empty() ? 0 : row.score[0];
  newScoreText->SetText(std::to_string(score));
  newSaleText->SetText(std::to_string(row.sale.empty() ? 0 : row.sale[0]));
  newExpText->SetText(std::to_string(row.getExp));
  stars->SetValue(StarShare(0, row));
  scoreSum_ += score;
  game::event().Send(MsgType::PlayerExpChange, newExpText->GetNode().Position(), row.getExp);
}

void ResearchNoticePanel::ShowRepeat(const FoodManager::ResearchFoodResult& result, const Korvel::FoodConfig& row) {
  using enum FoodManager::ResearchFoodResult::ResultType;
  typeText->SetText(Text(result.type == NormalConversion ? kNormalConversionText : kMaxLevelConversionText));
  pointsText->SetText(std::to_string(result.point));
  const auto dish = FoodManager::Instance().GetFoodData(row.id);
  expNode->SetActive(dish != nullptr);
  if (dish) {
    stars->SetValue(StarShare(dish->Level(), row));
    expBar->SetMaxValue(static_cast<float>(dish->UpLevelExpCost()));
    expBar->SetValue(static_cast<float>(dish->Exp()));
    expText->SetText(fmt::format("{}/{}", dish->Exp(), dish->UpLevelExpCost()));
  }
  const bool hasItem = row.repeatItem.Count() >= 2;
  amountIcon->GetNode().SetActive(hasItem);
  if (hasItem) ImageEx::SetSprite(amountIcon, row.repeatItem[0]);
  if (amountCaption) {
    amountCaption->GetNode().SetActive(hasItem);
    if (hasItem) amountCaption->SetText(PropsManager::Instance().GetItemName(row.repeatItem[0]));
  }
  amountText->SetText(fmt::format("X{}", hasItem ? row.repeatItem[1] : row.repeat));
}

void ResearchNoticePanel::OnHidePanel() {
  const int layer = std::max(Korvel::UIManager::Instance().FindUILayerInfo(engine::Ref<Korvel::BaseUI>(this)),
                             Korvel::PanelLayer::kMain);
  if (!FoodManager::Instance().FoodShowList().empty()) {
    ShowNext();
    return ShowLevelReached(layer);
  }
  const int sum = std::exchange(scoreSum_, 0);  // from here the card tells it
  Hide();
  if (!isShowingAll_) ShowLevelReached(layer);
  // The story of a dish that a story handed over follows its card.
  if (!Held().stories.empty()) ShowHeld();
  if (sum <= 0) return;
  const int score = LevelManager::Instance().GetLevelScore(ScoreType::Recipe);
  LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Recipe, score - sum, sum, GetNode().Position());
}

// Put away without its card, as a screen that closes every panel does: nothing is left to tell.
void ResearchNoticePanel::OnHide() {
  scoreSum_ = 0;
  BaseUI::OnHide();
}

namespace {
struct Queued {
  int from = -1;  // the flavour stored as a dish began to be queued; -1 while none is
};
int& QueueingFrom() { return engine::PerRun<Queued>().from; }
}  // namespace

ResearchNoticePanel::Queueing::Queueing() {
  QueueingFrom() = LevelManager::Instance().GetLevelScore(ScoreType::Recipe);
}

ResearchNoticePanel::Queueing::~Queueing() { QueueingFrom() = -1; }

int ResearchNoticePanel::FlavourStillToShow() {
  // While the research panel is open, the dishes that it and the market over it bring wait for their cards, and go
  // with the panel. Dishes that come another way (a match in a market opened from home, a task) may wait long for a
  // calm moment: those are counted at once, as before.
  if (!Korvel::UIManager::Find()) return 0;
  const Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const auto shown = [](const auto& panel) { return panel && panel->GetNode().IsActiveInHierarchy(); };
  if (!shown(panels.FindUI<ResearchPanel>()) || !FoodManager::HasInstance()) return 0;
  const int from = QueueingFrom();
  int sum = from < 0 ? 0 : std::max(0, LevelManager::Instance().GetLevelScore(ScoreType::Recipe) - from);
  for (const auto& result : FoodManager::Instance().FoodShowList()) {
    if (result.type != FoodManager::ResearchFoodResult::ResultType::NoConversion) continue;
    if (const auto row = GameDataHelp::Instance().GetFoodConfigById(result.foodId); row && !row->score.empty())
      sum += row->score[0];
  }
  if (const auto notice = panels.FindUI<ResearchNoticePanel>(); shown(notice)) sum += notice->scoreSum_;
  return sum;
}
