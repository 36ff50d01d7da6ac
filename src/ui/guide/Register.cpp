/*
 * Registers the guide's UI types with the engine, each under its class name as a string without
 * the `Core::` qualifier, so renaming a class leaves its registered name unchanged unless the
 * string is edited too.
 */
#include "ui/guide/GuiPanel.h"
#include "ui/guide/GuideView.h"
#include "ui/guide/ParallelGuides.h"

using engine::Register;

void RegisterUiGuide() {
  Register<Core::GuideUIPenetrate>("GuideUIPenetrate");
  Register<Core::GuideShapeCircle>("GuideShapeCircle");
  Register<Core::GuideShapeRect>("GuideShapeRect");
  Register<Core::GuideShapeNone>("GuideShapeNone");
  Register<Core::GuideFinger>("GuideFinger");
  Register<Core::GuideArrow>("GuideArrow");
  Register<Core::GuideFingerManager>("GuideFingerManager");
  Register<Core::GuiderDialogue>("GuiderDialogue");
  Register<Core::BubbleDialogue>("BubbleDialogue");
  Register<Core::MarketHandMoveComp>("MarketHandMoveComp");
  Register<Core::GuideCompClick>("GuideCompClick");
  Register<Core::GuideView>("GuideView");
  Register<GuidePanel>("GuidePanel");
  Register<GuideManager>("GuideManager");
  // One letter apart from `GuidePanel` above, but a separate type.
  Register<GuiPanel>("GuiPanel");
}
