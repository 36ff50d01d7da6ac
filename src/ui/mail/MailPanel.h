#pragma once

#include "engine/core/List.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

struct MailInfo;
namespace engine {
class Button;
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// The widgets of the mailbox.
class MailPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<MailPanelUI>& type);

  engine::Ref<engine::Button> btnMask, btnClose;
  engine::Ref<engine::ListView> listMail;
  engine::Ref<engine::Button> btnGetAll, btnDelete;
};

// The widgets of one letter in the mailbox.
class MailListItemUI : public UIBind {
 public:
  static void Describe(engine::Type<MailListItemUI>& type);

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<engine::Node> imgRewardFlag;
  engine::Ref<engine::Label> txtSendTime, txtLeftTime;
  engine::Ref<engine::Node> objGainMask;  // over a letter that has been read
  engine::Ref<engine::Button> btnClick;
};

// One letter in the mailbox: its title, when it came, whether a gift waits in it. A tap opens it.
class MailListItem : public UIBind {
 public:
  static void Describe(engine::Type<MailListItem>& type);
  // The days, hours or minutes that are shown as left of a letter's fifteen, at least one minute.
  static std::string LeftTimeText(int64_t sentAt, int64_t now);

  void ShowMailInfo(const MailInfo& mail);
  void ShowMailLeftTime();
  void OnClickShowMainDetail();

 private:
  engine::Ref<MailListItemUI> itemUI;
  int mailId = 0;
  int64_t sentAt = 0;
};

// The mailbox: every letter, newest first, with a button that takes every gift at once and one that throws away the
// letters that have been read and hold nothing more.
class MailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MailPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

  void ShowPlayerAllMail();
  void RefreshUI();
  void OnClickGetAllMail();
  void OnClickDeleteHaveRead();

 protected:
  void Awake() override;

 private:
  void OnGetMailItemByIndex(const engine::ListCell& cell);
  void RefreshButtons();
  void OnRefreshUI() { RefreshUI(); }
  void OnGetAllMail() { RefreshUI(); }
  void OnMailDeleted(int) { ShowPlayerAllMail(); }

  engine::Ref<MailPanelUI> mailPanelUI;
  engine::List<int> mailList;  // ids, in the order shown
  engine::List<int> rewardItemIds, rewardItemNums;
};
