/*
 * Shows the story types as a list and, once one is opened, the stories of that type with its
 * reward. FoodStoryPanel switches between the two views: a tap on a type's cell finds the panel
 * among its parents and calls ShowGroup, which hands the type to the group's Fill. Fill sets up
 * whatever depends on the type and then selects a story. A story cell's tap comes back to the
 * group through the reference it was given, so the group alone decides which cell is marked. Level
 * locks are checked when drawing and again when tapping.
 */
#include "ui/food/FoodStoryPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "ui/food/FoodDetailModel.h"
#include "ui/items/ItemGridCell.h"

namespace {

constexpr std::string_view kHiddenName = "???";

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

std::string LevelTips(const Korvel::FoodStoryTypeConfig& type) {
  return LevelManager::Instance().ShowLevelTipsStr(type.unlock);
}

void ShowBar(engine::Slider& bar, int current, int max) {
  bar.SetMaxValue(static_cast<float>(max));
  bar.SetValue(static_cast<float>(current));
}

}  // namespace

// --- The panel ---

void FoodStoryPanel::Describe(engine::Type<FoodStoryPanel>& type) {
  type.Base<BaseUI>()
      .Required("selectionView", &FoodStoryPanel::selectionView)
      .Required("selectionList", &FoodStoryPanel::selectionList)
      .Required("groupItem", &FoodStoryPanel::groupItem);
}

void FoodStoryPanel::OnShow(const std::any& param) {
  // The pointer form of any_cast gives null for an empty parameter or one of another type, so such
  // openers land on the list instead of raising an exception.
  const auto* shown = std::any_cast<Param>(&param);
  if (shown && shown->source == FoodStorySource::NewRecipe && shown->type) return ShowGroup(*shown->type);
  ShowSelection();
}

void FoodStoryPanel::ShowSelection() {
  selectionView->SetActive(true);
  groupItem->GetNode().SetActive(false);
  engine::List<int> ids;
  // The cells look their row up again by `id`, so the list carries row ids and not the `type`
  // values that the stories are grouped by.
  for (const auto& row : GameDataHelp::Instance().GetAllFoodStoryTypeConfig()) ids.push_back(row->id);
  selectionList->Show(ids);
}

void FoodStoryPanel::ShowGroup(const Korvel::FoodStoryTypeConfig& type) {
  selectionView->SetActive(false);
  groupItem->GetNode().SetActive(true);
  groupItem->Fill(type);
}

// --- A story type in the list ---

void FoodStorySelectionCell::Describe(engine::Type<FoodStorySelectionCell>& type) {
  type.Required("icon", &FoodStorySelectionCell::icon)
      .Required("nameText", &FoodStorySelectionCell::nameText)
      .Required("barText", &FoodStorySelectionCell::barText)
      .Required("stateText", &FoodStorySelectionCell::stateText)
      .Required("bar", &FoodStorySelectionCell::bar)
      .Action("OnOpenFoodStoryGroupItem", &FoodStorySelectionCell::OnOpenFoodStoryGroupItem);
}

void FoodStorySelectionCell::OnShow(int typeRowId, int /*index*/) {
  row_ = Korvel::ConfigMgr::Get<Korvel::FoodStoryTypeConfig>(typeRowId);
  const Korvel::FoodStoryTypeConfig& row = *row_;
  EngineEx::SetSprite(icon, row.icon);
  if (!FoodStoryMgr::IsUnLock(row)) {
    nameText->SetText(std::string(kHiddenName));
    bar->GetNode().SetActive(false);
    stateText->SetText(LevelTips(row));
    return;
  }
  nameText->SetText(Text(row.name));
  const int current = FoodStoryMgr::Instance().GetCurFoodStoryCount(row.type);
  const int max = FoodStoryMgr::Instance().GetMaxFoodStoryCount(row.type);
  // With 3 of 5 dishes owned the bar shows "3/5"; with 5 of 5 it gives way to the completed text.
  // A type without stories compares 0 with 0 and so counts as complete.
  const bool isComplete = current >= max;
  bar->GetNode().SetActive(!isComplete);
  stateText->SetText(isComplete ? Text(static_cast<int>(LocalizationId::Completed)) : "");
  if (isComplete) return;
  ShowBar(*bar, current, max);
  barText->SetText(fmt::format("{}/{}", current, max));
}

