/*
 * Keeps the HUD entries by the id of the node they follow, and shows, hides or removes them
 * singly, by layer or all together.
 */
#include "ui/hud/layers/HudMgr.h"

void HudMgr::Remove(int id) {
  const engine::Ref<IHudInfo> entry = _huds.Get(id);
  // The entry leaves the map before it is destroyed, so another Remove of this id during Destroy
  // finds nothing.
  _huds.Remove(id);
  if (entry) entry->Destroy();
}

void HudMgr::Clear() {
  for (const int id : _huds.Keys()) Remove(id);
}

engine::List<engine::Ref<IHudInfo>> HudMgr::GetTag(HudTag tag) const {
  return _huds.Values().Where([=](const auto& entry) { return entry->Tag() == tag; });
}

void HudMgr::ShowLayer(HudTag tag) {
  for (const auto& entry : GetTag(tag)) entry->Show();
}

void HudMgr::HideLayer(HudTag tag) {
  for (const auto& entry : GetTag(tag)) entry->Hide();
}

void HudMgr::RemoveLayer(HudTag tag) {
  // GetTag returns a list of its own, so the map may shrink during the loop.
  for (const auto& entry : GetTag(tag)) Remove(*entry);
}

void HudMgr::ShowAll() {
  for (const auto& entry : _huds.Values()) entry->Show();
}

void HudMgr::HideAll() {
  for (const auto& entry : _huds.Values()) entry->Hide();
}

void HudMgr::DestroyHudUI(IHudUI& ui) {
  // When the scene unloads, the creator may go before the widgets that it made.
  if (_uiCreator) _uiCreator->DestroyHudUI(ui);
}
