/*
 * Holds the rules and the state of the market board: levels, dealing, moves, clears, rewards and
 * waits. Each cell's stack exists twice, as a list of ids in cellDatas, which is saved, and as a
 * live MarketCellData shared by cellMap and gridMap2D; element 0 is the front in both. Deals and
 * moves change the two together, but a clear takes its goods from the save at once and from the
 * live stack in EndShelfClear. So whatever rebuilds the board calls FinishAllClears first.
 * Removals from the save ask Update for a dead-board check.
 */
#include "minigames/market/MarketGameController.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/UtilTool.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/market/MarketDebug.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"
#include "ui/food/ResearchPanel.h"

namespace {

using Korvel::SupermarketLevel;

constexpr int kResearchCapText = 2150018;

int64_t MarketNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

// The row's name column is compared as a number here, and 1 marks a drink. Drinks share one daily
// count, DrinkNum, where other goods are held by the cap of each reward.
bool IsDrink(int commodityId) {
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(commodityId);
  return row && row->name == 1;
}

// Swaps each element with one at its index or later.
void ShuffleMarketList(engine::List<int>& list) { UtilTool::Sort<int>(list); }

}  // namespace

void MarketGameController::Describe(engine::Type<MarketGameController>& type) {
  type.Base<engine::Component>()
      .Field("rowCount", &MarketGameController::rowCount)
      .Field("countByGoup", &MarketGameController::countByGoup)
      .Field("groupByRow", &MarketGameController::groupByRow)
      .Field("isMoveCost", &MarketGameController::isMoveCost);
}

void MarketGameController::Awake() {
  ComponentSingleton::Awake();
  // Initialization has to come first: it sizes gridMap2D and resets the level caches that
  // RestoreData fills cells and deals from.
  Initialization();
  RestoreData();
}

void MarketGameController::Update() {
  // The flag is cleared as it is read, so the three removals of one shelf lead to a single check,
  // made after the whole shelf has left the save.
  if (!std::exchange(isCheckSendMarketEnd, false)) return;
  CheckSendMarketEnd();
}

// --- Level ---

int MarketGameController::Level() {
  if (level > 0) return level;
  level = GameData::Instance().GetMarketLevel();
  // No level in the save means a first visit, which also gives the starting power. Level 1 is
  // saved before that, so the gift is not repeated on the next start.
  if (level <= 0) {
    level = 1;
    GameData::Instance().SetMarketLevel(level);
    PropsManager::Instance().AddProps(MarketGameGlobal::Instance().ShopItemId,
                                      MarketGameGlobal::Instance().ShoppingCouponLimit);
  }
  return level;
}

void MarketGameController::SetLevel(int value) {
  if (value > MaxLevel()) return;
  level = value;
  // The row and the shelf lists are cached per level; left in place, they would go on describing
  // the level before.
  superLevelCfg = {};
  GameData::Instance().SetMarketLevel(level);
  Korvel::UIManager::Instance().Show("MarketLevelUpPanel");
  gridIds.clear();
  gridCount = 0;
}

int MarketGameController::MaxLevel() {
  if (maxLevel == 0) {
    for (const auto& row : GameDataHelp::Instance().GetAllSupermarketLevel()) maxLevel = std::max(maxLevel, row->id);
  }
  return maxLevel;
}

engine::Ptr<const SupermarketLevel> MarketGameController::SuperLevelCfg() {
  if (!superLevelCfg) superLevelCfg = GameDataHelp::Instance().GetSupermarketLevelById(Level());
  return superLevelCfg;
}

// Takes the new total, not the gain, and rises by one level at most. With a need of 100, a total
// of 130 leaves 30 for the next level; those 30 are measured against that level's own need at the
// next call.
void MarketGameController::SetMarketCurExp(int value) {
  const auto cfg = SuperLevelCfg();
  if (!cfg || value < cfg->exp) {
    marketCurExp = value;
    GameData::Instance().SetMarketCurExp(marketCurExp);
    return;
  }
  // The save holds the new level's experience before anyone hears of the level: a screen that reads it then (the
  // research panel under the market does) would show the old level's count against the new level's need.
  marketCurExp = value - cfg->exp;
  GameData::Instance().SetMarketCurExp(marketCurExp);
  SetLevel(Level() + 1);
  gridIds.clear();
  gridCount = 0;
  GridCount();
  game::event().Send(MsgType::MarketLevelUp);
}

void MarketGameController::AddMarketExp() { SetMarketCurExp(marketCurExp + MarketGameGlobal::Instance().AddMarketExp); }

const engine::List<int>& MarketGameController::GetGridIds() {
  if (gridIds.empty()) {
    const int current = Level();
    for (const auto& row : GameDataHelp::Instance().GetAllSupermarketLevel()) {
      // A level's row lists just the shelves it adds, so those of the lower levels are gathered
      // too.
      if (row->id <= current) gridIds.Append(row->unlock);
    }
  }
  return gridIds;
}

int MarketGameController::GridCount() {
  // Three cells to a shelf, so 5 shelves give 15. Zero stands for not yet counted, which is why a
  // level change sets it back. The special shelf is not in this number.
  if (gridCount == 0) gridCount = GetGridIds().Count() * 3;
  return gridCount;
}

int MarketGameController::GridUnlockLevel(int shelfId) {
  if (gridUnlockLevelMap.empty()) {
    for (const auto& row : GameDataHelp::Instance().GetAllSupermarketLevel()) {
      // try_emplace keeps the first row that names a shelf; a later row naming it again does not
      // move its level.
      for (const int shelf : row->unlock) gridUnlockLevelMap.try_emplace(shelf, row->id);
    }
  }
  const auto found = gridUnlockLevelMap.find(shelfId);
  return found == gridUnlockLevelMap.end() ? 0 : found->second;
}

