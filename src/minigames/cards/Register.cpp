/*
 * One call registers the card game and event classes with the engine, each under a string equal to
 * its class name; EventRewardCells, a plain helper and no component, is not among them.
 */
#include "minigames/cards/CardGamePanel.h"
#include "minigames/cards/EventFinalPanel.h"
#include "minigames/cards/EventPanel.h"

void RegisterMinigamesCards() {
  engine::Register<CardGameItem>("CardGameItem");
  engine::Register<CardGamePanel>("CardGamePanel");
  engine::Register<EventFinalPanel>("EventFinalPanel");
  engine::Register<EventOptionCell>("EventOptionCell");
  engine::Register<EventPanel>("EventPanel");
  engine::Register<EventResultPanel>("EventResultPanel");
  engine::Register<EventResultRewardCell>("EventResultRewardCell");
  engine::Register<EventVisitorView>("EventVisitorView");
}
