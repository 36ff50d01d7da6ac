#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIBind.h"

struct MailInfo;
namespace engine {
class Button;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// Which letter the letter panel shows.
class MailDetaiPanelModel : public Core::UI::IViewModel {
 public:
  // Whether the letter came with a gift, taken or not.
  static bool HaveReward(const MailInfo& mail);

  int curMail = 0;  // the letter's id
};

// The widgets of an open letter.
class MailDetailPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<MailDetailPanelUI>& type);

  engine::Ref<engine::Button> btnMask;
  engine::Ref<engine::Label> txtTitle, txtContent;
  engine::Ref<engine::Node> objReward;
  engine::Ref<engine::ListView> listReward;
  engine::Ref<engine::Button> btnDelete, btnGet, btnHasGet;
};

// One open letter, with its gift, a button that takes the gift and one that throws the letter away.
class MailDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MailDetailPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

  void ShowMailDetailInfo();
  void CheckRewardShow();
  void CheckButtonShow();
  // Takes the gift, once.
  void OnClickGetMailReward();
  // A letter whose gift waits stays.
  void OnClickDeleteMail();
  void HasGetTip();

 protected:
  void Awake() override;

 private:
  engine::Ptr<const MailInfo> Shown() const;
  void OnGetRewardItemByIndex(const engine::ListCell& cell);
  void OnDeleteMail(int mailId);

  engine::Ref<MailDetailPanelUI> detailPanelUI;
  int curSelectMail = 0;
};