std::string MarketGameController::UnlockStr(int shelfId) {
  return engine::Format(Korvel::LocalizationManager::GetString(23), GridUnlockLevel(shelfId));
}

// --- Cells ---

MarketGameController::CellPtr MarketGameController::GetCellData(CellCoordinate c) const {
  return gridMap2D.GetDynamicData(c.x, c.y);
}

void MarketGameController::PutDataToCell(CellPtr data, CellCoordinate c) { gridMap2D.SetDynamicData(c.x, c.y, data); }

// Answers whether the cell is free for a good, despite the name: true for an empty stack or a
// blank front. A place with no cell gives false, so nothing can be dropped there.
bool MarketGameController::GetCellItemCount(CellCoordinate c) const {
  const CellPtr cell = GetCellData(c);
  if (!cell) return false;
  const ItemPtr front = cell->GetLastOneItem();
  return !front || front->IsNoon();
}

bool MarketGameController::IsNoNeedRefreshGoods() const { return RefreshShopTimeLeft() > 0; }

void MarketGameController::ClearLiveStacks() {
  FinishAllClears();
  // The stacks are emptied in place rather than replaced, so whoever shares a cell sees it empty
  // as well.
  for (auto& [pos, cell] : cellMap) cell->items.clear();
}

// --- The saved board ---

SavedList<int> MarketGameController::SavedListOf(int pos) {
  // What comes back shares the list with the board, so edits made through it change cellDatas; a
  // place without a list gives null.
  SavedList<int>* found = cellDatas->Find(pos);
  return found ? *found : SavedList<int>{};
}

void MarketGameController::SaveBoard() { GameData::Instance().SetMarketCellDatas(cellDatas); }

// Adds at the back and leaves saving to the caller, so that a whole deal is written once.
void MarketGameController::SaveCellData(int pos, int id) {
  SavedList<int>& list = (*cellDatas)[pos];
  if (!list) list = engine::MakeShared<engine::List<int>>();
  list->push_back(id);
}

// Writes the front and leaves the goods behind it alone. The empty case matters because
// RemoveCellData can leave a list with nothing in it, where the live stack still keeps a blank.
void MarketGameController::SetCellDataPos(int pos, int id) {
  SavedList<int>& list = (*cellDatas)[pos];
  if (!list) list = engine::MakeShared<engine::List<int>>();
  if (list->empty()) {
    list->push_back(id);
  } else {
    (*list)[0] = id;
  }
}

// Blanks the first copy wherever it lies in the stack and keeps the length, so the goods behind do
// not move up. Two calls for 5 on [5, 5, 3] give [0, 0, 3].
void MarketGameController::SetFirstCellDataZero(int pos, int id) {
  const SavedList<int> list = SavedListOf(pos);
  if (!list) return;
  const int index = list->IndexOf(id);
  if (index >= 0) (*list)[index] = 0;
}

// Takes the front off the saved list, even the last one, and returns its id; 0 means a blank or an
// empty list.
int MarketGameController::RemoveCellData(int pos) {
  const SavedList<int> list = SavedListOf(pos);
  if (!list || list->empty()) return 0;
  const int id = (*list)[0];
  list->RemoveAt(0);
  SaveBoard();
  isCheckSendMarketEnd = true;
  return id;
}

// Puts the id behind what the cell already holds. A new cell goes into cellMap and gridMap2D as
// the same object, so a change found through one is seen through the other.
MarketGameController::CellPtr MarketGameController::AddCellData(int pos, int id) {
  CellPtr* found = cellMap.Find(pos);
  CellPtr cell = found ? *found : CellPtr{};
  if (!cell) {
    cell = engine::MakeShared<MarketCellData>();
    cell->pos = pos;
    cellMap[pos] = cell;
    PutDataToCell(cell, GetCoordinateByIdx(pos));
  }
  cell->AddItemData(engine::MakeShared<MarketItemData>(id));
  return cell;
}

void MarketGameController::RemoveItemId(int id) { itemIds.Remove(id); }

// --- Daily caps ---

int MarketGameController::DrinkNum() { return GameData::Instance().GetDrinkNum(); }

void MarketGameController::SetDrinkNum(int value) { GameData::Instance().SetDrinkNum(std::max(0, value)); }

// What is left of the reward's cap: -1 for no limit, 0 for used up or an id not in the map. An
// empty map is filled from the tables first.
int MarketGameController::GetLimitMax(int rewardId) {
  SavedMap<int, int> caps = GameData::Instance().GetRestCraftMap();
  if (!caps || caps->empty()) {
    RestCraftMap();
    caps = GameData::Instance().GetRestCraftMap();
  }
  return caps->Get(rewardId, 0);
}

void MarketGameController::SetLimitMax(int rewardId) {
  SavedMap<int, int> caps = GameData::Instance().GetRestCraftMap();
  if (!caps) return;
  int* left = caps->Find(rewardId);
  // Stopping at 0 matters: one step further would be -1, which reads as no limit. A reward without
  // a limit stays at -1 for the same reason.
  if (!left || *left <= 0) return;
  --*left;
  GameData::Instance().SetRestCraftMap(caps);
}

bool MarketGameController::IsResearchItem(int itemId) {
  const auto& items = MarketGameGlobal::Instance().Items;
  return !items.empty() && items[0] == itemId;
}

