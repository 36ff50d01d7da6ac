#pragma once

// The market's way to the month cards: it opens the shop on its month card tab.
namespace MonthCard1BuyPanel {

inline constexpr int kMonthCardTab = 1;  // the month card's place in the shop's tab bar

// Opens the shop there while the shop is open; says why not otherwise.
bool Open();

}  // namespace MonthCard1BuyPanel
