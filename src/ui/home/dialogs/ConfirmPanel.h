#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

// What `ConfirmPanel` says, and what its button does.
class ConfirmModel : public Core::UI::IViewModel {
 public:
  // Shows the dialog. Without a title or a button text, it uses the usual ones.
  void Set(std::optional<std::string> title, std::string text, std::optional<std::string> okText = {},
           engine::Callback action = {}, int layer = 11);
  void OnRest() { *this = ConfirmModel(); }

  std::string txtTitle;
  std::string txtDes;
  std::optional<std::string> txtOk;
  engine::Callback OkAction;
};

class ConfirmPanelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<ConfirmPanelUIBind>& type);

  engine::Ref<engine::Label> txtTitle, txtDes, txtOk;
};

// A message with one button. It is opened through `ConfirmModel::Set`.
class ConfirmPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ConfirmPanel>& type);

  void OnShow(const std::any&) override { WriteTexts(); }
  void OnHide() override { GetModel<ConfirmModel>().OnRest(); }
  void OnOkAction();
  void WriteTexts();
};

// An empty panel, for trying things out on.
class DevelopmentPanel : public Korvel::BaseUI {};
