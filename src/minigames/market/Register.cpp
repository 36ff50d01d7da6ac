#include "minigames/market/MarketDragItem.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/MarketUIItem.h"

void RegisterMinigamesMarket() {
  engine::Register<MarketDragItem>("MarketDragItem");
  engine::Register<MarketGridBuilder>("MarketGridBuilder");
  engine::Register<MarketGridUIGroup>("MarketGridUIGroup");
  engine::Register<MarketItemGroup>("MarketItemGroup");
  engine::Register<MarketUICell>("MarketUICell");
  engine::Register<MarketUIItem>("MarketUIItem");
}