// True when at least one reward pays the research item and the caps of those rewards are used up.
// One without a limit holds -1 and so keeps the answer false.
bool MarketGameController::IsResearchCapReached() {
  bool capped = false;
  for (const auto& row : GameDataHelp::Instance().GetAllSupermarketConfig()) {
    if (!IsResearchItem(row->getItem)) continue;
    if (GetLimitMax(row->id) != 0) return false;
    capped = true;
  }
  return capped;
}

bool MarketGameController::MayPayResearch(int commodityId) {
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto row = tables.GetCommodityConfigById(commodityId);
  if (!row) return false;
  const bool drink = row->name == 1;
  for (int i = 0; i < row->getItem.Count(); ++i) {
    const int rewardId = row->getItem[i];
    const auto reward = tables.GetSupermarketConfigById(rewardId);
    if (!reward || !IsResearchItem(reward->getItem)) continue;
    // A reward with no weight, or a weight of 0 or less, does not count as a possible payment.
    if (!row->getweight.HasIndex(i) || row->getweight[i] <= 0) continue;
    if (drink ? DrinkNum() != 0 : GetLimitMax(rewardId) != 0) return true;
  }
  return false;
}

// The table writes no limit as 0, but in the saved map 0 has to mean used up, so 0 is turned into
// -1 and other limits are copied. The shared drink count starts again with them.
void MarketGameController::RestCraftMap() {
  auto caps = engine::MakeShared<engine::OrderedMap<int, int>>();
  for (const auto& row : GameDataHelp::Instance().GetAllSupermarketConfig()) {
    (*caps)[row->id] = row->limitmax == 0 ? -1 : row->limitmax;
  }
  GameData::Instance().SetRestCraftMap(caps);
  SetDrinkNum(MarketGameGlobal::Instance().DrinkNum);
}

// --- Start and deal ---

void MarketGameController::Initialization() {
  colCount = countByGoup * groupByRow;
  gridMap2D = GridMap2D<CellPtr>(colCount, rowCount);
  // What the save holds is read afresh: the level and its shelves on first use, the experience now.
  level = 0;
  superLevelCfg = {};
  gridIds.clear();
  gridCount = 0;
  marketCurExp = GameData::Instance().GetMarketCurExp();
}

void MarketGameController::RestoreData() {
  // The live board is rebuilt from the save alone.
  FinishAllClears();
  for (auto& [pos, cell] : cellMap) cell->items.clear();
  cellMap.clear();
  gridMap2D.Clear();
  cellDatas = GameData::Instance().GetMarketCellDatas();
  if (!cellDatas) {
    cellDatas = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
    SaveBoard();
  }
  bool anyGood = false;
  if (!cellDatas->empty()) {
    itemIds.clear();
    for (const auto& [pos, list] : *cellDatas) {
      if (!list) continue;
      for (const int id : *list) {
        itemIds.push_back(id);
        AddCellData(pos, id);
        anyGood = anyGood || id > 0;
      }
    }
  }
  // Two cases deal a new board: IsClearOver holds and the wait has run out, or it does not hold
  // and the save had no good in it, as on a first start. While the wait still runs after a
  // clear-out, the board stays as saved.
  if ((IsClearOver() && !IsNoNeedRefreshGoods()) || (!IsClearOver() && !anyGood)) SetGridData();
}

void MarketGameController::SetGridData() {
  FinishAllClears();
  MarketDebug::Instance().OnRest();
  // Drawn before the old board is dropped below; it fills itemIds, which the loop then lays out.
  InitItemId();
  for (auto& [pos, cell] : cellMap) cell->items.clear();
  cellMap.clear();
  gridMap2D.Clear();
  cellDatas->clear();
  const int count = GridCount();
  if (count > 0) {
    // Deals in layers: with 15 cells, entries 0 to 14 are the fronts and entry 15 goes behind the
    // front of cell 0. Save and live board are filled in step, so both hold the same order.
    for (int k = 0; k < itemIds.Count(); ++k) {
      AddCellData(k % count, itemIds[k]);
      SaveCellData(k % count, itemIds[k]);
    }
  }
  for (auto& [pos, cell] : cellMap) {
    // A blank at the very back hides nothing, so one is taken off there, from both copies. A stack
    // of one keeps its blank, or the cell would have no front to match or drop on.
    if (cell->ItemCount() > 1 && cell->items.back()->IsNoon()) {
      cell->items.pop_back();
      const SavedList<int> list = SavedListOf(pos);
      if (list && !list->empty()) list->pop_back();
    }
  }
  SaveBoard();
}

void MarketGameController::InitItemId() {
  itemIds.clear();
  const auto cfg = SuperLevelCfg();
  if (!cfg) return;
  const int count = GridCount();
  // While the level's count of fixed deals is below fixed_count, the table's layout is used as
  // written, without shuffling or breaking up triples.
  if (!cfg->fixed_grid.empty() && GameData::Instance().GetFixedGridCount(cfg->id) < cfg->fixed_count) {
    itemIds = cfg->fixed_grid;
    GameData::Instance().SetFixedGridCount(cfg->id);
    return;
  }
  engine::List<int> front;
  engine::List<int> remainder;
  GetOneLayerGridDates(*cfg, front, remainder);
  // The front layer has to fill the cells, since the rest is dealt behind it by position.
  while (front.Count() < count && !remainder.empty()) {
    front.push_back(remainder[0]);
    remainder.RemoveAt(0);
  }
  if (count > 0) {
    // Fills the back up to whole layers with blanks: 21 goods on 15 cells leave 6 over, so 9
    // blanks make 30. When it already fits, pad equals count and nothing is added.
    const int pad = count - remainder.Count() % count;
    if (pad > 0 && pad < count) remainder.insert(remainder.end(), pad, 0);
  }
  ShuffleMarketList(front);
  ShuffleMarketList(remainder);
  // A front shelf of three blanks is broken up too, since CheckShelfMatch would take it straight
  // off. Behind the front such triples may stand, because SetItemId drops those it meets.
  RestIds(front, false);
  RestIds(remainder, true);
  itemIds = front;
  SetItemId(remainder, itemIds);
  MarketDebug& trace = MarketDebug::Instance();
  trace.DebugLogList(engine::Format("长度:{0},超市一层数据:", front.Count()), front);
  trace.DebugLogList("超市数据:", itemIds);
  trace.DebugLogList("超市剩余数据:", remainder);
  trace.DebugLogMap(itemIds);
}

