#include "ui/hud/FloorChangeUI.h"

#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/restaurant/facilities/FacilityEnums.h"

namespace {

bool HasSecondFloor() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::SecondFloor); }

}  // namespace

void FloorChangeUI::Describe(engine::Type<FloorChangeUI>& type) {
  type.Base<Component>()
      .Required("showObj", &FloorChangeUI::showObj)
      .Required("hideObj", &FloorChangeUI::hideObj)
      .Required("firstFloorArrow", &FloorChangeUI::firstFloorArrow)
      .Field("lockMark", &FloorChangeUI::lockMark)
      .Required("floorText", &FloorChangeUI::floorText)
      .Field("floorTextList", &FloorChangeUI::floorTextList)
      .Action("OnClickShow", &FloorChangeUI::OnClickShow)
      .Action("OnClickHide", &FloorChangeUI::OnClickHide);
}

void FloorChangeUI::OnEnable() {
  ShowLocked(!HasSecondFloor());
  game::event().Add(MsgType::FuncOpen, {this, &FloorChangeUI::OnFuncOpen});
}

void FloorChangeUI::OnDisable() { game::event().Remove(MsgType::FuncOpen, {this, &FloorChangeUI::OnFuncOpen}); }

void FloorChangeUI::OnFuncOpen(int featureId) {
  if (featureId == static_cast<int>(FunctionOpenId::SecondFloor)) ShowLocked(false);
}

// Until upstairs opens there is nowhere to switch to, and the control looks it: greyed, and with the lock that the
// home screen's other locked buttons wear, as its pale round would hardly show the grey alone.
void FloorChangeUI::ShowLocked(bool locked) {
  firstFloorArrow->SetActive(!locked);
  if (lockMark) lockMark->SetActive(locked);
  GraphicEx::SetGrayTree(*hideObj, locked);
}

void FloorChangeUI::OnUpdate(RestaurantRegion region) {
  const int current = region == RestaurantRegion::SecondFloor ? 1 : 0;
  floorText->SetText(std::to_string(current + 1));
  for (int floor = 0; floor < floorTextList.Count() / 2; ++floor) {
    floorTextList[2 * floor]->SetActive(floor != current);
    floorTextList[2 * floor + 1]->SetActive(floor == current);
  }
}

void FloorChangeUI::OnClickShow() {
  // A tap before upstairs opens says what opens it.
  if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::SecondFloor, /*isShowTips=*/true)) {
    SetListOpen(true);
  }
}

void FloorChangeUI::SetListOpen(bool open) {
  showObj->SetActive(open);
  hideObj->SetActive(!open);
}
