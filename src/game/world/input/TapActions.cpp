/*
 * Holds the actions that a button or tappable thing can trigger through DoAction. TapOpenWindow
 * hooks itself to a button at Start and shows its panel on each click, while reserved actions only
 * log an error.
 */
#include "game/world/input/TapActions.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/panels/UIManager.h"

namespace GameLogic {

void TapAction::Describe(engine::Type<TapAction>& type) {
  type.Base<Component>().Action("DoAction", &TapAction::DoAction);
}

void TapOpenWindow::Describe(engine::Type<TapOpenWindow>& type) {
  type.Base<TapAction>()
      .Field("layer", &TapOpenWindow::layer)
      .Field("useMask", &TapOpenWindow::useMask)
      .Field("useInstance", &TapOpenWindow::useInstance)
      .Field("exclusive", &TapOpenWindow::exclusive)
      .Required("uiName", &TapOpenWindow::uiName)
      .Field("btn", &TapOpenWindow::btn);
}

void TapOpenWindow::Start() {
  // A button set in the template wins over the one on this node.
  if (!btn) btn = GetComponent<engine::Button>();
  if (btn) btn->onClick.Add({this, &TapOpenWindow::DoAction});
}

void TapOpenWindow::DoAction() {
  Korvel::UIManager::Instance().Show(uiName, {static_cast<int>(layer), useMask, useInstance, exclusive, {}});
}

// typeid on the object gives the subclass, so the log names the action that was used.
void ReservedTapAction::DoAction() { engine::Log::Error("{} 等待实现", Core::ShortTypeName(typeid(*this))); }

}  // namespace GameLogic
