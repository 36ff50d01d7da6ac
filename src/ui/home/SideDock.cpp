#include "ui/home/SideDock.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/core/update/UpdateSystem.h"

void SideDock::Describe(engine::Type<SideDock>& type) { type.Base<UIBind>().Required("back", &SideDock::back); }

void SideDock::OnEnable() {
  OnUpdate();
  game::update().Add(this);
}

void SideDock::OnDisable() { game::update().Remove(this); }

// Offers come and go with their times, and features open as the game goes on: the panel follows them.
void SideDock::OnUpdate() {
  const bool any = static_cast<bool>(GetNode().GetComponentInChildren<engine::Button>());
  if (back->IsActiveSelf() != any) back->SetActive(any);
}
