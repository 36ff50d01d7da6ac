/*
 * Fills a staff member's card from one StaffData and opens the details panel on a tap.
 * ShowStaffInfo keeps the staff member, and OnClickDetail reads it back to fill the details model
 * before the panel is shown.
 */
#include "minigames/battle/ui/BattleStaffCell.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffDetailPanel.h"

void BattleStaffCell::Describe(engine::Type<BattleStaffCell>& type) {
  using Self = BattleStaffCell;
  type.Base<UIBind>()
      .Required("imgQuality", &Self::imgQuality)
      .Required("imgHead", &Self::imgHead)
      .Required("txtName", &Self::txtName)
      .Field("imgJob", &Self::imgJob)
      .Field("txtScore", &Self::txtScore)
      .Action("OnClickDetail", &Self::OnClickDetail);
}

void BattleStaffCell::ShowStaffInfo(engine::Shared<StaffData> staff) {
  _staff = std::move(staff);
  // Null is kept too, so a tap then does nothing, but the card's pictures and texts stay as they
  // were.
  if (!_staff) return;
  txtName->SetText(_staff->Name());
  // A missing skin or quality row leaves the sprite that the card already had.
  if (const auto skin = _staff->SkinConfig()) EngineEx::SetSprite(imgHead, skin->icon);
  if (const auto quality = GameDataHelp::Instance().GetStaffQualityConfigById(_staff->Quality())) {
    EngineEx::SetSprite(imgQuality, quality->picture);
  }
  // The job icon and the score are optional in the layout, so both are tested before use.
  if (imgJob) StaffFace::ShowJobIcon(imgJob, static_cast<int>(_staff->JobType()));
  if (txtScore) txtScore->SetText(std::to_string(_staff->Score()));
}

void BattleStaffCell::OnClickDetail() {
  if (!_staff) return;
  // The view of one's own staff finds them by their record, which a generated staff member has apart from its row.
  Core::UI::GetModel<StaffDetailModel>().SetData(_staff->Id(), _staff->Level(), StaffSource::Staff, _staff->Star());
  Korvel::UIManager::Instance().Show<StaffDetailPanel>({.layer = Korvel::PanelLayer::kMain});
}
