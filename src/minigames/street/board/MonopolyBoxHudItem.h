#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Camera;
}
class CheckList;
class FlyCell;

// Where a reward that the board pays sets off towards `widget`, in the interface's space: the square that pays it,
// else the middle of the board's view; the widget's own place while the board has no camera.
engine::Vec3 BoardFlyStart(const engine::Node& widget);
// The square that is paying now, as a point of `widget`'s interface; none outside a square's payment.
std::optional<engine::Vec3> PayingSquareFor(const engine::Node& widget);

// The street map's reward box: everything the open map's squares have paid, less what its potholes took and the cards
// and lucky dice played since. It is the board's bag: a new reward that has no counter of its own on the street screen
// flies in from its square; gold, street points, prestige and cookies fly to their own counters only, so that each
// reward of a stop makes one short flight. The task items are counted by their own icons, not here.
class MonopolyBoxHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<MonopolyBoxHudItem>& type);

  // Whether a reward of `itemId` flies into the box, rather than to a counter of its own.
  static bool FliesIn(int itemId);
  // How many of `count` rewards stand in a row: up to five, and beyond that as evenly as the rows share them.
  static int ColumnsFor(int count);

  void Refresh();
  // Follows the board under the board's camera.
  void SetCam(engine::Ref<engine::Camera> camera);
  // A tap on the box says what it counts, which is not the map's score: battles and events pay points of their own.
  void OnTip();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChange(int itemId, int amount);
  // A held count changed, such as a card's when it is played.
  void OnHeldChange(int itemId);

  engine::Ref<engine::Node> frame;  // hidden while the tally is empty
  engine::Ref<CheckList> checkList;
  engine::Ref<FlyCell> itemFlyCell;
  engine::Ref<engine::Node> flyTarget;  // where the icons land: the box's chest; the flights' own place without one
};
