/*
 * Keeps timed privileges and commission purchases, and works out what the privileges in force are
 * worth. AddRights starts or extends a term, and the value queries build on Active, which filters
 * out ended terms and other types. An ended term stays in the map until it is renewed or removed,
 * so presence there does not mean the privilege is in force. CommissionPrivilegeData counts
 * purchases by shop id and asks SpecialRightsData whether the privilege behind an offer is held.
 */
#include "data/save/records/PrivilegeRecords.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "online/GameTime.h"

namespace {

engine::Ptr<const Korvel::PrivilegeConfig> PrivilegeRow(int id) {
  return Korvel::ConfigMgr::Get<Korvel::PrivilegeConfig>(id);
}

ESpecialRightType TypeOf(const Korvel::PrivilegeConfig& row) { return static_cast<ESpecialRightType>(row.type); }

// The event carries the privilege's type, read from its row, so the id must have a config row even
// when it is being removed.
void AnnounceChange(int privilegeConfigId) {
  MarkProgressChanged();
  game::event().Send(MsgType::RightsChange, privilegeConfigId, TypeOf(*PrivilegeRow(privilegeConfigId)));
}

}  // namespace

void SpecialRightsInfo::Describe(engine::Type<SpecialRightsInfo>& type) {
  type.Field("id", &SpecialRightsInfo::id)
      .Field("duration", &SpecialRightsInfo::duration)
      .Field("payTime", &SpecialRightsInfo::payTime);
}

// A duration of 0 is a term without end, so it is ruled out before the end time is compared.
bool SpecialRightsInfo::isEnd() const { return duration > 0 && GetEndTime() < engine::Clock::UnixMilliseconds(); }

void SpecialRightsInfo::AddDuration(int seconds) {
  if (seconds < 1) return;
  // An ended term restarts from now with nothing on it; otherwise the new seconds would count from
  // the old payTime and could already be over. A running term keeps its payTime: 3600 and another
  // 3600 end 7200 seconds after the first grant.
  if (isEnd()) *this = {id, 0, engine::Clock::UnixMilliseconds()};
  // Added in 64 bits and clamped, so that repeated purchases cannot overflow the int.
  duration = engine::ClampToInt(int64_t{duration} + seconds);
}

void SpecialRightsData::Describe(engine::Type<SpecialRightsData>& type) {
  type.Field("specialRights", &SpecialRightsData::specialRights);
}

void SpecialRightsData::AddRights(int privilegeConfigId) {
  const int term = PrivilegeRow(privilegeConfigId)->time;
  // TryAdd refuses an id already in the map, whether its term runs or has ended, and AddDuration
  // then decides between extending and restarting.
  if (!specialRights.TryAdd(privilegeConfigId, {privilegeConfigId, term, engine::Clock::UnixMilliseconds()})) {
    specialRights.At(privilegeConfigId).AddDuration(term);
  }
  AnnounceChange(privilegeConfigId);
}

void SpecialRightsData::AddRights(const IntList& privilegeConfigIds) {
  for (const int id : privilegeConfigIds) AddRights(id);
}

void SpecialRightsData::RemoveRights(int privilegeConfigId) {
  // Removing a privilege that is not in the map neither marks progress nor sends the event.
  if (specialRights.Remove(privilegeConfigId)) AnnounceChange(privilegeConfigId);
}

engine::List<engine::Ptr<const Korvel::PrivilegeConfig>> SpecialRightsData::Active(ESpecialRightType type) const {
  engine::List<engine::Ptr<const Korvel::PrivilegeConfig>> rows;
  for (const auto& [id, term] : specialRights) {
    if (!term.isEnd() && TypeOf(*PrivilegeRow(id)) == type) rows.push_back(PrivilegeRow(id));
  }
  return rows;
}

IntList SpecialRightsData::AllValues(ESpecialRightType type) const {
  IntList values;
  for (const auto row : Active(type)) values.insert(values.end(), row->value.begin(), row->value.end());
  return values;
}

bool SpecialRightsData::IsHaveRightsByItemId(int itemId) const {
  // The item's first value is the id of the privilege it grants. An item without values looks up
  // id 0, and when no row is found the answer is no, with an error logged.
  const IntList& granted = Korvel::ConfigMgr::Get<Korvel::ItemConfig>(itemId)->value;
  if (const auto row = PrivilegeRow(granted.empty() ? 0 : granted[0])) return IsHaveRightsByType(TypeOf(*row));
  engine::Log::Error("Can't find right config for {}", itemId);
  return false;
}

