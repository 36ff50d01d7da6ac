#pragma once

#include "engine/scene/Node.h"
#include "game/restaurant/IHudAddProgress.h"
#include "game/restaurant/RestaurantEnums.h"

class WashHudItem;

// The sink of one floor. Its bubble counts the floor's dirty dishes.
class WashSink : public engine::Component {
 public:
  static void Describe(engine::Type<WashSink>& type);

  void ShowWashHudItem();
  void HideWashHudItem();
  // Shows a bar that fills in `orderTime` seconds; taps on it hurry `work`.
  void AddOrderSlider(float orderTime, engine::Ref<IHudAddProgress> work, ProgressKind type);

  engine::Ref<engine::Node> EffectTrans() const { return effectTrans; }

 private:
  void OnEnable() override { isAnnounced_ = false; }
  void OnDisable() override { HideWashHudItem(); }
  void Update() override;

  engine::Ref<engine::Node> hudFollow;
  engine::Ref<engine::Node> effectTrans;
  FloorType floorType = FloorType::FirstFloor;
  engine::Lease<WashHudItem> hud;
  bool isAnnounced_ = false;
};
