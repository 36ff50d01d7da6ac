/*
 * Runs an entity's behaviours one at a time: the manager ends the current one, makes the next one
 * current and calls its OnEnter. Frame time reaches the current behaviour through the manager, and
 * a timed one ends itself when its time is used up. A behaviour that ended by itself stays
 * current, with isOver set, until another is entered, so callers can poll for that state. The win
 * and fail behaviours also hold an effect that has to go back to EffectHelp.
 */
#include "minigames/battle/Behaviours.h"

#include "engine/scene/Node.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/ecs/IWorld.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/battle/BattleDataConfig.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/Roles.h"

namespace ECS::Battle {

void IUnitBehaviour::Enter() {
  if (IsDisposed()) return;
  isOver = false;
  OnEnter();
}

void IUnitBehaviour::Exit() {
  if (isOver) return;
  isOver = true;
  OnExit();
}

void IUnitBehaviour::Tick(float frameSeconds) {
  if (duration <= 0) return;
  // With SetTime(0.5, 0.5) and frames of 0.2 s, remainTime goes 0.3, 0.1, -0.1 and the third frame
  // ends it; isOver keeps later frames from ending it again.
  if (remainTime > 0) remainTime -= frameSeconds;
  if (remainTime <= 0 && !isOver) Exit();
}

void IUnitBehaviour::PlayAnim(const std::string& animName) {
  const auto owner = world();
  if (!owner || !owner->evt || !entity) return;
  auto* event = IEvent::Pop<AnimEvent>();
  const BattleDataConfig* config = BattleDataConfig::Find();
  event->Init(entity, animName, 0, config ? config->animTimeScale : 1);
  owner->evt->Send(event);
}

void IUnitBehaviour::OnDestroy() {
  _manager = nullptr;
  duration = 0;
  remainTime = 0;
  isOver = false;
  IComponent::OnDestroy();
}

engine::Ref<RoleComponent> IRoleBehaviour::role() const { return entity ? entity->Get<RoleComponent>() : nullptr; }

engine::Ref<JudgeComponent> IJudgeBehaviour::role() const { return entity ? entity->Get<JudgeComponent>() : nullptr; }

void BehaviourManager::Insert(IUnitBehaviour& behaviour) {
  if (IndexOf(behaviour) < 0) behaviours.SortAdd(&behaviour);
  behaviour.SetManager(this);
}

void BehaviourManager::EndCurrent() {
  if (_current && !_current->isOver) {
    // Set before OnExit, so that an OnExit which enters another behaviour and so comes back here
    // is not run a second time.
    _current->isOver = true;
    _current->OnExit();
  }
}

void BehaviourManager::Enter(engine::Ref<IUnitBehaviour> behaviour) {
  if (!behaviour || IsDisposed()) return;
  // Entering the current behaviour again skips its OnExit and runs OnEnter anew, so an OnEnter
  // must cope with what the last run left, as IResultBehaviour does with its effect.
  if (behaviour != _current) EndCurrent();
  _current = behaviour;
  if (!behaviour->IsDisposed()) {
    behaviour->isOver = false;
    behaviour->OnEnter();
  }
}

void BehaviourManager::Enter(int index) {
  if (const auto behaviour = GetBehaviour(index)) Enter(behaviour);
}

void BehaviourManager::EnterFallback() {
  if (_current == _fallback) return;
  EndCurrent();
  _current = nullptr;
  Enter(_fallback);
}

void BehaviourManager::TryEnterNext() {
  // Past the last entry the index is out of range and nothing happens; a current behaviour that is
  // not in the list gives -1 + 1 = 0, the first entry.
  if (_current) Enter(IndexOf(*_current) + 1);
}

int BehaviourManager::IndexOf(const IUnitBehaviour& behaviour) const {
  for (int i = 0; i < behaviours.Count(); ++i) {
    if (behaviours[i].Get() == &behaviour) return i;
  }
  return -1;
}

engine::Ref<IUnitBehaviour> BehaviourManager::GetBehaviour(int index) const {
  if (index < 0 || index >= behaviours.Count()) return {};
  return behaviours[index].Get();
}

void BehaviourManager::Tick(float frameSeconds) {
  if (_current && !_current->IsDisposed()) _current->Tick(frameSeconds);
}

void BehaviourManager::OnDestroy() {
  _current = nullptr;
  _fallback = nullptr;
  behaviours.clear();
  IComponent::OnDestroy();
}

void RoleBattleResult::OnEnter() {
  IRoleBehaviour::OnEnter();
  const auto owner = role();
  if (!owner || !manager()) return;
  if (owner->isWin) {
    manager()->Enter<RoleWin>();
  } else {
    manager()->Enter<RoleFail>();
  }
}

void IResultBehaviour::OnEnter() {
  IRoleBehaviour::OnEnter();
  if (eft) EffectHelp::Instance().Recycle(eft.Get());
  eft = nullptr;
  if (!entity || !entity->ts || !entity->ts->obj) return;
  const engine::Vec3 at = entity->ts->obj->Position() + engine::Vec3(0, 1, 0);
  eft = EffectHelp::Instance().PlayEffect(effectName(), at, 10).Get();
}

void IResultBehaviour::OnExit() {
  if (eft) EffectHelp::Instance().Recycle(eft.Get());
  eft = nullptr;
}

void IResultBehaviour::OnDestroy() {
  // Find is asked first, so that teardown does not reach for Instance when there is no EffectHelp.
  if (eft && EffectHelp::Find()) EffectHelp::Instance().Recycle(eft.Get());
  eft = nullptr;
  IRoleBehaviour::OnDestroy();
}

}  // namespace ECS::Battle
