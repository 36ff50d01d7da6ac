/*
 * Keeps two lists that are worked through in Update. Sorting elements enter the manager's list
 * when enabled and leave it when disabled, and each frame their place in the sorted list becomes
 * their group's order. Isometric objects are gathered from IsoFixTransform events, fixed at the
 * next Update and then forgotten until reported again.
 */
#include "game/world/effects/DepthSorting.h"

#include "engine/render/IsoObject.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

void SortingElement::Describe(engine::Type<SortingElement>& type) {
  type.Base<Component>().Field("offsetPoint", &SortingElement::offsetPoint);
}

int SortingElement::SortingOrder() const { return sortingGroup->sortingOrder; }

void SortingElement::SetSortingOrder(int order) {
  // Init also lists inactive elements, whose Awake may not have found the group yet.
  if (sortingGroup) sortingGroup->sortingOrder = order;
}

void SortingElement::Awake() { sortingGroup = GetComponent<engine::SortingGroup>(); }

void SortingElement::OnEnable() { SortingManager::Instance().AddElement(*this); }

void SortingElement::OnDisable() {
  if (const auto manager = SortingManager::Find()) manager->RemoveElement(*this);
}

void SortingManager::Init() { elements = engine::Scenes::FindComponents<SortingElement>(true); }

void SortingManager::Update() {
  // Elements that are gone must leave first, as the sort reads a point from each one. Points at
  // heights 5, 3 and 1 then get the orders 1, 2 and 3.
  elements.RemoveIf([](const auto& element) { return !element; });
  elements.Sort([](const auto& a, const auto& b) { return a->SortingPoint().y > b->SortingPoint().y; });
  for (int i = 0; i < elements.Count(); ++i) elements[i]->SetSortingOrder(i + 1);
}

void IsoWorldHelp::OnIsoFixTransform(engine::Ref<engine::IsoObject> object) {
  if (!isoObjects.Contains(object)) isoObjects.push_back(object);
}

void IsoWorldHelp::OnEnable() { game::event().Add(MsgType::IsoFixTransform, {this, &IsoWorldHelp::OnIsoFixTransform}); }

void IsoWorldHelp::OnDisable() {
  game::event().Remove(MsgType::IsoFixTransform, {this, &IsoWorldHelp::OnIsoFixTransform});
}

void IsoWorldHelp::Update() {
  for (const auto& object : isoObjects) {
    // An object may have been destroyed between its report and this Update.
    if (object) object->FixTransform();
  }
  isoObjects.clear();
}
