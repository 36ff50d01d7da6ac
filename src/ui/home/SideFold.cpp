/*
 * Shows the fold while at least one of its items is active, checking on each update between enable
 * and disable. The tray's own active flag is the only record of being open.
 */
#include "ui/home/SideFold.h"

#include "framework/core/update/UpdateSystem.h"

void SideFold::Describe(engine::Type<SideFold>& type) {
  type.Base<UIBind>()
      .Required("fold", &SideFold::fold)
      .Required("tray", &SideFold::tray)
      .Required("items", &SideFold::items)
      .Action("Toggle", &SideFold::Toggle)
      .Action("Open", &SideFold::Open)
      .Action("Close", &SideFold::Close);
}

void SideFold::OnEnable() {
  // Starts closed whatever state the tray was left in.
  Close();
  OnUpdate();
  game::update().Add(this);
}

void SideFold::OnDisable() { game::update().Remove(this); }

void SideFold::Toggle() { IsOpen() ? Close() : Open(); }

void SideFold::Open() { tray->SetActive(true); }

void SideFold::Close() { tray->SetActive(false); }

bool SideFold::IsOpen() const { return tray->IsActiveSelf(); }

// The features behind the buttons open as the game goes on: the fold follows them.
void SideFold::OnUpdate() {
  // Asks for the item's own flag, because a closed tray hides its items whatever their flags say.
  const bool any = items.Any([](const engine::Ref<engine::Node>& item) { return item && item->IsActiveSelf(); });
  if (fold->IsActiveSelf() != any) fold->SetActive(any);
  if (!any && IsOpen()) Close();
}
