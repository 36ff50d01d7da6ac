/*
 * Lists the player's letters, newest first, and offers to take all gifts or clear the read
 * letters. MailPanel keeps only ids: ShowPlayerAllMail reads them from the save data, RefreshUI
 * sorts them and sets the row count, and OnGetMailItemByIndex fills a row from the letter found by
 * id. A tap on a row opens the detail panel on that letter. While shown, the list follows mail
 * events, so what is done in the detail panel reaches it without a direct call.
 */
#include "ui/mail/MailPanel.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/MailData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "ui/mail/MailDetailPanel.h"

namespace {

using Core::Event::EventId::AcceptAllMail;
using Core::Event::EventId::AcceptMail;
using Core::Event::EventId::DeletaReadMail;
using Core::Event::EventId::DeleteMail;
using Core::Event::EventId::GetNewMail;

constexpr int kLeftTimeText = 1800;
constexpr int kNothingToTakeText = 2270144;
constexpr int kNothingToClearText = 2270145;
constexpr int64_t kShownLifetime = 15 * 24 * 3600;  // what a letter says it has; none ever goes

// In seconds, the unit that a letter's time and kShownLifetime use.
int64_t NowSeconds() { return GameTime::DateTimeToTimeStamp(GameTime::Now()); }

// A letter without a gift and one whose gift was taken both give false.
bool HasItemsLeft(const MailInfo& mail) { return MailData::HaveReward(&mail) && !mail.hasGet; }

}  // namespace

void MailPanelUI::Describe(engine::Type<MailPanelUI>& type) {
  type.Base<UIBind>()
      .Field("btnMask", &MailPanelUI::btnMask)
      .Required("btnClose", &MailPanelUI::btnClose)
      .Required("listMail", &MailPanelUI::listMail)
      .Required("btnGetAll", &MailPanelUI::btnGetAll)
      .Required("btnDelete", &MailPanelUI::btnDelete);
}

void MailListItemUI::Describe(engine::Type<MailListItemUI>& type) {
  type.Base<UIBind>()
      .Field("imgIcon", &MailListItemUI::imgIcon)
      .Required("txtTitle", &MailListItemUI::txtTitle)
      .Required("imgRewardFlag", &MailListItemUI::imgRewardFlag)
      .Required("txtSendTime", &MailListItemUI::txtSendTime)
      .Required("txtLeftTime", &MailListItemUI::txtLeftTime)
      .Required("objGainMask", &MailListItemUI::objGainMask)
      .Required("btnClick", &MailListItemUI::btnClick);
}

void MailListItem::Describe(engine::Type<MailListItem>& type) {
  type.Base<UIBind>()
      .Required("itemUI", &MailListItem::itemUI)
      .Action("OnClickShowMainDetail", &MailListItem::OnClickShowMainDetail);
}

std::string MailListItem::LeftTimeText(int64_t sentAt, int64_t now) {
  // A letter sent 2 days ago gives -172800 + 1296000 = 1123200 seconds, which is 13 days.
  return Korvel::LocalizationManager::GetString(kLeftTimeText) + TimeUtil::GetTimeMaxStr(sentAt - now + kShownLifetime);
}

void MailListItem::ShowMailInfo(const MailInfo& mail) {
  // The row keeps the id for a later tap and the send time for ShowMailLeftTime, which reads
  // sentAt and so has to run after these lines.
  mailId = mail.id;
  sentAt = mail.time;
  itemUI->txtTitle->SetText(mail.title);
  itemUI->imgRewardFlag->SetActive(HasItemsLeft(mail));
  // The mask follows reading, not taking: an opened letter wears it even while its gift waits.
  itemUI->objGainMask->SetActive(mail.hasRead);
  ShowMailLeftTime();
  // The stored time is in seconds, and the factor turns it into milliseconds for GetDateTime.
  itemUI->txtSendTime->SetText(GameTime::ForPlayer(GameTime::GetDateTime(sentAt * 1000)).ToString());
}

// Needs nothing but sentAt, so the text can be renewed without filling the whole row again.
void MailListItem::ShowMailLeftTime() { itemUI->txtLeftTime->SetText(LeftTimeText(sentAt, NowSeconds())); }

void MailListItem::OnClickShowMainDetail() {
  // Set before Show because the detail panel copies curMail in its OnShow; set later, the panel
  // would open on the previous id.
  Korvel::BaseUI::GetModel<MailDetaiPanelModel>().curMail = mailId;
  Korvel::UIManager::Instance().Show<MailDetailPanel>({.layer = 11, .useMask = false, .exclusive = false});
  GameData::MailData()->SetHaveRead(mailId);
  // MailPanel answers MailChange by refreshing only its two buttons, so the row puts on its own
  // mask.
  itemUI->objGainMask->SetActive(true);
}

