/*
 * Keeps one saved record per talent and turns the levels into a shared set of attribute bonuses.
 * Records are created on first access from the talent table. Levels rise either by a paid upgrade
 * or by activation from owned cards, and both paths end by rebuilding the bonuses, which otherwise
 * stay as they were. Card packs are opened here too, but drawing a card only adds it to the bag
 * and leaves the levels alone.
 */
#include "game/managers/talents/TalentMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/GrowthRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/analytics/Analytics.h"

namespace {

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

// Scales `base` by ten-thousandths: 20 with 15000 gives 30. The product is taken in 64 bits
// because two ordinary ints can overflow when multiplied.
int Share(int base, int tenThousandths) {
  return engine::ToInt(static_cast<float>(int64_t{base} * tenThousandths) / 10000);
}

}  // namespace

void TalentData::Describe(engine::Type<TalentData>& type) {
  type.Field("_talentId", &TalentData::_talentId).Field("_lv", &TalentData::_lv);
}

engine::Ptr<const Korvel::TalentConfig> TalentData::TalentConfig() const {
  return Tables().GetTalentConfigById(_talentId);
}

// Level rows are found by the talent's `unlock` value, not by its id, so talents with the same
// value share their level rows. A null result for the following level is what ends the upgrades.
engine::Ptr<const Korvel::TalentLevelConfig> TalentData::LevelRow(int level) const {
  return Tables().GetTalentConfigBySubIdToLevel(TalentConfig()->unlock, level);
}

// The current level's row holds the price of the next one, so a card cost of zero marks the top.
// The level is tested first, so no row is read for level 0.
bool TalentData::IsMax() const { return IsGet() && TalentLevelConfig()->costcard == 0; }

// The first level costs one card. Later ones scale the base cost by the current row: a base of 20
// with `costcard` 5000 needs 10 cards.
int TalentData::NeedCardNum() const {
  return IsGet() ? Share(TalentConfig()->cost[0], TalentLevelConfig()->costcard) : 1;
}

// Zero amounts are left out, so the list can be empty, which the manager treats as no upgrade. The
// first level costs no money.
IntList TalentData::UpLevelCost() const {
  IntList price;
  if (NeedCardNum() > 0) price.Append({TalentConfig()->cardid, NeedCardNum()});
  const int money = IsGet() ? Share(TalentConfig()->cost[1], TalentLevelConfig()->costmoney) : 0;
  if (money > 0) price.Append({PropsManager::ItemId::StreetPoints, money});
  return price;
}

// The level is raised inside the argument of the analytics call, which thus reports the new level.
// Dropping that call would also stop the upgrade.
void TalentData::OnUpLevel() {
  if (HasNextLevel()) Analytics::game_talent_level(TalentConfig()->cardid, ++_lv);
}

const TalentMgr::Talents& TalentMgr::TalentDatas() const {
  Talents& saved = GameData::Instance().GetTalentDataMap();
  const auto& rows = Tables().GetAllTalentConfig();
  // Runs again when the table has outgrown the save. `TryAdd` leaves existing records and their
  // levels untouched.
  if (saved.Count() < rows.Count()) {
    for (const auto row : rows) saved.TryAdd(row->id, engine::MakeShared<TalentData>(row->id));
    GameData::SetDirty();
  }
  return saved;
}

void TalentMgr::OnSave() { GameData::SetDirty(); }

bool TalentMgr::IsUnlock(int talentId) const {
  if (!TalentDatas().Contains(talentId)) return false;
  const auto row = Tables().GetTalentConfigById(talentId);
  return row && MonopolyMapMgr::Instance().IsUnlock(row->unlock, /*isShowTips=*/false);
}

// Quality outranks the id as long as ids stay below 10000: quality 3 with id 12 gives 30012, ahead
// of quality 2 with id 9999 at 29999.
int TalentMgr::GetSort(const TalentData& talent) { return talent.TalentConfig()->quality * 10000 + talent.TalentId(); }

engine::List<engine::Shared<TalentData>> TalentMgr::GetTalentList(TalentGetType type) const {
  // `Obtained` looks at the level alone, and `Locked` at the street alone, so a talent that has a
  // level but whose street is closed appears under both.
  auto talents = TalentDatas().Values().Where([&](const auto& talent) {
    if (type == TalentGetType::Obtained) return talent->IsGet();
    const bool isOpen = IsUnlock(talent->TalentId());
    return type == TalentGetType::Locked ? !isOpen : isOpen && !talent->IsGet();
  });
  talents.Sort([](const auto& a, const auto& b) { return GetSort(*a) > GetSort(*b); });
  return talents;
}

