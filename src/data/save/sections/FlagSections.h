#pragma once

#include "data/save/GameDataEntity.h"

// Numbers by id.
struct FlagInfo {
  static void Describe(engine::Type<FlagInfo>& type);

  void SetFlag(int id, int flag) { items[id] = flag; }
  int GetFlag(int id) const { return items.Get(id); }
  bool IsFlag(int id) const { return GetFlag(id) > 0; }
  bool Remove(int id) { return items.Remove(id); }
  void Clear() { items.clear(); }

  IntMap items;
};

namespace FlagDefine {
inline constexpr int GoldCat = 1;
inline constexpr int AutoPopupView = 2;
inline constexpr int TopBarLesson = 3;  // the notes that the top bar shows once
}  // namespace FlagDefine

// One-off flags, by a type of `FlagDefine` and an id.
class FlagData : public Section<FlagData> {
 public:
  static void Describe(engine::Type<FlagData>& type);

  void SetFlag(int type, int id, int flag) { Store(items[type].items[id], flag); }
  int GetFlag(int type, int id) const { return items.Contains(type) ? items.At(type).GetFlag(id) : 0; }
  bool IsFlag(int type, int id) const { return GetFlag(type, id) > 0; }
  void RemoveType(int type);
  void RemoveFlag(int type, int id);
  // Does not mark the section.
  void Clear() { items.clear(); }

  engine::OrderedMap<int, FlagInfo> items;
};

// The bond rewards that were claimed: for each bond, one bit for each level.
class BoudsData : public Section<BoudsData> {
 public:
  static void Describe(engine::Type<BoudsData>& type);

  FlagInfo& Get(int type) { return items[type]; }
  void AddRewardClaim(int type, int id, int level);
  bool IsClaimed(int type, int id, int level) const;
  int GetClaimValue(int type, int id) const { return items.Contains(type) ? items.At(type).GetFlag(id) : 0; }

  engine::OrderedMap<int, FlagInfo> items;
};

// How much of an item was gained or spent while an activity recorded it.
class ActivityPropData : public Section<ActivityPropData> {
 public:
  static void Describe(engine::Type<ActivityPropData>& type);

  // These two go by a fortune cat's row, and do nothing without one.
  // With `restart` the count starts again at 0.
  static void EnableRecordByCfg(int GoldCatConfigId, bool restart = false);
  static void DisableRecordByCfg(int GoldCatConfigId);

  // A count that is running is kept.
  void EnableRecord(int itemId) { Store(items[itemId], GetItemCount(itemId)); }
  void RestartRecord(int itemId) { Store(items[itemId], 0); }
  // Only an item that is being recorded counts.
  void AddItem(int itemId, int itemNum);
  int GetItemCount(int itemId) const { return items.Get(itemId); }
  void ClearItem(int itemId);
  void Clear() { Store(items, {}); }

  IntMap items;
};
