/*
 * Keeps a cell's column and row and, when a label is bound, writes them on it.
 */
#include "minigames/market/MarketGrid.h"

#include <string>

#include "engine/ui/Label.h"

void MarketGrid::Describe(engine::Type<MarketGrid>& type) { type.Base<Component>().Field("text", &MarketGrid::text); }

void MarketGrid::SetXY(int x, int y) {
  coordinate.SetXY(x, y);
  if (text) text->SetText(std::to_string(x) + "," + std::to_string(y));
}
