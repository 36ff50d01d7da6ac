#pragma once

#include "framework/assets/SceneObjectLoader.h"
#include "framework/core/ecs/IComponent.h"

namespace ECS {

// The widgets of an entity's display, bound to fields.
class IRenderVariable : public UIBind {
 public:
  // Runs OnInitComponents the first time.
  void InitComponents();

 protected:
  void Awake() override { InitComponents(); }
  virtual void OnInitComponents() {}

 private:
  bool isInitComponent = false;
};

// Loads the node that shows its entity, and tells the entity's IRender components when it comes and goes.
class RenderLoader : public IComponent {
 public:
  void Awake() override;

  // The display is there when this returns.
  void Load(const std::string& assetPath) { _loader->Load(assetPath); }
  void Unload() { _loader->Unload(); }
  void SetParent(engine::Ref<engine::Node> parent, bool keepWorldPosition = true) {
    _loader->SetParent(parent, keepWorldPosition);
  }

  engine::Ref<engine::Node> obj() const { return _loader->obj(); }
  bool active() const { return _loader->active(); }
  void SetActive(bool active) { _loader->SetActive(active); }

  engine::Ref<IRenderVariable> variable() const { return variable_; }
  // Which binding to look for on the display; the first of any type unless this is called.
  template <std::derived_from<IRenderVariable> T>
  void SetVariableType() {
    findVariable_ = &FindVariable<T>;
  }

 protected:
  virtual void OnLoadDisplay() {}
  virtual void OnUnLoadDisplay() {}
  void OnDestroy() override;

 private:
  template <class T>
  static engine::Ref<IRenderVariable> FindVariable(const engine::Node& display) {
    return display.GetComponent<T>();
  }
  void LoadDisplay();
  void UnloadDisplay();
  void TellRenderComponents(void (IRender::*notice)());

  engine::Ref<SceneObjectEntityLoader> _loader;
  engine::Ref<IRenderVariable> variable_;
  engine::Ref<IRenderVariable> (*findVariable_)(const engine::Node&) = &FindVariable<IRenderVariable>;
};

}  // namespace ECS
