#pragma once

#include "engine/scene/Node.h"
#include "game/restaurant/IHudAddProgress.h"
#include "game/restaurant/RestaurantEnums.h"

class SliderHudItem;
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
  // A tap on the sink itself: it hurries the wash under way as a tap on its bar does, or starts one where the sponge
  // asks for it.
  void OnTap();

 private:
  void OnEnable() override { isAnnounced_ = false; }
  void OnDisable() override { HideWashHudItem(); }
  void Update() override;

  engine::Ref<engine::Node> hudFollow;
  engine::Ref<engine::Node> effectTrans;
  FloorType floorType = FloorType::FirstFloor;
  engine::Lease<WashHudItem> hud;
  engine::Ref<SliderHudItem> bar;        // the wash's bar, while it is this sink's
  engine::Ref<IHudAddProgress> barWork;  // what that bar hurries
  bool isAnnounced_ = false;
};
