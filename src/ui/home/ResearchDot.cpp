/*
 * Decides when the research dot is due and names the events that can change the answer. A new
 * condition in IsDue needs its event in HearEvents as well.
 */
#include "ui/home/ResearchDot.h"

#include "engine/scene/Node.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "ui/food/ResearchPanel.h"

void ResearchDot::Describe(engine::Type<ResearchDot>& type) { type.Required("dot", &ResearchDot::dot); }

bool ResearchDot::IsDue() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Research)) return false;
  // Holding exactly the cost is enough: at a cost of 5, 5 items are due and 4 are not.
  return PropsManager::Instance().GetPropsCount(ResearchPanel::ResearchItemId()) >= ResearchPanel::CostPerResearch();
}

void ResearchDot::HearEvents() {
  Hear(MsgType::ItemNumChange, [](int itemId) { return itemId == ResearchPanel::ResearchItemId(); });
  Hear(MsgType::FuncOpen);
  Hear(MsgType::PlayerLevelChange);
}
