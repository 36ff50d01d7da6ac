/*
 * Carries a tap on a view's buttons to the window manager. The view calls its logic, and the logic
 * calls game::ui() with its configured name, so that focus and events are handled there. Close and
 * Hide need the links `m_win` and `_win`, which WindowNode sets up.
 */
#include "framework/ui/windows/IWindow.h"

#include "engine/ui/Button.h"
#include "framework/ui/windows/WindowNode.h"

namespace Core::UI {

void IUI::Describe(engine::Type<IUI>& type) {
  type.Field("showAnim", &IUI::showAnim)
      .Field("hideAnim", &IUI::hideAnim)
      .Field("btnClose", &IUI::btnClose)
      .Field("btnBack", &IUI::btnBack)
      .Action("Close", &IUI::Close)
      .Action("Hide", &IUI::Hide);
}

void IUI::SetWindow(IWindow& window) {
  m_win = window;
  // OnTapBtnFrame is virtual, so a window that overrides it changes what these buttons do too.
  SetOnClose({&window, &IWindow::OnTapBtnFrame});
}

void IUI::Close() { m_win->Close(); }

void IUI::Hide() { m_win->Hide(); }

void IUI::SetOnClose(const engine::Callback& callback) {
  for (const auto& button : {btnClose, btnBack}) {
    if (!button) continue;
    button->onClick.Clear();
    button->onClick.Add(callback);
  }
}

void IWindow::Close() { game::ui().Close(_win->config.name); }

void IWindow::Hide() { game::ui().Hide(_win->config.name); }

}  // namespace Core::UI

// The argument stored by ShowView reaches the view here.
void CommonWindow::OnShow() { _ui ? _ui->OnShow(param) : engine::Log::Error("不能存在 UI"); }

void CommonWindow::OnHide() { _ui ? _ui->OnHide() : engine::Log::Error("不能存在 UI"); }
