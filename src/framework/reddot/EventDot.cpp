/*
 * Looks once on enabling, then follows events until disabling drops them.
 */
#include "framework/reddot/EventDot.h"

#include "engine/scene/Node.h"

void EventDot::OnEnable() {
  OnChange();
  HearEvents();
}

void EventDot::OnDisable() { game::event().RemoveAll(this); }

void EventDot::Look() { dot->SetActive(IsLit()); }