// Splits the drawn goods, three copies of each, between the front layer and the rest. The front
// takes the blanks first, then `same` goods with their three copies, so that many matches are open
// from the start. Example with 9 cells, blank 1, same 1 and three different goods: 1 + 3 + 3 fills
// seven, the last good puts two copies in front and its third goes to the remainder.
void MarketGameController::GetOneLayerGridDates(const SupermarketLevel& cfg, engine::List<int>& front,
                                                engine::List<int>& remainder) {
  const int count = GridCount();
  front.assign(static_cast<size_t>(std::max(0, cfg.blank)), 0);
  engine::List<int> goods = GetRefreshGoodsList(cfg);
  for (int i = 0; i < cfg.same && !goods.empty(); ++i) {
    const int index = engine::Random::Range(0, goods.Count());
    const int id = goods[index];
    goods.RemoveAt(index);
    front.insert(front.end(), 3, id);
  }
  for (const int id : goods) {
    for (int copy = 0; copy < 3; ++copy) {
      if (front.Count() >= count) {
        remainder.push_back(id);
      } else if (std::count(front.begin(), front.end(), id) == cfg.same * 3) {
        // This copy would take its id past same * 3 in front. With `same` at 0 the test holds from
        // the first copy, so the goods go to the remainder and InitItemId tops up the front from
        // there.
        remainder.push_back(id);
      } else {
        front.push_back(id);
      }
    }
  }
}

engine::List<int> MarketGameController::GetRefreshGoodsList(const SupermarketLevel& cfg) {
  engine::List<int> goods;
  for (int i = 0; i < cfg.refresh_goods_num.Count(); ++i) {
    // Numbers and libraries are paired by index; a number without a library ends the list.
    if (!cfg.refresh_goods_library.HasIndex(i)) break;
    AddItemIds(cfg.refresh_goods_library[i], cfg.refresh_goods_num[i], goods);
  }
  return goods;
}

void MarketGameController::AddItemIds(int libraryId, int count, engine::List<int>& out) {
  // These counts hold the draws of one library. The saved caps go down when a reward is paid, not
  // when a good is dealt, so without them a single draw could deal more than a cap allows.
  std::unordered_map<int, int> drawnRewards;
  int drinks = 0;
  for (int i = 0; i < count; ++i) out.push_back(GetItemId(libraryId, drawnRewards, drinks));
}

// True when no reward of the good has room left. With 2 left and 1 drawn, 1 < 2 lets it through;
// at 2 drawn it is full. One reward without a limit is enough to let it through, and a good
// without a row or rewards counts as full.
bool MarketGameController::IsGetItemMax(int commodityId, const std::unordered_map<int, int>& drawnRewards) {
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(commodityId);
  if (!row || row->getItem.empty()) return true;
  for (const int reward : row->getItem) {
    const int left = GetLimitMax(reward);
    if (left < 0) return false;
    const auto drawn = drawnRewards.find(reward);
    if ((drawn == drawnRewards.end() ? 0 : drawn->second) < left) return false;
  }
  return true;
}

int MarketGameController::GetItemId(int libraryId, std::unordered_map<int, int>& drawnRewards, int& drinks) {
  const auto library = GameDataHelp::Instance().GetRefreshLibraryById(libraryId);
  engine::List<int> candidates;
  engine::List<int> weights;
  if (library) {
    for (int i = 0; i < library->refresh_goods.Count(); ++i) {
      const int good = library->refresh_goods[i];
      const bool allowed = IsDrink(good) ? drinks < DrinkNum() : !IsGetItemMax(good, drawnRewards);
      // Goods and weights are added together past this point, so the index drawn from the weights
      // fits the candidates.
      if (!allowed) continue;
      candidates.push_back(good);
      weights.push_back(library->refresh_goods_weight.HasIndex(i) ? library->refresh_goods_weight[i] : 0);
    }
  }
  if (candidates.empty()) {
    GameDebug::Log("没有可添加超市道具数据RefreshLibrary:" + std::to_string(libraryId));
    // With nothing left to draw, 0 goes into the deal as a blank.
    return 0;
  }
  const int index = std::min(UtilTool::RandomIndex(weights), candidates.Count() - 1);
  const int good = candidates[index];
  if (IsDrink(good)) {
    ++drinks;
  } else if (const auto row = GameDataHelp::Instance().GetCommodityConfigById(good); row && !row->getItem.empty()) {
    // A draw is booked on the good's first reward, though the clear may pay another; IsGetItemMax
    // reads the same counts.
    ++drawnRewards[row->getItem[0]];
  }
  return good;
}

