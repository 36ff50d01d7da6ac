/*
 * Keeps one tab of a bar selected and switches looks and pages to match. Choose finds the bar and
 * goes through its Selected, which tells each tab whether it is the one. The same path runs when
 * the bar wakes.
 */
#include "framework/ui/controls/TabController.h"

void TabItem::Describe(engine::Type<TabItem>& type) {
  type.Base<Component>()
      .Field("tabTag", &TabItem::tabTag)
      .Required("onTrans", &TabItem::onTrans)
      .Required("offTrans", &TabItem::offTrans)
      .Field("contentTrans", &TabItem::contentTrans)
      .Field("marksTrans", &TabItem::marksTrans)
      .Field("linkedTab", &TabItem::linkedTab)
      .Action("Choose", &TabItem::Choose);
}

void TabItem::Selected(bool selected) {
  isSelected = selected;
  onTrans->SetActive(selected);
  offTrans->SetActive(!selected);
  if (contentTrans) contentTrans->SetActive(selected);
  if (marksTrans) marksTrans->SetActive(!selected);
}

void TabItem::Choose() {
  const auto bar = GetComponentInParent<TabController>();
  // A tab below a bar that does not list it has no index there, so it does nothing.
  if (bar && bar->TabItems().Contains(this)) bar->Selected(bar->TabItems().IndexOf(this));
}

void TabController::Describe(engine::Type<TabController>& type) {
  type.Base<Component>()
      .Field("initSelectedIndex", &TabController::initSelectedIndex)
      .Field("tabItems", &TabController::tabItems)
      .Field("onSelectedEvent", &TabController::onSelectedEvent)
      .Action("Selected", &TabController::Selected);
}

void TabController::Selected(int index) {
  selectedIndex = index;
  for (int i = 0; i < tabItems.Count(); ++i) tabItems[i]->Selected(i == index);
  // Raised last, so that listeners already find the new index and pages.
  onSelectedEvent.Invoke();
}
