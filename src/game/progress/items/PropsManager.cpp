/*
 * Holds the item stacks and carries out gains, costs and uses of items. AddProps is the main path:
 * an item used on gain goes to ItemUse, while others pass CutToCap and ApplyChange into a wallet,
 * a manager or a stack, and ReportChange then tells the tasks. A cost takes the same path with a
 * negative number and is not compared with what is owned, so callers ask CheckRewardNum first.
 * ItemUse can lead back into AddProps through lottery prizes, and its results wait in `itemLists`
 * until a pop-up shows them. `propsDataMap` and `propsDataList` share the same stacks and must
 * change together.
 */
#include "game/progress/items/PropsManager.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/PrivilegeRecords.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/FlagSections.h"
#include "engine/services/Format.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "online/ads/ADMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/food/ResearchPanel.h"
#include "ui/items/ItemDetailPanel.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/staff/detail/StaffDetailPanel.h"
#include "ui/staff/recruit/StaffNoticePanel.h"

using Korvel::ItemConfig;
using Korvel::LocalizationManager;
using ItemId = PropsManager::ItemId;
using ItemType = PropsManager::ItemType;

namespace {

constexpr int kNotEnoughText = 9000;
// The title of the card of what opened items held.
constexpr int kUnpackedTitle = 2061025;

ItemType TypeOf(const ItemConfig& item) { return static_cast<ItemType>(item.itemType); }

bool IsUsedOnGain(const ItemConfig& item) {
  return item.use == static_cast<int>(PropsManager::ItemUseType::UseDirectly);
}

// Widened before the sign is turned, because the lowest int has no positive counterpart.
int Negated(int num) { return engine::ClampToInt(-int64_t{num}); }

// `amount * numerator / denominator`, and 0 for a ratio that has no denominator.
int Scaled(int amount, int numerator, int denominator = 1) {
  // Multiplied in 64 bits and divided last: 5 * 3 / 2 gives 7, whereas dividing first would give
  // 5. The rest is dropped.
  return denominator == 0 ? 0 : engine::ClampToInt(int64_t{amount} * numerator / denominator);
}

// `units` of item `id` stand in for `forUnits` of another.
struct Substitute {
  int id;
  int units;
  int forUnits;
};

std::optional<Substitute> SubstituteOf(PropsManager::Row item) {
  // The list is read as id, units and forUnits; with fewer than three entries the item has no
  // substitute.
  if (!item || item->substitute.Count() < 3) return {};
  return Substitute{item->substitute[0], item->substitute[1], item->substitute[2]};
}

PropsManager::Pairs ToPairs(const PropsManager::Amounts& amounts) {
  PropsManager::Pairs pairs;
  for (const auto& [id, num] : amounts) pairs.insert(pairs.end(), {id, num});
  return pairs;
}

// Walks a flat list of id, number, id, number. A last id without a number is passed over, so five
// entries give two visits. The list is taken by value, so a visit that changes the caller's list
// does not disturb the walk.
template <class Visit>
void ForEachPair(PropsManager::Pairs pairs, Visit visit) {
  for (int i = 0; i + 1 < pairs.Count(); i += 2) visit(pairs[i], pairs[i + 1]);
}

void GrantPrivileges(const ItemConfig& item) { GameData::Instance().rightsData().AddRights(item.value); }

// Tells the screens that show a particular stack.
void AnnounceStack(const ItemConfig& item, int num) {
  auto& events = game::event();
  if (TypeOf(item) == ItemType::ShoppingCoupon) {
    events.Send(MsgType::MarketShopGoodChange);
  } else if (TypeOf(item) == ItemType::Card) {
    events.Send(MsgType::TalentPropChange);
    // Spending a card is no acquisition, so only gains reach the analytics.
    if (num > 0) Analytics::game_talent_get(item.id, num);
  } else if (TypeOf(item) == ItemType::RefreshTicket) {
    events.Send(MsgType::MarketRefreshGoodChange);
  } else if (item.id == ItemId::StreetPoints) {
    // Outside the board no map is open, and the score stays as it is.
    if (const auto open = MonopolyMapMgr::Instance().OpenMapData()) {
      open->SetScore(open->Score() + num);
      MonopolyMapMgr::Instance().OnSave();
    }
    if (num < 0) events.Send(MsgType::MonopolyCoinChange);
    if (num > 0) events.Send(MsgType::MonopolyItemChange, item.id, num);
  }
  // Stands outside the chain above because these two items are told by id, whatever their type.
  if (num > 0 && (item.id == ItemId::ActivityTaskItem || item.id == ItemId::MainTaskItem)) {
    events.Send(MsgType::MonopolyItemChange, item.id, num);
  }
}

void ReportChange(int id, int num) {
  // Gains and costs are both reported as a positive amount, and the task type tells them apart: -5
  // goes out as ConsumeResourceCountToId with 5.
  const int amount = num < 0 ? Negated(num) : num;
  GameData::ActivityPropData()->AddItem(id, amount);
  const std::string param = std::to_string(id);
  // Goes out for costs and for a change of 0 too; only the counted report below needs a change.
  TaskUtil::Send(TaskType::GetTheItem, param);
  if (num != 0) {
    TaskUtil::Send(num > 0 ? TaskType::GetResourceCountToId : TaskType::ConsumeResourceCountToId, param, amount);
  }
}

}  // namespace

