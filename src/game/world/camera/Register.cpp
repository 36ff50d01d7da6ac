/*
 * Registers four types that belong to the world's cameras with the engine, each under its class
 * name as text.
 */
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/camera/RestaurantTitle.h"

void RegisterGameWorldCamera() {
  engine::Register<CameraController>("CameraController");
  engine::Register<RestaurantCamera>("RestaurantCamera");
  engine::Register<RestaurantTitle>("RestaurantTitle");
  engine::Register<RestaurantVcam>("RestaurantVcam");
}
