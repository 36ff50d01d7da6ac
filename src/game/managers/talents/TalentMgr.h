#pragma once

#include "data/save/SavedTypes.h"
#include "framework/core/singletons/Singleton.h"
#include "game/progress/items/RewardItemData.h"
#include "game/restaurant/attributes/CompAttribute.h"

namespace Korvel {
struct ItemConfig;
struct TalentConfig;
struct TalentLevelConfig;
}  // namespace Korvel

// The level of one talent: a record of the save.
class TalentData {
 public:
  static void Describe(engine::Type<TalentData>& type);

  TalentData() = default;
  explicit TalentData(int talentId) : _talentId(talentId) {}

  int TalentId() const { return _talentId; }
  int Lv() const { return _lv; }
  bool IsGet() const { return _lv > 0; }
  bool IsMax() const;
  engine::Ptr<const Korvel::TalentConfig> TalentConfig() const;
  engine::Ptr<const Korvel::TalentLevelConfig> TalentLevelConfig() const { return LevelRow(_lv); }

  int NeedCardNum() const;
  // Pairs of item id and amount.
  IntList UpLevelCost() const;
  bool HasNextLevel() const { return static_cast<bool>(LevelRow(_lv + 1)); }
  // Does nothing without a next level.
  void OnUpLevel();

 private:
  engine::Ptr<const Korvel::TalentLevelConfig> LevelRow(int level) const;

  int _talentId = 0;
  int _lv = 0;
};

enum class TalentGetType { Obtained, NotObtained, Locked };

// Talents are lasting bonuses for the whole restaurant, raised with cards from packs.
class TalentMgr : public Korvel::Singleton<TalentMgr> {
 public:
  using Talents = engine::OrderedMap<int, engine::Shared<TalentData>>;

  static engine::List<IndivAttribute> GetTalentAttrList(const Korvel::TalentConfig& row, int level);
  static int GetSort(const TalentData& talent);

  // One for each row of the table.
  const Talents& TalentDatas() const;
  int MaxCount() const { return TalentDatas().Count(); }
  // Whether the talent's street is open.
  bool IsUnlock(int talentId) const;
  // Best first.
  engine::List<engine::Shared<TalentData>> GetTalentList(TalentGetType type) const;
  const ::CompAttribute& CompAttribute() const { return compAttribute; }

  // Pays for one level, or says what is missing.
  void OnUpLevel(int talentId);
  // Gives its first level to every talent whose card is owned.
  void CheckAutoActivation();
  void UpdateAttributes();
  void OnSave();

  // Opens card packs, grants the cards and adds a line for each kind to `entries`.
  void GetNewCard(const Korvel::ItemConfig& pack, engine::List<RewardItemData>& entries, int packs);
  static RewardItemData GetTalentItemData(int talentId, int count);

 protected:
  void OnCreate() override { UpdateAttributes(); }

 private:
  ::CompAttribute compAttribute;
};
