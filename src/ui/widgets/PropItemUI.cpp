/*
 * Draws an item in whichever widgets its view has, and fills groups of cells with such items. The
 * numeric Show overloads set the item first and then its numbers. ItemCells holds a data source or
 * a flat list of id and count pairs; its SetData stores them and calls UpdateView, which leads
 * back to OnItemRender for the cells. ItemList does this through a scrolling list view, ItemMulti
 * over a fixed set of cells.
 */
#include "ui/widgets/PropItemUI.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/UITextExtension.h"

using UITextExtension::SetText;

namespace {

constexpr int kPrivilegeItem = 34;

std::string Formatted(const std::string& format, int number) {
  // Without a format the number is written plainly.
  return format.empty() ? std::to_string(number) : engine::Format(format, number);
}

void ShowSprite(engine::Ref<engine::Image> image, std::string_view name) {
  if (!image) return;
  // An empty name clears the image, so that a reused view does not keep the picture of its former
  // item.
  name.empty() ? EngineEx::SetSpriteNull(*image) : EngineEx::SetSprite(image, name);
}

}  // namespace

void PropItemUI::Describe(engine::Type<PropItemUI>& fields) {
  fields.Field("_icon", &PropItemUI::_icon)
      .Field("_quality", &PropItemUI::_quality)
      .Field("_itemType", &PropItemUI::_itemType)
      .Field("_num", &PropItemUI::_num)
      .Field("numFormat", &PropItemUI::numFormat)
      .Field("_costNum", &PropItemUI::_costNum)
      .Field("costNumFormat", &PropItemUI::costNumFormat)
      .Field("_lv", &PropItemUI::_lv)
      .Field("_txtName", &PropItemUI::_txtName)
      .Field("_objSelect", &PropItemUI::_objSelect)
      .Field("_objClaim", &PropItemUI::_objClaim)
      .Field("_objLock", &PropItemUI::_objLock)
      .Field("_btnTap", &PropItemUI::_btnTap)
      .Field("clickType", &PropItemUI::clickType)
      .Field("type", &PropItemUI::type)
      .Field("uiLayer", &PropItemUI::uiLayer)
      .Field("redColor", &PropItemUI::redColor)
      .Field("normalColor", &PropItemUI::normalColor);
}

void PropItemUI::Start() {
  if (!_btnTap) return;
  // Drops every handler that was added to the button before Start, so a tap action has to go
  // through SetClickAction, which OnClick consults.
  _btnTap->onClick.Clear();
  _btnTap->onClick.Add({this, &PropItemUI::OnClick});
}

PropsManager::Row PropItemUI::cfg() const { return GameDataHelp::Instance().GetItemConfigById(id_); }

void PropItemUI::SetItem(int itemId) {
  id_ = itemId;
  // cfg() looks up `id_`, so the id has to be stored first.
  const PropsManager::Row row = cfg();
  if (!row) engine::Log::Error("There is no item {} to show", itemId);
  // Called even without a row: the empty names clear both images, and the view is still activated.
  ShowIcon(row ? row->res : "", row ? row->quality : "");
  if (_txtName) _txtName->SetText(row ? PropsManager::Instance().GetItemName(itemId) : "");
  if (_itemType) _itemType->GetNode().SetActive(row && row->itemType == kPrivilegeItem);
}

void PropItemUI::ShowIcon(std::string_view iconRes, std::string_view qua) {
  ShowSprite(_icon, iconRes);
  ShowSprite(_quality, qua);
  GetNode().SetActive(true);
}

void PropItemUI::SetCount(int value) {
  count_ = value;
  SetText(_num, Formatted(numFormat, value));
}

void PropItemUI::SetCostCount(int value) {
  SetCostText(value, Formatted(costNumFormat, value));
  // Colours the owned count, not the cost: with `initCount` 3 a cost of 5 turns it red, while a
  // cost of 3 leaves it normal. SetCount does not touch `initCount`, so the caller must set it
  // before this.
  UITextExtension::SetColor(_num, initCount < value ? redColor : normalColor);
}

void PropItemUI::SetValues(int newCount, int newCost) {
  SetCount(newCount);
  SetCostCount(newCost);
}

void PropItemUI::SetCostText(int cost, std::string_view text) {
  // The number is kept apart from the text, so costCount() stays usable whatever the text says.
  costCount_ = cost;
  SetText(_costNum, text);
}

void PropItemUI::SetLv(std::string_view level) { SetText(_lv, level); }

void PropItemUI::Show(int itemId, int num) {
  SetItem(itemId);
  SetCount(num);
}

void PropItemUI::Show(int itemId, int num, int costNum) {
  SetItem(itemId);
  SetValues(num, costNum);
}

