/*
 * Registers the street board's types with the engine, each under a string equal to its class name.
 */
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/board/MonopolyBuyPanel.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyCardPanel.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyGridEvent.h"
#include "minigames/street/board/MonopolyItem.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPanel.h"
#include "minigames/street/board/MonopolyPlayer.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/board/StreetDiceView.h"
#include "minigames/street/board/StreetDragArea.h"
#include "minigames/street/board/StreetPasserby.h"

using engine::Register;

// Each string is a plain literal, so renaming a class leaves its registered name unchanged until
// the literal is edited too, and a lookup by the old string depends on it. A type added here also
// needs its header among the includes above. No call uses the result of another.
void RegisterMinigamesStreetBoard() {
  Register<DiceconfirmPanelUI>("DiceconfirmPanelUI");
  Register<MonopolyBoxHudItem>("MonopolyBoxHudItem");
  Register<MonopolyBuyPanel>("MonopolyBuyPanel");
  Register<MonopolyCamera>("MonopolyCamera");
  Register<StreetDragArea>("StreetDragArea");
  Register<MonopolyCardCellUI>("MonopolyCardCellUI");
  Register<MonopolyCardPanel>("MonopolyCardPanel");
  Register<MonopolyCardPanelUIBind>("MonopolyCardPanelUIBind");
  Register<MonopolyGrid>("MonopolyGrid");
  Register<MonopolyGridEvent>("MonopolyGridEvent");
  Register<MonopolyItem>("MonopolyItem");
  Register<MonopolyItemBuilder>("MonopolyItemBuilder");
  Register<MonopolyMap>("MonopolyMap");
  Register<MonopolyMoveItem>("MonopolyMoveItem");
  Register<MonopolyPanel>("MonopolyPanel");
  Register<MonopolyPlayer>("MonopolyPlayer");
  Register<MonopolyRecordCell>("MonopolyRecordCell");
  Register<MonopolyRole>("MonopolyRole");
  Register<StreetDiceView>("StreetDiceView");
  Register<StreetPasserby>("StreetPasserby");
}
