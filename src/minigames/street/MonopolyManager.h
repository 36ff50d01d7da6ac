#pragma once

#include <optional>
#include <string>

#include "data/save/SavedTypes.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/restaurant/attributes/IndivAttribute.h"

namespace Korvel {
struct CellLevelConfig;
struct StreetConfig;
struct StreetLevelConfig;
}  // namespace Korvel
namespace engine {
class Node;
class SceneHandle;
}  // namespace engine
class DragMoveXY;
class MonopolyCamera;
class MonopolyGameController;
struct MonopolyMapData;

// The street's progression beyond a single map: the street level, the level of each investment cell and what these
// levels bring (the dice interval, the branch stores' hang-up limit, the dispatch bonus and the street attributes of
// the staff), the multiplier of the current roll with the scaling of every board reward, and the board scene
// "Monopoly", loaded over the restaurant on the first entry and kept loaded.
class MonopolyManager : public Korvel::ComponentManagerBase<MonopolyManager> {
 public:
  using CellRow = engine::Ptr<const Korvel::CellLevelConfig>;

  static void Describe(engine::Type<MonopolyManager>& type);

  // --- Progression ---
  // The cells' rows, then the dice interval, tax, hang-up limit and interval items, then the street attributes. At
  // game start before the staff are built, each time the street's panel shows, and after every level change.
  void Init();
  // Never 0 once read: a new save starts at 1, which is stored.
  int StreetLevel();
  engine::Ptr<const Korvel::StreetLevelConfig> StreetLevelCfg();
  // Cell id -> its level; the very map kept in the save.
  SavedMap<int, int> StreetCellLevelMap();
  int GetShopLevel(int investorsId);
  // The cell's current row; a cell at level 0 is taken as level 1, which is written into the map.
  CellRow GetCellLevelConfig(int investorsId);
  CellRow GetCellByLevelConfig(int investorsId, int level);
  // Whether the cell has reached what the current street level asks of it.
  bool IsInvsetMax(const Korvel::CellLevelConfig& cfg);
  // The cell's investment button (the price is paid by the caller): one level up; returns the new level.
  int OnUpLevel(int investorsId);
  void UpdateData(int investorsId, int level);
  // The street level's button: nothing while steps are missing or at the last level; else pays the level that is
  // left and rises one level.
  void StreetUpLevel();
  int CurMaxLevel() const { return _curMaxLevel; }
  int CurStreetLevel() const { return _curStreetLevel; }
  bool IsAllStreetMax() const { return _curStreetLevel == 0; }
  const engine::List<CellRow>& CellLevelConfigs() const { return _cellLevelConfigs; }
  // What the street adds to a staff attribute of this type (0 until the street opens); IndivAttributeType value.
  float GetAttrVal(int type);
  const engine::OrderedMap<IndivAttributeType, IndivAttribute>& AttrMap() const { return _attrMap; }
  // The investments' share of the dispatch bonus; a staff member's dispatch rate is
  // (StreetLevelCfg.attr[5] / 10000 + StaffSkillAdd + 1) x its own.
  float StaffSkillAdd() const { return _staffSkillAdd; }
  // The dispatch multiplier above, as one number.
  float DispatchRate();
  // Seconds that a branch store keeps earning while nobody collects.
  int HangUpMaxTime() const { return _hangUpMaxTime; }
  // Seconds between two dice refills.
  float DiceTime() const { return _diceTime; }
  float InitialTaxRate() const { return _initialTaxRate / 10000; }
  // Whether the street level opens branch `branchId` (1 or 2; others are clamped); with `isShow`, a toast says the
  // level it needs.
  bool IsBranchStoreOpen(int branchId, bool isShow);
  const engine::OrderedMap<int, int>& IntervalItemMap1() const { return _intervalItemMap1; }
  const engine::OrderedMap<int, int>& IntervalItemMap2() const { return _intervalItemMap2; }

