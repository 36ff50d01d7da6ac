#pragma once

#include <any>

#include "framework/ui/motion/UITween.h"
#include "framework/ui/panels/UIBind.h"
#include "framework/ui/panels/UILayers.h"

namespace Core {
class WindowNode;
}

namespace Core::UI {

class IWindow;

// The view of a window: the component on the root of its template.
class IUI : public UIBind {
 public:
  static void Describe(engine::Type<IUI>& type);

  // Its close and back buttons then act as a tap beside the window does.
  virtual void SetWindow(IWindow& window);
  virtual void OnShow(const std::any& /*arg*/) {}
  virtual void OnHide() {}

  void Close();
  void Hide();
  // In place of what the close and back buttons did.
  void SetOnClose(const engine::Callback& callback);

  engine::Ref<IWindow> m_win;
  engine::Ref<IAnimationUI> showAnim;
  engine::Ref<IAnimationUI> hideAnim;

 private:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnBack;
};

// The logic of a window. It outlives its view; the listeners and timers that it owns end when it closes.
class IWindow : public engine::Object, public IObjectNull {
 public:
  bool IsNil() const override { return !sceneObject; }
  void Close();
  void Hide();

  virtual engine::Ref<IViewModel> GetModel() { return nullptr; }
  virtual void OnCreate() {}
  virtual void OnAddEvents() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnWindowDestroy() {}
  virtual void OnFocus() {}
  virtual void OnLostFocus() {}
  virtual void OnMessage(int /*msgId*/, const std::any& /*para*/) {}
  virtual void OnTapBtnFrame() { Close(); }

  // Whether its frame goes back to the pool on closing.
  virtual bool unloadNode() const { return false; }
  virtual bool ConfigFocus() const { return true; }
  // Whether its view is kept on closing.
  virtual bool ConfigCache() const { return false; }
  // Whether `CloseAll` and `HideAll` reach it.
  virtual bool ConfigEnableClose() const { return true; }
  virtual bool ConfigBack() const { return true; }

  engine::Ref<IUI> _ui;
  engine::Ref<engine::Node> sceneObject;
  engine::Ref<WindowNode> _win;
};

// A window with its view's class and the shared model of a class.
template <class TUI, class TModel = IViewModel>
class WindowOf : public IWindow {
 public:
  engine::Ref<TUI> ui() const { return _ui.template As<TUI>(); }
  TModel& model() const { return UI::GetModel<TModel>(); }
  engine::Ref<IViewModel> GetModel() override { return model(); }
};

}  // namespace Core::UI

// The logic of a window that has only a view.
class CommonWindow : public Core::UI::IWindow {
 public:
  void OnShow() override;
  void OnHide() override;

  std::any param;
};