// `attr1` counts once and `attr2` once for each level above the first, merged by attribute type.
// With amounts of 100 and 20 of one type, level 4 gives 100 + 3 * 20 = 160.
engine::List<IndivAttribute> TalentMgr::GetTalentAttrList(const Korvel::TalentConfig& row, int level) {
  engine::OrderedMap<int, IndivAttribute> byType;
  const auto apply = [&](const IntList& attrIds, int factor) {
    for (const int id : attrIds) {
      const Korvel::AttributeConfig& attribute = *Tables().GetAttributeConfigById(id);
      const auto amount = static_cast<float>(int64_t{attribute.attribute} * factor);
      if (!byType.TryAdd(attribute.type, {id, amount})) byType.At(attribute.type).Add(amount);
    }
  };
  apply(row.attr1, 1);
  apply(row.attr2, level - 1);
  return byType.Values();
}

void TalentMgr::UpdateAttributes() {
  // Starting from empty keeps repeated calls from stacking the same bonuses.
  compAttribute.Clear();
  for (const auto& [id, talent] : TalentDatas()) {
    if (!talent->IsGet()) continue;
    for (const auto& attribute : GetTalentAttrList(*talent->TalentConfig(), talent->Lv())) compAttribute.Add(attribute);
  }
}

void TalentMgr::OnUpLevel(int talentId) {
  const auto talent = TalentDatas().Get(talentId);
  if (!talent || !talent->HasNextLevel()) return;
  const IntList price = talent->UpLevelCost();
  PropsManager& items = PropsManager::Instance();
  if (price.empty() || !items.CheckRewardNum(price, true)) return;

  // The price was worked out before the level changes, since it depends on the current level. The
  // event goes last, so that listeners find the new bonuses in place.
  items.CostPropsList(price);
  talent->OnUpLevel();
  UpdateAttributes();
  OnSave();
  game::event().Send(MsgType::TalentUpLevel);
}

void TalentMgr::CheckAutoActivation() {
  PropsManager& items = PropsManager::Instance();
  for (const auto& [id, talent] : TalentDatas()) {
    const int card = talent->TalentConfig()->cardid;
    if (talent->Lv() != 0 || !talent->HasNextLevel() || items.GetPropsCount(card) < talent->NeedCardNum()) continue;
    // The card is taken before the level rises, because `NeedCardNum` would then return the price
    // of the second level.
    items.AddProps(card, -talent->NeedCardNum());
    talent->OnUpLevel();
    OnSave();
  }
  UpdateAttributes();
}

RewardItemData TalentMgr::GetTalentItemData(int talentId, int count) {
  const Korvel::TalentConfig& row = *Tables().GetTalentConfigById(talentId);
  RewardItemData card;
  card.iconPath = row.icon;
  card.name = Korvel::LocalizationManager::GetString(row.name);
  card.num = count;
  card.itemId = row.cardid;
  card.qualityUrl = Tables().GetItemConfigById(row.cardid)->quality;
  return card;
}

void TalentMgr::GetNewCard(const Korvel::ItemConfig& pack, engine::List<RewardItemData>& entries, int packs) {
  const auto openTalents = [this](int quality) {
    return Tables().GetAllTalentConfig().Where([&](auto row) { return row->quality == quality && IsUnlock(row->id); });
  };
  IntList qualities;  // pairs with their weights
  for (int i = 0; i + 1 < pack.value.Count(); i += 2) {
    // Qualities without an open talent are dropped before the draw, so that a drawn quality has
    // candidates to choose from.
    if (pack.value[i + 1] > 0 && !openTalents(pack.value[i]).empty())
      qualities.Append({pack.value[i], pack.value[i + 1]});
  }
  if (qualities.empty()) return;

  engine::OrderedMap<int, RewardItemData> cards;
  // Each pack gives `value2` cards, at least one: 3 packs of 5 make 15 draws. A draw picks the
  // quality by weight first, then a talent within it by its own weight.
  for (int64_t draws = int64_t{packs} * std::max(pack.value2, 1); draws > 0; --draws) {
    const auto candidates = openTalents(UtilTool::RandomId(qualities));
    IntList weights;
    for (const auto row : candidates) weights.push_back(row->weight);
    const Korvel::TalentConfig& drawn = *candidates[UtilTool::RandomIndex(weights)];
    // A repeated card raises the count on its existing line, so three draws of one card give one
    // entry with `num` 3.
    if (!cards.TryAdd(drawn.cardid, GetTalentItemData(drawn.id, 1))) ++cards.At(drawn.cardid).num;
    PropsManager::Instance().AddProps(drawn.cardid, 1);
  }
  entries.Append(cards.Values());
}