void PropsManager::OnCreate() {
  for (const Row item : GameDataHelp::Instance().GetAllItemConfig()) cfgMap.TryAdd(item->id, item);
  const auto saved = GameData::Instance().GetPropsDataList();
  if (!saved) return;
  for (const auto& stack : *saved) {
    // Leaves out empty entries, items that are no longer in the table and second stacks of the
    // same id. The table is asked first, so an unknown id enters neither the map nor the list. The
    // filters below look up the row of each listed stack and rely on this.
    if (stack && cfgMap.Contains(stack->id) && propsDataMap.TryAdd(stack->id, stack)) propsDataList->push_back(stack);
  }
}

PropsManager::Row PropsManager::RowOf(int id) const { return GameDataHelp::Instance().GetItemConfigById(id); }

// --- Counting ---

int PropsManager::GetPropsCount(int id) const {
  const Row item = RowOf(id);
  if (!item) return 0;
  // Diamonds and cash are kept by GameData and not as stacks, matching where ApplyChange puts
  // them.
  if (TypeOf(*item) == ItemType::Diamond) return GameData::Instance().GetDiamond();
  if (TypeOf(*item) == ItemType::Cash) return GameData::Instance().GetGold();
  const auto stack = GetPropsData(id);
  return stack ? stack->num : 0;
}

// Counts what could be paid with the substitute's help. With 3 owned, and 7 of a substitute whose
// 2 units stand for 5, it gives 3 + 7 * 5 / 2 = 20. The sum is made in 64 bits and clamped at the
// end.
int PropsManager::GetPropsToSubstituteCount(int id) const {
  int64_t count = GetPropsCount(id);
  if (const auto substitute = SubstituteOf(cfgMap.Get(id))) {
    count += Scaled(GetPropsCount(substitute->id), substitute->forUnits, substitute->units);
  }
  return engine::ClampToInt(count);
}

std::string PropsManager::GetItemName(int itemId) const {
  const Row item = RowOf(itemId);
  return item ? LocalizationManager::GetString(item->name) : "";
}

void PropsManager::GetPropsByType(Stacks& list, ItemType itemType) const {
  list = propsDataList->Where([&](const auto& stack) { return TypeOf(*cfgMap.At(stack->id)) == itemType; });
}

void PropsManager::GetPropsByAll(Stacks& list) const {
  list = propsDataList->Where([&](const auto& stack) {
    const ItemType type = TypeOf(*cfgMap.At(stack->id));
    // Relies on the order of ItemType: a type placed between Meat and Seafood joins this list by
    // itself.
    return stack->num > 0 && type >= ItemType::Meat && type <= ItemType::Seafood;
  });
}

