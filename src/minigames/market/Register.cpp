/*
 * Registers the market's component classes with the engine, each under a string equal to its class
 * name. The bag, box and level panels are not in this list.
 */
#include "minigames/market/MarketDragController.h"
#include "minigames/market/MarketDragItem.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGrid.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/MarketUIItem.h"

using engine::Register;

void RegisterMinigamesMarket() {
  Register<MarketDragController>("MarketDragController");
  Register<MarketDragItem>("MarketDragItem");
  Register<MarketGameController>("MarketGameController");
  Register<MarketGrid>("MarketGrid");
  Register<MarketGridBoard>("MarketGridBoard");
  Register<MarketGridBuilder>("MarketGridBuilder");
  Register<MarketGridUIGroup>("MarketGridUIGroup");
  // No include carries this type's name: its declaration arrives through one of the other market
  // headers, so trimming the includes can break this line.
  Register<MarketItemGroup>("MarketItemGroup");
  Register<MarketPanel>("MarketPanel");
  Register<MarketUICell>("MarketUICell");
  Register<MarketUIItem>("MarketUIItem");
}
