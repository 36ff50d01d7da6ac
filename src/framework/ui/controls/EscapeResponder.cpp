#include "framework/ui/controls/EscapeResponder.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/panels/UIManager.h"

void EscapeMonitor::Describe(engine::Type<EscapeMonitor>& type) {
  type.Base<Component>().Field("escapeAction", &EscapeMonitor::escapeAction);
}

void EscapeResponder::Update() {
  if (!engine::Input::KeyWentDown(engine::Key::Back)) return;
  auto& showing = Korvel::UIManager::Instance().ShowingList();
  showing.Sort([](const Korvel::UIInfo& a, const Korvel::UIInfo& b) { return a.layer < b.layer; });
  for (auto info = showing.rbegin(); info != showing.rend(); ++info) {
    if (info->shell->GetNode().LocalScale() == engine::Vec3(0) || !info->ui || !info->ui->IsActiveAndEnabled())
      continue;
    if (const auto monitor = info->ui->GetComponent<EscapeMonitor>()) return monitor->escapeAction.Invoke();
  }
}
