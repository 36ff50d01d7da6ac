/*
 * Draws skills in three settings: the skills that stars give, a bubble that explains one of them,
 * and a panel on how the special skill grows. StaffSkillFace does the drawing for all of them. A
 * tap on a star skill goes to the delegate its owner supplied, while a tap on the special skill
 * opens SkillDetailPanel with a Subject as its parameter.
 */
#include "ui/staff/detail/StaffSkillViews.h"

#include "data/config/GameDataHelp.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffSkillMgr.h"

namespace {

constexpr int kImprovesAtLevelText = 9026;

}  // namespace

void StaffSkillFace::Describe(engine::Type<StaffSkillFace>& type) {
  type.Field("background", &StaffSkillFace::background)
      .Field("icon", &StaffSkillFace::icon)
      .Field("nameText", &StaffSkillFace::nameText)
      .Field("levelText", &StaffSkillFace::levelText)
      .Field("descriptionText", &StaffSkillFace::descriptionText);
}

void StaffSkillFace::Show(const Korvel::StaffSkillConfig& skill, bool isLocked) {
  EngineEx::SetSprite(icon, skill.icon);
  // Locked skills are only greyed; their name, level and description still show.
  if (icon) icon->SetGrey(isLocked);
  if (background) background->SetGrey(isLocked);
  if (nameText) nameText->SetText(engine::Texts::Get(skill.name));
  if (levelText) levelText->SetText(engine::Format("Lv.{0}", skill.level));
  if (descriptionText) descriptionText->SetText(engine::Texts::Get(skill.desc));
}

void StaffDetailSkillCell2::Describe(engine::Type<StaffDetailSkillCell2>& type) {
  type.Required("face", &StaffDetailSkillCell2::face)
      .Action("OnOpenSkillTips", &StaffDetailSkillCell2::OnOpenSkillTips);
}

void StaffDetailSkillCell2::Fill(CheckList& list, const engine::List<engine::Shared<StaffSkill>>& skills,
                                 const OnTap& onTap) {
  list.Show2(skills, [&](const engine::Shared<StaffSkill>& skill, int index, CheckListItem& cell) {
    // Casting to a reference throws std::bad_cast, so the list's cells must be of this class.
    dynamic_cast<StaffDetailSkillCell2&>(cell).OnShow2(skill, index, onTap);
  });
}

void StaffDetailSkillCell2::OnShow2(engine::Shared<StaffSkill> skill, int index, OnTap onTap) {
  skill_ = std::move(skill);
  index_ = index;
  onTap_ = std::move(onTap);
  // Only the face is hidden. The cell's own node stays active and keeps its place.
  face->GetNode().SetActive(skill_ != nullptr);
  if (skill_) face->Show(*skill_->SkillConfig(), !skill_->IsUnlock);
}

void StaffDetailSkillCell2::OnOpenSkillTips() {
  // Lists filled without a delegate, as on the star panel, ignore taps.
  if (skill_ && onTap_) onTap_(*skill_, index_, *this);
}

void StaffSkillDetailUIBind::Describe(engine::Type<StaffSkillDetailUIBind>& type) {
  type.Required("face", &StaffSkillDetailUIBind::face).Action("Close", &StaffSkillDetailUIBind::Close);
}

void StaffSkillDetailUIBind::OnShowSkillTips(const StaffSkill& skill, int index, CheckListItem& cell) {
  // Skills are told apart by index alone, so cells that share a bubble need different indices.
  // Close resets it to -1, which lets the same cell open the bubble again.
  if (index == openIndex_) return Close();
  openIndex_ = index;
  face->Show(*skill.SkillConfig());
  GetNode().SetActive(true);
  // Only x follows the cell; the bubble keeps its own height.
  GetNode().SetPosition(engine::Vec2(cell.GetNode().Position().x, GetNode().Position().y));
}

void StaffSkillDetailUIBind::Close() {
  openIndex_ = -1;
  GetNode().SetActive(false);
}

void SkillDetailPanel::Describe(engine::Type<SkillDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("face", &SkillDetailPanel::face)
      .Required("maxNode", &SkillDetailPanel::maxNode)
      .Required("notMaxNode", &SkillDetailPanel::notMaxNode)
      .Required("nextLevelText", &SkillDetailPanel::nextLevelText)
      .Required("nextDescriptionText", &SkillDetailPanel::nextDescriptionText);
}

void SkillDetailPanel::OnShow(const std::any& subject) {
  // The cast throws unless the parameter holds exactly a Subject.
  const auto [staff, skill, level] = std::any_cast<Subject>(subject);
  // The entries of skillup2 and skill run in parallel. If the level stands at index 1 of three,
  // next is 2, and the texts come from skillup2[2] and skill[2]. At index 2, next is 3, which does
  // not exist, so the skill is at its maximum.
  const int next = StaffSkillMgr::GetSkillLevelIndex(staff->skillup2, level) + 1;
  const bool isMax = !staff->skillup2.HasIndex(next);
  face->Show(*skill);
  maxNode->SetActive(isMax);
  notMaxNode->SetActive(!isMax);
  // Must come before the lines below, which would index past the end.
  if (isMax) return;
  nextLevelText->SetText(engine::Format(engine::Texts::Get(kImprovesAtLevelText), staff->skillup2[next]));
  nextDescriptionText->SetText(
      engine::Texts::Get(GameDataHelp::Instance().GetStaffSkillConfigById(staff->skill[next])->desc));
}

void StaffDetailSkillCell::Describe(engine::Type<StaffDetailSkillCell>& type) {
  type.Required("face", &StaffDetailSkillCell::face).Action("OnOpenSkillTips", &StaffDetailSkillCell::OnOpenSkillTips);
}

void StaffDetailSkillCell::OnStaffSkillShow(int skillId, const Korvel::StaffConfig& staffConfig, int staffLevel) {
  // Only the row's address is kept, so the row must live as long as the cell can be tapped.
  subject_ = {&staffConfig, GameDataHelp::Instance().GetStaffSkillConfigById(skillId), staffLevel};
  // For an unknown skill id the face keeps what it last showed, and a tap does nothing.
  if (subject_.skill) face->Show(*subject_.skill);
}

void StaffDetailSkillCell::OnOpenSkillTips() {
  if (subject_.skill) Korvel::UIManager::Instance().Show<SkillDetailPanel>({.param = subject_});
}
