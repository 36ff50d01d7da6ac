/*
 * Shows one letter and handles taking its gift or deleting it. The opener puts the letter's id in
 * the model, OnShow copies it to curSelectMail, and later steps look the letter up again through
 * Shown, so the panel keeps no pointer to it and tests for a letter that is gone. Taking the gift
 * marks the letter, hands out the items and redraws the rewards and buttons. Both actions are
 * announced as events, AcceptMail and DeleteMail.
 */
#include "ui/mail/MailDetailPanel.h"

#include "data/save/GameData.h"
#include "data/save/sections/MailData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/panels/Toast.h"
#include "game/progress/items/PropsManager.h"
#include "ui/items/ItemCell.h"

namespace {

constexpr int kTakenText = 3008;
constexpr int kTakeFirstText = 3009;

}  // namespace

bool MailDetaiPanelModel::HaveReward(const MailInfo& mail) { return MailData::HaveReward(&mail); }

void MailDetailPanelUI::Describe(engine::Type<MailDetailPanelUI>& type) {
  type.Base<UIBind>()
      .Field("btnMask", &MailDetailPanelUI::btnMask)
      .Required("txtTitle", &MailDetailPanelUI::txtTitle)
      .Required("txtContent", &MailDetailPanelUI::txtContent)
      .Required("objReward", &MailDetailPanelUI::objReward)
      .Required("listReward", &MailDetailPanelUI::listReward)
      .Required("btnDelete", &MailDetailPanelUI::btnDelete)
      .Required("btnGet", &MailDetailPanelUI::btnGet)
      .Required("btnHasGet", &MailDetailPanelUI::btnHasGet);
}

void MailDetailPanel::Describe(engine::Type<MailDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("detailPanelUI", &MailDetailPanel::detailPanelUI)
      .Action("OnClickGetMailReward", &MailDetailPanel::OnClickGetMailReward)
      .Action("OnClickDeleteMail", &MailDetailPanel::OnClickDeleteMail)
      .Action("HasGetTip", &MailDetailPanel::HasGetTip);
}

// The mask and the buttons are bound in the template.
void MailDetailPanel::Awake() { detailPanelUI->listReward->Init(0, {this, &MailDetailPanel::OnGetRewardItemByIndex}); }

void MailDetailPanel::OnShow(const std::any&) {
  ShowMailDetailInfo();
  game::event().Add(this, Core::Event::EventId::DeleteMail, {this, &MailDetailPanel::OnDeleteMail});
}

void MailDetailPanel::OnHide() {
  // Empties the rows so that the next letter does not start with the rewards of this one.
  detailPanelUI->listReward->SetCount(0);
  game::event().RemoveAll(this);
}

engine::Ptr<const MailInfo> MailDetailPanel::Shown() const { return GameData::MailData()->GetMailInfo(curSelectMail); }

void MailDetailPanel::ShowMailDetailInfo() {
  // The model is read only here, so the id has to be in it before the panel is shown.
  curSelectMail = GetModel<MailDetaiPanelModel>().curMail;
  const auto mail = Shown();
  if (!mail) return;
  detailPanelUI->txtTitle->SetText(mail->title);
  detailPanelUI->txtContent->SetText(mail->content);
  CheckRewardShow();
  CheckButtonShow();
}

void MailDetailPanel::CheckRewardShow() {
  const auto mail = Shown();
  const bool hasReward = mail && MailDetaiPanelModel::HaveReward(*mail);
  detailPanelUI->objReward->SetActive(hasReward);
  if (!hasReward) return;
  // The list holds id and amount in turn, so 6 numbers make 3 rows.
  detailPanelUI->listReward->SetCount(mail->its.Count() / 2, /*resetPosition=*/false);
}

void MailDetailPanel::CheckButtonShow() {
  const auto mail = Shown();
  const bool hasReward = mail && MailDetaiPanelModel::HaveReward(*mail);
  // At most one of the two buttons shows. The letter is read only behind hasReward, which already
  // implies that it was found.
  detailPanelUI->btnGet->GetNode().SetActive(hasReward && !mail->hasGet);
  detailPanelUI->btnHasGet->GetNode().SetActive(hasReward && mail->hasGet);
}

void MailDetailPanel::OnGetRewardItemByIndex(const engine::ListCell& cell) {
  const auto mail = Shown();
  // Row 1 reads places 2 and 3, so it needs 4 numbers. A row past the end, or a letter gone
  // meanwhile, leaves the cell alone.
  if (!mail || 2 * cell.index + 1 >= mail->its.Count()) return;
  const int itemId = mail->its[2 * cell.index];
  cell.node->SetName("item" + std::to_string(itemId));
  const auto item = cell.Get<ItemCell>();
  item->Show(itemId, mail->its[2 * cell.index + 1], ItemSource::Other);
  // The mark of a choice serves here as the mark of a taken gift.
  item->SetSelectShow(mail->hasGet);
}

void MailDetailPanel::OnClickGetMailReward() {
  const auto mail = Shown();
  if (!mail || !MailDetaiPanelModel::HaveReward(*mail) || mail->hasGet) return;
  // Marking comes before giving: if SetHaveGet refuses, nothing is handed out.
  if (!GameData::MailData()->SetHaveGet(curSelectMail)) return;
  // A copy, so the calls below do not depend on the letter's own list staying unchanged.
  const IntList items = mail->its;
  PropsManager::Instance().GetReward(items);
  // GetReward has just handed out the items, so this call only shows them and is told not to add
  // them.
  PropsManager::Instance().ShowGetEverythingPanel(items, /*isShowPanel=*/true, /*isAddReward=*/false);
  CheckRewardShow();
  CheckButtonShow();
  // The number of rows stays the same; Refresh has them drawn again with the taken mark.
  detailPanelUI->listReward->Refresh();
  game::event().Send(Core::Event::EventId::AcceptMail);
}

void MailDetailPanel::OnClickDeleteMail() {
  const auto mail = Shown();
  if (mail && MailDetaiPanelModel::HaveReward(*mail) && !mail->hasGet) return Toast::Show(kTakeFirstText);
  GameData::MailData()->DeleteMail(curSelectMail);
  // Sent after the deletion, so listeners that read the save data look at its new state.
  game::event().Send(Core::Event::EventId::DeleteMail, curSelectMail);
  Hide();
}

void MailDetailPanel::HasGetTip() { Toast::Show(kTakenText); }

void MailDetailPanel::OnDeleteMail(int mailId) {
  // The event may name another letter, whose deletion must not close this one.
  if (mailId == curSelectMail) Hide();
}
