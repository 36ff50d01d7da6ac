/*
 * Spawns tableware from named templates and sets it on a holder node. PutOn does the work that
 * bowls and plates share, and a plate then gets the picture of its dish. A plate has two looks,
 * full and empty, and switches by turning one node on and the other off.
 */
#include "game/restaurant/tables/SceneItems.h"

#include "data/config/rows/FoodRows.h"
#include "engine/anim/Tweens.h"
#include "engine/render/IsoObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/Assets.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/world/GameWorld.h"

namespace {

// The template must carry the Item component on its root node.
template <class Item>
engine::Ref<Item> PutOn(engine::Node& holder, const std::string& templateName) {
  const engine::Ref<engine::Node> node = Assets::Instantiate(templateName);
  node->SetParent(holder, /*keepWorldPlacement=*/false);
  node->SetLocalEulerAngles({});
  node->SetActive(true);
  const engine::Ref<Item> item = node->GetComponent<Item>();
  // Being a child of the holder is not enough: the isometric object takes a position of its own,
  // worked out from the holder's world position and the height of the table top.
  item->SetPosition(holder.Position(), SceneItem::kTableTop);
  return item;
}

}  // namespace

void SceneItem::Describe(engine::Type<SceneItem>& type) {
  type.Base<Component>().Required("isoObject", &SceneItem::isoObject);
}

void SceneItem::SetPosition(engine::Vec3 position, float z) {
  isoObject->SetPosition(GameWorld::WorldPositionToIsoPosition(position, z));
}

engine::Ref<SceneItemBowl> SceneItemBowl::Spawn(engine::Node& holder) {
  return PutOn<SceneItemBowl>(holder, "TableBowl01");
}

void SceneItemFood::Describe(engine::Type<SceneItemFood>& type) {
  type.Base<SceneItem>()
      .Required("foodRenderer", &SceneItemFood::foodRenderer)
      .Required("emptyTrans", &SceneItemFood::emptyTrans);
}

engine::Ref<SceneItemFood> SceneItemFood::Spawn(engine::Node& holder, const Korvel::FoodConfig& dish) {
  const engine::Ref<SceneItemFood> plate = PutOn<SceneItemFood>(holder, "TableFood01");
  plate->SetFoodData(dish);
  return plate;
}

// Also undoes SetEmpty, so a plate can be filled again.
void SceneItemFood::SetFoodData(const Korvel::FoodConfig& foodConfig) {
  foodRenderer->GetNode().SetActive(true);
  EngineEx::SetSprite(foodRenderer, foodConfig.sceneIcon);
  emptyTrans->SetActive(false);
}

void SceneItemFood::SetEmpty() {
  foodRenderer->GetNode().SetActive(false);
  emptyTrans->SetActive(true);
}

// The target point is read once, at the start; a node that moves during the flight is not
// followed.
void SceneItemFood::Fly(const engine::Node& foodNode, float duration, engine::Callback onLanded) {
  engine::Tweens::Move(GetNode(), foodNode.Position(), duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete({this, [this, onLanded] {
                     // Only hides the plate, so it still has to be given back.
                     GetNode().SetActive(false);
                     onLanded();
                   }});
}
