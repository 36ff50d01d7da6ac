/*
 * Copies the restaurant's name from the game data to the sign whenever the component is enabled,
 * and again at each RestaurantTitleChange event that arrives while it stays enabled.
 */
#include "game/world/camera/RestaurantTitle.h"

#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/WorldText.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

void RestaurantTitle::Describe(engine::Type<RestaurantTitle>& type) {
  type.Base<Component>()
      .Required("title", &RestaurantTitle::title)
      .Field("titleAnimation", &RestaurantTitle::titleAnimation);
}

void RestaurantTitle::OnEnable() {
  game::event().Add(MsgType::RestaurantTitleChange, {this, &RestaurantTitle::OnTitleChange});
  // A sign that comes back from the pool may have missed a change of name.
  WriteTitle();
}

void RestaurantTitle::OnDisable() {
  game::event().Remove(MsgType::RestaurantTitleChange, {this, &RestaurantTitle::OnTitleChange});
}

void RestaurantTitle::WriteTitle() { title->text = GameData::Instance().GetRestaurantTitle(); }

// Only a change of name plays the animation; a sign that is merely enabled gets its text without
// it. The animation is optional, so a sign can do without one.
void RestaurantTitle::OnTitleChange() {
  WriteTitle();
  if (titleAnimation) titleAnimation->Play();
}
