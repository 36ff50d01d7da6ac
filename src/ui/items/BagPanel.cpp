/*
 * Shows the player's stacks as a list. OnShow sets the cell renderer, Refresh fetches the stacks
 * and updates the list, and OnItemRender fills a cell from the stack at its index. While enabled,
 * the panel also refreshes on UseItem.
 */
#include "ui/items/BagPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "ui/items/ItemCell.h"

void BagPanel::Describe(engine::Type<BagPanel>& type) {
  type.Base<BaseUI>().Required("listView", &BagPanel::listView).Field("emptySlots", &BagPanel::emptySlots);
}

void BagPanel::OnEnable() { game::event().Add(this, MsgType::UseItem, {this, &BagPanel::Refresh}); }

void BagPanel::OnDisable() { game::event().RemoveAll(this); }

void BagPanel::OnShow(const std::any&) {
  listView->Init(0, {this, &BagPanel::OnItemRender});
  Refresh();
}

void BagPanel::Refresh() {
  PropsManager::Instance().GetAllPropsDatas(listDatas);
  UtilTool::RefreshListView(*listView, listDatas.Count());
  // With 20 places, the node shows for 0 to 20 stacks and goes at 21.
  if (emptySlots) emptySlots->SetActive(listDatas.Count() <= emptySlots->ChildCount());
}

void BagPanel::OnItemRender(const engine::ListCell& entry) {
  const PropsData& stack = *listDatas[entry.index];
  entry.node->SetName(std::to_string(stack.id));  // a cell is known by its item, as the store's are by facility
  entry.Get<ItemCell>()->Show(stack.id, stack.num, ItemSource::Bag);
}
