/*
 * Shows or hides the children of a node by whether one or two facility slots hold data. Each
 * enabled placeholder puts itself on a list kept per run and listens for FacilityInstanceChange;
 * the event makes it work out its visibility anew, whichever slot sent it. ShownFor searches the
 * same list for those of one slot that can be seen now.
 */
#include "game/restaurant/facilities/Placeholder.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/facilities/FacilityInstance.h"

void Placeholder::Describe(engine::Type<Placeholder>& type) {
  type.Base<Component>().AsNode().Required("until", &Placeholder::until).Field("after", &Placeholder::after);
}

namespace {

struct Placeholders {
  engine::List<engine::Ref<Placeholder>> all;
};

}  // namespace

void Placeholder::OnEnable() {
  engine::PerRun<Placeholders>().all.push_back(engine::Ref<Placeholder>(this));
  game::event().Add(MsgType::FacilityInstanceChange, {this, &Placeholder::Refresh});
  // The event tells only of later changes, so the present state of the slots is read once here.
  Refresh();
}

void Placeholder::OnDisable() {
  game::event().Remove(MsgType::FacilityInstanceChange, {this, &Placeholder::Refresh});
  if (auto* placeholders = engine::FindPerRun<Placeholders>()) placeholders->all.Remove(engine::Ref<Placeholder>(this));
}

std::vector<engine::Ref<Placeholder>> Placeholder::ShownFor(const FacilityInstance& slot) {
  std::vector<engine::Ref<Placeholder>> shown;
  const auto* placeholders = engine::FindPerRun<Placeholders>();
  if (!placeholders) return shown;
  for (const engine::Ref<Placeholder>& placeholder : placeholders->all) {
    if (!placeholder || placeholder->until.Get() != &slot || !placeholder->GetNode().IsActiveInHierarchy()) continue;
    // An active node is not enough, since Refresh switches the children and leaves the node itself
    // on. One active child makes the placeholder count as showing.
    const auto& children = placeholder->GetNode().ChildNodes();
    if (std::any_of(children.begin(), children.end(), [](const engine::Node* child) { return child->IsActiveSelf(); }))
      shown.push_back(placeholder);
  }
  return shown;
}

void Placeholder::Refresh() {
  // By the data rather than the model, which is gone for a moment whenever one replaces another.
  const bool shown = !until->GetFacilityData() && (!after || after->GetFacilityData());
  for (const auto& child : GetNode().Children()) child->SetActive(shown);
}
