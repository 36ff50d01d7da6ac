#pragma once

#include <set>

#include "data/save/GameData.h"
#include "data/save/SavedTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "minigames/market/GridMap2D.h"
#include "minigames/market/MarketCellData.h"

namespace Korvel {
struct SupermarketLevel;
}
class MarketGridBuilder;
class MarketUICell;

// The market board's model and rules: the shelves and their stacks of goods, the saved board, the market level, the
// daily caps of the rewards, the deal, the moves and the clears. One lives with the game world; the board view hands
// it its builder each time the market screen shows the board.
//
// The board is 9 columns by 7 rows of cells; three cells side by side form a shelf, so shelf s (from 1) owns the
// positions 3(s-1) to 3(s-1)+2, with position = y * 9 + x.
class MarketGameController : public Korvel::ComponentSingleton<MarketGameController> {
 public:
  using CellPtr = engine::Shared<MarketCellData>;
  using ItemPtr = engine::Shared<MarketItemData>;
  using SavedBoard = SavedMap<int, SavedList<int>>;

  static void Describe(engine::Type<MarketGameController>& type);

  // --- Geometry and settings ---
  int rowCount = 7;
  int countByGoup = 3;  // cells per shelf
  int groupByRow = 3;   // shelves per row, and the size of a match
  int colCount = 9;
  int cellCapacity = 7;
  std::string clickSoundPath = "sound_ui_common_chick";
  std::string clearGridSoundPath = "sound_ui_market_clear";
  std::string clearEffPath = "P_Effect_MarketGridClear";
  float clearEffTime = 2;
  bool isMoveCost = false;  // false: a clear costs one power; true: a move to another shelf does
  bool IsMove = true;       // picks, the one-key compound and the shelf-refresh ad wait while false

  engine::Ref<MarketGridBuilder> gridBuilder;
  ItemPtr DragData;  // the good being dragged, or null
  // Positions -> ids not yet cleared, blanks included; every good a multiple of three times.
  engine::List<int> itemIds;

  // --- Level ---
  int Level();
  void SetLevel(int value);
  int MaxLevel();
  engine::Ptr<const Korvel::SupermarketLevel> SuperLevelCfg();
  int MarketCurExp() const { return marketCurExp; }
  // At or above the level's experience, keeps the rest and rises one level (wrapping at the top).
  void SetMarketCurExp(int value);
  void AddMarketExp();
  const engine::List<int>& GetGridIds();
  int GridCount();
  int GridUnlockLevel(int shelfId);
  std::string UnlockStr(int shelfId);

  // --- Cells ---
  CellPtr GetCellData(CellCoordinate coordinate) const;
  void PutDataToCell(CellPtr data, CellCoordinate coordinate);
  static CellCoordinate GetCoordinateByIdx(int pos) { return CellCoordinate(pos % 9, pos / 9); }
  static int PosOf(CellCoordinate c) { return c.y * 9 + c.x; }
  static int ShelfIdOf(int pos) { return pos / 3 + 1; }
  // True when the cell can take a good: its stack exists and has a blank front or none.
  bool GetCellItemCount(CellCoordinate coordinate) const;
  bool IsEmptyCell(CellCoordinate coordinate) const { return GetCellItemCount(coordinate); }
  // The board is used up: fewer than three ids are left.
  bool IsClearOver() const { return itemIds.Count() < 3; }
  // The wait after a used-up board has not run out yet.
  bool IsNoNeedRefreshGoods() const;
  // Deals a new board.
  void RefreshItem() { SetGridData(); }
  // Empties every live stack, as a refresh does right before it deals.
  void ClearLiveStacks();

  // --- The saved board ---
  const SavedBoard& CellDatas() const { return cellDatas; }
  void SaveCellData(int pos, int id);
  void SetCellDataPos(int pos, int id);
  void SetFirstCellDataZero(int pos, int id);
  int RemoveCellData(int pos);
  CellPtr AddCellData(int pos, int id);
  void RemoveItemId(int id);
  void SaveBoard();

  // --- Daily caps ---
  int DrinkNum();
  void SetDrinkNum(int value);
  int GetLimitMax(int rewardId);
  // The research item the market screen counts, and whether every reward row paying it is used up for the day.
  static bool IsResearchItem(int itemId);
  bool IsResearchCapReached();
  // Whether a clear of that good may pay the research item today: one of its rewards pays it, has a weight, and is
  // not used up, as a clear draws them.
  bool MayPayResearch(int commodityId);
  void SetLimitMax(int rewardId);
  // The day's reset: every reward's cap anew, and the drinks.
  void RestCraftMap();

