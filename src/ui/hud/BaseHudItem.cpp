/*
 * Ties a floating HUD item to its frame updates, to the button that hurries work, and to the
 * finger of a story task. OnShow starts the updates and may add a finger; OnHide must follow to
 * stop them and give the finger back. The finger is a pooled HUD item held in _hud, whose being
 * set also prevents a second one.
 */
#include "ui/hud/BaseHudItem.h"

#include "data/config/rows/TaskRows.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/progress/tasks/TaskManager.h"
#include "ui/hud/HudAddProgressUI.h"
#include "ui/hud/HudManager.h"

namespace {

bool IsStoryTaskAbout(HudItemType type) {
  const auto task = TaskManager::Instance().curStoryTaskData;
  return task && task->cfg->guide.Contains(static_cast<int>(type));
}

}  // namespace

void BaseHudItem::Describe(engine::Type<BaseHudItem>& type) {
  type.Base<UIBind>().Field("hudItemType", &BaseHudItem::hudItemType).Field("fingerHudPos", &BaseHudItem::fingerHudPos);
}

void BaseHudItem::OnShow(engine::Ref<engine::Node> followTarget) {
  game::update().Add(this);
  // Items of kind None still get frame updates, but neither a follow target nor a finger from
  // here.
  if (hudItemType == HudItemType::None) return;
  _followTarget = followTarget;
  RefreshUI();
}

void BaseHudItem::OnHide() {
  game::update().Remove(this);
  HudManager::RemoveAndClear(_hud);
}

void BaseHudItem::RemoveSelf() { HudManager::Instance().Remove(this); }

void BaseHudItem::SetAddProgressHud(engine::Ref<IHudAddProgress> work, ProgressKind type) {
  _hudAddProgress = work;
  // An item that has not been active yet has not heard from its button.
  if (!_hudAddProgressUI) _hudAddProgressUI = GetComponent<HudAddProgressUI>();
  if (_hudAddProgressUI) _hudAddProgressUI->SetType(type);
}

void BaseHudItem::Hurry() {
  if (_hudAddProgressUI) _hudAddProgressUI->OnClick();
}

void BaseHudItem::RefreshUI() {
  if (IsStoryTaskAbout(hudItemType)) PointFinger(true);
}

void BaseHudItem::PointFinger(bool points) {
  if (!points) {
    // A request to remove the finger is ignored while the current story task is about this kind of
    // item.
    if (!IsStoryTaskAbout(hudItemType)) HudManager::RemoveAndClear(_hud);
    return;
  }
  if (_hud) return;
  _hud = HudManager::Instance().AddHud<FingerHudItem>(fingerHudPos ? fingerHudPos : _followTarget, !fingerHudPos);
  // Placed one sibling after the item, so that it draws over it.
  _hud->GetNode().SetSiblingIndex(GetNode().SiblingIndex() + 1);
  UpdatePos();
}

void BaseHudItem::UpdatePos() {
  if (!_followTarget || !fingerHudPos || !_hud) return;
  // Halfway between the two: a finger spot at x 100 and an item at x 40 put it at x 70. It hides
  // whenever the finger spot is inactive.
  _hud->GetNode().SetPosition((fingerHudPos->Position() + GetNode().Position()) / 2.0f);
  _hud->GetNode().SetActive(fingerHudPos->IsActiveInHierarchy());
}

void BaseHudItem::ResetOriginParent() {
  if (originParent && GetNode().Parent() != originParent) GetNode().SetParent(originParent, false);
}
