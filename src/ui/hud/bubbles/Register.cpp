/*
 * Registers the bubble components with the engine, each under a name equal to its class name.
 */
#include "ui/hud/bubbles/BubbleLayout.h"
#include "ui/hud/bubbles/BubblePin.h"
#include "ui/hud/bubbles/BubbleRole.h"

void RegisterUiHudBubbles() {
  engine::Register<BubbleLayout>("BubbleLayout");
  engine::Register<BubblePin>("BubblePin");
  engine::Register<BubbleRole>("BubbleRole");
  engine::Register<HudEdges>("HudEdges");
}
