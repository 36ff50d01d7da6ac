/*
 * Gives the engine the story screens' component types, each under its own class name.
 */
#include "ui/story/PlotPanel.h"
#include "ui/story/StorySkipPanel.h"

using engine::Register;

void RegisterUiStory() {
  Register<PlotOptionCell>("PlotOptionCell");
  Register<PlotPanel>("PlotPanel");
  Register<PlotRole>("PlotRole");
  Register<StorySkipPanel>("StorySkipPanel");
}
