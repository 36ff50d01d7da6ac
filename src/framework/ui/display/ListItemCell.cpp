/*
 * Fills lists of cells from a count and a callback. Each refill hands the shown copies back to
 * their pool, then takes out as many as are needed and lets the callback dress them.
 */
#include "framework/ui/display/ListItemCell.h"

#include "engine/ui/ListView.h"

engine::Ref<ListItemCell> ListItemCell::Of(const engine::ListCell& entry) {
  const engine::Ref<ListItemCell> cell = entry.Get<ListItemCell>();
  cell->row = entry.row;
  cell->col = entry.column;
  cell->index = entry.index;
  return cell;
}

void ItemGroup::Describe(engine::Type<ItemGroup>& type) { type.Required("itemUI", &ItemGroup::itemUI); }

void ItemGroup::SetData(int count, ListItemRenderer onItemRender) {
  _itemCount = count;
  _onItemRender = std::move(onItemRender);
  UpdateView();
}

void ItemGroup::UpdateView() {
  // Needed when data comes before `Awake`; otherwise it does nothing.
  cells_.Init(itemUI);
  cells_.Clear();
  for (int i = 0; i < _itemCount; ++i) {
    const engine::Ref<ListItemCell> cell = cells_.Add();
    cell->index = i;
    if (_onItemRender) _onItemRender(i, cell);
    // Comes after the callback, so the order on screen follows the index whichever copy the pool
    // gave.
    cell->GetNode().SetSiblingIndex(i);
  }
}

void ObjectPosViewUI::Describe(engine::Type<ObjectPosViewUI>& type) {
  type.Required("unitTemplate", &ObjectPosViewUI::unitTemplate);
}

void ObjectPosViewUI::OnShow(int count, const engine::Delegate<void(int, engine::Ref<ObjectPosUIBind>)>& fill) {
  units.Init(unitTemplate);
  units.Clear();
  for (int i = 0; i < count; ++i) {
    const engine::Ref<ObjectPosUIBind> marker = units.Add();
    if (fill) fill(i, marker);
  }
}
