#pragma once

#include <optional>

#include "ui/growth/store/StorePanel.h"

// Where the store opens when its opener names no place, and which of its regions hold something to buy now.
namespace StoreGuide {

// The row that the task in hand asks for; else what the next level lacks: of what the gold buys now, the most decor
// towards it, and while the gold buys nothing, the cheapest thing that adds to it; else, with decor enough, the most
// decor for the gold; else a region that the gold opens.
// Of two things alike in decor and price, the one in the region at hand (0 for none), where the player already is.
// Nothing when the store has nothing of the kind.
std::optional<StorePanel::Target> NextStep(int nearRegion = 0);
// The row that the task in hand asks for, while there is still something to do about it.
std::optional<StorePanel::Target> TaskTarget();
// The next furnishing to buy: of what the gold buys now, the most decor towards the next level, or with decor enough
// the most for the gold; else the cheapest on sale.
std::optional<StorePanel::Target> NextFurnishing();
// Whether the region offers something that the player can buy at once: itself, an area or a facility.
bool HasSomethingToBuy(int region);
// Whether any region, upstairs among them, offers something that the player can buy at once.
bool HasSomethingToBuyAnywhere();
// Whether the area can be bought at once while it is locked, or offers a facility that can once it is open.
bool AreaHasSomethingToBuy(const Korvel::AreaConfig& area);
// Whether the area offers, locked or open, something that the level just reached (from the second on) put on sale and
// that is not owned yet: what the level's card named, which the player looks for whether or not the gold buys it yet.
bool AreaOffersWhatTheLevelOpened(const Korvel::AreaConfig& area);
// On sale, not owned, and paid for by what the player holds.
bool CanBuyNow(const Korvel::FacilityConfig& facility);

}  // namespace StoreGuide
