#pragma once

#include "data/save/Player.h"
#include "framework/core/singletons/SingletonBase.h"

// Holds the record of the player who is logged in.
class Model : public SingletonBase<Model> {
 public:
  Player player;
};
