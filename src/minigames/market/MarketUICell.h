#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class MarketCellData;
class MarketGridUIGroup;
class MarketUIItem;

// One cell of a shelf: the good at its front, the one behind it, and the marker of a deeper stack.
class MarketUICell : public engine::Component {
 public:
  static void Describe(engine::Type<MarketUICell>& type);

  engine::Ref<MarketUIItem> Front() const { return item; }
  engine::Ref<MarketUIItem> Behind() const { return bottomItem; }
  engine::Ref<MarketGridUIGroup> Shelf() const { return marketGridUIGroup; }
  const engine::Shared<MarketCellData>& CellData() const { return cellData; }
  int Index() const { return index_; }

  // Binds a stack, or none (a locked cell), and draws it.
  void SetData(engine::Shared<MarketCellData> data);
  // Hides both goods and the marker; the fly-in then shows the stack back to front.
  void HideIcon();
  // Draws the front and the one behind; a good that has just moved up plays its way forward once.
  void Refresh();
  void RefreshUI(engine::Shared<class MarketItemData> front, engine::Shared<class MarketItemData> behind);
  // One more layer of the fly-in has arrived.
  void FlyRefresh();
  void DragBegin();
  void DragEnd();
  void StopAnim();
  void PlayIconAnim();
  void PlayTipsScaleAnim();
  void RemoveItemId();
  void SetBlockShow(bool show);
  // Whether the cell takes the pointer.
  void SetRaycastTarget(bool isTarget);

 private:
  engine::Ref<engine::Image> emptyGraphic;
  engine::Ref<MarketUIItem> item;
  engine::Ref<MarketUIItem> bottomItem;
  engine::Ref<engine::Node> block;
  engine::Ref<MarketGridUIGroup> marketGridUIGroup;
  engine::Shared<MarketCellData> cellData;
  int index_ = -1;
};