void FoodStorySelectionCell::OnOpenFoodStoryGroupItem() {
  // The row is kept for a locked type too, so that a tap can name the level it waits for. Before
  // the first OnShow there is no row to open.
  if (!row_) return;
  if (!FoodStoryMgr::IsUnLock(*row_)) return Toast::Show(LevelTips(*row_));
  if (const auto panel = GetComponentInParent<FoodStoryPanel>()) panel->ShowGroup(*row_);
}

// --- The stories of a type ---

void FoodStoryGroupItem::Describe(engine::Type<FoodStoryGroupItem>& type) {
  type.Required("grid", &FoodStoryGroupItem::grid)
      .Required("rewardBar", &FoodStoryGroupItem::rewardBar)
      .Required("rewardBarText", &FoodStoryGroupItem::rewardBarText)
      .Required("storyText", &FoodStoryGroupItem::storyText)
      .Required("rewardCell", &FoodStoryGroupItem::rewardCell)
      .Required("choice", &FoodStoryGroupItem::choice)
      .Action("OnFoodStoryChange", &FoodStoryGroupItem::OnFoodStoryChange);
}

void FoodStoryGroupItem::Fill(const Korvel::FoodStoryTypeConfig& type) {
  type_ = &type;
  const FoodStoryMgr& stories = FoodStoryMgr::Instance();
  // Stories whose dish has no row are left out here, because a cell reads that row without a
  // check. The bar's maximum still counts them: six stories with one such dish give five cells and
  // a bar to 6.
  stories_ = stories.GetFoodConfigList(type.type);
  // The grid is filled before a story is selected below, since Select goes through the grid's
  // cells to set the mark.
  grid->Show2(stories_, [this](const auto& story, int, CheckListItem& cell) {
    static_cast<FoodStoryCell&>(cell).SetData(story, *this);
  });
  const int current = stories.GetCurFoodStoryCount(type.type);
  const int max = stories.GetMaxFoodStoryCount(type.type);
  ShowBar(*rewardBar, current, max);
  rewardBarText->SetText(fmt::format("{}/{}", current, max));

  // The last story whose dish is owned, or the first.
  const FoodManager& book = FoodManager::Instance();
  const auto owned = stories_.Where([&book](const auto& story) { return book.IsUnlockFood(story->food); });
  selected_ = !owned.empty() ? owned.back() : !stories_.empty() ? stories_[0] : nullptr;
  if (selected_) {
    Select(*selected_);
  } else {
    // Nothing is selected in a type without listed stories, so the text of the type shown before
    // has to be cleared.
    storyText->SetText("");
  }

  // The cell needs the first two entries of the reward and shows no more than these, while
  // CheckReward hands over the whole list.
  rewardCell->GetNode().SetActive(type.reward.Count() >= 2);
  if (type.reward.Count() >= 2) rewardCell->UpdateData(type.reward[0], type.reward[1]);
  CheckReward(type);
  FillChoice();
}

// Runs on every Fill, so it has to turn back by itself in each case where nothing is due: a locked
// type, an empty reward, a dish still missing, or a reward already marked in the save.
void FoodStoryGroupItem::CheckReward(const Korvel::FoodStoryTypeConfig& type) {
  const FoodStoryMgr& stories = FoodStoryMgr::Instance();
  if (!FoodStoryMgr::IsUnLock(type) || type.reward.empty()) return;
  if (stories.GetCurFoodStoryCount(type.type) < stories.GetMaxFoodStoryCount(type.type)) return;
  if (GameData::Instance().GetFoodStoryReward(type.type)) return;
  // Marked as paid before the reward is handed out, so that a Fill set off meanwhile stops at the
  // check above and cannot pay twice.
  GameData::Instance().SetFoodStoryReward(type.type);
  PropsManager::Instance().ShowGetEverythingPanel(type.reward);
}