void MailPanel::Describe(engine::Type<MailPanel>& type) {
  type.Base<BaseUI>()
      .Required("mailPanelUI", &MailPanel::mailPanelUI)
      .Action("OnClickGetAllMail", &MailPanel::OnClickGetAllMail)
      .Action("OnClickDeleteHaveRead", &MailPanel::OnClickDeleteHaveRead);
}

void MailPanel::Awake() {
  // The buttons are bound in the template: close and the mask hide, the others run the two actions below.
  mailPanelUI->listMail->Init(0, {this, &MailPanel::OnGetMailItemByIndex});
}

void MailPanel::OnShow(const std::any&) {
  ShowPlayerAllMail();
  // New letters and the clearing of read ones change the set of ids, so these two events read it
  // again from the save data.
  game::event().Add(this, GetNewMail, {this, &MailPanel::ShowPlayerAllMail});
  game::event().Add(this, DeletaReadMail, {this, &MailPanel::ShowPlayerAllMail});
  game::event().Add(this, DeleteMail, {this, &MailPanel::OnMailDeleted});
  game::event().Add(this, AcceptAllMail, {this, &MailPanel::OnGetAllMail});
  game::event().Add(this, AcceptMail, {this, &MailPanel::OnRefreshUI});
  // A letter opened from the list is read there: what the two buttons can do changes with it.
  game::event().Add(this, MsgType::MailChange, {this, &MailPanel::RefreshButtons});
}

// Drops the listeners added in OnShow, so showing the panel again does not double them.
void MailPanel::OnHide() { game::event().RemoveAll(this); }

void MailPanel::ShowPlayerAllMail() {
  // Only the ids are copied, in the order of the keys; the letters themselves stay in the save
  // data.
  mailList = GameData::MailData()->m_playerMails().Keys();
  RefreshUI();
}

void MailPanel::RefreshUI() {
  const auto mails = GameData::MailData();
  const auto sentAt = [&](int id) {
    const auto mail = mails->GetMailInfo(id);
    // An id whose letter is gone counts as time 0 and so sorts behind the dated letters.
    return mail ? mail->time : 0;
  };
  // Letters with the same time keep their order, so their rows do not trade places when the list
  // is sorted again.
  std::ranges::stable_sort(mailList, [&](int a, int b) { return sentAt(a) > sentAt(b); });
  // The scroll position is kept, since this also runs when a letter arrives while the player is
  // looking through the list.
  mailPanelUI->listMail->SetCount(mailList.Count(), /*resetPosition=*/false);
  RefreshButtons();
}

// A button with nothing to do looks so, and a tap on it says why.
void MailPanel::RefreshButtons() {
  const auto mails = GameData::MailData();
  GraphicEx::SetGrayTree(mailPanelUI->btnGetAll->GetNode(), !mails->HasRewardToGet());
  GraphicEx::SetGrayTree(mailPanelUI->btnDelete->GetNode(), !mails->HasReadMailToDelete());
}

void MailPanel::OnGetMailItemByIndex(const engine::ListCell& cell) {
  const int id = mailList[cell.index];
  cell.node->SetName("mail" + std::to_string(id));
  // An id in mailList can outlive its letter, so the lookup is tested before the row is filled.
  if (const auto mail = GameData::MailData()->GetMailInfo(id)) cell.Get<MailListItem>()->ShowMailInfo(*mail);
}

void MailPanel::OnClickGetAllMail() {
  if (!GameData::MailData()->HasRewardToGet()) return Toast::Show(kNothingToTakeText);
  // The two lists are members and still hold the last haul, so they are emptied before
  // GetAllMailReward gets them.
  rewardItemIds.clear();
  rewardItemNums.clear();
  GameData::MailData()->GetAllMailReward(rewardItemIds, rewardItemNums);
  // With nothing collected, no empty reward panel opens.
  if (rewardItemIds.empty()) return;
  PropsManager::Instance().ShowGetEverythingPanel(rewardItemIds, rewardItemNums, /*isShowPanel=*/true,
                                                  /*isAddReward=*/false);
}

void MailPanel::OnClickDeleteHaveRead() {
  if (!GameData::MailData()->HasReadMailToDelete()) return Toast::Show(kNothingToClearText);
  // The rows are not touched here; the panel reads its ids anew when DeletaReadMail arrives.
  GameData::MailData()->DeleteAllReadMail();
}
