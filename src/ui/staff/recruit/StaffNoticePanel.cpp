#include "ui/staff/recruit/StaffNoticePanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "engine/anim/UiFigure.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/StaffFace.h"

void StaffNoticePanel::Describe(engine::Type<StaffNoticePanel>& type) {
  type.Base<BaseUI>()
      .Required("face", &StaffNoticePanel::face)
      .Required("figure", &StaffNoticePanel::figure)
      .Required("descriptionText", &StaffNoticePanel::descriptionText)
      .Required("jobText", &StaffNoticePanel::jobText)
      .Required("newTitle", &StaffNoticePanel::newTitle)
      .Required("knownTitle", &StaffNoticePanel::knownTitle)
      .Action("OnHidePanel", &StaffNoticePanel::OnHidePanel);
}

void StaffNoticePanel::ShowIfAny(int layer) {
  if (StaffManager::Instance().StaffShowList().empty()) return;
  Korvel::UIManager::Instance().Show<StaffNoticePanel>({.layer = layer});
}

void StaffNoticePanel::OnHidePanel() {
  if (StaffManager::Instance().StaffShowList().empty()) return Hide();
  RefshUI();
}

void StaffNoticePanel::RefshUI() {
  StaffManager::Staffs& queue = StaffManager::Instance().StaffShowList();
  const StaffManager::StaffPtr staff = queue[0];
  queue.Remove(staff);

  const Korvel::StaffConfig& row = *staff->StaffConfig();
  face->Show(*staff);
  figure->SetLook(staff->SkinConfig()->res);
  figure->Play("idle", /*loop=*/true);
  descriptionText->SetText(engine::Texts::Get(row.content));
  jobText->SetText(engine::Texts::Get(GameDataHelp::Instance().GetJobConfigById(row.job)->job_name));
  newTitle->SetActive(staff->isNew);
  knownTitle->SetActive(!staff->isNew);
  staff->isNew = false;
}
