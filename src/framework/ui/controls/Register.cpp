/*
 * Ties each control to the text name under which the engine registers it. Classes in the Korvel
 * namespace carry it as a prefix, the others stand alone. Abstract bases such as IUIGroup and
 * IDragArea have no entry; the classes built on them do.
 */
#include "framework/ui/controls/DragMoveXY.h"
#include "framework/ui/controls/EscapeResponder.h"
#include "framework/ui/controls/InputWidgets.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/controls/ToggleGroups.h"

using engine::Register;

void RegisterFrameworkUiControls() {
  Register<BoxDragArea>("BoxDragArea");
  Register<ChildScrollView>("ChildScrollView");
  Register<DragMoveXY>("DragMoveXY");
  Register<EscapeMonitor>("EscapeMonitor");
  Register<EscapeResponder>("EscapeResponder");
  Register<Korvel::ButtonEx>("Korvel.ButtonEx");
  Register<Korvel::EventListen>("Korvel.EventListen");
  Register<Korvel::TriggerEvent>("Korvel.TriggerEvent");
  Register<SceneObjectActive>("SceneObjectActive");
  Register<TabController>("TabController");
  Register<TabItem>("TabItem");
  Register<UICheckBoxGroup>("UICheckBoxGroup");
  Register<UIToggleButton>("UIToggleButton");
  Register<UIToggleGroup>("UIToggleGroup");
}
