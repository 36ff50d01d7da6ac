/*
 * Lists the dishes of the chosen tab and, in a separate preview, the dishes of the research panel,
 * using one cell class for both. In the menu a tab choice leads through OnTabSelected to
 * BuildList, which fetches and sorts the rows and prepares what the cells read before it starts
 * the list. A cell works out its state from FoodManager when it is filled, and a tap on an owned
 * dish fills FoodDetailModel before the detail panel is shown. The menu's cells keep a pointer to
 * the panel's own dish list, which is therefore refilled in place.
 */
#include "ui/food/MenuPanel.h"

#include "data/config/rows/FoodRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/tasks/TaskManager.h"
#include "ui/food/FoodDetailPanel.h"
#include "ui/food/FoodStoryMgr.h"

namespace {

constexpr int kNotOwnedKey = 100000;
constexpr int kOwnedKey = 10000;

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

bool IsOwned(FoodManager::Row row) { return FoodManager::Instance().IsUnlockFood(row->id); }

}  // namespace

// --- The menu ---

void MenuPanel::Describe(engine::Type<MenuPanel>& type) {
  type.Base<BaseUI>()
      .Required("typeTabs", &MenuPanel::typeTabs)
      .Required("foodList", &MenuPanel::foodList)
      .Required("countText", &MenuPanel::countText)
      .Required("scoreText", &MenuPanel::scoreText);
}

void MenuPanel::OnEnable() { game::event().Add(this, MsgType::DishesChange, {this, &MenuPanel::OnDishesChange}); }

void MenuPanel::OnDisable() { game::event().RemoveAll(this); }

void MenuPanel::OnShow(const std::any&) {
  // The exchange gives false on the first show only, so reopening the panel does not add the
  // handlers a second time.
  if (!std::exchange(wasShown_, true)) {
    // Not before now, since the bars also report when they wake.
    typeTabs->onSelectedEvent.Add({this, &MenuPanel::OnTabSelected});
    for (const auto& tab : typeTabs->TabItems()) {
      if (const auto linked = tab->LinkedTab()) linked->onSelectedEvent.Add({this, &MenuPanel::OnTabSelected});
    }
  }
  typeTabs->Selected(0);
  if (const auto linked = typeTabs->SelectedItem()->LinkedTab()) linked->Selected(0);
}

void MenuPanel::OnTabSelected() {
  const auto tab = typeTabs->SelectedItem();
  const auto linked = tab->LinkedTab();
  // Tab tags have to be numbers, since stoi throws on anything else. A main tab without a linked
  // bar uses sub-type 0.
  const int mainType = std::stoi(tab->TabTag());
  const int sub = linked ? std::stoi(linked->SelectedItemTag()) : 0;
  const bool isNewType = mainType_ != mainType;
  const bool hadType = mainType_ != -1;
  // Stored before the linked bar is reset below, because that choice calls this method again.
  // Going from type 1 to type 2, the inner call then finds type 2 unchanged and builds the list;
  // otherwise it would take the type for new and reset the bar again.
  mainType_ = mainType;
  // The linked bar then goes back to its first tab, whose choice builds the list.
  if (isNewType && hadType && linked) return linked->Selected(0);
  BuildList(mainType, isNewType && !linked ? 0 : sub);
}

void MenuPanel::BuildList(int mainType, int subType) {
  subType_ = subType;
  FoodManager& book = FoodManager::Instance();
  // The sub-tab's number means a style for main dishes and a sub-type for the other types, so the
  // two need different queries.
  rows_ = mainType == static_cast<int>(FoodType::MainDish)
              ? FoodManager::GetFoodStyleConfigs(FoodType::MainDish, static_cast<FoodStyleType>(subType))
              : FoodManager::GetFoodConfigs(static_cast<FoodType>(mainType), static_cast<FoodSubType>(subType));
  SortRows(rows_);
  countText->SetText(fmt::format("{}/{}", book.GetUnlockFoodStyleCount(rows_), rows_.Count()));
  RefreshScore();
  dishes_.clear();
  // Follows the sorted rows one for one, with an empty entry for a dish not owned, so an index
  // fits both lists and paging through the details keeps the menu's order.
  for (const auto& row : rows_) dishes_.push_back(book.GetFoodData(row->id));
  // Worked out before Init, as FillCell compares each row with it.
  pointed_ = DishToPoint(rows_);
  foodList->Init(rows_.Count(), {this, &MenuPanel::FillCell});
}

void MenuPanel::SortRows(FoodManager::Rows& rows) {
  rows.Sort([](FoodManager::Row a, FoodManager::Row b) {
    // Each test decides only when the two rows differ, which keeps the order strict as a sort
    // needs. Owned dishes 7 and 9 of equal quality and level come as 9, 7; dishes 2 and 5, not
    // owned, follow as 2, 5.
    if (IsOwned(a) != IsOwned(b)) return IsOwned(a);
    if (!IsOwned(a)) return a->id < b->id;
    if (a->foodquality != b->foodquality) return a->foodquality > b->foodquality;
    if (a->foodlevel != b->foodlevel) return a->foodlevel > b->foodlevel;
    return a->id > b->id;
  });
}

int MenuPanel::DishToPoint(const FoodManager::Rows& rows) {
  const auto task = TaskManager::Instance().curStoryTaskData;
  // Once the task can be completed no further star is needed for it, so the hand goes away.
  if (!task || task->GetTaskType() != TaskType::UpgradeFood || task->CanComplete()) return 0;
  const FoodManager& book = FoodManager::Instance();
  int firstOwned = 0;
  for (const auto& row : rows) {
    if (!book.IsUnlockFood(row->id)) continue;
    if (book.IsUpStarFood(row->id)) return row->id;
    // Remembered while the search goes on for a dish that can take its star. Since 0 stands for
    // none, dish ids must not be 0.
    if (!firstOwned) firstOwned = row->id;
  }
  return firstOwned;
}

