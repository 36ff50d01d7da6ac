/*
 * Connects a display loader to an entity: Awake registers the two callbacks, and each load or
 * unload updates ts->obj and variable_ before the subclass hook and the entity's IRender
 * components hear of it.
 */
#include "framework/core/ecs/RenderLoader.h"

#include "framework/core/ecs/Entity_ECS.h"

namespace ECS {

void IRenderVariable::InitComponents() {
  if (!std::exchange(isInitComponent, true)) OnInitComponents();
}

void RenderLoader::Awake() {
  if (!_loader) _loader = Pop<SceneObjectEntityLoader>();
  _loader->Init(nullptr, {this, &RenderLoader::LoadDisplay}, {this, &RenderLoader::UnloadDisplay});
}

void RenderLoader::LoadDisplay() {
  if (!obj()) return;
  ts->obj = obj();
  if (!variable_) variable_ = findVariable_(*obj());
  if (variable_) variable_->InitComponents();
  OnLoadDisplay();
  TellRenderComponents(&IRender::OnLoadRender);
}

void RenderLoader::UnloadDisplay() {
  variable_ = nullptr;
  ts->obj = nullptr;
  OnUnLoadDisplay();
  TellRenderComponents(&IRender::OnUnloadRender);
}

void RenderLoader::TellRenderComponents(void (IRender::*notice)()) {
  for (const engine::Ref<IComponent>& component : entity->comps()) {
    if (auto* render = dynamic_cast<IRender*>(component.Get())) (render->*notice)();
  }
}

void RenderLoader::OnDestroy() {
  Destroy(_loader);
  // Puts back the lookup for a binding of any type, so an earlier SetVariableType does not outlast
  // this life.
  SetVariableType<IRenderVariable>();
}

}  // namespace ECS
