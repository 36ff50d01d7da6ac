#include "framework/ui/panels/Toast.h"

#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/UIManager.h"

void Toast::Describe(engine::Type<Toast>& type) { type.Base<BaseUI>().Required("tip", &Toast::tip); }

void Toast::Show(const std::string& tip) {
  const auto toast = Korvel::UIManager::Instance().Show<Toast>(
      {.layer = Korvel::PanelLayer::kTop, .useMask = false, .exclusive = false});
  engine::Node& line = toast->FreeLine();
  line.GetComponentInChildren<engine::Label>(true)->SetText(tip);
  line.SetAsLastSibling();
  line.SetActive(true);
}

void Toast::Show(int tipId) { Show(engine::Texts::Get(tipId)); }

engine::Node& Toast::FreeLine() {
  const auto idle = list.Find([](const auto& line) { return !line->IsActiveSelf(); });
  return idle ? *idle : *list.emplace_back(tip->Clone(tip->Parent()));
}
