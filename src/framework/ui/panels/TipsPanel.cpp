/*
 * Runs a two-button dialog whose content lives in a shared model. Set fills the model, then opens
 * the panel or rewrites the open one; a button runs its stored action and hides the panel, which
 * resets the model.
 */
#include "framework/ui/panels/TipsPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/UIManager.h"

namespace {

constexpr int kDefaultTitle = 9038;
constexpr int kDefaultOkLabel = 700;
constexpr int kDefaultCloseLabel = 2302;

std::string OrText(const std::string& text, int fallbackId) {
  return text.empty() ? engine::Texts::Get(fallbackId) : text;
}

}  // namespace

void TipsModel::Set(std::optional<std::string> title, std::string desc, engine::Callback ok, engine::Callback cancel,
                    int layer, std::string okBtnDesc, std::string closeBtnDesc) {
  // Only a missing title gets the default; an empty string stays an empty title, unlike the button
  // labels.
  TxtTitle = title ? *title : engine::Texts::Get(kDefaultTitle);
  TxtDes = std::move(desc);
  OkAction = std::move(ok);
  CloseAction = std::move(cancel);
  OkBtnDesc = std::move(okBtnDesc);
  CloseBtnDesc = std::move(closeBtnDesc);

  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // An open dialog is rewritten in place, so the layer argument counts only for a new opening,
  // where OnShow writes the texts.
  if (const auto showing = panels.FindUI<TipsPanel>()) return showing->WriteTexts();
  panels.Show<TipsPanel>({.layer = layer});
}

void TipsPanelUIBind::Describe(engine::Type<TipsPanelUIBind>& type) {
  type.Base<UIBind>()
      .Required("txtTitle", &TipsPanelUIBind::txtTitle)
      .Required("txtDes", &TipsPanelUIBind::txtDes)
      .Required("txtCloseBtn", &TipsPanelUIBind::txtCloseBtn)
      .Required("txtOkBtn", &TipsPanelUIBind::txtOkBtn);
}

void TipsPanel::Describe(engine::Type<TipsPanel>& type) {
  type.Base<BaseUI>().Action("OnOkAction", &TipsPanel::OnOkAction).Action("OnCloseAction", &TipsPanel::OnCloseAction);
}

void TipsPanel::WriteTexts() {
  const TipsModel& model = GetModel<TipsModel>();
  _ui->txtTitle->SetText(model.TxtTitle);
  _ui->txtDes->SetText(model.TxtDes);
  _ui->txtOkBtn->SetText(OrText(model.OkBtnDesc, kDefaultOkLabel));
  _ui->txtCloseBtn->SetText(OrText(model.CloseBtnDesc, kDefaultCloseLabel));
}

void TipsPanel::OnOkAction() {
  // Runs before Hide, because OnHide replaces the whole model and the stored action with it.
  GetModel<TipsModel>().OkAction();
  Hide();
}

void TipsPanel::OnCloseAction() {
  GetModel<TipsModel>().CloseAction();
  Hide();
}
