/*
 * Opens, hides and closes windows by name and keeps the focus on one of them at most.
 * `everOpened_` owns the WindowNodes and `wins` refers to those in use, so a closed window leaves
 * `wins` while its node remains for the hide motion and the next opening. When the order or
 * visibility changes, RefreshFocus picks the highest window that can take the focus, and SetFocus
 * tells the old and the new one.
 */
#include "framework/ui/windows/Windows.h"

#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/windows/WindowNode.h"

namespace Core::UI {

using engine::Ref;

Ref<WindowNode> Windows::GetOrCreate(const std::string& name) {
  if (!everOpened_.Contains(name)) {
    const auto config = WinConfigs::Instance().GetWinConfig(name);
    if (!config) return nullptr;
    // The node copies the config, so later changes to the registered one do not reach it.
    everOpened_[name] = std::make_shared<WindowNode>(*config);
  }
  return wins[name] = everOpened_.At(name).get();
}

Ref<IWindow> Windows::Open(const std::string& name) {
  const Ref<WindowNode> window = GetOrCreate(name);
  if (!window) return nullptr;
  window->Open();
  // Without a show motion, OnShow has already run and may have hidden or closed the window, hence
  // the check of `isShow`.
  if (window->isShow && (!focused_ || focused_->Priority() < window->Priority())) SetFocus(window);
  game::event().Send(Event::EventId::WindowOpen, name);
  return window->winLogic.get();
}

Ref<IUI> Windows::ShowView(const std::string& name, std::any param) {
  const Ref<WindowNode> window = GetOrCreate(name);
  if (!window) return nullptr;
  // Set before opening, because OnShow hands it to the view. The cast throws std::bad_cast for a
  // window whose logic is not a CommonWindow.
  dynamic_cast<CommonWindow&>(*window->winLogic).param = std::move(param);
  return Open(name)->_ui;
}

void Windows::Hide(const std::string& name, bool doAnim) {
  if (!IsOpen(name)) return;
  const Ref<WindowNode> window = wins.At(name);
  window->Hide(doAnim);
  // A window below the focused one did not hold the focus, so hiding it leaves the focus alone.
  if (!focused_ || focused_->Priority() <= window->Priority()) RefreshFocus();
}

void Windows::Close(const std::string& name) {
  const Ref<WindowNode> window = GetWindowNode(name);
  if (!window || !window->isOpen) return;
  // Read before closing, because OnClosed may run at once and reset the layer that Priority uses.
  const bool isBelowFocus = focused_ && focused_->Priority() > window->Priority();
  window->Close();
  game::event().Send(Event::EventId::WindowClose, name);
  // A listener may have opened the window again during the event, and then it has to stay.
  if (!window->isOpen) wins.Remove(name);
  if (!isBelowFocus) RefreshFocus();
}

// The result is a separate list, so CloseAll can remove from `wins` while it walks through it.
engine::List<Ref<WindowNode>> Windows::Closable() const {
  return wins.Values().Where(
      [](const auto& window) { return window->isOpen && window->winLogic->ConfigEnableClose(); });
}

void Windows::HideAll() {
  for (const auto& window : Closable()) {
    if (window->isShow) window->Hide(true);
  }
  RefreshFocus();
}

void Windows::CloseAll() {
  for (const auto& window : Closable()) {
    // Checked again, since closing one window can run code that closes another. Going to the node
    // directly sends no WindowClose event and leaves the focus to one refresh at the end.
    if (window->isOpen) window->Close();
    wins.Remove(window->config.name);
  }
  RefreshFocus();
}

void Windows::ResetWindows() {
  // `wins` is emptied first, so a window opened by a closing handler lands in the new map and is
  // kept. Unlike CloseAll, this does not ask ConfigEnableClose.
  for (const auto& window : std::exchange(wins, {}).Values()) {
    if (window->isOpen) window->Close();
  }
  RefreshFocus();
}

void Windows::OnLayersSwitched(UIlayer layers, bool isActive) {
  for (const auto& [name, window] : wins) {
    // Layers are compared as bits, so one call can switch several.
    if (static_cast<int>(window->layer) & static_cast<int>(layers)) window->layerActive = isActive;
  }
  RefreshFocus();
}

bool Windows::Back() {
  if (!focused_ || (focused_->enableBack && focused_->winLogic->ConfigBack())) return false;
  Close(focused_->config.name);
  return true;
}

void Windows::EnableAutoExit(const std::string& name, bool enable) {
  // Creates the node if needed, so this can be set before the first opening. It holds until the
  // next Hide or Close, which turn `enableBack` on again.
  if (const auto window = GetOrCreate(name)) window->enableBack = enable;
}

void Windows::Send(const std::string& name, int msgId, const std::any& para) {
  if (const auto logic = Get(name)) logic->OnMessage(msgId, para);
}

void Windows::SetLayer(const std::string& name, UIlayer layer) {
  const Ref<WindowNode> window = GetWindowNode(name);
  // The condition itself makes the move; None stands for the configured layer, and the focus is
  // refreshed only if the layer changed.
  if (window && window->isOpen && window->SetLayer(layer == UIlayer::None ? window->config.layer : layer))
    RefreshFocus();
}

void Windows::SetSiblingIndex(const std::string& name, int index) {
  const Ref<WindowNode> window = GetWindowNode(name);
  if (!window || !window->isOpen) return;
  const int before = window->node->SiblingIndex();
  window->node->SetSiblingIndex(index);
  // Compares the index read back, not the one asked for, so a request that moved nothing costs no
  // refresh.
  if (window->node->SiblingIndex() != before) RefreshFocus();
}

Ref<IWindow> Windows::Get(const std::string& name) const {
  return IsLoad(name) ? wins.At(name)->winLogic.get() : nullptr;
}

bool Windows::IsOpen(const std::string& name) const { return IsLoad(name) && wins.At(name)->isShow; }

UIlayer Windows::GetWinLayer(const std::string& name) const {
  return IsLoad(name) ? wins.At(name)->layer : UIlayer::None;
}

bool Windows::IsFocusView(std::string_view name) const { return focused_ && focused_->config.name == name; }

void Windows::RefreshFocus() {
  Ref<WindowNode> top;
  for (const auto& [name, window] : wins) {
    // With equal priorities the earlier entry wins. If none qualifies, `top` stays null and the
    // focus is cleared.
    if (window->CanTakeFocus() && (!top || window->Priority() > top->Priority())) top = window;
  }
  SetFocus(top);
}

void Windows::SetFocus(Ref<WindowNode> window) {
  if (window == focused_) return;
  // The field changes first, so code run by OnLostFocus already sees the new holder. The old
  // window is told before the new one, which keeps two masks from showing together.
  if (const auto previous = std::exchange(focused_, window)) previous->SetFocus(false);
  if (window) window->SetFocus(true);
}

}  // namespace Core::UI
