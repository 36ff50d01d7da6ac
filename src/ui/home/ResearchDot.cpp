#include "ui/home/ResearchDot.h"

#include "engine/scene/Node.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "ui/food/ResearchPanel.h"

void ResearchDot::Describe(engine::Type<ResearchDot>& type) { type.Required("dot", &ResearchDot::dot); }

bool ResearchDot::IsDue() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Research)) return false;
  return PropsManager::Instance().GetPropsCount(ResearchPanel::ResearchItemId()) >= ResearchPanel::CostPerResearch();
}

void ResearchDot::OnEnable() {
  Refresh();
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::ItemNumChange, {this, &ResearchDot::OnItemNumChange});
  events.Add(this, MsgType::FuncOpen, {this, &ResearchDot::Refresh});
  events.Add(this, MsgType::PlayerLevelChange, {this, &ResearchDot::Refresh});
}

void ResearchDot::OnDisable() { game::event().RemoveAll(this); }

void ResearchDot::OnItemNumChange(int itemId) {
  if (itemId == ResearchPanel::ResearchItemId()) Refresh();
}

void ResearchDot::Refresh() { dot->SetActive(IsDue()); }
