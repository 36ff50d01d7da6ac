#include "ui/hud/PlotHudItem.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "ui/hud/bubbles/BubbleRole.h"

void PlotHudItem::Describe(engine::Type<PlotHudItem>& type) {
  type.Base<BaseHudItem>().Field("timeLeft", &PlotHudItem::timeLeft).Action("OnPlot", &PlotHudItem::OnPlot);
}

void PlotHudItem::Init(engine::Ref<CustomerGroup> group, CustomerGroup::Stories pages, PlotAction onTap) {
  customerGroup = group;
  storyConfigs = std::move(pages);
  onPlotAction = std::move(onTap);
  // A meal is over in a few seconds, before a bubble would say what it is by waiting: this one says it from the start.
  if (const auto role = GetComponent<BubbleRole>()) role->saysAtOnce = true;
  ShowTimeLeft(1);
}

void PlotHudItem::ShowTimeLeft(float share) {
  if (timeLeft) timeLeft->SetValue(std::clamp(share, 0.0f, 1.0f));
}

void PlotHudItem::OnPlot() {
  if (customerGroup) onPlotAction(*customerGroup, storyConfigs);
}
