#pragma once

#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/items/PropsManager.h"

namespace engine {
class ListView;
class TextInput;
struct ListCell;
}  // namespace engine

// What the item details show; the opener fills it.
class ItemDetailPanelModel : public Core::UI::IViewModel {
 public:
  void SetData(int itemId, int itemNum, ItemSource type, bool isShowWay) {
    ItemId = itemId;
    ItemNum = itemNum;
    Type = type;
    IsShowWay = isShowWay;
  }

  int ItemId = 0;
  int ItemNum = 0;
  ItemSource Type = ItemSource::Other;
  bool IsShowWay = false;
};

// How many items to use at once: from 0 up to a most, by buttons or typed in.
class AddItem : public engine::Component {
 public:
  static void Describe(engine::Type<AddItem>& type);

  // Starts at 1, or at 0 when there is nothing to use. Tells nobody.
  void OnUpdate(int max);
  void Add();
  void Jian();
  // The field was edited; what is no number leaves the count as it was.
  void Foues();
  void OnMax();

  int Num() const { return _num; }
  int Max() const { return _max; }

 private:
  void SetNum(int num, bool notify);

  engine::Ref<engine::TextInput> inputTxt;
  int _max = 0;
  int _num = 0;
};

// One way to get an item: a button that jumps to the screen where it is found.
class GetButtonUI : public engine::Component {
 public:
  static void Describe(engine::Type<GetButtonUI>& type);

  // Look 1 is the plain button, look 2 the special one; other looks keep the previous face.
  void OnUpDate(int textId, SkipEnumId id, int look, engine::Callback call);
  // Runs the callback once the jump has opened its screen.
  void OpenPanel();

 private:
  engine::Ref<engine::Label> nameTxt, nameTxt2;
  engine::Ref<engine::Node> normalBtn, specialBtn;
  SkipEnumId _id = SkipEnumId::MainScreen;
  engine::Callback _call;
};

// The details of one item: what it is and how many the player has. From the bag it can be used or combined; from
// elsewhere it lists where more can be got.
class ItemDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ItemDetailPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  void UseItem();
  void ComItem();
  void OnHidePanel() { Hide(); }

  int Num() const { return _num; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCounter(int max, bool isCompose);
  void ShowWays();
  // Names where the item comes from when no way is offered as a button.
  void ShowSources();
  void OnWayRender(const engine::ListCell& entry);
  // Spends `cost` of the item on `_num` uses, unless a pack turned out to have nothing left to give.
  void Use(int cost);
  void OnUseItemNumChange(int num) { _num = num; }

  engine::Ref<engine::Label> nameTxt, numTxt, desTxt, btnTxt, idTxt, sourceTxt;
  engine::Ref<engine::Image> iconImg, qualityImage;
  engine::Ref<engine::Node> useBtn, comBtn, getBtn;
  engine::Ref<AddItem> addItem;
  engine::Ref<engine::ListView> listView;
  engine::List<int> listDatas;
  PropsManager::Row _itemConfig;
  int _num = 0;
  bool _isShowWay = false;
};
