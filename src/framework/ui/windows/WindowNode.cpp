/*
 * Takes one window through its life. Open builds or shows the frame, loads a view if there is none
 * and plays the show motion; Hide and Close play the hide motion, and OnOpened, OnHidden or
 * OnClosed completes the step. `isShow` and `isOpen` change at once, while `state` follows the
 * motion and tells a late callback whether it still counts.
 */
#include "framework/ui/windows/WindowNode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/assets/Assets.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/panels/UITool.h"

namespace Core {

// `config` must stay declared before `winLogic`, since the logic is made from the member that was
// just filled.
WindowNode::WindowNode(WinConfig windowConfig) : config(std::move(windowConfig)), winLogic(config.type()) {
  winLogic->_win = this;
}

void WindowNode::Open() {
  isShow = isOpen = true;
  ShowFrame();
  state = WinState::LoadRes;
  // A view kept from an earlier opening is used again, so OnCreate runs once for each loaded view.
  if (!winLogic->sceneObject) LoadView();
  btnFrame->GetNode().SetActive(config.isFrameBtn && winLogic->sceneObject);
  if (!winLogic->sceneObject) return;
  Animate(&UI::IUI::showAnim, WinState::OpenAnim, &WindowNode::OnOpened);
}

void WindowNode::ShowFrame() {
  if (!node) {
    node = UI::UITool::CreateCanvas(config.name, game::ui().GetLayer(config.layer)->GetNode())->GetNode();
    mask = UI::UITool::CreateImage("mask", node);
    mask->mode = engine::ImageMode::Solid;
    mask->SetColor({0, 0, 0, config.mask});
    mask->GetNode().SetActive(false);
    // Made after the mask and before the view is loaded, which puts it between the two among the
    // siblings.
    btnFrame = UI::UITool::CreateRts("btn_Frame", node)->GetNode().AddComponent<engine::Button>();
    btnFrame->onClick.Add({winLogic.get(), &UI::IWindow::OnTapBtnFrame});
  }
  node->SetActive(true);
  SetLayer(config.layer);
  // Comes after SetLayer, which may change the parent. Being last raises the window's Priority
  // within its layer.
  node->SetAsLastSibling();
}

void WindowNode::LoadView() {
  const engine::Ref<engine::Node> view = Assets::Instantiate(config.res, node);
  if (!view) return;
  winLogic->sceneObject = view;
  winLogic->_ui = view->GetComponent<UI::IUI>();
  // The view is linked before OnCreate, so the logic can already use it there.
  if (winLogic->_ui) winLogic->_ui->SetWindow(*winLogic);
  winLogic->OnCreate();
}

void WindowNode::Animate(engine::Ref<IAnimationUI> UI::IUI::*animation, WinState during, void (WindowNode::*then)()) {
  const engine::Ref<IAnimationUI> motion = winLogic->_ui ? (*winLogic->_ui).*animation : nullptr;
  // Without a motion, or where it could not be seen, the closing step runs inside this call and
  // `during` is never entered.
  if (!motion || !node->IsActiveInHierarchy()) return (this->*then)();
  state = during;
  // The window may have been opened or closed again by the time the motion ends.
  const auto onEnd = [=, this] {
    // If the window is closed during OpenAnim, `state` has moved on to HideAnim or Closed, so the
    // end of the show motion no longer calls OnOpened.
    if (state == during) (this->*then)();
  };
  motion->OnEnd({this, onEnd}).Play();
}

void WindowNode::OnOpened() {
  state = WinState::Opened;
  winLogic->sceneObject->SetActive(true);
  winLogic->OnAddEvents();
  winLogic->OnShow();
}

void WindowNode::Hide(bool doAnim) {
  // Cleared before the motion, so the window can't take the focus while it fades.
  isShow = false;
  enableBack = true;
  doAnim ? Animate(&UI::IUI::hideAnim, WinState::HideAnim, &WindowNode::OnHidden) : OnHidden();
}

void WindowNode::OnHidden() {
  state = WinState::Hided;
  node->SetActive(false);
  winLogic->OnHide();
}

void WindowNode::Close() {
  isShow = isOpen = false;
  enableBack = true;
  Animate(&UI::IUI::hideAnim, WinState::HideAnim, &WindowNode::OnClosed);
}

void WindowNode::OnClosed() {
  // Runs OnHide while the view, listeners and timers still exist; the state it sets is then
  // replaced by Closed.
  OnHidden();
  state = WinState::Closed;
  layer = UIlayer::None;
  game::event().RemoveAll(winLogic.get());
  game::timer().Cancel(winLogic.get());
  if (const auto model = winLogic->GetModel()) model->OnReset();
  winLogic->OnWindowDestroy();

  // A cached window keeps its view and also its frame, whatever unloadNode says.
  if (winLogic->ConfigCache()) return;
  winLogic->_ui = nullptr;
  if (const auto view = std::exchange(winLogic->sceneObject, nullptr)) {
    view->SetActive(false);
    game::poolObj().DestroyOnFrame(view);
  }
  // Clearing `node` makes the next ShowFrame build a new frame.
  if (winLogic->unloadNode()) std::exchange(node, nullptr)->Destroy();
}

bool WindowNode::SetLayer(UIlayer newLayer) {
  engine::Node& canvas = game::ui().GetLayer(newLayer)->GetNode();
  layerActive = canvas.IsActiveSelf();
  // Keeping the local placement lets the stretched frame fit its new parent.
  if (node->ParentNode() != &canvas) node->SetParent(canvas, /*keepWorldPlacement=*/false);
  return std::exchange(layer, newLayer) != newLayer;
}

void WindowNode::SetFocus(bool focus) {
  // Only a focused window dims what lies behind it, and a mask of 0 stays off.
  if (mask) mask->GetNode().SetActive(focus && config.mask > 0);
  focus ? winLogic->OnFocus() : winLogic->OnLostFocus();
}

// On one layer, siblings 2 and 5 differ by 3. Layers keep their order only while sibling indexes
// stay below the gaps between layer values.
int64_t WindowNode::Priority() const { return static_cast<int64_t>(layer) + (node ? node->SiblingIndex() : 0); }

}  // namespace Core
