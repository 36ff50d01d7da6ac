#pragma once

#include "engine/scene/Node.h"

namespace engine {
class IsoObject;
class SpriteRenderer;
}  // namespace engine
namespace Korvel {
struct FoodConfig;
}

// A piece of tableware that stands in the isometric world.
class SceneItem : public engine::Component {
 public:
  static constexpr float kTableTop = 1;

  static void Describe(engine::Type<SceneItem>& type);

  // Puts it at a world point that lies `z` table heights above the floor.
  void SetPosition(engine::Vec3 position, float z);

  engine::Ref<engine::IsoObject> isoObject;
};

// A guest's own bowl.
class SceneItemBowl : public SceneItem {
 public:
  // A bowl on the table top, at `holder`. Give it back with `Assets::Destroy`.
  static engine::Ref<SceneItemBowl> Spawn(engine::Node& holder);
};

// A plate, full or empty.
class SceneItemFood : public SceneItem {
 public:
  static void Describe(engine::Type<SceneItemFood>& type);

  // A plate of the dish on the table top, at `holder`. Give it back with `Assets::Destroy`.
  static engine::Ref<SceneItemFood> Spawn(engine::Node& holder, const Korvel::FoodConfig& dish);

  void SetFoodData(const Korvel::FoodConfig& foodConfig);
  void SetEmpty();
  // Flies there, and vanishes.
  void Fly(const engine::Node& foodNode, float duration, engine::Callback onLanded = {});

 private:
  engine::Ref<engine::SpriteRenderer> foodRenderer;
  engine::Ref<engine::Node> emptyTrans;
};
