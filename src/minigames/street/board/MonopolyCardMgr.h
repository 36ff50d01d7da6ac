#pragma once

#include "data/save/records/PropsData.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"

// The street cards the player holds, and the one card that is active: a dice card fixes the next ordinary roll, the
// double card raises the rewards of the next square the token stops on.
class MonopolyCardMgr : public Korvel::Singleton<MonopolyCardMgr> {
 public:
  static constexpr int kStreetCardType = 36;
  static constexpr int kDoubleCardId = 50003;

  // The held cards; the list is shared and refilled by the next call.
  const engine::List<engine::Shared<PropsData>>& GetCardList();
  // How many kinds of card there are.
  int GetCardTypeCount() const;
  bool IsUseCard() const;
  // 0 without an active dice card; else one of its points, and the card is used up.
  int GetCardDicePoint();
  // 0 without an active double card; else its bonus (1 is +100 %), and the card is used up.
  float GetCardRewardAddition();
  int UseCardItemId() const;
  void SetUseCardItemId(int itemId);
  // Spends one held card or lucky die. The reward box of the open board counts one fewer of it, so that it never
  // counts what has been played since the squares paid it.
  static void SpendOne(int itemId);

 private:
  engine::List<engine::Shared<PropsData>> _cardList;
};
