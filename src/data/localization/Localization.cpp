/*
 * Puts the text of a key on a component of the same node and keeps it up to date. Awake finds the
 * target and signs up with the language manager, Start shows the first text, and the manager calls
 * OnLocalization again after a change of language. OnDestroy signs off, which the manager needs
 * because it holds bare pointers.
 */
#include "data/localization/Localization.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"

namespace Core {

void LocalizedComponent::Describe(engine::Type<LocalizedComponent>& type) {
  type.Base<engine::Component>().Field("key", &LocalizedComponent::key);
}

void LocalizedComponent::Awake() {
  Init();
  Korvel::LocalizationManager::Instance().Add(this);
}

void LocalizedComponent::OnDestroy() {
  // Find, unlike Instance, makes no new manager while things are being torn down.
  if (auto manager = Korvel::LocalizationManager::Find()) manager->Remove(this);
}

void Localization::Describe(engine::Type<Localization>& type) {
  type.Base<LocalizedComponent>().Field("target", &Localization::target);
}

void Localization::Init() {
  // A target set beforehand wins; otherwise a Graphic is preferred to a Renderer.
  if (!target) target = GetComponent<engine::Graphic>();
  if (!target) target = GetComponent<engine::Renderer>();
  if (!target) engine::Log::Error("多语言本地化 未指定对象{} target is null", GetNode().Path());
}

void Localization::OnLocalization() {
  if (key <= 0) return;
  // A refresh can come before Awake, so the target is sought here as well. Running Init twice
  // keeps a target already found.
  if (!std::exchange(_isInit, true)) Init();

  if (auto* label = dynamic_cast<engine::Label*>(target.Get())) {
    label->SetText(content());
  } else if (auto* image = dynamic_cast<engine::Image*>(target.Get())) {
    EngineEx::SetSprite(*image, content());
  } else if (auto* sign = dynamic_cast<engine::WorldText*>(target.Get())) {
    sign->text = content();
  } else if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(target.Get())) {
    EngineEx::SetSprite(*renderer, content());
  }
}

}  // namespace Core
