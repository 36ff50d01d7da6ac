/*
 * Registers the panel manager and the tips and toast classes with the engine under fixed string
 * names.
 */
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"

void RegisterFrameworkUiPanels() {
  engine::Register<Korvel::UIManager>("Korvel.UIManager");
  engine::Register<TipsPanel>("TipsPanel");
  engine::Register<TipsPanelUIBind>("TipsPanelUIBind");
  engine::Register<Toast>("Toast");
  engine::Register<ToastBerth>("ToastBerth");
}