// Writes texts only: count() and costCount() keep the values of an earlier call, and the colour of
// the count is not changed.
void PropItemUI::Show(int itemId, std::string_view numInfo, std::string_view costNumber, std::string_view level) {
  SetItem(itemId);
  SetText(_num, numInfo);
  SetText(_costNum, costNumber);
  SetLv(level);
}

void PropItemUI::Mark(engine::Ref<engine::Node> mark, bool active) {
  if (mark) mark->SetActive(active);
}

void PropItemUI::ClickCommon() {
  // OnClick comes here when no tap action is set. Of the tap types only ShowDetail has an effect;
  // the others do nothing.
  if (clickType == ETapType::ShowDetail) ShowDetail();
}

void PropItemUI::ShowDetail() { PropsManager::Instance().OnOpenTipsPanel(id_, count_, type, true, uiLayer); }

void PropItemNormal::Describe(engine::Type<PropItemNormal>& type) { type.Required("_ui", &PropItemNormal::_ui); }

void ItemCells::SetData(engine::Ref<IItemListData> data, bool resetPos) {
  // A source takes precedence over the pairs: `itemIds` is kept, but ignored as long as `_data` is
  // set.
  _data = data;
  UpdateView(resetPos);
}

void ItemCells::SetData(engine::List<int> items, ListItemRenderer onItemRender, bool resetPos) {
  itemIds = std::move(items);
  _onItemRender = std::move(onItemRender);
  // The empty source replaces any earlier one; otherwise CellCount and OnItemRender would go on
  // asking it instead of the new pairs.
  SetData(engine::Ref<IItemListData>{}, resetPos);
}

void ItemCells::OnItemRender(int index, engine::Ref<ListItemCell> cell) {
  // A source draws the cell entirely by itself, so `_onItemRender` is not called for it.
  if (_data) return _data->OnItemRender(index, cell);
  // For pairs, every cell must be a PropItemNormal, as the result of the cast is used unchecked.
  PropItemNormal& item = *cell.As<PropItemNormal>();
  // In {7, 2, 9, 1}, index 1 reads places 2 and 3: id 9, count 1.
  const int id = itemIds[2 * index];
  const int count = itemIds[2 * index + 1];
  isShopType ? item.SetDataByDesc(id, UtilTool::GetShopStr(count)) : item.SetData(id, count);
  if (_onItemRender) _onItemRender(index, cell);
}

void ItemList::Describe(engine::Type<ItemList>& type) {
  type.Base<ItemCells>().Required("_gridListView", &ItemList::_gridListView).Field("isShopType", &ItemList::isShopType);
}

void ItemList::SetData(engine::Ref<IItemListData> data, bool resetPos, bool isShopType) {
  // Set before the base call, which updates the view, because OnItemRender reads the flag to
  // choose how counts are written.
  this->isShopType = isShopType;
  ItemCells::SetData(std::move(data), resetPos);
}

void ItemList::SetData(std::span<const int> items, ListItemRenderer onItemRender, bool resetPos, bool isShopType) {
  this->isShopType = isShopType;
  ItemCells::SetData(engine::List<int>(items.begin(), items.end()), std::move(onItemRender), resetPos);
}

void ItemList::SetData(engine::List<int> items, ListItemRenderer onItemRender, bool resetPos) {
  ItemCells::SetData(std::move(items), std::move(onItemRender), resetPos);
}

void ItemList::UpdateView(bool resetPos) {
  // Whichever comes first, Awake or SetData, initializes the list view and hands it the fill
  // callback; later calls only pass the new count. `resetPos` therefore plays no part in the first
  // call.
  if (std::exchange(isListReady_, true)) return _gridListView->SetCount(CellCount(), resetPos);
  const auto fill = [this](const engine::ListCell& entry) { OnItemRender(entry.index, ListItemCell::Of(entry)); };
  _gridListView->Init(CellCount(), {this, fill});
}

void ItemMulti::Describe(engine::Type<ItemMulti>& type) {
  type.Base<ItemCells>().Field("itemList", &ItemMulti::itemList);
}

void ItemMulti::UpdateView(bool /*resetPos*/) {
  // With 5 cells, 3 items hide cells 3 and 4 and fill 0 to 2; 7 items hide none, and the last two
  // are not shown.
  HideBehindIndex(CellCount());
  for (int i = 0; i < std::min(CellCount(), itemList.Count()); ++i) {
    if (itemList[i]) {
      OnItemRender(i, itemList[i]);
    } else {
      // An empty slot is logged and passed over, so the cells after it are still filled.
      engine::Log::Error("{} 道具展示错误 cell: path: 转换 PropItemNormal 失败", GetNode().Path());
    }
  }
}

void ItemMulti::HideBehindIndex(int index) {
  // HasIndex ends the loop, so an index past the last cell hides nothing.
  for (int i = index; itemList.HasIndex(i); ++i) {
    if (itemList[i]) itemList[i]->GetNode().SetActive(false);
  }
}
