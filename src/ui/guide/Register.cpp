#include "ui/guide/GuiPanel.h"
#include "ui/guide/GuideView.h"
#include "ui/guide/ParallelGuides.h"

using engine::Register;

void RegisterUiGuide() {
  Register<Core::GuideUIPenetrate>("Core.GuideUIPenetrate");
  Register<Core::GuideShapeCircle>("Core.GuideShapeCircle");
  Register<Core::GuideShapeRect>("Core.GuideShapeRect");
  Register<Core::GuideShapeNone>("Core.GuideShapeNone");
  Register<Core::GuideFinger>("Core.GuideFinger");
  Register<Core::GuideArrow>("Core.GuideArrow");
  Register<Core::GuideFingerManager>("Core.GuideFingerManager");
  Register<Core::GuiderDialogue>("Core.GuiderDialogue");
  Register<Core::BubbleDialogue>("Core.BubbleDialogue");
  Register<Core::MarketHandMoveComp>("Core.MarketHandMoveComp");
  Register<Core::GuideCompClick>("Core.GuideCompClick");
  Register<Core::GuideView>("Core.GuideView");
  Register<GuidePanel>("GuidePanel");
  Register<GuideManager>("GuideManager");
  Register<GuiPanel>("GuiPanel");
}
