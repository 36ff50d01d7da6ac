/*
 * Refreshes list views and ties buttons to guide targets.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/util/UtilTool.h"
#include "game/guide/GuideTargetManager.h"

void UtilTool::RefreshListView(engine::ListView& listView, int itemCount) {
  // An unchanged count needs only a refresh of the items.
  if (itemCount == listView.Count()) {
    listView.Refresh();
  } else {
    listView.SetCount(itemCount, true);
  }
}

void UtilTool::AddGuideTargetCollect(const std::string& str, engine::Button& btn) {
  const engine::Ref<Core::GuideTargetCollect> collect = btn.GetNode().GetOrAddComponent<Core::GuideTargetCollect>();
  // The name's earlier target is removed before this button takes it over.
  Core::GuideTargetManager::Instance().Remove(str);
  collect->SetTarget(str, &btn);
}
