#pragma once

#include "data/save/records/PropsData.h"
#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
class Selectable;
}  // namespace engine

// One kind of street card in the card panel: the card when it is held, else an empty place.
class MonopolyCardCellUI : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyCardCellUI>& type);

  void SetData(engine::Shared<PropsData> data, std::function<void(int)> callback, int index);
  void SetChosen(bool chosen);
  void RefreshUI();
  // The cell's button.
  void OnSelected();
  engine::Shared<PropsData> Data() const { return _data; }
  int Index() const { return _index; }
  bool IsChosen() const { return _isShowChose; }

 private:
  engine::Ref<engine::Image> _imgIcon, _imgIcon1;
  engine::Ref<engine::Node> selectedNode, noneNode, noCardNode;
  engine::Ref<engine::Label> countText;  // how many of the card are held
  engine::Shared<PropsData> _data;
  std::function<void(int)> _backCall;
  int _index = -1;
  bool _isShowChose = false;
};

class MonopolyCardPanelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<MonopolyCardPanelUIBind>& type);

  engine::Ref<engine::Label> _txtName, _txtDes;
  engine::Ref<engine::ListView> cardView;
  // Shown while no card is picked: how to read a card, and where new ones come from.
  engine::Ref<engine::Node> hint;
  engine::Ref<engine::Selectable> useBtn;
};

// The street cards: every kind has a cell; the player picks a held card and makes it the active one.
class MonopolyCardPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyCardPanel>& type);

  void OnShow(const std::any&) override;
  void OnRefreshCardList();
  void OnSelectedCard(int index);
  // The use button: asks first when another card is active.
  void OnUseCard();
  void OnOkAction();
  int SelectedIndex() const { return _index; }

 protected:
  void Awake() override;

 private:
  void OnItemRenderer(int index, engine::Ref<engine::Node> cell);
  void FillCell(const engine::ListCell& cell);
  // The texts of the picked card, or the hint; the use button takes taps only with a card picked.
  void ShowPicked();

  engine::Ref<MonopolyCardPanelUIBind> _ui;
  engine::List<engine::Shared<PropsData>> _cardList;
  int _index = -1;
  engine::Shared<PropsData> _selectedCardData;
  int _cardCount = 0;
};
