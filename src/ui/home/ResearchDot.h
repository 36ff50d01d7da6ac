#pragma once

#include "framework/reddot/EventDot.h"

// The dot on the Research button: on while research is open and the inspiration held pays for at least one research,
// as the research screen's "Researches ready" counts them.
class ResearchDot : public EventDot {
 public:
  static void Describe(engine::Type<ResearchDot>& type);
  static bool IsDue();

 protected:
  bool IsLit() const override { return IsDue(); }
  void HearEvents() override;
};
