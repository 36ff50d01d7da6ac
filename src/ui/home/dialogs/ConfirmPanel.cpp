/*
 * Shows a message with one button, whose words and action travel through the shared model. `Set`
 * fills the model first, then either rewrites the dialog that is up or opens a new one, which
 * writes the same words in `OnShow`. Hiding puts the model back to its defaults.
 */
#include "ui/home/dialogs/ConfirmPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/UIManager.h"
#include "online/OnlineTexts.h"

using namespace engine;

void ConfirmModel::Set(std::optional<std::string> title, std::string text, std::optional<std::string> okText,
                       Callback action, int layer) {
  txtTitle = title ? *title : Texts::Get(OnlineTexts::kNotice);
  txtDes = std::move(text);
  txtOk = okText ? *okText : Texts::Get(OnlineTexts::kOk);
  OkAction = std::move(action);
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // A dialog that is already up must not keep its old words over the new action.
  if (const auto showing = panels.FindUI<ConfirmPanel>()) return showing->WriteTexts();
  // The layer counts only here: a dialog that is already up stays on the layer it was opened on.
  panels.Show<ConfirmPanel>({.layer = layer});
}

void ConfirmPanelUIBind::Describe(Type<ConfirmPanelUIBind>& type) {
  type.Base<UIBind>()
      .Required("txtTitle", &ConfirmPanelUIBind::txtTitle)
      .Required("txtDes", &ConfirmPanelUIBind::txtDes)
      .Required("txtOk", &ConfirmPanelUIBind::txtOk);
}

void ConfirmPanel::Describe(Type<ConfirmPanel>& type) {
  type.Base<BaseUI>().Action("OnOkAction", &ConfirmPanel::OnOkAction);
}

void ConfirmPanel::WriteTexts() {
  const ConfirmModel& model = GetModel<ConfirmModel>();
  const ConfirmPanelUIBind& ui = *GetComponent<ConfirmPanelUIBind>();
  ui.txtTitle->SetText(model.txtTitle);
  ui.txtDes->SetText(model.txtDes);
  ui.txtOk->SetText(model.txtOk ? *model.txtOk : Texts::Get(OnlineTexts::kGotIt));
}

void ConfirmPanel::OnOkAction() {
  // The action runs before `Hide`, since `OnHide` resets the whole model and the action with it.
  GetModel<ConfirmModel>().OkAction();
  Hide();
}
