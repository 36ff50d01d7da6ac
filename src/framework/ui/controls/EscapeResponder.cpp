/*
 * Lets one panel answer each press of the back key. The showing panels are walked from the highest
 * layer down to the first visible one with an EscapeMonitor. If a dropdown is open in it, the
 * press only closes that, and the panel's action waits for another press.
 */
#include "framework/ui/controls/EscapeResponder.h"

#include "engine/core/TapAnswer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "framework/ui/panels/UIManager.h"

void EscapeMonitor::Describe(engine::Type<EscapeMonitor>& type) {
  type.Base<Component>().Field("escapeAction", &EscapeMonitor::escapeAction);
}

void EscapeResponder::Update() {
  if (!engine::Input::KeyWentDown(engine::Key::Back)) return;
  const engine::TapAnswer::Scope answering;  // the back key is the player's hand too
  auto& showing = Korvel::UIManager::Instance().ShowingList();
  showing.Sort([](const Korvel::UIInfo& a, const Korvel::UIInfo& b) { return a.layer < b.layer; });
  for (auto info = showing.rbegin(); info != showing.rend(); ++info) {
    if (info->shell->GetNode().LocalScale() == engine::Vec3(0) || !info->ui || !info->ui->IsActiveAndEnabled())
      continue;
    const auto monitor = info->ui->GetComponent<EscapeMonitor>();
    if (!monitor) continue;
    // An open choice list closes first, as a tap beside it would.
    for (const auto& dropdown : info->ui->GetNode().GetComponentsInChildren<engine::Dropdown>()) {
      if (dropdown->IsOpen()) return dropdown->Close();
    }
    // Returns at once, since the action may close panels and so change the list being walked.
    return monitor->escapeAction.Invoke();
  }
}