int SpecialRightsData::GetValueByType(ESpecialRightType type) const {
  int sum = 0;
  // Only the first value of each active row counts: rows holding {5, 9} and {3} give 8, and an
  // empty row adds 0.
  for (const auto row : Active(type)) sum += row->value.empty() ? 0 : row->value[0];
  return sum;
}

engine::OrderedMap<int, IntList> SpecialRightsData::GetCommissionProbability() const {
  engine::OrderedMap<int, IntList> chances;
  const IntList triples = AllValues(ESpecialRightType::CommissionProbability);
  // The values form a flat list read in threes, and the i + 2 bound leaves out one or two values
  // left over at the end.
  for (int i = 0; i + 2 < triples.Count(); i += 3) {
    const int amount = triples[i];
    const int key = triples[i + 1];
    // Triples with the same key add their amounts and keep the first one's last number: (10, 3, 1)
    // and (5, 3, 2) give key 3 the list {15, 1}.
    if (!chances.TryAdd(key, {amount, triples[i + 2]})) chances.At(key)[0] += amount;
  }
  return chances;
}

CompAttribute SpecialRightsData::GetStoreProperty() const {
  CompAttribute bonuses;
  for (const int attrId : AllValues(ESpecialRightType::StoreProperty)) bonuses.Add(IndivAttribute(attrId));
  return bonuses;
}

IntList SpecialRightsData::GetStreetBattleRate() const {
  IntList rates;
  for (const int rate : AllValues(ESpecialRightType::StreetBattle)) {
    // Equal rates from several privileges are listed once, in order of first appearance: 20, 10,
    // 20 becomes 20, 10.
    if (!rates.Contains(rate)) rates.push_back(rate);
  }
  return rates;
}

void CommissionInfo::Describe(engine::Type<CommissionInfo>& type) {
  type.Field("id", &CommissionInfo::id)
      .Field("buyCount", &CommissionInfo::buyCount)
      .Field("payTime", &CommissionInfo::payTime);
}

void CommissionInfo::AddBuyCount() {
  ++buyCount;
  // Read from GameTime, as ResetDailyInfo does, so the two can be subtracted; the privileges above
  // use the device's clock instead.
  payTime = GameTime::GetCurrentTime();
}

void CommissionPrivilegeData::Describe(engine::Type<CommissionPrivilegeData>& type) {
  type.Field("datas", &CommissionPrivilegeData::datas);
}

CommissionInfo& CommissionPrivilegeData::GetOrAdd(int shopConfigId) {
  // Asking for an unknown offer creates its record with the id filled in, and only that creation
  // marks progress here.
  if (datas.TryAdd(shopConfigId, {.id = shopConfigId})) MarkProgressChanged();
  return datas.At(shopConfigId);
}

void CommissionPrivilegeData::Buy(int shopConfigId) {
  GetOrAdd(shopConfigId).AddBuyCount();
  MarkProgressChanged();
}

bool CommissionPrivilegeData::IsHaveRights(int shopConfigId) const {
  constexpr int kCommissionPrivilege = 2;
  const auto offer = Korvel::ConfigMgr::Get<Korvel::ShopConfig>(shopConfigId);
  // The emptiness test must come before item[0] is read. The offer's first item leads on to the
  // privilege.
  return offer->type == kCommissionPrivilege && !offer->item.empty() &&
         GameData::Instance().rightsData().IsHaveRightsByItemId(offer->item[0]);
}

void CommissionPrivilegeData::ResetDailyInfo() {
  const int64_t now = GameTime::GetCurrentTime();
  for (auto& [id, info] : datas) {
    const int period = Korvel::ConfigMgr::Get<Korvel::ShopConfig>(id)->dailyre;
    // Offers whose dailyre is 0 or less are never reset, and leaving here also keeps the division
    // below from dividing by zero.
    if (period <= 0) continue;
    // Counts whole periods between a time in milliseconds and now: 90000000 ms with a period of
    // 86400 seconds gives 1.
    const auto periodsSince = [&](int64_t time) { return (now - time) / 1000 / period; };
    if (info.payTime > 0 && periodsSince(GameData::Instance().GetInstallTime()) == periodsSince(info.payTime)) continue;
    info.ResetData();
    MarkProgressChanged();
  }
}
