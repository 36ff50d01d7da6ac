#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ClipPlayer;
class WorldText;
}  // namespace engine

// Writes the restaurant's name on its sign.
class RestaurantTitle : public engine::Component {
 public:
  static void Describe(engine::Type<RestaurantTitle>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteTitle();
  void OnTitleChange();

  engine::Ref<engine::WorldText> title;
  engine::Ref<engine::ClipPlayer> titleAnimation;
};
