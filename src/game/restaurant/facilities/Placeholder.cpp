#include "game/restaurant/facilities/Placeholder.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/facilities/FacilityInstance.h"

void Placeholder::Describe(engine::Type<Placeholder>& type) {
  type.Base<Component>().AsNode().Required("until", &Placeholder::until).Field("after", &Placeholder::after);
}

void Placeholder::OnEnable() {
  game::event().Add(MsgType::FacilityInstanceChange, {this, &Placeholder::Refresh});
  Refresh();
}

void Placeholder::OnDisable() { game::event().Remove(MsgType::FacilityInstanceChange, {this, &Placeholder::Refresh}); }

void Placeholder::Refresh() {
  // By the data rather than the model, which is gone for a moment whenever one replaces another.
  const bool shown = !until->GetFacilityData() && (!after || after->GetFacilityData());
  for (const auto& child : GetNode().Children()) child->SetActive(shown);
}
