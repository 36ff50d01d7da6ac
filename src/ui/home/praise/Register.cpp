/*
 * Registers the praise panel and its review cell under their class names.
 */
#include "ui/home/praise/PraisePanel.h"
#include "ui/home/praise/PraiseRecordCell.h"

using engine::Register;

void RegisterUiHomePraise() {
  Register<PraisePanel>("PraisePanel");
  Register<PraiseRecordCell>("PraiseRecordCell");
}
