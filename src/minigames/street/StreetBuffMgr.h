#pragma once

#include "data/save/SavedTypes.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/Singleton.h"
#include "minigames/street/StreetTypes.h"

struct StreetBuffData;

// The timed bonuses that the street's tasks grant and that act on the restaurant. The restaurant asks IsBuffEffect
// and, when it is true, GetBuffEffectNum for the same type right after it; the table holds, per effect type, the
// largest value among the active buffs. Lifetimes run by frame time and, across restarts, by the clock.
class StreetBuffMgr : public Korvel::Singleton<StreetBuffMgr> {
 public:
  using BuffPtr = engine::Shared<StreetBuffData>;

  StreetBuffMgr();

  void Init();
  // Grants a buff, or restarts the running one of that id with its full lifetime.
  void AddBuffData(int buffId);
  BuffPtr CreateStreetData(int buffId);
  void RemoveData(BuffPtr data);
  void SetBuffType();
  // Every granted buff, active or cooling down.
  void GetBuffList(engine::List<BuffPtr>& list) const;
  void Update(float deltaTime);
  // Whether the effect acts; for type 6 this is also the chance roll of the order being built.
  bool IsBuffEffect(BuffEffectType type);
  int GetBuffEffectNum(BuffEffectType type) const;
  // The restaurant's multiplier for an effect: its value while active, else 1.
  float Multiplier(BuffEffectType type);

  // The rules of one record.
  static void InitData(StreetBuffData& data);
  void CheckBuffState(StreetBuffData& data, float deltaTime);
  bool BuffUse(StreetBuffData& data);

 private:
  SavedMap<int, BuffPtr> _streetBuffMap;
  engine::List<BuffPtr> _pool;
  engine::OrderedMap<BuffEffectType, int> _buffEffectTypes;
  // The table's value of type 6 at the last chance roll, for the one read that follows it; -1 when read.
  mutable int _lastRolledValue = -1;
};
