/*
 * Registers the market's panels, cells and windows with the engine, each under a string equal to
 * its class name. A new component type in this group needs its own line here, since the function
 * lists its types by hand.
 */
#include "minigames/market/panels/MarketBagPanel.h"
#include "minigames/market/panels/MarketBoxUI.h"
#include "minigames/market/panels/MarketLevelPanels.h"
#include "minigames/market/panels/MarketSlotsPanel.h"
#include "minigames/market/panels/OnekeyPanelUI.h"

using engine::Register;

void RegisterMinigamesMarketPanels() {
  Register<MarketBagCell>("MarketBagCell");
  Register<MarketBagPanel>("MarketBagPanel");
  Register<MarketBoxRewardUI>("MarketBoxRewardUI");
  Register<MarketBoxUI>("MarketBoxUI");
  Register<MarketLevelPanel>("MarketLevelPanel");
  Register<MarketLevelUpPanel>("MarketLevelUpPanel");
  Register<MarketSlotsPanel>("MarketSlotsPanel");
  Register<OnekeyPanelUI>("OnekeyPanelUI");
  Register<UnLockFoodCell>("UnLockFoodCell");
  Register<UnLockFoodUI>("UnLockFoodUI");
}
