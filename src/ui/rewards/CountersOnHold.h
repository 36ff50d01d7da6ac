#pragma once

#include "engine/core/Math.h"

// Gold and diamonds that are already in the player's balance, stored at once so that no quit can lose them, but that
// a reward pop-up is still to hand over: the counters on screen leave them out until the player collects them, and
// then count up to the balance.
namespace CountersOnHold {

// Holds back `amount` of item 1 (gold) or 2 (diamonds); other items have no counter to hold.
void Hold(int itemId, int amount);
// What the counters leave out of the balance of the item now.
int Held(int itemId);
// The balance that a counter of the item shows: what is held, less what is on hold.
int Shown(int itemId);
// Hands over up to `amount` of what is held back: the counters fly up to it from `from`, a point of the interface.
void Release(int itemId, int amount, engine::Vec3 from);
// Hands over all that is held back, as when nothing is left on screen to collect it.
void ReleaseAll();

}  // namespace CountersOnHold
