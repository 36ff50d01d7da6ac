/*
 * Gives the interface components the names by which templates ask for them, and adds two short
 * attribute names.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

using namespace engine;

void RegisterEngineUi() {
  Register<Button>("Button");
  Register<Canvas>("Canvas");
  Register<CanvasGroup>("CanvasGroup");
  Register<Column>("Column");
  Register<Dropdown>("Dropdown");
  Register<Grid>("Grid");
  Register<Image>("Image");
  Register<Label>("Label");
  Register<LayoutItem>("LayoutItem");
  // The one name here that differs from its type: templates write List and get a ListView.
  Register<ListView>("List");
  Register<RectMask>("RectMask");
  Register<WindowReach>("WindowReach");
  Register<Row>("Row");
  Register<ScrollView>("ScrollView");
  Register<Slider>("Slider");
  Register<TapBlocker>("TapBlocker");
  Register<TextInput>("TextInput");
  Register<Toggle>("Toggle");
  // The short name comes first, then the component and the field it stands for.
  Templates::AddShorthand("grow", "LayoutItem", "grow");
  Templates::AddShorthand("ignoreLayout", "LayoutItem", "ignoreLayout");
}