PropsManager::Stacks& PropsManager::GetAllPropsDatas(Stacks& list) const {
  return list =
             propsDataList->Where([&](const auto& stack) { return stack->num > 0 && cfgMap.At(stack->id)->show == 1; });
}

bool PropsManager::CheckRewardNum(int id, int num, bool isShowTips, bool isOpenAdPanel, bool isOpenTipsPanel) {
  const int owned = GetPropsCount(id);
  // The helps below do not exclude each other, so one shortfall can bring the ad panel, a toast
  // and the tips panel together. The answer stays false even when an ad is offered.
  if (owned >= num) return true;
  if (isOpenAdPanel && id == ItemId::Cash) ADMgr::Instance().OnOpenAdPanel(ADId::Cash);
  if (isShowTips) Toast::Show(engine::Format(LocalizationManager::GetString(kNotEnoughText), GetItemName(id)));
  if (isOpenTipsPanel) OnOpenTipsPanel(id, owned, ItemSource::Other);
  return false;
}

// Stops at the first shortage, so at most one item is explained to the player. Each pair is
// compared with the full count on its own, which presumes that an id stands in the list once.
bool PropsManager::CheckRewardNum(const Pairs& pairs, bool isShowTips, bool isOpenAdPanel, bool isOpenTipsPanel) {
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    if (!CheckRewardNum(pairs[i], pairs[i + 1], isShowTips, isOpenAdPanel, isOpenTipsPanel)) return false;
  }
  return true;
}

bool PropsManager::CheckRewardNum(const Amounts& amounts, bool isShowTips, bool isOpenAdPanel, bool isOpenTipsPanel) {
  return CheckRewardNum(ToPairs(amounts), isShowTips, isOpenAdPanel, isOpenTipsPanel);
}

// --- Gaining and spending ---

void PropsManager::AddProps(int id, int num) {
  const Row item = RowOf(id);
  if (!item) return;
  if (IsUsedOnGain(*item)) {
    // Such an item makes no stack on this path. A cost or a 0 has nothing to use and is only
    // reported.
    if (num > 0) ItemUse(item, num);
  } else {
    // Cut before the change, so that the stack, the announcement and the report all work with the
    // number really added.
    num = CutToCap(*item, num);
    ApplyChange(*item, num);
    if (id == ItemId::Dice) game::event().Send(MsgType::MonopolyDiceChange);
    if (id == ItemId::Power) game::event().Send(MsgType::PowerChange);
    // Only a gain gives the rights; taking the item away lowers its stack and leaves them alone.
    if (TypeOf(*item) == ItemType::Privilege && num > 0) GrantPrivileges(*item);
  }
  ReportChange(id, num);
}

// With a cap of 100 and 95 held, a gain of 10 becomes 5, and at or above the cap it becomes 0. A
// cost passes unchanged, as the room left is never below 0. Only ShelfPoints with a value in the
// row are capped.
int PropsManager::CutToCap(const ItemConfig& item, int num) const {
  if (TypeOf(item) != ItemType::ShelfPoints || item.value.empty()) return num;
  return std::min(num, std::max(item.value[0] - GetPropsCount(item.id), 0));
}

void PropsManager::ApplyChange(const ItemConfig& item, int num) {
  switch (TypeOf(item)) {
    case ItemType::Cash: return GameData::Instance().AddGold(num);
    case ItemType::Diamond: return GameData::Instance().AddDiamond(num);
    case ItemType::Exp: return LevelManager::Instance().AddPlayerExp(num);
    case ItemType::Praise: return GameData::Instance().AddPraisePoint(num);
    // The row's `award` must hold two entries, the id and the number given per item: 3 items with
    // an award of 2 give 6.
    case ItemType::Staff: return StaffManager::Instance().AddStaffList(item.award[0], Scaled(num, item.award[1]));
    // The stack changes first, so that screens which read the count on the announcement find the
    // new one.
    default: AddItemNum(item.id, num); AnnounceStack(item, num);
  }
}

