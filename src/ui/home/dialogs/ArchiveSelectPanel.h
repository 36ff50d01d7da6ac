#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

// The backup that `ArchiveSelectPanel` offers, and who hears the choice.
class ArchiveSelectModel : public Core::UI::IViewModel {
 public:
  using Choice = engine::Delegate<void(bool useServer)>;

  // Shows the dialog.
  void Set(int level, Choice onChoice);
  void OnRest() { action = {}; }

  Choice action;
  int serverLevel = 0;
  // This device's save lost its progress, and the dialog says so.
  bool localLost = false;
};

class ArchiveSelectPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<ArchiveSelectPanelUI>& type);

  engine::Ref<engine::Label> txtTitle, txtDes, txtServer, txtLocal;
};

// Asks whether to go on with the server's save or this device's, and shows the level of each.
class ArchiveSelectPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ArchiveSelectPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override { GetModel<ArchiveSelectModel>().OnRest(); }
  void OnClickServer() { Choose(true); }
  void OnClickLocal() { Choose(false); }

 private:
  void Choose(bool useServer);
};
