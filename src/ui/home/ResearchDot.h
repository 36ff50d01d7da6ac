#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// The dot on the Research button: on while research is open and the inspiration held pays for at least one research,
// as the research screen's "Researches ready" counts them.
class ResearchDot : public engine::Component {
 public:
  static void Describe(engine::Type<ResearchDot>& type);
  static bool IsDue();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void OnItemNumChange(int itemId);

  engine::Ref<engine::Node> dot;
};