void PropsManager::AddItemNum(int id, int num) {
  // The reference is to the map's own slot, so a new stack set through it is in the map at once.
  // The same shared object then goes into the list, and later changes show in both.
  auto& stack = propsDataMap[id];
  if (!stack) {
    stack = engine::MakeShared<PropsData>(PropsData{.id = id});
    propsDataList->push_back(stack);
  }
  stack->Add(num);
  if (num > 0 && id == ItemId::ActivityTaskItem)
    MonopolyTaskMgr::Instance().AddContestPoints(num, /*forOpponent=*/false);
  game::event().Send(MsgType::ItemNumChange, id);
  // Hands over the list as OnCreate filtered it, so the stacks left out there are not in what the
  // save receives from here on.
  GameData::Instance().SetPropsDataList(propsDataList);
}

void PropsManager::AddPropsList(const Pairs& pairs) {
  ForEachPair(pairs, [&](int id, int num) { AddProps(id, num); });
}

// Because a cost is a negative gain, an item used on gain is not taken away by it, only reported.
void PropsManager::CostProps(int id, int num) { AddProps(id, Negated(num)); }

void PropsManager::CostPropsList(const Pairs& pairs) {
  ForEachPair(pairs, [&](int id, int num) { CostProps(id, num); });
}

void PropsManager::CostPropsList(const Amounts& amounts) { CostPropsList(ToPairs(amounts)); }

void PropsManager::CostPropsToSubstituteCount(int id, int num) {
  // Read before the cost lowers it, since the shortfall is worked out from it.
  const int owned = GetPropsCount(id);
  CostProps(id, num);
  const auto substitute = SubstituteOf(cfgMap.Get(id));
  // Needing 10 with 4 owned leaves 6 to cover; if 2 units of the substitute stand for 3, it costs
  // 6 * 2 / 3 = 4 of them.
  if (substitute && owned < num)
    CostProps(substitute->id, Scaled(num - owned, substitute->units, substitute->forUnits));
}

// The short way in: no cap, no wallet, no screen announcement from AnnounceStack and no task
// report. It suits items that live in a stack, since GetPropsCount reads cash and diamonds
// elsewhere.
void PropsManager::AddItem(int id, int num) {
  const Row item = RowOf(id);
  if (!item) return;
  if (!IsUsedOnGain(*item)) {
    AddItemNum(id, num);
  } else if (num > 0) {
    ItemUse(item, num);
  }
}

void PropsManager::GetReward(int itemId, int itemNum) {
  const Row item = cfgMap.Get(itemId);
  if (item && TypeOf(*item) == ItemType::Cash) {
    // Goes to the wallet without the ReportChange that AddProps would add.
    GameData::Instance().AddGold(itemNum);
  } else {
    AddProps(itemId, itemNum);
  }
}

void PropsManager::GetReward(const Ints& itemIds, const Ints& itemNums) {
  // Runs by the number of ids, so `itemNums` must be at least as long.
  for (int i = 0; i < itemIds.Count(); ++i) GetReward(itemIds[i], itemNums[i]);
}

void PropsManager::GetReward(const Pairs& pairs) {
  ForEachPair(pairs, [&](int id, int num) { GetReward(id, num); });
}

// --- Using ---

