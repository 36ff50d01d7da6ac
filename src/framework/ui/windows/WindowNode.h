#pragma once

#include "framework/ui/windows/WinConfigs.h"

enum class WinState { LoadRes = 1, OpenAnim, Opened, HideAnim, Hided, Closed };

namespace Core {

// One window at run time: its logic, and the frame that holds its view, its dimming mask and its tap catcher.
class WindowNode : public engine::Object {
 public:
  explicit WindowNode(WinConfig windowConfig);

  void Open();
  void Hide(bool doAnim);
  void Close();
  // True when that is another layer than before.
  bool SetLayer(UIlayer newLayer);
  void SetFocus(bool focus);
  // Higher layers first, then later siblings.
  int64_t Priority() const;
  bool CanTakeFocus() const { return isShow && layerActive && winLogic->ConfigFocus(); }

  const WinConfig config;
  const std::unique_ptr<UI::IWindow> winLogic;
  engine::Ref<engine::Node> node;
  UIlayer layer = UIlayer::None;
  bool layerActive = false;
  WinState state = WinState::Closed;
  bool isShow = false;
  bool isOpen = false;
  bool enableBack = false;

 private:
  void ShowFrame();
  void LoadView();
  void Animate(engine::Ref<IAnimationUI> UI::IUI::*animation, WinState during, void (WindowNode::*then)());
  void OnOpened();
  void OnHidden();
  void OnClosed();

  engine::Ref<engine::Image> mask;
  engine::Ref<engine::Button> btnFrame;
};

}  // namespace Core
