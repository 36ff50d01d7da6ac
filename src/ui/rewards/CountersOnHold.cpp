/*
 * Keeps a tally each for gold and diamonds, and shows the saved balance less that tally. The
 * balance is only read here: Hold raises a tally, and Release lowers it and sends the change event
 * with the starting point.
 */
#include "ui/rewards/CountersOnHold.h"

#include <algorithm>

#include "data/save/GameData.h"
#include "engine/core/PerRun.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;

struct Holds {
  int gold = 0;
  int diamonds = 0;
};

int* HeldOf(int itemId) {
  Holds& holds = engine::PerRun<Holds>();
  if (itemId == kGold) return &holds.gold;
  if (itemId == kDiamonds) return &holds.diamonds;
  return nullptr;
}

int Balance(int itemId) {
  GameData& save = GameData::Instance();
  return itemId == kGold ? save.GetGold() : itemId == kDiamonds ? save.GetDiamond() : 0;
}

void Announce(int itemId, engine::Vec3 from) {
  game::event().Send(itemId == kGold ? MsgType::GoldChange : MsgType::DiamondChange, from, 0);
}

}  // namespace

namespace CountersOnHold {

void Hold(int itemId, int amount) {
  if (int* held = HeldOf(itemId); held && amount > 0) *held += amount;
}

int Held(int itemId) {
  const int* held = HeldOf(itemId);
  return held ? *held : 0;
}

// With a balance of 500 and 120 held, this gives 380. The floor of 0 matters when the balance
// drops below what is held.
int Shown(int itemId) { return std::max(0, Balance(itemId) - Held(itemId)); }

void Release(int itemId, int amount, engine::Vec3 from) {
  int* held = HeldOf(itemId);
  if (!held || *held <= 0 || amount <= 0) return;
  *held -= std::min(*held, amount);
  // Sent after the tally is lowered, so that a listener calling Shown gets the new figure.
  Announce(itemId, from);
}

void ReleaseAll() {
  for (const int item : {kGold, kDiamonds}) {
    if (Held(item) > 0) Release(item, Held(item), {});
  }
}

}  // namespace CountersOnHold
