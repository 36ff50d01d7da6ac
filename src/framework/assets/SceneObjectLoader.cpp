/*
 * Keeps one instance of a template in a slot and leaves it to two owners, an entity and a template
 * component, to say where the instance hangs. Load makes the instance, lets the owner's Place put
 * it under a parent, gives it the remembered active state and then runs the callbacks. Unload
 * drops the instance together with its path, so the next Load of the same name starts afresh.
 */
#include "framework/assets/SceneObjectLoader.h"

#include "framework/assets/Assets.h"
#include "framework/util/scene/TransformExtension.h"

using engine::Callback;
using engine::Node;
using engine::Ref;

void InstanceSlot::Load(const std::string& resName, const Callback& onLoad) {
  if (resName.empty()) return;
  // The same name still makes a new instance when the old one is gone.
  if (_assetPath != resName || !_obj) {
    // The new instance comes first, so a failed load leaves the old one and its path in place.
    const Ref<Node> instance = Assets::Instantiate(resName);
    if (!instance) return;
    Assets::Destroy(std::exchange(_obj, instance));
    Place(*instance);
    instance->SetActive(_active);
    _assetPath = resName;
  }
  // The callbacks run last, when the slot already holds the placed instance and its path.
  _onLoad();
  onLoad();
}

void InstanceSlot::Unload() {
  Assets::DestroyAndClear(_obj);
  _assetPath.clear();
  _onUnload();
}

void InstanceSlot::SetActive(bool active) {
  // Remembered even while the slot is empty, since Load applies it to the next instance.
  _active = active;
  if (_obj) _obj->SetActive(active);
}

void SceneObjectEntityLoader::Init(Ref<Node> targetParent, Callback onLoad, Callback onUnload) {
  SetParent(targetParent);
  SetOnLoad(std::move(onLoad));
  SetOnUnload(std::move(onUnload));
}

void SceneObjectEntityLoader::SetParent(Ref<Node> parent, bool worldPositionStays) {
  _targetParent = parent;
  // Moves an instance that already exists; later ones get the parent through Place.
  if (_obj) _obj->SetParent(parent, worldPositionStays);
}

void SceneObjectEntityLoader::Place(Node& instance) {
  if (_targetParent) TransformExtension::ResetParent(instance, _targetParent);
}

void SceneObjectEntityLoader::OnDestroy() {
  // Resets the flag for a later Load, as the slot may have been hidden.
  _active = true;
  // Must come before the callbacks are dropped, or the unload callback would not run.
  Unload();
  SetOnLoad({});
  SetOnUnload({});
}

void SceneObjectLoader::Describe(engine::Type<SceneObjectLoader>& type) {
  type.Base<UIBind>()
      .Field("targetParent", &SceneObjectLoader::targetParent)
      .Field("localPos", &SceneObjectLoader::localPos);
}

void SceneObjectLoader::Init(Callback onLoad, Callback onUnload) {
  SetOnLoad(std::move(onLoad));
  SetOnUnload(std::move(onUnload));
}

void SceneObjectLoader::Place(Node& instance) {
  TransformExtension::ResetParent(instance, targetParent ? targetParent : GetNode());
  // Follows the reparenting, because the position is relative to the new parent.
  instance.SetLocalPosition(localPos);
}
