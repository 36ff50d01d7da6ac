/*
 * Registers the save choice and message dialogs, the classes that bind their texts, and an empty
 * panel, each under its class name.
 */
#include "engine/core/Type.h"
#include "ui/home/dialogs/ArchiveSelectPanel.h"
#include "ui/home/dialogs/ConfirmPanel.h"

void RegisterUiHomeDialogs() {
  engine::Register<ArchiveSelectPanel>("ArchiveSelectPanel");
  engine::Register<ArchiveSelectPanelUI>("ArchiveSelectPanelUI");
  engine::Register<ConfirmPanel>("ConfirmPanel");
  engine::Register<ConfirmPanelUIBind>("ConfirmPanelUIBind");
  engine::Register<DevelopmentPanel>("DevelopmentPanel");
}
