#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Component.h"

// Plays a story from a scene, for trying one out by hand.
class TestStory : public engine::Component {
 public:
  static void Describe(engine::Type<TestStory>& type);

  void Play();

  int storyId = 0;
  int stepId = 1;
};
