/*
 * Lends out copies of template widgets and takes them back for reuse. Each template moves its
 * copies between popItems, those in use, and caches, those idle. The group picks a template by
 * type and id, and its map leads a returned copy back to the template it came from.
 */
#include "framework/core/pools/PoolCloneComponent.h"

#include "framework/util/scene/TransformExtension.h"

namespace Core {

void CloneHolder::SetData(engine::Ref<engine::Component> copy, int templateId) {
  target = copy;
  type = templateId;
}

void ComponentCloneData::Describe(engine::Type<ComponentCloneData>& type) {
  type.Field("type", &ComponentCloneData::type)
      .Required("cloneItem", &ComponentCloneData::cloneItem)
      .Required("popPanel", &ComponentCloneData::popPanel)
      .Field("cachePanel", &ComponentCloneData::cachePanel);
}

ComponentCloneData::Copy ComponentCloneData::PopCopy() {
  Copy copy;
  if (caches.empty()) {
    copy = Instantiate();
  } else {
    copy = caches.front();
    caches.RemoveAt(0);
    TransformExtension::ResetParent(copy->GetNode(), popPanel);
  }
  popItems.push_back(copy);
  return copy;
}

ComponentCloneData::Copy ComponentCloneData::Instantiate() const {
  if (!cloneItem) return {};
  const engine::Node& source = cloneItem->GetNode();
  const engine::Ref<engine::Node> node = source.Clone(popPanel);
  // The copy's component is the one at the same position as cloneItem on the source node: if
  // cloneItem is third there, index 2 is taken here. This relies on the clone having its
  // components in the same order.
  const Copy copy =
      node->GetComponents<engine::Component>()[source.GetComponents<engine::Component>().IndexOf(cloneItem)];
  node->GetOrAddComponent<CloneHolder>()->SetData(copy, type);
  // HideCloneItems may have switched the template off, so the new copy is switched on explicitly.
  node->SetActive(true);
  TransformExtension::ResetParent(*node, popPanel);
  return copy;
}

void ComponentCloneData::Push(Copy copy) {
  // A copy that is already idle is ignored; a second entry in caches would let two callers receive
  // it.
  if (!copy || caches.Contains(copy)) return;
  caches.push_back(copy);
  copy->GetNode().SetActive(false);
  TransformExtension::ResetParent(copy->GetNode(), CachePanel());
  popItems.Remove(copy);
}

void ComponentCloneData::ClearPopItems() {
  // The list is emptied before the loop, because Push removes from popItems and would otherwise
  // change the list being walked.
  for (const Copy& copy : std::exchange(popItems, {})) Push(copy);
}

engine::Ref<engine::Node> ComponentCloneData::CachePanel() const {
  if (!cachePanel) engine::Log::Error("CloneDataGroup.cachePanel 不能设置为空 否则缓存可能出错或者无法缓存");
  return cachePanel;
}

void CloneDataGroup::Describe(engine::Type<CloneDataGroup>& type) {
  type.Field("CloneItems", &CloneDataGroup::CloneItems);
}

int CloneDataGroup::IndexOf(int id, const std::type_info& exactType, bool (*isKind)(engine::Component&)) const {
  int firstDerived = -1;
  for (int i = 0; i < CloneItems.Count(); ++i) {
    engine::Component* source = CloneItems[i].cloneItem.Get();
    if (!source || (id > 0 && CloneItems[i].type != id)) continue;
    if (typeid(*source) == exactType) return i;
    // Only remembered, as an exact match may still follow. With a derived widget at 0 and an exact
    // one at 1 the result is 1; without the latter it is 0, and with neither -1.
    if (firstDerived < 0 && isKind(*source)) firstDerived = i;
  }
  return firstDerived;
}

void CloneDataGroup::Push(engine::Ref<engine::Component> copy) {
  if (!copy) return;
  // The map stores positions, so CloneItems must keep its order once a copy has been handed out.
  if (const auto origin = map.find(copy->InstanceId()); origin != map.end()) CloneItems[origin->second].Push(copy);
}

void CloneDataGroup::ClearPopItems() {
  for (ComponentCloneData& data : CloneItems) data.ClearPopItems();
}

void CloneDataGroup::HideCloneItems() {
  for (const ComponentCloneData& data : CloneItems) {
    if (data.cloneItem) data.cloneItem->GetNode().SetActive(false);
  }
}

void PoolCloneComponent::Describe(engine::Type<PoolCloneComponent>& type) {
  type.Base<engine::Component>().Field("group", &PoolCloneComponent::group);
}

void PoolCloneComponent::OnLoaded() {
  // IndexOf tests the type of the component chosen here, and Instantiate uses its position, so
  // this has to happen before the first Pop. Each entry needs its cloneItem set by now.
  for (ComponentCloneData& data : group.CloneItems) data.cloneItem = *data.cloneItem->GetNode().Components().back();
}

}  // namespace Core
