/*
 * Turns the active street card into a dice point or a reward bonus, once per card. The active card
 * is only an item id held in the saved game data, and CardRow decides whether that id counts as a
 * street card. Both getters clear the id when they pay out, so call them only where the result is
 * used.
 */
#include "minigames/street/board/MonopolyCardMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/services/Random.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyMapMgr.h"

namespace {

constexpr int kNoCard = -1;

engine::Ptr<const Korvel::ItemConfig> CardRow(int itemId) {
  // This also covers kNoCard, so a cleared id reads as no active card.
  if (itemId <= 0) return {};
  auto row = GameDataHelp::Instance().GetItemConfigById(itemId);
  if (!row || row->itemType != MonopolyCardMgr::kStreetCardType) return {};
  return row;
}

}  // namespace

const engine::List<engine::Shared<PropsData>>& MonopolyCardMgr::GetCardList() {
  _cardList.clear();
  PropsManager::Instance().GetPropsByType(_cardList, PropsManager::ItemType::StreetCard);
  _cardList.RemoveIf([](const engine::Shared<PropsData>& card) { return !card || card->num <= 0; });
  return _cardList;
}

int MonopolyCardMgr::GetCardTypeCount() const {
  int count = 0;
  for (const auto& row : GameDataHelp::Instance().GetAllItemConfig()) {
    if (row->itemType == kStreetCardType) ++count;
  }
  return count;
}

int MonopolyCardMgr::UseCardItemId() const { return GameData::MonopolyData()->GetUseCardItemId(); }

void MonopolyCardMgr::SetUseCardItemId(int itemId) { GameData::MonopolyData()->SetUseCardItemId(itemId); }

bool MonopolyCardMgr::IsUseCard() const { return CardRow(UseCardItemId()) != nullptr; }

int MonopolyCardMgr::GetCardDicePoint() {
  const auto row = CardRow(UseCardItemId());
  // A card without dice points returns here before the id is cleared, so asking for a roll does
  // not use it up.
  if (!row || row->value.empty()) return 0;
  const int point = engine::Random::Pick(row->value);
  SetUseCardItemId(kNoCard);
  return point;
}

float MonopolyCardMgr::GetCardRewardAddition() {
  const auto row = CardRow(UseCardItemId());
  if (!row || row->id != kDoubleCardId) return 0;
  SetUseCardItemId(kNoCard);
  // `value2` counts in ten-thousandths: 10000 gives 1 and 5000 gives 0.5.
  return static_cast<float>(row->value2) / 10000.0f;
}

void MonopolyCardMgr::SpendOne(int itemId) {
  if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) map->TakeReward(itemId, 1);
  PropsManager::Instance().AddProps(itemId, -1);
}