void FoodStoryGroupItem::FillChoice() {
  engine::List<std::string> options;
  const auto& types = GameDataHelp::Instance().GetAllFoodStoryTypeConfig();
  for (const auto& row : types) {
    // Locked types stay in the choice, with their level in front of the name: OnFoodStoryChange
    // takes the option's number as an index into the same table, so leaving one out would shift
    // those after it.
    options.push_back(FoodStoryMgr::IsUnLock(*row) ? Text(row->name) : LevelTips(*row) + "    " + Text(row->name));
  }
  choice->SetOptions(std::move(options));
  // Set without notifying, because a report would lead through OnFoodStoryChange to Fill and back
  // here.
  choice->SetValueWithoutNotify(types.IndexOf(type_));
}

void FoodStoryGroupItem::OnFoodStoryChange(int option) {
  const auto& types = GameDataHelp::Instance().GetAllFoodStoryTypeConfig();
  if (option < 0 || option >= types.Count()) return;
  const Korvel::FoodStoryTypeConfig& chosen = *types[option];
  if (FoodStoryMgr::IsUnLock(chosen)) return Fill(chosen);
  Toast::Show(LevelTips(chosen));
  // The dropdown already stands on the locked type by now, so it is put back to the one whose
  // stories are still on screen.
  choice->SetValueWithoutNotify(types.IndexOf(type_));
}

void FoodStoryGroupItem::Select(const Korvel::FoodStoryConfig& story) {
  selected_ = &story;
  for (const auto& cell : grid->ItemList()) {
    // Hidden cells are passed over, as they may have no story yet or hold one from a type with
    // more stories.
    if (cell->GetNode().IsActiveSelf()) static_cast<FoodStoryCell&>(*cell).Refresh(&story);
  }
  const bool isOwned = FoodManager::Instance().IsUnlockFood(story.food);
  storyText->SetText(Text(isOwned ? story.info : story.unlock_info));
}

// --- One story ---

void FoodStoryCell::Describe(engine::Type<FoodStoryCell>& type) {
  type.Required("icon", &FoodStoryCell::icon)
      .Required("qualityBg", &FoodStoryCell::qualityBg)
      .Required("nameText", &FoodStoryCell::nameText)
      .Required("lockText", &FoodStoryCell::lockText)
      .Required("openGroup", &FoodStoryCell::openGroup)
      .Required("lockGroup", &FoodStoryCell::lockGroup)
      .Required("selectMark", &FoodStoryCell::selectMark)
      .Required("stars", &FoodStoryCell::stars)
      .Action("SetCurSelected", &FoodStoryCell::SetCurSelected);
}

void FoodStoryCell::SetData(engine::Ptr<const Korvel::FoodStoryConfig> story, FoodStoryGroupItem& group) {
  story_ = story;
  group_ = &group;
  // Draws the cell unmarked, as no story equals null; the group's Select sets the mark afterwards.
  Refresh(nullptr);
}

void FoodStoryCell::Refresh(const Korvel::FoodStoryConfig* selected) {
  // Needs a story whose dish has a row, which GetFoodConfigList makes sure of for the grid's
  // stories.
  const Korvel::FoodConfig& food = *GameDataHelp::Instance().GetFoodConfigById(story_->food);
  nameText->SetText(Text(food.name));
  EngineEx::SetSprite(qualityBg, food.qualitybg);
  selectMark->SetActive(selected == story_.Get());

  const auto dish = FoodManager::Instance().GetFoodData(food.id);
  openGroup->SetActive(dish != nullptr);
  lockGroup->SetActive(dish == nullptr);
  if (dish) {
    EngineEx::SetSprite(icon, food.icon);
    stars->SetValue(StarShare(dish->Level(), food));
    return;
  }
  // A dish with both levels at 0 shows its own unlock prompt even when it is obtainable. With an
  // unlock level of 5 and a market level of 0, it awaits research as soon as IsObtainable agrees.
  const bool isAwaited = (food.unlocklevel != 0 || food.marklevel != 0) && FoodStoryMgr::IsObtainable(food);
  lockText->SetText(isAwaited ? Text(static_cast<int>(LocalizationId::AwaitResearch)) : Text(food.unlockPrompt));
}

void FoodStoryCell::SetCurSelected() {
  if (story_ && group_) group_->Select(*story_);
}