  // --- Rewards ---
  // The current roll's multiplier; the street's panel sets it to 1 each time it shows.
  int RewardRate() const { return _rewardRate; }
  void SetRewardRate(int rate) { _rewardRate = rate; }
  // The amount actually credited for a board reward: times the roll's rate, prestige by the level's `kudos`, the
  // open map's coin by the restaurant's street gold bonus.
  int AddReward(int itemId, int itemNum);
  int GetGoldNum(int itemId, int val, int investorsId, bool isRate) const;
  engine::Ptr<const Korvel::StreetConfig> GetStreetConfig(int gridId, int level);
  int GetCellByLevel(int investorsId);
  // Display strings of a cell row's parameters.
  engine::List<std::string> GetValStr(const Korvel::CellLevelConfig& cfg) const;
  // Debug: a street level with every cell at what that level asks.
  void GmAddStreetLevel(int lv);

  // --- The board scene ---
  // Opens the board on a map: loads the scene the first time, then shows it, hands the map to the controller and
  // shows the street's panel.
  void Enter(engine::Shared<MonopolyMapData> data);
  // Back in the restaurant: the camera and drag stop; the scene stays loaded.
  void Exit();
  bool IsLoadedScene() const { return isLoadedScene; }
  bool IsLoadingScene() const { return isLoadingScene; }
  // The board is being opened: a street screen that this hides (the board opened again over itself, for another map
  // or the same) is not the board being left.
  bool IsOpeningBoard() const { return _openingBoard; }
  engine::Ref<MonopolyGameController> GameController() const { return gameController; }
  engine::Ref<::MonopolyCamera> MonopolyCamera() const { return monopolyCamera; }
  engine::Ref<DragMoveXY> dragMove() const { return _dragMove; }
  engine::Ref<engine::Node> Root() const { return root; }
  engine::Shared<MonopolyMapData> Data() const { return data; }
  // Loads the board scene afresh: a loaded one is unloaded first, and the new one is taken over as on a first entry
  // (left inactive until the next Enter shows it).
  engine::Routine LoadMonopolySence();

  engine::Vec3 loadOffset{0, -600, 0};

 protected:
  void OnDestroy() override;

 private:
  void InitCellLevelConfig();
  void InitTimeGold();
  void InitAttr();
  void SetStreetLevel(int value);
  void GetUpLevelReward();
  void OnSceneHandleLoaded(engine::SceneHandle& handle);
  void OnSceneLoaded();
  void InitSceneRoot();
  void SetSceneActive(bool on);
  // The unloading, when the scene was there.
  std::optional<engine::RoutineHandle> UnloadMonopolyScene();
  engine::OrderedMap<std::string, engine::Ptr<const Korvel::StreetConfig>>& StreetIdAndLevelMap();
  engine::OrderedMap<std::string, CellRow>& CellLevelMap();

  bool isLoadingScene = false;
  bool isLoadedScene = false;
  bool _openingBoard = false;
  engine::Ref<engine::Node> root;
  engine::Ref<MonopolyGameController> gameController;
  engine::Ref<::MonopolyCamera> monopolyCamera;
  engine::Ref<DragMoveXY> _dragMove;
  engine::OrderedMap<std::string, engine::Ptr<const Korvel::StreetConfig>> _streetIdAndLevelMap;
  SavedMap<int, int> _streetCellLevelMap;
  engine::OrderedMap<std::string, CellRow> _cellLevelMap;
  engine::List<CellRow> _cellLevelConfigs;
  float _diceTime = 0;
  int _rewardRate = 1;
  float _initialTaxRate = 0;
  int _hangUpMaxTime = 0;
  engine::OrderedMap<int, int> _intervalItemMap1;
  engine::OrderedMap<int, int> _intervalItemMap2;
  int _streetLevel = 0;
  engine::Ptr<const Korvel::StreetLevelConfig> _streetLevelCfg;
  engine::OrderedMap<IndivAttributeType, IndivAttribute> _attrMap;
  float _staffSkillAdd = 0;
  engine::Shared<MonopolyMapData> data;
  int _curMaxLevel = 0;
  int _curStreetLevel = 0;
};
