#pragma once

#include "game/restaurant/guests/CustomerGroup.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Slider;
}

// The guests have a story to tell over their meal.
class PlotHudItem : public BaseHudItem {
 public:
  using PlotAction = engine::Delegate<void(CustomerGroup&, const CustomerGroup::Stories&)>;

  static void Describe(engine::Type<PlotHudItem>& type);

  void Init(engine::Ref<CustomerGroup> group, CustomerGroup::Stories pages, PlotAction onTap);
  void OnPlot();
  // The guests tell their story only while they eat: the bar in the bubble shows the `share` of their meal that is
  // left, from 1 down to 0, and so how long the bubble stays.
  void ShowTimeLeft(float share);

 private:
  engine::Ref<engine::Slider> timeLeft;
  engine::Ref<CustomerGroup> customerGroup;
  CustomerGroup::Stories storyConfigs;
  PlotAction onPlotAction;
};
