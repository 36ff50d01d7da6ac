#pragma once

#include "engine/scene/Node.h"

// The mark on the home screen's Store button: lit while the store holds something that the player can buy at once,
// as the store's own tabs mark their regions, so that a new level's furnishings, or gold that has grown past a price,
// show before the store is opened.
class StoreBadge : public engine::Component {
 public:
  static void Describe(engine::Type<StoreBadge>& type);

  // How often the mark looks again: the gold changes with every bill.
  static constexpr float kCheckSeconds = 0.5f;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Node> badge;
  float untilCheck_ = 0;
};
