#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "minigames/market/GridMap2D.h"

namespace engine {
class RectTransform;
}  // namespace engine

class MarketDragItem;
class MarketGridBuilder;
class MarketUICell;

// The player's hand on the market board: a press on a good lifts it, the good rides under the pointer, and letting go
// puts it on the shelf under the pointer (the cell there, or that shelf's leftmost free one) or sends it back.
class MarketDragController : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  static void Describe(engine::Type<MarketDragController>& type);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  // The same, by screen point, for scripts and tests: a press on what lies under `point`.
  bool PickAt(engine::Vec2 point, engine::Ref<MarketUICell> cell);
  void MoveTo(engine::Vec2 point);
  void DropAt(engine::Vec2 point);
  // Lets go over a board cell; (-1, -1) lies off the board.
  void DropOn(CellCoordinate target);

  bool IsOnDown() const { return isOnDown; }
  CellCoordinate OriginalCell() const { return originalCell; }
  // A good still gliding to its place.
  bool IsLanding() const;
  // Lands a gliding good at once.
  void Settle();

 protected:
  void OnDisable() override;

 private:
  engine::Vec2 ToDragLayer(engine::Vec2 screen) const;
  engine::Vec2 CellInDragLayer(const MarketUICell& cell) const;
  bool HasPower() const;
  // The word a refused drop answers with, or 0 when the good was only put back.
  int RefusalText(CellCoordinate origin, CellCoordinate target, int shelfId) const;
  void RefusePick() const;
  void EndDrag();

  engine::Ref<MarketGridBuilder> gridBuilder;
  engine::Ref<engine::RectTransform> dragLayer;
  engine::Ref<MarketDragItem> dragItem;
  engine::Ref<MarketUICell> dragCell;
  CellCoordinate originalCell{-1, -1};
  bool isOnDown = false;
};
