#include "engine/ui/ListView.h"
#include "framework/util/UtilTool.h"

void UtilTool::RefreshListView(engine::ListView& listView, int itemCount) {
  if (itemCount == listView.Count()) {
    listView.Refresh();
  } else {
    listView.SetCount(itemCount, true);
  }
}

void UtilTool::AddGuideTargetCollect(const std::string& /*str*/, engine::Button& /*btn*/) {
  // TODO(guide): get or add the button's Core::GuideTargetCollect, remove the target registered as `str` from the
  // guide-target registry, then set the component's target to (str, btn)
}
