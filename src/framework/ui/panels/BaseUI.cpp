/*
 * Hands a panel's opening and closing to the UI manager: showing goes by the panel's name, hiding
 * and destroying by the panel itself.
 */
#include "framework/ui/panels/BaseUI.h"

#include "framework/ui/panels/UIManager.h"

namespace Korvel {

void BaseUI::Describe(engine::Type<BaseUI>& type) {
  type.Base<Component>().WithRect().Action("Hide", &BaseUI::Hide).Action("DestroySelf", &BaseUI::DestroySelf);
}

void BaseUI::Show() { UIManager::Instance().Show(PanelName()); }
void BaseUI::Hide() { UIManager::Instance().Hide(*this); }
void BaseUI::DestroySelf() { UIManager::Instance().DestroyUI(*this); }

const std::string& BaseUI::PanelName() const {
  // Worked out on first use and kept. It must not be asked for in a constructor, where typeid does
  // not yet see the final class.
  if (panelName_.empty()) panelName_ = Core::ShortTypeName(typeid(*this));
  return panelName_;
}

void BaseUI::InternalShow(const std::any& arg) {
  OnShow(arg);
  // The action is taken out before it runs, so one that it sets itself waits for the next show.
  std::exchange(onShowAction, {})();
}

}  // namespace Korvel
