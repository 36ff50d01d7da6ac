/*
 * Keeps the granted street buffs and the effect table built from them. A grant or a load fills in
 * a record's remaining time and marks it active; each frame then counts it down, and an expired
 * record leaves the map for a pool that later grants draw from. The table is derived data:
 * whatever adds, removes, activates or uses up a record must rebuild it, since the restaurant's
 * queries read the table rather than the records.
 */
#include "minigames/street/StreetBuffMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeTool.h"
#include "online/GameTime.h"

namespace {

int64_t BuffNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

engine::Ptr<const Korvel::StreetBuffConfig> BuffRow(const StreetBuffData& data) {
  return GameDataHelp::Instance().GetStreetBuffConfigById(data._cfgId);
}

// The effect list is flat pairs of type and value, so only even positions are compared with the
// type; a trailing entry without a partner is skipped.
bool CarriesEffect(const Korvel::StreetBuffConfig& cfg, BuffEffectType type) {
  for (int i = 0; i + 1 < cfg.effect.Count(); i += 2) {
    if (cfg.effect[i] == static_cast<int>(type)) return true;
  }
  return false;
}

}  // namespace

StreetBuffMgr::StreetBuffMgr() { Init(); }

void StreetBuffMgr::Init() {
  _pool.clear();
  _streetBuffMap = GameData::Instance().GetMonopolyStreetBuffData();
  // The other methods dereference the map without a check, so it must exist even when the save
  // holds none.
  if (!_streetBuffMap) _streetBuffMap = engine::MakeShared<engine::OrderedMap<int, BuffPtr>>();
  for (auto& [id, data] : *_streetBuffMap) {
    if (!data) continue;
    if (const auto row = BuffRow(*data)) data->_cfgId = row->id;
    InitData(*data);
  }
  SetBuffType();
}

void StreetBuffMgr::InitData(StreetBuffData& data) {
  const auto cfg = BuffRow(data);
  if (!cfg) return;
  // A buff granted on a clock that has been set back since would last longer than it does: it starts again from now.
  const int64_t now = BuffNow();
  if (data.startTime > now) {
    data.startTime = now;
    GameData::SetDirty();
  }
  // The row's times are in milliseconds, the clock in seconds: a time of 60000 granted 20 seconds
  // ago leaves 60 - 20 = 40. A buff that ran out while the game was closed gets zero or less here,
  // and the next Update removes it.
  data._time = static_cast<float>(cfg->time) / 1000.0f - static_cast<float>(now - data.startTime);
  if (cfg->cd > 0) data._cdTime = static_cast<float>(cfg->cd) / 1000.0f;
  data._isUse = true;
}

void StreetBuffMgr::AddBuffData(int buffId) {
  CreateStreetData(buffId);
  SetBuffType();
  GameData::Instance().SetMonopolyStreetBuffData(_streetBuffMap);
  game::event().Send(MsgType::MonopolyBuffChange);
}

// Reuses the record already held for this id, then the oldest pooled one, and allocates only when
// both fail. The id and start time must be set before InitData, which looks up the row and
// computes the lifetime from them.
StreetBuffMgr::BuffPtr StreetBuffMgr::CreateStreetData(int buffId) {
  BuffPtr data = _streetBuffMap->Get(buffId);
  if (!data && _pool.Count() > 0) {
    data = _pool[0];
    _pool.RemoveAt(0);
  }
  if (!data) data = engine::MakeShared<StreetBuffData>();
  data->_cfgId = buffId;
  data->startTime = BuffNow();
  InitData(*data);
  (*_streetBuffMap)[buffId] = data;
  return data;
}

// The pointer is taken by value because CheckBuffState passes the map's own entry: the copy keeps
// the record alive once Remove has dropped that entry.
void StreetBuffMgr::RemoveData(BuffPtr data) {
  _streetBuffMap->Remove(data->_cfgId);
  _pool.push_back(data);
  SetBuffType();
  game::event().Send(MsgType::MonopolyBuffChange);
}

