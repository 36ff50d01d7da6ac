#pragma once

#include <string>

#include "data/save/SavedTypes.h"
#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"

namespace Korvel {
struct FoodConfig;
struct MapConfig;
struct StreetBattleConfig;
}  // namespace Korvel
class StaffData;
enum class StaffJobType : int;
struct MonopolyEnemyRole;
struct MonopolyGridData;
struct MonopolyMapData;

// The street progress of every map: the records (the very table kept in the save), the map open on the board, which
// maps are unlocked, the stories at a map's start, middle and end, the end of a map, the daily limit of figure
// battles, and the team that the player picks for street battles with its score.
class MonopolyMapMgr : public Korvel::Singleton<MonopolyMapMgr> {
 public:
  using MapPtr = engine::Shared<MonopolyMapData>;
  using MapTable = engine::OrderedMap<int, MapPtr>;

  // --- Maps and progress ---
  // Every MapConfig row has a record; new ones are handed to the save.
  MapTable& MonopolyMapDataMap();
  engine::List<MapPtr> GetMonopolyMapDataMapList();
  MapPtr GetMonopolyMapData(int mapId);
  bool IsMapDataComplete(int mapId);
  std::string GetMapDataName(int mapId);
  // Needs the player level and, when it names one, the previous map complete; with `isShowTips`, a toast says why not.
  bool IsUnlock(const Korvel::MapConfig& cfg, bool isShowTips);
  bool IsUnlock(int mapId, bool isShowTips);
  // Enters the first unlocked map not yet complete, or the last complete one before a locked map.
  void OnGoNewMap(engine::Callback call = {});
  // Enters that map; nothing for an id without a record.
  void OnOpenMonopolyIdPanel(int mapId);
  void OnSave();
  // Ends the open map once its last boss is beaten.
  void CheckMapEnd();
  // Marks the map complete. Each map that waited for it, with the level it asks already reached, is unlocked by this,
  // and MsgType::StreetMapUnlock names it.
  void CompleteMap(MonopolyMapData& map);
  void GetUnlockFoodConfig(engine::List<engine::Ptr<const Korvel::FoodConfig>>& list);
  int GetMyGridCount();
  int GetMyGridToIdCount(int mapId);
  // Conquered squares over the unlocked maps.
  int GetMonopolyMapDataMapCount();
  MapPtr OpenMapData() const { return _openMapData; }
  void SetOpenMapData(MapPtr data) { _openMapData = std::move(data); }
  int CompleteIndex = 0;

  // --- Stories ---
  bool IsPlayStory();
  void OnOpenStartStoryPanel();
  void OnOpenStoryPanel(int storyId);
  void OnOpenEndStoryPanel();
  // The map's next middle story, once enough squares are won: one story a call.
  void OnOpenGridStoryPanel();
  void OnGridOwnershipChange(engine::Shared<MonopolyGridData> grid);
  void OnEventGridEnd();
  // The story that the story panel shows, so that its closing can go on: the end panel after the end story.
  int PlayingStoryId() const { return _playingStoryId; }
  // Called when the story panel closes while a map is open.
  void OnStoryPanelClosed();
  // A story due while a reward card is up (a finished event's prize) waits for the card to close.
  bool StoryWaitsForCard() const { return _storyWaitsForCard; }

  // --- Figure battles ---
  bool IsNpcBattleMaxCount();
  void CheckNpcBattleCount();
  void OnOpenBattleRole(engine::Shared<MonopolyEnemyRole> enemy, int gridId, engine::Callback call = {});
  // The start panel of the battle that the battle model holds.
  void ShowBattleStartPanel();

  // --- The battle team ---
  // The candidates for these job slots (pairs: job, seats), best first.
  engine::List<engine::Shared<StaffData>> GetStaffList(const engine::List<int>& jobSlots);
  void InitStaffSelect(const engine::List<engine::Shared<StaffData>>& candidates);
  void InitStaffSelectNew(const engine::List<engine::Shared<StaffData>>& candidates);
  engine::List<int> GetJobTypeList() const;
  int GetStaffJobNum(StaffJobType job) const;
  int GetMaxJobNum(StaffJobType job) const;
  bool IsMaxStaff(StaffJobType job) const;
  int GetStaffIndex(int staffId) const;
  void AddStaffSelected(int staffId, StaffJobType job);
  void RemoveStaffSelected(int staffId, StaffJobType job);
  bool IsSelectedStaff(int staffId) const;
  const IntList& StaffIds() const;
  int MaxStaffNum() const { return _maxStaffNum; }
  int GetMyScore(const Korvel::StreetBattleConfig& cfg);
  int GetStaffFoodScore(int foodSubType, float foodScore);
  int GetEnemyScore(const Korvel::StreetBattleConfig& cfg) const;
  const engine::OrderedMap<int, int>& JobDic() const { return _jobDic; }
  const engine::OrderedMap<StaffJobType, IntList>& SelectedDic() const { return _selectedDic; }

 protected:
  void OnCreate() override;

 private:
  void SetStaffIds(IntList ids);
  void OnClosePanel(std::string panelName);
  // Shows the story that waited for the cards on the board, once none is up.
  void ShowStoryAfterCard();

  int _maxStaffNum = 0;
  MapPtr _openMapData;
  bool _mapTableRead = false;
  int _playingStoryId = 0;
  bool _storyWaitsForCard = false;
  engine::OrderedMap<int, int> _jobDic;
  engine::OrderedMap<StaffJobType, IntList> _selectedDic;
};
