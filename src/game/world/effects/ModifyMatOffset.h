#pragma once

#include "engine/scene/Node.h"

namespace engine {
class SpriteRenderer;
}

// Scrolls the picture of its node's sprite round and round.
class ModifyMatOffset : public engine::Component {
 public:
  static void Describe(engine::Type<ModifyMatOffset>& type);

  // In sprite sizes a second.
  float xSpeed = 1;
  float ySpeed = 1;

 protected:
  void Start() override;

 private:
  void Update() override;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
