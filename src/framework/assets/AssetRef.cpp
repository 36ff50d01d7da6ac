/*
 * Records which node holds which asset handle, in one map for each use, keyed by the node's
 * instance id. Bind writes a handle into a slot of the component and into the map that MapOfSlot
 * picks for it. The handle goes back once: through OnDestroy, or through the destructor when
 * OnDestroy never ran.
 */
#include "framework/assets/AssetRef.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace Core {

using engine::AssetHandle;
using engine::Node;
using engine::Ref;

void AssetRefMap::AddRef(const AssetHandle& handle, Ref<Node> instanceObject) {
  if (!instanceObject || !handle.IsValid()) return;
  // The earlier handle is released even when it equals the new one, so each call must bring a
  // reference of its own. For a new holder, the entry starts as an empty handle.
  std::exchange(handles[instanceObject->InstanceId()], handle).Release();
}

void AssetRefMap::Release(Ref<Node> obj, const AssetHandle& handle) {
  const AssetHandle recorded = GetHandle(obj);
  if (!recorded) return;
  // An empty `handle` matches whatever is recorded. On a mismatch the entry stays, so the handle
  // recorded now is not lost to a late release of an older one.
  if (handle && handle != recorded) {
    engine::Log::Error("Release Error：{} curHandle:{} : existHandle:{}", obj->Name(), handle.Address(),
                       recorded.Address());
    return;
  }
  recorded.Release();
  handles.erase(obj->InstanceId());
}

AssetHandle AssetRefMap::GetHandle(Ref<Node> obj) const {
  const auto found = obj ? handles.find(obj->InstanceId()) : handles.end();
  return found == handles.end() ? AssetHandle() : found->second;
}

AssetRefManager& AssetRefManager::Instance() { return engine::PerRun<AssetRefManager>(); }

IAssetRef::~IAssetRef() {
  // After OnDestroy the slots are empty, so nothing is released twice. The id saved by Bind is
  // used here instead of asking the node for it.
  for (const Slot& slot : slots_) {
    if (!slot.map || !slot.handle.IsValid()) continue;
    slot.handle.Release();
    slot.map->handles.erase(holderId_);
  }
}

void IAssetRef::Bind(const AssetHandle& handle, int index) {
  if (!handle) return;
  if (index < 0 || index >= kSlotCount) {
    engine::Log::Error("AssetRef Bind Error:index:{} 目前支持 0 - 3，如有需要需要增加index", index);
    return;
  }
  holderId_ = GetNode().InstanceId();
  slots_[index] = {handle, &MapOfSlot(AssetRefManager::Instance(), index)};
  slots_[index].map->AddRef(handle, GetNode());
}

void IAssetRef::OnDestroy() {
  // Emptying the slots first is what tells the destructor that the handles have gone back.
  for (const Slot& slot : std::exchange(slots_, {})) {
    if (slot.map) slot.map->Release(GetNode(), slot.handle);
  }
}

AssetRefMap& IAssetRef::MapOfSlot(AssetRefManager& maps, int) const { return maps.audioRef; }

AssetRefMap& SceneObjectRef::MapOfSlot(AssetRefManager& maps, int index) const {
  return index == 0 ? maps.objRef : maps.audioRef;
}

AssetRefMap& TextureRef::MapOfSlot(AssetRefManager& maps, int index) const {
  return index == 0 ? maps.spriteRef : index == 1 ? maps.overrideSpriteRef : maps.audioRef;
}

AssetRefMap& AssetRef::MapOfSlot(AssetRefManager& maps, int index) const {
  // The index is not checked here: it relies on Bind letting only 0 to 3 through.
  return *std::array{&maps.assetsRef, &maps.assetsRef1, &maps.assetsRef2, &maps.assetsRef3}[index];
}

}  // namespace Core