// Shuffles until no group of three neighbours is alike, which stands for one shelf. It gives up
// after kMaxReshuffles rounds, so a triple can still be left and callers cannot count on there
// being none.
void MarketGameController::RestIds(engine::List<int>& list, bool allowBlank) {
  for (int round = 0; round < kMaxReshuffles; ++round) {
    int repeated = -1;
    for (int j = 0; 3 * j + 2 < list.Count(); ++j) {
      const int a = list[3 * j];
      if (a == list[3 * j + 1] && a == list[3 * j + 2] && !(allowBlank && a == 0)) {
        repeated = a;
        break;
      }
    }
    if (repeated < 0) return;
    const auto copies = std::count(list.begin(), list.end(), repeated);
    // Two copies per shelf is the most that avoids a triple. With 9 entries, 3 shelves take 6
    // copies, so a seventh must complete one and more shuffling would not help.
    if (copies > 2 * (list.Count() / 3)) return;
    ShuffleMarketList(list);
  }
}

namespace {

// The first entry that is neither `v` nor a blank, taken out; 0 when there is none.
int TakeNeedItemId(engine::List<int>& remainder, int v) {
  for (int i = 0; i < remainder.Count(); ++i) {
    if (remainder[i] != v && remainder[i] != 0) {
      const int id = remainder[i];
      remainder.RemoveAt(i);
      return id;
    }
  }
  return 0;
}

}  // namespace

// Moves `r` to `out` in groups of three, one group per shelf, and empties it on the way. Two alike
// are joined by a different good: [5, 5, 5, 7] gives 5, 5, 7 and then 5. Entries a branch does not
// use stay at the head for the next group, and each pass removes at least one, so the loop ends.
void MarketGameController::SetItemId(engine::List<int>& r, engine::List<int>& out) {
  while (!r.empty()) {
    if (r.Count() == 1) {
      out.push_back(r[0]);
      r.clear();
      continue;
    }
    if (r.Count() == 2) {
      out.push_back(r[0]);
      out.push_back(r[1]);
      r.clear();
      continue;
    }
    const int a = r[0], b = r[1], c = r[2];
    const int goods = (a > 0) + (b > 0) + (c > 0);
    // Three blanks would be a layer with nothing on it, so they are dropped and not written out.
    if (goods == 0) {
      r.erase(r.begin(), r.begin() + 3);
    } else if (a > 0 && a == b) {
      r.erase(r.begin(), r.begin() + 2);
      const int x = TakeNeedItemId(r, a);
      out.insert(out.end(), {a, a, x});
    } else if (a > 0 && b != a && c == a) {
      // The higher index goes first; taking out 0 before it would shift the third entry to index
      // 1.
      r.RemoveAt(2);
      r.RemoveAt(0);
      const int x = TakeNeedItemId(r, a);
      out.insert(out.end(), {a, x, a});
    } else if (b > 0 && a != b && c == b) {
      r.erase(r.begin() + 1, r.begin() + 3);
      const int x = TakeNeedItemId(r, b);
      out.insert(out.end(), {x, b, b});
    } else if (a > 0 && b > 0 && a != b && c != a && c != b) {
      // Three different goods are not put on one shelf: [5, 7, 8] gives 5, 7 and a blank, and 8
      // leads the next group.
      r.erase(r.begin(), r.begin() + 2);
      out.insert(out.end(), {a, b, 0});
    } else if (a > 0 && b == 0 && c > 0 && c != a) {
      r.RemoveAt(2);
      r.RemoveAt(0);
      out.insert(out.end(), {a, 0, c});
    } else if (a == 0 && b > 0 && c > 0 && c != b) {
      r.erase(r.begin() + 1, r.begin() + 3);
      out.insert(out.end(), {0, b, c});
    } else {
      // One good and two blanks.
      out.insert(out.end(), {a, b, c});
      r.erase(r.begin(), r.begin() + 3);
    }
  }
}

// --- Moves and clears ---

void MarketGameController::MoveLastDataToCell(CellCoordinate from, CellCoordinate to) {
  const CellPtr origin = GetCellData(from);
  const CellPtr target = GetCellData(to);
  if (!origin || !target) return;
  const ItemPtr front = origin->GetLastOneItem();
  if (!front || front->IsNoon()) return;
  const int id = front->id;
  SetCellDataPos(PosOf(to), id);
  SetCellDataPos(PosOf(from), 0);
  SaveBoard();
  target->AddItemUpData(engine::MakeShared<MarketItemData>(id));
  front->SetId(0);
}

CellCoordinate MarketGameController::DropTarget(CellCoordinate origin, CellCoordinate target,
                                                bool shelfUnlocked) const {
  if (!shelfUnlocked || !gridMap2D.Inside(target.x, target.y)) return CellCoordinate::Invailid;
  if (GetCellItemCount(target)) return target;
  // Without this, a good let go over its own cell would slip to a free one beside it.
  if (target == origin) return CellCoordinate::Invailid;
  // The whole division finds the shelf's first column: x = 5 gives 3, and columns 3, 4 and 5 are
  // tried in that order.
  const int first = target.x / 3 * 3;
  for (int x = first; x < first + 3; ++x) {
    const CellCoordinate c(x, target.y);
    if (GetCellItemCount(c)) return c;
  }
  return CellCoordinate::Invailid;
}

