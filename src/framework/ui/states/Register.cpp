/*
 * Ties the state holders and the state components to names, such as EUI.VisibleState, that
 * templates use for them. A holder keeps the state and the components apply it, so a changing
 * widget needs both.
 */
#include "framework/ui/states/ActivateUIState.h"
#include "framework/ui/states/StateComponents.h"

using engine::Register;

void RegisterFrameworkUiStates() {
  Register<ActivateUIState>("ActivateUIState");
  Register<EUI::UIState>("EUI.UIState");
  Register<EUI::RewardUIState>("EUI.RewardUIState");
  Register<EUI::SelectUIState>("EUI.SelectUIState");
  Register<EUI::GraphicColorState>("EUI.GraphicColorState");
  Register<EUI::ImageSpriteState>("EUI.ImageSpriteState");
  // A Mul class takes its targets from its items alone and does not fall back on its own node.
  Register<EUI::ImageSpriteStateMul>("EUI.ImageSpriteStateMul");
  Register<EUI::PositionState>("EUI.PositionState");
  Register<EUI::SpriteRenderState>("EUI.SpriteRenderState");
  Register<EUI::SpriteRenderStateMul>("EUI.SpriteRenderStateMul");
  Register<EUI::SpriteRenderColorState>("EUI.SpriteRenderColorState");
  Register<EUI::TextState>("EUI.TextState");
  // An alias of TextState, so one class gets a second name here.
  Register<EUI::RichTextState>("EUI.RichTextState");
  Register<EUI::TextStateMul>("EUI.TextStateMul");
  Register<EUI::VisibleState>("EUI.VisibleState");
  Register<EUI::VisibleStateMul>("EUI.VisibleStateMul");
}
