#pragma once

#include "game/restaurant/guests/CustomerGroup.h"
#include "ui/hud/BaseHudItem.h"

// The guests have a story to tell over their meal.
class PlotHudItem : public BaseHudItem {
 public:
  using PlotAction = engine::Delegate<void(CustomerGroup&, const CustomerGroup::Stories&)>;

  static void Describe(engine::Type<PlotHudItem>& type);

  void Init(engine::Ref<CustomerGroup> group, CustomerGroup::Stories pages, PlotAction onTap);
  void OnPlot();

 private:
  engine::Ref<CustomerGroup> customerGroup;
  CustomerGroup::Stories storyConfigs;
  PlotAction onPlotAction;
};
