#pragma once

#include "engine/scene/Node.h"

// Lets its node outlive the scene that it was loaded with.
class DoNotDestroyObj : public engine::Component {
 protected:
  void Awake() override { GetNode().KeepAcrossScenes(); }
};
