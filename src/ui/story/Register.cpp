#include "ui/story/PlotPanel.h"

using engine::Register;

void RegisterUiStory() {
  Register<PlotOptionCell>("PlotOptionCell");
  Register<PlotPanel>("PlotPanel");
  Register<PlotRole>("PlotRole");
}
