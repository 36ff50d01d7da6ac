#include "ui/hud/PlotHudItem.h"

void PlotHudItem::Describe(engine::Type<PlotHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnPlot", &PlotHudItem::OnPlot);
}

void PlotHudItem::Init(engine::Ref<CustomerGroup> group, CustomerGroup::Stories pages, PlotAction onTap) {
  customerGroup = group;
  storyConfigs = std::move(pages);
  onPlotAction = std::move(onTap);
}

void PlotHudItem::OnPlot() {
  if (customerGroup) onPlotAction(*customerGroup, storyConfigs);
}
