#pragma once

#include <optional>

#include "ui/growth/store/StorePanel.h"

// Where the store opens when its opener names no place, and which of its regions hold something to buy now.
namespace StoreGuide {

// The row that the task in hand asks for; else, while the decor holds the next level back, the cheapest thing that
// adds to it; else the cheapest thing that the player can pay for. Nothing when the store has nothing of the kind.
std::optional<StorePanel::Target> NextStep();
// Whether the region offers something that the player can buy at once: itself, an area or a facility.
bool HasSomethingToBuy(int region);

}  // namespace StoreGuide