void StreetBuffMgr::SetBuffType() {
  _buffEffectTypes.clear();
  for (const auto& [id, data] : *_streetBuffMap) {
    if (!data || !data->_isUse) continue;
    const auto cfg = BuffRow(*data);
    if (!cfg) continue;
    for (int i = 0; i + 1 < cfg->effect.Count(); i += 2) {
      const auto type = static_cast<BuffEffectType>(cfg->effect[i]);
      const int value = cfg->effect[i + 1];
      // Values of the same type don't add up: with 2 and 3 active, the table holds 3. A value of
      // zero or less never enters, so Contains also means a positive value.
      if (value > _buffEffectTypes.Get(type, 0)) _buffEffectTypes[type] = value;
    }
  }
}

void StreetBuffMgr::GetBuffList(engine::List<BuffPtr>& list) const {
  for (const auto& [id, data] : *_streetBuffMap) {
    if (data) list.push_back(data);
  }
}

void StreetBuffMgr::Update(float deltaTime) {
  // Works on a copy of the values, because CheckBuffState may remove entries from the map during
  // the loop.
  const engine::List<BuffPtr> records = _streetBuffMap->Values();
  for (int i = records.Count() - 1; i >= 0; --i) {
    if (records[i]) CheckBuffState(*records[i], deltaTime);
  }
}

void StreetBuffMgr::CheckBuffState(StreetBuffData& data, float deltaTime) {
  const auto cfg = BuffRow(data);
  if (!cfg) return;
  data._time -= deltaTime;
  if (data._time <= 0) {
    // Removal goes by id, so it happens only if the map still holds this very record under it.
    if (const BuffPtr* held = _streetBuffMap->Find(data._cfgId); held && held->get() == &data) RemoveData(*held);
    return;
  }
  if (cfg->cd > 0) {
    data._cdTime -= deltaTime;
    if (data._cdTime <= 0 && !data._isUse) {
      data._isUse = true;
      SetBuffType();
    }
  }
}

bool StreetBuffMgr::BuffUse(StreetBuffData& data) {
  if (!data._isUse) return false;
  const auto cfg = BuffRow(data);
  if (!cfg) return false;
  // A prop of 0 skips the roll and always succeeds. Otherwise it counts in ten-thousandths: 2500
  // passes on rolls 0 to 2499, about one in four.
  if (cfg->prop != 0 && engine::Random::Range(0, 10000) >= cfg->prop) return false;
  data._isUse = false;
  data._cdTime = static_cast<float>(cfg->cd) / 1000.0f;
  // The used buff drops out of the table at once, until its cooldown makes it active again.
  SetBuffType();
  return true;
}

bool StreetBuffMgr::IsBuffEffect(BuffEffectType type) {
  // Every other type is a plain table lookup without side effects; only the chance type goes on to
  // roll and use up a buff.
  if (type != BuffEffectType::OrderingFoodDoubleChance) return _buffEffectTypes.Contains(type);
  if (!_buffEffectTypes.Contains(type)) return false;
  for (const auto& [id, data] : *_streetBuffMap) {
    if (!data || !data->_isUse) continue;
    const auto cfg = BuffRow(*data);
    if (cfg && CarriesEffect(*cfg, type)) {
      // The order that rolled still reads the value from before the roll.
      _lastRolledValue = _buffEffectTypes.Get(type, 0);
      // The first active buff carrying the effect decides alone; if its roll fails, later ones
      // aren't tried.
      return BuffUse(*data);
    }
  }
  return false;
}

int StreetBuffMgr::GetBuffEffectNum(BuffEffectType type) const {
  if (type == BuffEffectType::OrderingFoodDoubleChance && _lastRolledValue >= 0) {
    return std::exchange(_lastRolledValue, -1);
  }
  return _buffEffectTypes.Get(type, 0);
}

float StreetBuffMgr::Multiplier(BuffEffectType type) {
  if (!IsBuffEffect(type)) return 1.0f;
  const int value = GetBuffEffectNum(type);
  return value > 0 ? static_cast<float>(value) : 1.0f;
}
