/*
 * Keeps the HUD items in use in a map under their node ids, while HudPanel makes and pools them.
 * AddHud takes an item from the panel, sets what it follows, registers it and then calls OnShow;
 * Remove takes it out again and hands it back. The panel is opened when it is first needed.
 */
#include "ui/hud/HudManager.h"

#include "framework/ui/panels/UIManager.h"
#include "game/world/effects/NameFollowObject.h"
#include "ui/hud/HudPanel.h"

using engine::Ref;

HudPanel& HudManager::Panel() {
  if (!hudPanel) {
    hudPanel = Korvel::UIManager::Instance().Show<HudPanel>(
        {.layer = Korvel::PanelLayer::kHud, .useMask = false, .exclusive = false});
  }
  return *hudPanel;
}

Ref<BaseHudItem> HudManager::AddHud(const std::string& className, Ref<engine::Node> followTarget, bool follow,
                                    bool dontActive) {
  const Ref<BaseHudItem> item = Panel().Spawn(className);
  if (!item) throw std::invalid_argument("HudPanel has no template named " + className);

  engine::Node& node = item->GetNode();
  node.SetActive(!dontActive);
  if (follow) {
    node.GetOrAddComponent<NameFollowObject>()->SetFollowTarget(followTarget);
  } else if (const auto follower = node.GetComponent<NameFollowObject>()) {
    // An item from the pool may still have a follower from earlier use, which must let go of its
    // old target.
    follower->SetFollowTarget(nullptr);
  }
  _huds[node.InstanceId()] = item;
  item->OnShow(followTarget);
  return item;
}

void HudManager::Remove(Ref<BaseHudItem> item) {
  if (!item) return;
  item->GetNode().SetActive(false);
  item->ResetOriginParent();
  // An item that is not registered, such as one removed twice, is hidden but gets no second
  // Recycle or OnHide.
  if (!_huds.Remove(item->GetNode().InstanceId())) return;
  if (hudPanel) hudPanel->Recycle(*item);
  item->OnHide();
}

// Builds a separate list, so a callback that adds or removes items does not disturb the loop over
// it.
engine::List<Ref<BaseHudItem>> HudManager::LiveItems() const {
  return _huds.Values().Where([](const Ref<BaseHudItem>& item) { return item != nullptr; });
}

void HudManager::ShowAllHud() {
  for (const auto& item : LiveItems()) {
    item->GetNode().SetActive(true);
    if (const auto follower = item->GetComponent<NameFollowObject>()) follower->UpdatePos();
  }
}

void HudManager::HideAllHud() {
  for (const auto& item : LiveItems()) item->GetNode().SetActive(false);
}

void HudManager::OnRestShow() {
  for (const auto& item : LiveItems()) item->OnRestShow();
}

void HudManager::Clear() {
  // Items in use are only forgotten here: they get no OnHide.
  _huds.clear();
  Panel().Clear();
}

void HudManager::ShowMainHud() {
  SetMainHudShown(true);
  OnRestShow();
}

void HudManager::HideMainHud() { SetMainHudShown(false); }

void HudManager::SetMainHudShown(bool shown) {
  for (const auto& group : Panel().MainHudList()) group->SetActive(shown);
  Panel().MonopolyHudGroup()->SetActive(!shown);
}