void MenuPanel::RefreshScore() {
  const FoodManager& book = FoodManager::Instance();
  const auto tier = book.FoodScroreConfig();
  // Without a tier row the score stands alone, with no trailing space.
  scoreText->SetText(fmt::format("{}{}", book.Score(), tier ? " " + Text(tier->des) : ""));
}

void MenuPanel::OnDishesChange() {
  RefreshScore();
  // A raised star can finish the task's demand or leave another dish as the one to open, so the
  // hand is placed again before the cells are refilled.
  pointed_ = DishToPoint(rows_);
  foodList->Refresh();
}

void MenuPanel::FillCell(const engine::ListCell& cell) {
  const auto dish = cell.Get<MenuFoodCell>();
  dish->SetData(rows_[cell.index], &dishes_);
  dish->ShowPointer(pointed_ != 0 && rows_[cell.index]->id == pointed_);
}

// --- A dish ---

void MenuFoodCell::ShowPointer(bool shown) {
  // The hand is an optional field, so a cell layout may lack it.
  if (tips) tips->SetActive(shown);
}

void MenuFoodCell::Describe(engine::Type<MenuFoodCell>& type) {
  type.Required("icon", &MenuFoodCell::icon)
      .Required("qualityBg", &MenuFoodCell::qualityBg)
      .Required("greyIcon", &MenuFoodCell::greyIcon)
      .Required("greyQualityBg", &MenuFoodCell::greyQualityBg)
      .Required("nameText", &MenuFoodCell::nameText)
      .Required("awaitText", &MenuFoodCell::awaitText)
      .Required("lockText", &MenuFoodCell::lockText)
      .Required("ownedGroup", &MenuFoodCell::ownedGroup)
      .Required("awaitGroup", &MenuFoodCell::awaitGroup)
      .Required("lockGroup", &MenuFoodCell::lockGroup)
      .Required("stars", &MenuFoodCell::stars)
      .Field("tips", &MenuFoodCell::tips)
      .Action("OnFoodInfoPanel", &MenuFoodCell::OnFoodInfoPanel);
}

void MenuFoodCell::SetData(FoodManager::Row row, const FoodDetailModel::Dishes* dishes) {
  row_ = row;
  dishes_ = dishes;
  nameText->SetText(Text(row->name));
  EngineEx::SetSprite(icon, row->icon);
  EngineEx::SetSprite(qualityBg, row->qualitybg);
  icon->GetNode().SetActive(true);

  const auto dish = FoodManager::Instance().GetFoodData(row->id);
  const bool isAwaited = !dish && FoodStoryMgr::IsObtainable(*row);
  // Exactly one of the three groups is shown. All are set each time, so a cell filled again for
  // another dish keeps nothing of its former state.
  ownedGroup->SetActive(dish != nullptr);
  awaitGroup->SetActive(isAwaited);
  lockGroup->SetActive(!dish && !isAwaited);
  if (dish) {
    stars->SetValue(StarShare(dish->Level(), *row));
  } else if (isAwaited) {
    EngineEx::SetSprite(greyIcon, row->icon);
    EngineEx::SetSprite(greyQualityBg, row->qualitybg);
    if (row->sub_id == static_cast<int>(FoodType::Drink))
      awaitText->SetText(Text(static_cast<int>(LocalizationId::AwaitMerge)));
    if (row->sub_id == static_cast<int>(FoodType::MainDish)) {
      awaitText->SetText(Text(static_cast<int>(LocalizationId::AwaitResearch)));
    }
  } else {
    lockText->SetText(Text(row->unlockPrompt));
  }
}

void MenuFoodCell::OnFoodInfoPanel() {
  const auto dish = row_ ? FoodManager::Instance().GetFoodData(row_->id) : nullptr;
  // Dishes that are awaited or locked have no data to show, so a tap on them does nothing.
  if (!dish) return;
  // From the research preview there is no list, and so nothing to page through.
  Core::UI::GetModel<FoodDetailModel>().SetData(dish, FoodDetailSource::Menu, dishes_);
  Korvel::UIManager::Instance().Show<FoodDetailPanel>();
}

// --- The research preview ---

void MenuPreviewPanel::Describe(engine::Type<MenuPreviewPanel>& type) {
  type.Required("grid", &MenuPreviewPanel::grid).Required("countText", &MenuPreviewPanel::countText);
}

void MenuPreviewPanel::OnShow() {
  rows_ = FoodManager::Instance().GetUnLockFoodConfigList();
  // Sorted from the highest key down, so dishes not owned come first and quality decides within
  // each half: quality 2 not owned gives 100002, ahead of quality 4 owned with 10004. This holds
  // while qualities differ by less than 90000.
  const auto key = [](FoodManager::Row row) { return row->foodquality + (IsOwned(row) ? kOwnedKey : kNotOwnedKey); };
  rows_.Sort([&key](FoodManager::Row a, FoodManager::Row b) { return key(a) > key(b); });
  countText->SetText(fmt::format("{}/{}", rows_.Where(IsOwned).Count(), rows_.Count()));
  grid->Init(rows_.Count(), {this, &MenuPreviewPanel::FillCell});
}

void MenuPreviewPanel::FillCell(const engine::ListCell& cell) {
  cell.Get<MenuFoodCell>()->SetData(rows_[cell.index], nullptr);
}
