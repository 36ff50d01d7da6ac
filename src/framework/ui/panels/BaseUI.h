#pragma once

#include <any>

#include "framework/core/Owner.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIBind.h"

namespace Korvel {

// A screen of the game. It sits on the root of the template that is named as its class, and is opened and closed
// through `UIManager`. A hidden panel keeps its node and its state for the next time.
class BaseUI : public engine::Component, public IObjectNull {
 public:
  static void Describe(engine::Type<BaseUI>& type);

  // Opens this kind of panel as an ordinary dialog.
  void Show();
  void Hide();
  // Closes the panel for good.
  void DestroySelf();
  // Runs once, after the next OnShow.
  void SetOnShow(engine::Callback action) { onShowAction = std::move(action); }

  // The class name, which is the panel's identity.
  const std::string& PanelName() const;
  bool IsNil() const override { return !GetLife().IsAlive(); }

  template <class T>
  static T& GetModel() {
    return Core::UI::GetModel<T>();
  }

  virtual void OnShow(const std::any& /*arg*/) {}
  virtual void OnHide() {}
  virtual void OnFocus() {}
  virtual void OnLostFocus() {}
  // Whether the panel takes the focus from those below it when it stands highest. One that covers nothing and takes no
  // tap, such as the toasts, leaves it where it is.
  virtual bool TakesFocus() const { return true; }

  void InternalShow(const std::any& arg);
  void InternalHide() { OnHide(); }

  bool isFocus = false;

 private:
  engine::Callback onShowAction;
  mutable std::string panelName_;
};

}  // namespace Korvel
