#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class ListView;
class Node;
struct ListCell;
}  // namespace engine
struct PropsData;

// One ingredient in the market bag: its count, name and icon. A tap opens its details.
class MarketBagCell : public UIBind {
 public:
  static void Describe(engine::Type<MarketBagCell>& type);

  void UpdateData(const PropsData& item);
  void OnOpenItemDetailPanel();

 private:
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> qualityImage;
  int itemId = 0;
  int itemNum = 0;
};

// The ingredients that the player holds: meat, produce, seasoning and seafood, in the order they were first gained.
class MarketBagPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketBagPanel>& type);

  void OnShow(const std::any&) override;
  void RefreshUI();
  void ClearCells();
  int CellCount() const;

 private:
  void OnRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> bagList;
  engine::List<engine::Shared<PropsData>> held;
};
