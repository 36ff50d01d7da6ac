/*
 * Keeps integers by type and id for one-off flags, packs claimed reward levels into bits of such
 * an integer, and counts item changes for activities. Removals mark the section only if something
 * was there to remove. A count runs for as long as its item has an entry in the map.
 */
#include "data/save/sections/FlagSections.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "framework/util/IntEx.h"

void FlagInfo::Describe(engine::Type<FlagInfo>& type) { type.Field("items", &FlagInfo::items); }

void FlagData::Describe(engine::Type<FlagData>& type) { type.Base<GameDataEntity>().Field("items", &FlagData::items); }

void FlagData::RemoveType(int type) {
  if (items.Remove(type)) SetDirty();
}

void FlagData::RemoveFlag(int type, int id) {
  FlagInfo* flags = items.Find(type);
  if (flags && flags->Remove(id)) SetDirty();
}

void BoudsData::Describe(engine::Type<BoudsData>& type) {
  type.Base<GameDataEntity>().Field("items", &BoudsData::items);
}

void BoudsData::AddRewardClaim(int type, int id, int level) {
  // Claims add up by bit: with level 0 already claimed the value is 1, and level 3 adds 8 to make
  // 9.
  Get(type).items[id] |= 1 << (level & 31);
  SetDirty();
}

bool BoudsData::IsClaimed(int type, int id, int level) const {
  return IntEx::HasFlagByBitwise(GetClaimValue(type, id), level);
}

void ActivityPropData::Describe(engine::Type<ActivityPropData>& type) {
  type.Base<GameDataEntity>().Field("items", &ActivityPropData::items);
}

void ActivityPropData::EnableRecordByCfg(int GoldCatConfigId, bool restart) {
  const auto cat = Korvel::ConfigMgr::Get<Korvel::GoldCatConfig>(GoldCatConfigId);
  if (!cat) return;
  // This method is static, so it reaches the live section through GameData.
  restart ? GameData::ActivityPropData()->RestartRecord(cat->item)
          : GameData::ActivityPropData()->EnableRecord(cat->item);
}

void ActivityPropData::DisableRecordByCfg(int GoldCatConfigId) {
  const auto cat = Korvel::ConfigMgr::Get<Korvel::GoldCatConfig>(GoldCatConfigId);
  if (cat) GameData::ActivityPropData()->ClearItem(cat->item);
}

void ActivityPropData::AddItem(int itemId, int itemNum) {
  // Adding in 64 bits lets a sum past the int range be clamped instead of overflowing.
  if (int* count = items.Find(itemId)) Store(*count, engine::ClampToInt(int64_t{*count} + itemNum));
}

void ActivityPropData::ClearItem(int itemId) {
  if (items.Remove(itemId)) SetDirty();
}
