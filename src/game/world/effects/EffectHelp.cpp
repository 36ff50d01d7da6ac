/*
 * Starts effects from templates and ends them when their time is up. Every PlayEffect overload
 * leads to the one that takes a rotation in degrees, which has the EffectInfo build its node and
 * then lists it. LateUpdate destroys the nodes whose time has come, and Recycle does so sooner for
 * a node that is still listed.
 */
#include "game/world/effects/EffectHelp.h"

#include "engine/anim/UiFigure.h"
#include "engine/anim/WorldFigure.h"
#include "framework/assets/Assets.h"
#include "game/world/effects/SkeletonAnimationTool.h"

using engine::Vec3;
using NodeRef = EffectHelp::NodeRef;

void EffectInfo::Init() {
  effect = Assets::Instantiate(path);
  // Without a template the effect stays null; its entry is still listed, and is dropped when its
  // time comes.
  if (!effect) return;
  if (parent) {
    effect->SetParent(parent);
    effect->SetLocalScale(Vec3(1));
  }
  // Position and rotation are set after the parent, so that attaching the node cannot shift them.
  effect->SetPosition(pos);
  effect->SetEulerAngles({0, 0, rotation});
  effect->SetActive(true);
  if (const auto figure = effect->GetComponentInChildren<engine::WorldFigure>()) figure->paused = false;
  if (const auto figure = effect->GetComponentInChildren<engine::UiFigure>())
    SkeletonAnimationTool::PlayAnimation(figure, "idle");
}

NodeRef EffectHelp::PlayEffect(const std::string& path, Vec3 pos, float life) {
  return PlayEffect(path, pos, 0.f, life);
}

NodeRef EffectHelp::PlayEffect(const std::string& path, NodeRef parent, float life) {
  return PlayEffect(path, parent->Position(), parent, life);
}

NodeRef EffectHelp::PlayEffect(const std::string& path, Vec3 pos, NodeRef parent, float life) {
  return PlayEffect(path, pos, parent->EulerAngles().z, life, parent);
}

NodeRef EffectHelp::PlayEffect(const std::string& path, Vec3 pos, Vec3 forward, float life, NodeRef parent) {
  // A forward of (0, 1, 0) gives 90 degrees.
  return PlayEffect(path, pos, std::atan2(forward.y, forward.x) * engine::kRadToDeg, life, parent);
}

NodeRef EffectHelp::PlayEffect(const std::string& path, Vec3 pos, float rotation, float life, NodeRef parent) {
  EffectInfo info{path, pos, rotation, parent, engine::Time::Now() + life, nullptr};
  info.Init();
  effects.push_back(info);
  return info.effect;
}

void EffectHelp::Recycle(NodeRef effect) {
  const auto isThis = [&](const EffectInfo& info) { return info.effect == effect.Get(); };
  // A null node would match entries whose template was missing, so it is ruled out first. Nothing
  // is destroyed unless an entry was removed, so a second call for the same node does nothing.
  if (effect && effects.RemoveIf(isThis) > 0) Assets::Destroy(effect);
}

void EffectHelp::LateUpdate() {
  const auto isOver = [](const EffectInfo& info) { return info.recycleTime <= engine::Time::Now(); };
  const engine::List<EffectInfo> over = effects.Where(isOver);
  // Expired entries are copied out and unlisted before any node is destroyed, so the loop below
  // does not run over the live list.
  effects.RemoveIf(isOver);
  for (const EffectInfo& info : over) {
    if (info.effect) Assets::Destroy(info.effect);
  }
}
