/*
 * Runs the life of a HUD entry: Init ties it to a node and a layer, showing it takes widgets
 * through CreateUI, and hiding it gives them back. Following is left to Follow3DManager. A removal
 * by a widget or by the timer goes through HudMgr, so that the map lets go of the entry too.
 */
#include "ui/hud/layers/IHudInfo.h"

#include "framework/core/update/UpdateSystem.h"
#include "ui/hud/layers/Follow3DManager.h"
#include "ui/hud/layers/HudMgr.h"

void IHudUI::InnerSetInfo(IHudInfo& entry) { info = entry; }

void IHudUI::Remove() {
  if (info) info->Remove();
}

void IHudInfo::Init(HudMgr& owner, engine::Node& target, HudTag layer, std::string resource) {
  manager = owner;
  follow = target;
  id = target.InstanceId();
  tag = layer;
  res = std::move(resource);
}

void IHudInfo::Hide() {
  StopFollow();
  OnHide();
}

void IHudInfo::Remove() {
  if (manager) manager->Remove(id);
}

void IHudInfo::SetTime(float duration, float remainTime) {
  _duration = duration;
  _remainTime = remainTime;
  if (duration > 0) game::update().Add(this);
}

void IHudInfo::OnUpdate() {
  if (_duration <= 0) return;
  _remainTime -= engine::Time::DeltaTime();
  // After SetTime(3, 3), frames of 0.5 seconds remove the entry on the sixth update.
  if (_remainTime <= 0) Remove();
}

void IHudInfo::StartFollow(engine::Vec3 offset, engine::Ref<engine::Camera> worldCamera) {
  UIFollow3DEntity& follower = Follow3DManager::Instance().Add(*hudTs, follow, worldCamera);
  followId = follower.id;
  follower.offset = offset;
  // Add has placed the node already, but before this offset was set, so it is placed again.
  follower.UpdatePos();
}

void IHudInfo::StopFollow() {
  if (followId != 0) Follow3DManager::Instance().Remove(std::exchange(followId, 0));
}

void IHudInfo::UpdatePos(engine::Vec3 offset, engine::Ref<engine::Camera> worldCamera) {
  Follow3DManager::UpdatePos(*hudTs, follow, offset, worldCamera);
}

void IHudInfo::OnDestroy() {
  // Hide comes first, because DestroyUI still needs the manager to hand the widgets back.
  Hide();
  manager = nullptr;
  follow = hudTs = nullptr;
  id = 0;
  tag = HudTag::None;
  res.clear();
  _duration = _remainTime = 0;
}

engine::Ref<IHudUI> IHudInfo::CreateUI(const std::type_info& uiType) {
  const engine::Ref<IHudUI> ui = manager->CreateHudUI(uiType, res);
  hudTs = ui->GetNode();
  ui->InnerSetInfo(*this);
  return ui;
}

void IHudInfo::DestroyUI(engine::Ref<IHudUI> ui) {
  if (!ui) return;
  // The link to the entry is cut first, so the widgets' own OnDestroy cannot remove the entry.
  ui->ResetHud();
  manager->DestroyHudUI(*ui);
}