// Compares the three live fronts of a shelf numbered from 1, so shelf 4 covers cells 9 to 11.
// Three blanks are taken off at once, without reward. Three goods leave the save and are paid
// here, while the live ones stay for the animation until EndShelfClear.
MarketGameController::MatchResult MarketGameController::CheckShelfMatch(int shelfId,
                                                                        engine::Ref<MarketUICell> middleCell) {
  const int first = (shelfId - 1) * 3;
  CellPtr cells[3];
  for (int k = 0; k < 3; ++k) {
    cells[k] = GetCellData(GetCoordinateByIdx(first + k));
    if (!cells[k] || !cells[k]->GetLastOneItem()) return MatchResult::None;
  }
  const int id = cells[0]->GetLastOneItem()->id;
  if (cells[1]->GetLastOneItem()->id != id || cells[2]->GetLastOneItem()->id != id) return MatchResult::None;
  if (id == 0) {
    for (int k = 0; k < 3; ++k) {
      cells[k]->RemoveLastItem();
      RemoveItemId(0);
      // The saved list loses its front even when that was the last entry, while RemoveLastItem
      // keeps one blank live. The live front is what the next comparison needs.
      RemoveCellData(first + k);
    }
    return MatchResult::Blanks;
  }
  // The live fronts still match while the shelf is closing. A second call would otherwise take the
  // next three from the save and pay again.
  if (IsShelfClosing(shelfId)) return MatchResult::Busy;
  int removed[3];
  for (int k = 0; k < 3; ++k) removed[k] = RemoveCellData(first + k);
  MarketDebug::Instance().OnAddRemoveItemId(removed[0], removed[1], removed[2]);
  // Marked before the events below go out, so a listener that checks this shelf again gets Busy.
  closingShelves.insert(shelfId);
  closingIds[shelfId] = id;
  if (middleCell) game::event().Send(MsgType::MarketMatch, middleCell);
  OnGetReward(id, middleCell, false);
  return MatchResult::Clear;
}

void MarketGameController::RemoveLiveFronts(int shelfId) {
  const int first = (shelfId - 1) * 3;
  for (int k = 0; k < 3; ++k) {
    const CellPtr cell = GetCellData(GetCoordinateByIdx(first + k));
    if (!cell || cell->items.empty()) continue;
    RemoveItemId(cell->items[0]->id);
    cell->RemoveLastItem();
  }
}

void MarketGameController::EndShelfClear(int shelfId) {
  // The first caller does the work. A later one, from the view or from FinishAllClears, finds the
  // shelf gone from the set and leaves the next fronts alone.
  if (!closingShelves.erase(shelfId)) return;
  closingIds.erase(shelfId);
  RemoveLiveFronts(shelfId);
  MarketDebug::Instance().DebugLogMap(itemIds);
}

void MarketGameController::FinishAllClears() {
  // The shelves on screen stop their animations and draw themselves again; what they leave ends here.
  if (gridBuilder) gridBuilder->FinishAllClears();
  // Walks a copy, because EndShelfClear erases from closingShelves and would break the iterator.
  const std::set<int> running = closingShelves;
  for (const int shelfId : running) EndShelfClear(shelfId);
}

// --- Rewards ---

void MarketGameController::OnCostPower() {
  // Power is paid either per clear, here, or per move between shelves, in the drag controller's
  // DropOn; isMoveCost picks which, so no good is charged twice.
  if (!isMoveCost) PropsManager::Instance().AddProps(MarketGameGlobal::Instance().ShopItemId, -1);
}

// Counts, experience and power are booked for each clear, even one that finds no reward to pay.
// One reward is then drawn by weight from those with cap left. `isCompound` keeps notices quiet,
// since the one-key run calls this many times in a row.
void MarketGameController::OnGetReward(int commodityId, engine::Ref<MarketUICell> cell, bool isCompound) {
  TaskUtil::Send(TaskType::FusionCount);
  game::event().Send(MsgType::MarketCompound, cell);
  GameData::Instance().AddMarketCount();
  AddMarketExp();
  OnCostPower();
  Analytics::game_market(commodityId, GameData::Instance().GetMarketCount());

  const auto row = GameDataHelp::Instance().GetCommodityConfigById(commodityId);
  if (!row || row->getweight.empty()) return;
  const bool drink = row->name == 1;
  engine::List<int> candidates;
  engine::List<int> weights;
  for (int i = 0; i < row->getItem.Count(); ++i) {
    const int rewardId = row->getItem[i];
    // Compared with 0 and not for being above it, because -1 stands for a reward without a limit.
    const bool capOk = drink ? DrinkNum() != 0 : GetLimitMax(rewardId) != 0;
    if (!capOk) continue;
    const auto reward = GameDataHelp::Instance().GetSupermarketConfigById(rewardId);
    if (reward) {
      const auto item = GameDataHelp::Instance().GetItemConfigById(reward->getItem);
      // A reward that belongs to a food still locked is left out of the draw.
      if (item && item->food > 0 && !FoodManager::Instance().IsUnlockFood(item->food)) continue;
    }
    candidates.push_back(rewardId);
    weights.push_back(row->getweight.HasIndex(i) ? row->getweight[i] : 0);
  }
  if (candidates.empty()) {
    GameDebug::LogError("没有道具可添加CommodityConfig,id:" + std::to_string(commodityId));
    return;
  }
  const int rewardId = candidates[std::min(UtilTool::RandomIndex(weights), candidates.Count() - 1)];
  // The cap is used up as soon as the reward is chosen, so the early returns below count against
  // it too, and the cap check that follows sees the new state.
  if (drink) {
    SetDrinkNum(DrinkNum() - 1);
  } else {
    SetLimitMax(rewardId);
  }
  const auto reward = GameDataHelp::Instance().GetSupermarketConfigById(rewardId);
  if (!reward) return;
  // The day's last inspiration from the market is said where it is paid, so that clears without it are no puzzle.
  if (!isCompound && IsResearchItem(reward->getItem) && IsResearchCapReached()) Toast::Show(kResearchCapText);
  const int itemId = reward->getItem;
  const int low = reward->getNum.empty() ? 0 : reward->getNum[0];
  const int high = reward->getNum.HasIndex(1) ? reward->getNum[1] : low;
  // The upper end of Range is not drawn, hence the + 1: [2, 5] gives 2 to 5. A single number
  // stands for both ends, and an upper one below the lower is raised to it.
  int amount = engine::Random::Range(low, std::max(low, high) + 1);
  bool opened = false;
  if (amount == 1) {
    const auto item = GameDataHelp::Instance().GetItemConfigById(itemId);
    if (item && item->itemType == static_cast<int>(PropsManager::ItemType::RandomItem) && item->use == 1) {
      const PropsManager::Rewards records = PropsManager::Instance().ItemUse(item, 1);
      // An empty list counts as no dish.
      if (!records.empty() && records[0].type == LotteryItemType::Recipe) {
        if (!isCompound) ResearchNoticePanel::ShowIfAny();
        return;
      }
      // The item has been used already, so it must not be added again below; the row's extra
      // reward still follows.
      opened = true;
    } else if (item && item->itemType == static_cast<int>(PropsManager::ItemType::Food)) {
      FoodManager::Instance().ResearchDrinks(item->food, 1, !isCompound);
      return;
    }
  }
  if (!opened) {
    // This item gets the level's point on top: a draw of 5 with a point of 3 gives 8.
    if (itemId == 10008) {
      if (const auto cfg = SuperLevelCfg()) amount += cfg->point;
    }
    game::event().Send(MsgType::MarketAddReward, itemId, amount, cell);
  }
  // The extra reward is a triple of item, amount and a flag; a flag of 1 also sends the fly
  // message. Shorter lists give nothing.
  if (reward->reward.Count() >= 3) {
    PropsManager::Instance().AddProps(reward->reward[0], reward->reward[1]);
    if (reward->reward[2] == 1) game::event().Send(MsgType::MarketSpecialRewardFly, reward->reward[0], cell);
  }
}

