#pragma once

#include "framework/ui/panels/BaseUI.h"

// The question that `TipsPanel` asks, and what each answer does.
class TipsModel : public Core::UI::IViewModel {
 public:
  // Shows the dialog. Without a title, and with empty button labels, it uses the usual ones.
  void Set(std::optional<std::string> title, std::string desc, engine::Callback ok, engine::Callback cancel = {},
           int layer = 11, std::string okBtnDesc = {}, std::string closeBtnDesc = {});
  void OnRest() { *this = TipsModel(); }

  std::string TxtTitle;
  std::string TxtDes;
  engine::Callback OkAction;
  engine::Callback CloseAction;
  std::string OkBtnDesc;
  std::string CloseBtnDesc;
};

class TipsPanelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<TipsPanelUIBind>& type);

  engine::Ref<engine::Label> txtTitle, txtDes, txtCloseBtn, txtOkBtn;
};

// A question with two buttons. It is opened through `TipsModel::Set`.
class TipsPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<TipsPanel>& type);

  void OnShow(const std::any&) override { WriteTexts(); }
  void OnHide() override { GetModel<TipsModel>().OnRest(); }
  void OnOkAction();
  void OnCloseAction();
  void WriteTexts();

 protected:
  void Awake() override { _ui = GetComponent<TipsPanelUIBind>(); }

 private:
  engine::Ref<TipsPanelUIBind> _ui;
};