PropsManager::Rewards PropsManager::ItemUse(Row itemConfig, int num) {
  Rewards results;
  if (!itemConfig) return results;
  const ItemConfig& item = *itemConfig;
  switch (TypeOf(item)) {
    case ItemType::Staff:
      StaffManager::Instance().AddStaffList(item.award[0], Scaled(num, item.award[1]), &results);
      break;
    case ItemType::RandomItem: GetWeightItem(itemConfig, results, num); break;
    case ItemType::Food: {
      // The line keeps the item's icon and name but takes the dish's id and type. As type Recipe
      // it is filtered out by ShowItemListPanel.
      RewardItemData& dish = results.emplace_back(GetEverythingItemData(item.id, num));
      dish.itemId = item.food;
      dish.type = LotteryItemType::Recipe;
      dish.isDish = true;
      dish.isShow = false;
      FoodManager::Instance().ResearchDrinks(item.food, num, false);
      break;
    }
    case ItemType::Recipe:
      // Each item is researched by a call of its own, and no line is added to the results.
      for (int i = 0; i < num; ++i) FoodManager::Instance().ResearchOneFood(item.food);
      break;
    case ItemType::RecipeCollection:
      FoodManager::Instance().GetFoodWeightByQuality(item, results, num, FoodType::MainDish);
      break;
    case ItemType::DrinkCollection:
      FoodManager::Instance().GetFoodWeightByQuality(item, results, num, FoodType::Drink);
      break;
    // Unlocks once, whatever the number, because the facility is either there or not.
    case ItemType::DecorItem: FacilityManager::Instance().UnlockItemFacility(item.facility); break;
    case ItemType::CardCollection:
      TalentMgr::Instance().GetNewCard(item, results, num);
      // Opening is reported to the tasks only when it yielded something.
      if (!results.empty()) TaskUtil::Send(TaskType::OpenCardCaseCountToId, std::to_string(item.id), num);
      break;
    // AddProps gives the rights itself only for items that are not used on gain, so one gain does
    // not give them twice.
    case ItemType::Privilege: GrantPrivileges(item); break;
    default: break;
  }
  // Added after the effect has run. If a prize was itself used on gain, its own results were
  // queued during the switch and stand ahead of these.
  itemLists.Append(results);
  return results;
}

// Makes one separate draw for each item opened.
void PropsManager::GetWeightItem(Row itemConfig, Rewards& items, int num) {
  for (int i = 0; i < num; ++i) {
    const auto [prize, isOwed] = LotteryManager::Instance().Draw(itemConfig->lotteryId);
    // New staff are left to their own notice.
    if (prize.type == LotteryItemType::None || prize.type == LotteryItemType::Staff) continue;
    items.push_back(prize);
    // The draw has already researched dishes and granted the shards of staff who were hired
    // before; only what is still owed may be added, or the player would get it twice. A prize that
    // is used on gain opens here in turn.
    if (isOwed) AddProps(prize.itemId, prize.num);
  }
}

// --- Showing ---

RewardItemData PropsManager::GetEverythingItemData(int itemId, int itemNum) const {
  RewardItemData line;
  line.itemId = itemId;
  line.num = itemNum;
  const Row item = RowOf(itemId);
  // An unknown item still gives a line, with only its id and number filled in.
  if (!item) return line;
  line.iconPath = item->res;
  line.name = LocalizationManager::GetString(item->name);
  line.qualityUrl = item->quality;
  const ItemType type = TypeOf(*item);
  // Marks these three types as not for the reward card; this has no bearing on whether they are
  // granted.
  line.isShow = type != ItemType::Praise && type != ItemType::Staff && type != ItemType::DecorItem;
  return line;
}

void PropsManager::GetEverythingItemDatas(const Ints& itemIds, const Ints& itemNums, Rewards& list) const {
  for (int i = 0; i < itemIds.Count(); ++i) list.push_back(GetEverythingItemData(itemIds[i], itemNums[i]));
}

void PropsManager::ShowGetEverythingPanel(const Pairs& pairs, bool isShowPanel, bool isAddReward) {
  Rewards lines;
  ForEachPair(pairs, [&](int id, int num) {
    // Granted before the line is tested, so items that are not shown are still received.
    if (isAddReward) GetReward(id, num);
    if (auto line = GetEverythingItemData(id, num); line.isShow) lines.push_back(std::move(line));
  });
  // A silent call has granted all the same, and results of items used on the way stay queued for a
  // later ShowItemListPanel.
  if (!isShowPanel) return;
  // Nothing of its own to list, so the pop-up is left to the results of used items that are
  // waiting.
  if (lines.empty()) {
    ShowItemListPanel();
  } else {
    ShowRewards(lines, kPanelLayer);
  }
}

void PropsManager::ShowGetEverythingPanel(const Amounts& amounts, bool isShowPanel, bool isAddReward) {
  ShowGetEverythingPanel(ToPairs(amounts), isShowPanel, isAddReward);
}