// Reads the saved fronts, which already lack the goods of a shelf still being cleared on screen.
bool MarketGameController::IsBoardDead() const {
  if (IsClearOver()) return false;
  std::unordered_map<int, int> fronts;
  int goods = 0;
  bool blankFront = false;
  for (const auto& [pos, list] : *cellDatas) {
    if (!list || list->empty()) continue;
    const int id = (*list)[0];
    ++fronts[id];
    if (id > 0) ++goods;
    blankFront = blankFront || id == 0;
  }
  // The special shelf, once an ad has opened it, is one of the open shelves too.
  const int shelves = const_cast<MarketGameController*>(this)->GetGridIds().Count() +
                      (GameData::MarketData()->GetIsUnlockSpecialGrid() ? 1 : 0);
  // Cells without a good in front, whether blank or run empty: 5 shelves with 13 goods showing
  // leave 15 - 13 = 2. From three free cells on, a shelf's worth of room is left and the board
  // goes on.
  const int free = 3 * shelves - goods;
  if (free > 2) return false;
  if (free > 0 || blankFront) {
    // With one or two free cells the board still lives if three fronts are alike, as they can be
    // brought together.
    for (const auto& [id, count] : fronts) {
      if (count >= 3) return false;
    }
    return true;
  }
  // No cell is free, so no good can be moved, whatever the fronts are.
  return true;
}

void MarketGameController::CheckSendMarketEnd() {
  if (!IsBoardDead()) return;
  const auto data = GameData::MarketData();
  // Raised first, so that the number reported includes this dead board.
  data->SetMarketDeadCount(data->GetMarketDeadCount() + 1);
  Analytics::game_market_dead(data->GetMarketDeadCount());
  data->SetIsDead(true);
  game::event().Send(MsgType::MarketDead);
}

// Picks three places to hint at: the first good in the map's order that shows on at least three
// fronts. Saved fronts 5, 7, 5, 0, 5, 5 give places 0, 2 and 4. Without a blank front there is
// nowhere to move a good, so the list is empty.
engine::List<int> MarketGameController::GetGridTipsPosList() const {
  engine::List<int> result;
  engine::OrderedMap<int, int> fronts;
  bool blankFront = false;
  for (const auto& [pos, list] : *cellDatas) {
    if (!list || list->empty()) continue;
    ++fronts[(*list)[0]];
    blankFront = blankFront || (*list)[0] == 0;
  }
  if (!blankFront) return result;
  int chosen = 0;
  for (const auto& [id, count] : fronts) {
    if (id > 0 && count >= 3) {
      chosen = id;
      break;
    }
  }
  if (chosen == 0) return result;
  for (const auto& [pos, list] : *cellDatas) {
    if (list && !list->empty() && (*list)[0] == chosen) result.push_back(pos);
    if (result.Count() == 3) break;
  }
  return result;
}

// --- Power and the board wait ---

int64_t MarketGameController::NowSeconds() { return MarketNow(); }

MarketGameController::PowerState MarketGameController::RefreshGoodItem() {
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  // At least one second, as it divides below.
  const int interval = std::max(1, global.ShoppingCouponTime);
  const int cap = global.ShoppingCouponLimit;
  PropsManager& props = PropsManager::Instance();
  const int held = props.GetPropsCount(global.ShopItemId);
  const int64_t now = MarketNow();
  GameData& data = GameData::Instance();
  if (held >= cap) {
    // At the cap the start is moved along with the clock, so time spent full does not count
    // towards the next power.
    data.SetMarketRefreshItemTime(now);
    return {false, interval};
  }
  // A clock set back since the interval began leaves its start ahead of now. The interval starts again from now, or
  // no power would come until the clock had caught up.
  if (data.GetMarketRefreshItemTime() > now) data.SetMarketRefreshItemTime(now);
  const int64_t elapsed = now - data.GetMarketRefreshItemTime();
  const int64_t steps = elapsed / interval;
  // With an interval of 300 and 700 elapsed, 2 steps are due and 300 - 100 = 200 seconds remain.
  const int next = static_cast<int>(interval - (elapsed - steps * interval));
  if (steps <= 0) return {true, next};
  if (steps * global.ShoppingCouponAutoNum <= cap - held) {
    // The start moves on by whole intervals, not to now; the 100 seconds already waited in that
    // example would otherwise be lost.
    data.SetMarketRefreshItemTime(data.GetMarketRefreshItemTime() + steps * interval);
    props.AddProps(global.ShopItemId, static_cast<int>(steps) * global.ShoppingCouponAutoNum);
    const bool running = props.GetPropsCount(global.ShopItemId) < cap;
    return {running, running ? next : interval};
  }
  // More is due than fits, so just the gap is filled and the surplus time is dropped.
  data.SetMarketRefreshItemTime(now);
  props.AddProps(global.ShopItemId, cap - held);
  return {false, interval};
}

