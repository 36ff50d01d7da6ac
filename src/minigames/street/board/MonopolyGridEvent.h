#pragma once

#include "engine/core/Ptr.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine
struct MonopolyGridData;

// The battle hint over the token when it stands on a rival's square whose battle is not yet won: the rival's name
// and a button that opens the battle.
class MonopolyGridEvent : public BaseHudItem {
 public:
  static void Describe(engine::Type<MonopolyGridEvent>& type);

  void OnUpdate(const engine::Shared<MonopolyGridData>& record);
  using BaseHudItem::OnUpdate;
  // Follows the token under the board's camera.
  void SetCam(engine::Ref<engine::Camera> camera);
  void OnBattle();
  // The buy button: the square's purchase panel.
  void OnBuy();
  engine::Shared<MonopolyGridData> Record() const { return _record; }

 private:
  engine::Ref<engine::Label> nameText;
  engine::Shared<MonopolyGridData> _record;
};
