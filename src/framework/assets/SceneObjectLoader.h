#pragma once

#include "framework/core/entities/Entity.h"
#include "framework/ui/panels/UIBind.h"

// Holds one instance of a template at a time, and swaps it when another is asked for.
class InstanceSlot {
 public:
  // Makes the instance unless it is already there, then calls the stored and the given callback. A missing template
  // changes nothing and calls neither.
  void Load(const std::string& resName, const engine::Callback& onLoad = {});
  void Unload();
  // Instances are made at once, so there is never a load to cancel.
  void Cancel() {}

  engine::Ref<engine::Node> obj() const { return _obj; }
  const std::string& assetPath() const { return _assetPath; }
  bool active() const { return _active; }
  void SetActive(bool active);
  void SetOnLoad(engine::Callback onLoad) { _onLoad = std::move(onLoad); }
  void SetOnUnload(engine::Callback onUnload) { _onUnload = std::move(onUnload); }

 protected:
  ~InstanceSlot() = default;
  virtual void Place(engine::Node& instance) = 0;

  engine::Ref<engine::Node> _obj;
  bool _active = true;

 private:
  std::string _assetPath;
  engine::Callback _onLoad;
  engine::Callback _onUnload;
};

// An instance slot for entities.
class SceneObjectEntityLoader : public Core::Entity, public InstanceSlot {
 public:
  void Init(engine::Ref<engine::Node> targetParent, engine::Callback onLoad, engine::Callback onUnload);
  using Entity::SetParent;
  void SetParent(engine::Ref<engine::Node> parent, bool worldPositionStays = true);
  void SetObj(engine::Ref<engine::Node> instance) { _obj = instance; }

 private:
  void Place(engine::Node& instance) override;
  void OnDestroy() override;

  engine::Ref<engine::Node> _targetParent;
};

// An instance slot in a template.
class SceneObjectLoader : public UIBind, public InstanceSlot {
 public:
  static void Describe(engine::Type<SceneObjectLoader>& type);
  void Init(engine::Callback onLoad, engine::Callback onUnload);

  engine::Ref<engine::Node> targetParent;  // this node when unset
  engine::Vec3 localPos;

 private:
  void Place(engine::Node& instance) override;
  void OnDestroy() override { Unload(); }
};