int MarketGameController::RefreshShopTimeLeft() const {
  const int64_t now = MarketNow();
  GameData& data = GameData::Instance();
  // A wait that began after now was begun on a clock that has been set back since: it begins again now, or the board
  // would wait until the clock had caught up.
  if (data.GetMarketRefreshShopTime() > now) data.SetMarketRefreshShopTime(now);
  // A start at 1000 with a wait of 600 leaves 100 at 1500; zero or below means the wait is over.
  return engine::ClampToInt(data.GetMarketRefreshShopTime() + MarketGameGlobal::Instance().AutoRefreshShopTime - now);
}

void MarketGameController::RestRefreshShopTime() { GameData::Instance().SetMarketRefreshShopTime(MarketNow()); }

void MarketGameController::RefreshBoard() {
  const auto market = GameData::MarketData();
  market->SetIsUnlockSpecialGrid(false);
  market->SetIsDead(false);
  // Ends running clears before the new stock comes in; one that ended later would take fronts off
  // the new deal.
  ClearLiveStacks();
  RefreshItem();
  GameData::Instance().SetReplenishmentCount(GameData::Instance().GetReplenishmentCount() + 1);
  RestRefreshShopTime();
}

// --- One-key compound ---

int MarketGameController::GetFirstItemIdPosId(int depth) const {
  // Searches layer by layer: the fronts of every stack first, then what lies behind them. Depth
  // starts at 1. The search stops with 0 at the first layer that no stack reaches.
  for (int d = depth;; ++d) {
    bool reached = false;
    for (const auto& [pos, list] : *cellDatas) {
      if (!list || list->Count() < d) continue;
      reached = true;
      if ((*list)[d - 1] > 0) return (*list)[d - 1];
    }
    if (!reached) return 0;
  }
}

engine::List<int> MarketGameController::GetFirstItemIdPosList(int id) const {
  engine::List<int> result;
  for (const auto& [pos, list] : *cellDatas) {
    if (!list) continue;
    for (const int held : *list) {
      // Whole stacks are searched, not just fronts, so a place is listed twice when it holds two
      // copies. Fewer than three come back when fewer are left.
      if (held != id) continue;
      result.push_back(pos);
      if (result.Count() == 3) return result;
    }
  }
  return result;
}

bool MarketGameController::OnCompoundAllItem() {
  bool any = false;
  const int power = MarketGameGlobal::Instance().ShopItemId;
  // Runs until power or goods run out. When power is paid per move, a round here costs none, and
  // the goods blanked in each round bring the end.
  while (PropsManager::Instance().GetPropsCount(power) >= 1) {
    // The shelf checks at the end of the last round may have started clears, whose goods are still
    // on the live stacks; they go before this round reads them.
    FinishAllClears();
    const int id = GetFirstItemIdPosId(1);
    if (id == 0) break;
    const engine::List<int> positions = GetFirstItemIdPosList(id);
    if (positions.empty()) break;
    const CellPtr first = GetCellData(GetCoordinateByIdx(positions[0]));
    if (!first || first->items.empty()) break;
    const engine::Ref<MarketUICell> firstCell = gridBuilder ? gridBuilder->CellAt(positions[0]) : nullptr;
    OnGetReward(id, firstCell, true);
    if (firstCell) game::event().Send(MsgType::MarketMatch, firstCell);
    // A set, so a shelf that gives up two goods is checked once.
    std::set<int> shelves;
    for (const int pos : positions) {
      // The same good is blanked in the save, in itemIds and on the live stack, one copy per
      // listed place, so the three stay in step.
      SetFirstCellDataZero(pos, id);
      RemoveItemId(id);
      if (const CellPtr cell = GetCellData(GetCoordinateByIdx(pos))) MarketGridBuilder::SetItemDataBlank(*cell, id);
      shelves.insert(ShelfIdOf(pos));
      if (const engine::Ref<MarketUICell> view = gridBuilder ? gridBuilder->CellAt(pos) : nullptr) {
        EffectHelp::Instance().PlayEffect(clearEffPath, engine::Ref<engine::Node>(&view->GetNode()), clearEffTime);
        game::event().Send(MsgType::MarketCompoundFly, id, view);
      }
    }
    SaveBoard();
    any = true;
    for (const int shelf : shelves) {
      const engine::Ref<MarketGridUIGroup> view = gridBuilder ? gridBuilder->GetMarketGridUIGroup(shelf - 1) : nullptr;
      // An unlocked shelf on screen redraws and runs its own check. Otherwise the check is made on
      // the data alone, without a middle cell, so that blank shelves still move up.
      if (view && view->IsUnlock()) {
        view->SetCellData();
        view->CheckMatch();
      } else {
        CheckShelfMatch(shelf);
      }
    }
  }
  return any;
}
