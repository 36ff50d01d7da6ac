/*
 * Fills the dialog that lets the player pick between the server's save and this device's. A caller
 * hands `Set` the server's level and a callback; both wait in the shared model until `OnShow`
 * reads the level and a button runs the callback. Hiding the panel clears the callback.
 */
#include "ui/home/dialogs/ArchiveSelectPanel.h"

#include "data/save/sections/SmallSections.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/UIManager.h"
#include "online/OnlineTexts.h"
#include "online/login/AccountManager.h"

using namespace engine;

void ArchiveSelectModel::Set(int level, Choice onChoice) {
  serverLevel = level;
  action = std::move(onChoice);
  Korvel::UIManager::Instance().Show<ArchiveSelectPanel>();
}

void ArchiveSelectPanelUI::Describe(Type<ArchiveSelectPanelUI>& type) {
  type.Base<UIBind>()
      .Required("txtTitle", &ArchiveSelectPanelUI::txtTitle)
      .Required("txtDes", &ArchiveSelectPanelUI::txtDes)
      .Required("txtServer", &ArchiveSelectPanelUI::txtServer)
      .Required("txtLocal", &ArchiveSelectPanelUI::txtLocal);
}

void ArchiveSelectPanel::Describe(Type<ArchiveSelectPanel>& type) {
  type.Base<BaseUI>()
      .Action("OnClickServer", &ArchiveSelectPanel::OnClickServer)
      .Action("OnClickLocal", &ArchiveSelectPanel::OnClickLocal);
}

void ArchiveSelectPanel::OnShow(const std::any&) {
  const ArchiveSelectPanelUI& ui = *GetComponent<ArchiveSelectPanelUI>();
  const std::string levelText = Texts::Get(OnlineTexts::kSaveLevel);
  ui.txtServer->SetText(Format(levelText, GetModel<ArchiveSelectModel>().serverLevel));
  // The local level is read only when the save kept its progress; a lost save gets a fixed text
  // instead of a number.
  if (GetModel<ArchiveSelectModel>().localLost) {
    ui.txtDes->SetText(Texts::Get(OnlineTexts::kLocalProgressLost));
    ui.txtLocal->SetText(Texts::Get(OnlineTexts::kUnreadableSave));
  } else {
    ui.txtDes->SetText(Texts::Get(OnlineTexts::kBackupFurtherAlong));
    ui.txtLocal->SetText(Format(levelText, AccountManager::Instance().verifyData()->level));
  }
}

void ArchiveSelectPanel::Choose(bool useServer) {
  // The choice must be passed on before `Hide`, because `OnHide` empties the action in the model.
  GetModel<ArchiveSelectModel>().action(useServer);
  Hide();
}
