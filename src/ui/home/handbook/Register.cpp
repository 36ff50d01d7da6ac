/*
 * Registers the handbook's types under their class names; PraisePanel opens "HandbookPanel" by
 * that string, so the two must stay the same.
 */
#include "ui/home/handbook/HandbookCell.h"
#include "ui/home/handbook/HandbookDetailFoodCell.h"
#include "ui/home/handbook/HandbookDetailPanel.h"
#include "ui/home/handbook/HandbookPanel.h"

using engine::Register;

void RegisterUiHomeHandbook() {
  Register<HandbookCell>("HandbookCell");
  Register<HandbookComp>("HandbookComp");
  Register<HandbookDetailFoodCell>("HandbookDetailFoodCell");
  Register<HandbookDetailPanel>("HandbookDetailPanel");
  Register<HandbookPanel>("HandbookPanel");
}