void PropsManager::ShowGetEverythingPanel(const Ints& ids, const Ints& numbers, bool isShowPanel, bool isAddReward) {
  Pairs pairs;
  // Lists of different length are cut to the shorter one: three ids and two numbers give two
  // pairs.
  for (int i = 0; i < std::min(ids.Count(), numbers.Count()); ++i) pairs.insert(pairs.end(), {ids[i], numbers[i]});
  ShowGetEverythingPanel(pairs, isShowPanel, isAddReward);
}

void PropsManager::ShowGetEverythingPanel(int itemId, int itemNum) {
  // Only shows the item; the caller has granted it or does so itself.
  ShowGetEverythingPanel(Pairs{itemId, itemNum}, /*isShowPanel=*/true, /*isAddReward=*/false);
}

void PropsManager::ShowItemListPanel(bool checkOther, int layer) {
  // The queue is emptied before anything is shown, so the same lines do not come up twice. Staff
  // and dish lines are dropped with it, as the two notices below are there for them.
  const Rewards lines = std::exchange(itemLists, {}).Where([](const RewardItemData& line) {
    return line.type != LotteryItemType::Staff && line.type != LotteryItemType::Recipe;
  });
  if (!lines.empty()) {
    ShowRewards(lines, layer);
    // These came out of what opened as it was had, such as a hamper: the card says so, not "Rewards" once more.
    if (const auto card =
            Korvel::UIManager::Find() ? Korvel::UIManager::Instance().FindUI<GetEverythingPanel>() : nullptr)
      card->SetTitle(kUnpackedTitle);
  }
  // The notices are tried even when there was no line for the card.
  if (!checkOther) return;
  StaffNoticePanel::ShowIfAny(layer);
  ResearchNoticePanel::ShowIfAny(layer);
}

void PropsManager::ShowItemPanel(const Rewards& items) {
  // A dish was researched where it was won, and its result already waits for the research notice; a staff member
  // has the staff notice. Either way what waits among the results of used items shows as before. Every other line is
  // listed, as the results of used items always are, so that none waits for a second pop-up.
  const Rewards lines = items.empty() || items[0].type == LotteryItemType::Recipe
                            ? Rewards{}
                            : items.Where([](const RewardItemData& line) {
                                return line.type != LotteryItemType::Staff && line.type != LotteryItemType::Recipe;
                              });
  if (lines.empty()) return ShowItemListPanel();
  // Lines shown here that also wait among the results of used items are not shown again when the pop-up closes
  // and shows what waits.
  for (const RewardItemData& line : lines) {
    // Removes one waiting line for each line shown: of two equal ones that wait, one is left when
    // only one is shown here.
    const auto waiting = std::find_if(itemLists.begin(), itemLists.end(), [&](const RewardItemData& other) {
      return other.itemId == line.itemId && other.type == line.type && other.num == line.num;
    });
    if (waiting != itemLists.end()) itemLists.erase(waiting);
  }
  ShowRewards(lines, kPanelLayer);
}

void PropsManager::ShowRewards(const Rewards& lines, int layer) {
  // Without a UI manager nothing appears, yet lines taken from the queue by ShowItemListPanel are
  // gone from it.
  if (Korvel::UIManager::Find()) GetEverythingPanel::ShowPanel(lines, {}, layer);
}

void PropsManager::OnOpenTipsPanel(int itemId, int itemNum, ItemSource type, bool isShowWay, int uiLayer) {
  const Row item = RowOf(itemId);
  if (!item) return;
  // A staff item opens the staff card at level 1 and star 0; the number, the source and
  // `isShowWay` matter only to the item card. In both cases the model is filled before the panel
  // is shown, so that the panel opens on the right data.
  if (TypeOf(*item) == ItemType::Staff) {
    Core::UI::GetModel<StaffDetailModel>().SetData(itemId, /*staffLevel=*/1, StaffSource::Item, /*star=*/0);
    Korvel::UIManager::Instance().Show<StaffDetailPanel>({.layer = uiLayer});
  } else {
    Core::UI::GetModel<ItemDetailPanelModel>().SetData(itemId, itemNum, type, isShowWay);
    Korvel::UIManager::Instance().Show<ItemDetailPanel>({.layer = uiLayer});
  }
}
