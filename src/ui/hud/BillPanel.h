#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class ListView;
struct ListCell;
}  // namespace engine
class FoodData;
class OrderForm;
class Table;

// The receipt of one table, shown with its `engine::Shared<OrderForm>`. Once it has been opened, cashiers leave the
// bill to the player; closed unpaid, it goes back to waiting on its table, bubble and all.
class BillPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BillPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  // Settles the bill and closes; closes it unpaid. Neither answers a press that began in the receipt's first moment:
  // one aimed at the next bubble of a run of taps, before the receipt came, keeps it standing for the player to read.
  void OnBill();
  void OnClose();
  // Whether a press that began at that real time came too soon after the receipt opened to be aimed at it.
  bool IsTooSoon(double pressedAt) const;

 private:
  void WriteHeading();
  void FillLine(const engine::ListCell& cell);
  // Whether a cashier at work may still take this table's bill, so that the receipt can say why it asks.
  bool HasCashierFor(const Table& table) const;

  engine::Ref<engine::Label> tableText;
  engine::Ref<engine::Label> pNumText;
  engine::Ref<engine::Label> billNumText;
  engine::Ref<engine::Label> billDateText;
  engine::Ref<engine::ListView> dishList;
  engine::Ref<engine::Label> costText;
  engine::Ref<engine::Label> totalPriceText;
  engine::Ref<engine::Label> gratuityText;
  // The share of the dishes' price that the restaurant's checkout bonuses add: a line of its own, shown when there is
  // one, so that the lines, the tips and it add up to the total.
  engine::Ref<engine::Node> bonusLine;
  engine::Ref<engine::Label> bonusText;
  engine::Ref<engine::Label> ingredientsText;  // what the dishes cost the kitchen
  engine::Ref<engine::Node> platesNote;        // says that a guest may eat more than one plate, when one has
  engine::Ref<engine::Node> sharedNote;        // says that guests may share a plate, when fewer came than guests
  engine::Ref<engine::Label> earnText;         // what the till keeps: the total less the ingredients
  engine::Ref<engine::Label> payText;          // the same on the pay button, so a tap promises what it brings
  engine::Ref<engine::Label> whyText;          // why this table asks the player: no cashier has it yet, or none can
  double shownAt_ = 0;                         // real time
  engine::Shared<OrderForm> order;
  engine::List<int> dataIds;  // the dish of each line
};

// One line of the receipt.
class BillDishItem : public engine::Component {
 public:
  static void Describe(engine::Type<BillDishItem>& type);

  void SetFoodData(const FoodData& dish, int price, int count);

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Label> priceText;
};