  // --- Start and deal ---
  void Initialization();
  void RestoreData();
  void SetGridData();
  void InitItemId();

  // --- Moves and clears ---
  // Moves the front good of `from` onto the blank front of `to`, live and saved.
  void MoveLastDataToCell(CellCoordinate from, CellCoordinate to);
  // The cell that a drop at `target` lands in, or Invailid when it is refused: the cell itself when it can take a
  // good, else the leftmost cell of the same shelf that can, unless the target is the origin.
  CellCoordinate DropTarget(CellCoordinate origin, CellCoordinate target, bool shelfUnlocked) const;
  // A pick from this shelf is refused while its clear runs.
  bool IsShelfClosing(int shelfId) const { return closingShelves.contains(shelfId); }
  enum class MatchResult { None, Blanks, Clear, Busy };
  // The clear test of one shelf. Three blanks bring the next layer forward at once. Three equal goods remove the saved
  // fronts, mark the shelf as clearing and pay the clear; the live fronts go at `EndShelfClear`.
  MatchResult CheckShelfMatch(int shelfId, engine::Ref<MarketUICell> middleCell = {});
  // The end of a shelf's clear: the live fronts drop and their ids leave `itemIds`. Once per clear.
  void EndShelfClear(int shelfId);
  // Ends every running clear at once, as before the screen hides or the board is dealt or rebound.
  void FinishAllClears();
  const std::set<int>& ClosingShelves() const { return closingShelves; }

  // --- Rewards ---
  void OnGetReward(int commodityId, engine::Ref<MarketUICell> cell, bool isCompound);
  void OnCostPower();
  // The dead-board check: no shelf can be cleared any more.
  bool IsBoardDead() const;
  void CheckSendMarketEnd();
  engine::List<int> GetGridTipsPosList() const;

  // --- Power and the board wait ---
  struct PowerState {
    bool isAddGoodItem = false;  // regeneration runs
    int nowTime = 0;             // seconds until the next step; the whole interval while it stands still
  };
  // Grants the power that regenerated since the saved anchor, up to the cap, and tells when the next step comes.
  // The anchor moves before anything is granted, so a listener of the item count that calls this again grants
  // nothing twice.
  PowerState RefreshGoodItem();
  // A drop with the move cost: starts the interval when none runs.
  void StartPowerInterval() { GameData::Instance().SetMarketRefreshItemTime(NowSeconds()); }
  // Seconds left of the wait of a used-up board; 0 or less when it has run out.
  int RefreshShopTimeLeft() const;
  // Starts the wait again from now.
  void RestRefreshShopTime();
  // A new deal in place of the board, as the wait's end or an ad brings: the dead state ends, the special shelf locks
  // again, every stack empties before the deal and the wait starts again.
  void RefreshBoard();
  // Unix seconds.
  static int64_t NowSeconds();

  // --- One-key compound ---
  int GetFirstItemIdPosId(int depth) const;
  engine::List<int> GetFirstItemIdPosList(int id) const;
  // Clears goods across the board while power lasts; false when the board held nothing to clear.
  bool OnCompoundAllItem();

  // The deal's building blocks, open for tests.
  static void SetItemId(engine::List<int>& remainder, engine::List<int>& out);
  // Gives up after this many reshuffles of one list and keeps its last order.
  static constexpr int kMaxReshuffles = 1000;
  static void RestIds(engine::List<int>& list, bool allowBlank);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::List<int> GetRefreshGoodsList(const Korvel::SupermarketLevel& level);
  void AddItemIds(int libraryId, int count, engine::List<int>& out);
  int GetItemId(int libraryId, std::unordered_map<int, int>& drawnRewards, int& drinks);
  bool IsGetItemMax(int commodityId, const std::unordered_map<int, int>& drawnRewards);
  void GetOneLayerGridDates(const Korvel::SupermarketLevel& level, engine::List<int>& front,
                            engine::List<int>& remainder);
  SavedList<int> SavedListOf(int pos);
  void RemoveLiveFronts(int shelfId);

  GridMap2D<CellPtr> gridMap2D{9, 7};
  engine::OrderedMap<int, CellPtr> cellMap;
  SavedBoard cellDatas;
  engine::List<int> gridIds;
  int gridCount = 0;
  int level = 0;
  int maxLevel = 0;
  int marketCurExp = 0;
  engine::Ptr<const Korvel::SupermarketLevel> superLevelCfg;
  std::unordered_map<int, int> gridUnlockLevelMap;
  bool isCheckSendMarketEnd = false;
  std::set<int> closingShelves;
  std::unordered_map<int, int> closingIds;
};
