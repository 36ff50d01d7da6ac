#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// The dot on the shop's pack tab: on while a pack there can be taken at a tap, be it a free cell whose wait is over or,
// where nothing is sold for money, a limited pack with times left. The tab's other dots follow counters; what this one
// follows runs out with the clock, so it looks again now and then.
class ShopPackDot : public engine::Component {
 public:
  static void Describe(engine::Type<ShopPackDot>& type);

  static constexpr float kCheckSeconds = 0.5f;

  // Whether the pack page holds such a pack, whether or not it is in view.
  static bool HasSomethingToTake(engine::Node& page);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();

  engine::Ref<engine::Node> page;
  engine::Ref<engine::Node> dot;
  float untilCheck_ = 0;
};
