/*
 * Shows how a battle ended and then closes it. The win and loss panels share a base that fills
 * either three round rows or the head-to-head pairs from the world in the result model, so the
 * world is kept until the panel hides. Hiding leads to EndBattle, which destroys the world and
 * sends MonopolyBattleEnd with the outcome and the id of the battle's row. The staff on the round
 * rows, their scores and the boost come from the line-up model instead.
 */
#include "minigames/battle/ui/BattleResultPanels.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/RectTransformExtension.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattleData.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "ui/food/ResearchPanel.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffDetailPanel.h"
#include "ui/staff/recruit/StaffNoticePanel.h"
#include "ui/widgets/PropItemUI.h"

using namespace BattleTexts;

namespace {

// Seconds between the end of the win animation and the notices.
constexpr float kNoticeDelay = 0.25f;
constexpr int kNeedsMore = 2180017;

BattleSelectRoleModel& SelectModel() { return Core::UI::GetModel<BattleSelectRoleModel>(); }

}  // namespace

// --- One round's row ---

void BattleScoreCell::Describe(engine::Type<BattleScoreCell>& type) {
  using Self = BattleScoreCell;
  // The string is the name a member is bound under and need not match it: staffCell01 fills
  // staff01. Renaming a member must leave the string alone.
  type.Field("passColor", &Self::passColor)
      .Field("notPassColor", &Self::notPassColor)
      .Required("objPassBg", &Self::objPassBg)
      .Required("objNotPassBg", &Self::objNotPassBg)
      .Field("imgTypeIcon", &Self::imgTypeIcon)
      .Field("txtTypeName", &Self::txtTypeName)
      .Field("txtRound", &Self::txtRound)
      .Required("txtCurScore", &Self::txtCurScore)
      .Required("txtNeedScore", &Self::txtNeedScore)
      .Field("objShort", &Self::objShort)
      .Field("txtShort", &Self::txtShort)
      .Required("staffCell01", &Self::staff01)
      .Required("staffCell02", &Self::staff02);
}

void BattleScoreCell::Awake() {
  UIBind::Awake();
  staff01->SetAction({this, &BattleScoreCell::OnClickToStaffDetail});
  staff02->SetAction({this, &BattleScoreCell::OnClickToStaffDetail});
}

void BattleScoreCell::ShowBattleScore(int style, float required, float reached) {
  // Set first, because ShowGroupStaff works out its seats and score type from it.
  battleStyle = style;
  // The rounds are fought in the order of their styles, one style a round.
  if (txtRound) txtRound->SetText(engine::Format(Text(kRoundTitle), style + 1));
  ShowNumInfo(required, reached);
  ShowGroupStaff();
}

void BattleScoreCell::ShowNumInfo(float required, float reached) {
  const bool pass = Passes(required, reached);
  objPassBg->SetActive(pass);
  objNotPassBg->SetActive(!pass);
  const engine::Color color = pass ? passColor : notPassColor;
  txtCurScore->SetColor(color);
  txtNeedScore->SetColor(color);
  txtCurScore->SetText(UtilTool::GetGoldStr(static_cast<int>(reached)));
  txtNeedScore->SetText(engine::Format("/{0}", UtilTool::GetGoldStr(static_cast<int>(required))));
  // A round that fell short says by how much.
  if (objShort) objShort->SetActive(!pass);
  if (txtShort) {
    // Both scores are cut to whole numbers, so a round lost by 1200.2 to 1200.6 has a difference
    // of 0; the max below turns that into 1.
    const int missing = static_cast<int>(required) - static_cast<int>(reached);
    if (!pass) txtShort->SetText(engine::Format(Text(kNeedsMore), UtilTool::GetGoldStr(std::max(missing, 1))));
  }
}

void BattleScoreCell::ShowGroupStaff() {
  const auto& seats = SelectModel().selectStaffs;
  // A line-up shorter than the seat asked for gives an empty seat instead of a read past its end.
  const auto seatAt = [&](int seat) { return seat < seats.Count() ? seats[seat] : engine::Shared<StaffData>{}; };
  const IntList team = SelectModel().SeatIds();
  // Each style owns two neighbouring seats: style 1 has seats 2 and 3.
  for (const auto& [cell, seat] : {std::pair{staff01, battleStyle * 2}, std::pair{staff02, battleStyle * 2 + 1}}) {
    const engine::Shared<StaffData> staff = seatAt(seat);
    cell->ShowStaff(staff, false);
    // A result has no seat to fill: an empty one is left out.
    cell->GetNode().SetActive(staff != nullptr);
    if (!staff) continue;
    const auto type = static_cast<StaffSkill::BattleScoreType>(battleStyle + 1);
    // The ids of the whole team go in, not just this pair's. Score types count from 1 and styles
    // from 0, hence the + 1 above.
    const int score = StaffSkillMgr::GetStaffBattleScore(team, staff->Id(), type);
    // The boost is applied to each member's score and the result cut to a whole number: 101 at a
    // boost of 1.5 shows 151.
    cell->ShowScore(static_cast<int>(static_cast<float>(score) * SelectModel().BoostFactor()));
  }
}

void BattleScoreCell::OnClickToStaffDetail(BattleGroupStaffCell& cell) {
  // Dropped before any check, so that a click that opens nothing leaves no cell selected.
  cell.SetSelected(false);
  if (!cell.staffData || GameData::MonopolyData()->GetBattleLoseCount() <= 0) return;
  const auto owned = StaffManager::Instance().GetStaffData(cell.staffData->Id());
  if (!owned) return;
  StaffDetailModel::Staffs pages;
  // The detail panel gets the whole seated team as its pages, with empty seats left out; level and
  // star come from the owned record.
  for (const auto& seated : SelectModel().selectStaffs) {
    if (seated) pages.push_back(seated);
  }
  Core::UI::GetModel<StaffDetailModel>().SetData(owned->Id(), owned->Level(), StaffSource::Staff, owned->Star(), pages);
  Korvel::UIManager::Instance().Show<StaffDetailPanel>({.layer = Korvel::PanelLayer::kDetail});
}

// --- A pair of the head-to-head battle ---

void BattlePairCell::Describe(engine::Type<BattlePairCell>& type) {
  using Self = BattlePairCell;
  type.Base<UIBind>()
      .Required("objWonBg", &Self::objWonBg)
      .Required("objLostBg", &Self::objLostBg)
      .Required("imgJob", &Self::imgJob)
      .Required("txtName", &Self::txtName)
      .Required("txtOurs", &Self::txtOurs)
      .Required("txtTheirs", &Self::txtTheirs);
}

// Either side may be null, as when one team is longer than the other, and a missing role counts as
// 0. A pair without a role of ours is always lost.
void BattlePairCell::Show(const ECS::Battle::RoleData* ours, const ECS::Battle::RoleData* theirs) {
  const float mine = ours ? ours->attack : 0;
  const float rival = theirs ? theirs->attack : 0;
  // The jury leans to the stronger of the two; a tie goes to the rival.
  const bool won = ours && mine > rival;
  objWonBg->SetActive(won);
  objLostBg->SetActive(!won);
  // The job icon falls back to the rival's when we have no role here. The name is only ever our
  // own staff's and is blank otherwise.
  const ECS::Battle::RoleData* face = ours ? ours : theirs;
  const auto job = face && face->cfg ? GameDataHelp::Instance().GetJobConfigById(face->cfg->job) : nullptr;
  imgJob->GetNode().SetActive(job != nullptr);
  if (job) EngineEx::SetSprite(imgJob, job->ico);
  const auto staff = ours ? StaffManager::Instance().GetStaffData(ours->id) : nullptr;
  txtName->SetText(staff ? staff->Name() : std::string());
  txtOurs->SetText(UtilTool::GetGoldStr(ECS::Battle::BattleData::Shown(mine)));
  txtTheirs->SetText(UtilTool::GetGoldStr(ECS::Battle::BattleData::Shown(rival)));
}

// --- Both result panels ---

void BattleResultPanelBase::Describe(engine::Type<BattleResultPanelBase>& type) {
  using Self = BattleResultPanelBase;
  type.Base<BaseUI>()
      .Required("cookGroup", &Self::cookScore)
      .Required("efficiencyGroup", &Self::efficiencyScore)
      .Required("experienceGroup", &Self::experienceScore)
      .Required("anim", &Self::anim)
      .Field("pairGroup", &Self::pairGroup)
      .Field("pairTotal", &Self::pairTotal)
      .Field("pairCells", &Self::pairCells);
}

void BattleResultPanelBase::FillRows() {
  const auto world = _model ? _model->world : engine::Ref<ECS::Battle::BattleWorld>{};
  const auto list = world ? world->data.Get<ECS::Battle::BattleRoundListData>() : nullptr;
  // A world without a round list is taken for a head-to-head battle. With no world at all, neither
  // pairs nor rows show.
  FillPairs(world && !list);
  const engine::Ref<BattleScoreCell> rows[3] = {cookScore, efficiencyScore, experienceScore};
  for (int round = 1; round <= 3; ++round) {
    // A head-to-head battle is fought in pairs, not rounds: it has no rows to show.
    rows[round - 1]->GetNode().SetActive(list != nullptr);
    // Rounds count from 1, rows and styles from 0. A round without info is filled with 0 against
    // 0.
    const ECS::Battle::RoundInfo* info = list ? list->GetRoundInfo(round) : nullptr;
    rows[round - 1]->ShowBattleScore(round - 1, info ? info->enemyScore : 0, info ? info->myScore : 0);
  }
}

void BattleResultPanelBase::FillPairs(bool isHeadToHead) {
  if (!pairGroup) return;
  const auto world = _model ? _model->world : engine::Ref<ECS::Battle::BattleWorld>{};
  const auto context = world ? world->context() : nullptr;
  pairGroup->SetActive(isHeadToHead && context);
  if (!isHeadToHead || !context) return;
  const ECS::Battle::BattleData& data = context->data;
  // Gives null for an index outside the team, an empty role or one without its component, and
  // BattlePairCell::Show accepts null for either side.
  const auto roleData = [](const ECS::Battle::RoleList& team, int index) -> const ECS::Battle::RoleData* {
    const auto role = team.HasIndex(index) ? team[index] : ECS::Battle::RoleEntity{};
    const auto component = role ? role->Get<ECS::Battle::RoleComponent>() : nullptr;
    return component ? &component->data : nullptr;
  };
  // The longer team sets the number of pairs: 3 against 2 gives three, the last with no rival.
  const int pairs = std::max(data.Ours.Count(), data.Enemies.Count());
  for (int i = 0; i < pairCells.Count(); ++i) {
    if (!pairCells[i]) continue;
    pairCells[i]->GetNode().SetActive(i < pairs);
    if (i < pairs) pairCells[i]->Show(roleData(data.Ours, i), roleData(data.Enemies, i));
  }
  if (pairTotal) {
    // The totals are taken from the team lists, not from the cells, so they do not depend on how
    // many cells the template holds.
    pairTotal->SetText(engine::Format(Text(kHeadToHeadTotal),
                                      UtilTool::GetGoldStr(ECS::Battle::BattleData::ShownTotal(data.Ours)),
                                      UtilTool::GetGoldStr(ECS::Battle::BattleData::ShownTotal(data.Enemies))));
  }
}

// Works once for each showing: OnShow resets the flag, and it is set before anything else so that
// a call made during the teardown or from a listener returns at once.
void BattleResultPanelBase::EndBattle(bool won) {
  if (ended_) return;
  ended_ = true;
  const auto world = _model ? _model->world : engine::Ref<ECS::Battle::BattleWorld>{};
  engine::Ptr<const Korvel::StreetBattleConfig> row = SelectModel().StreetBattleCfg;
  // The battle's own row wins over the line-up's, and it is read before the world and its context
  // are destroyed.
  if (world && world->context() && world->context()->data.streetCfg) row = world->context()->data.streetCfg;
  if (world && !world->isDestroyed()) world->Destroy();
  // Sent after the world is destroyed, so that listeners act on a closed battle. Without a row the
  // id is 0.
  game::event().Send(MsgType::MonopolyBattleEnd, won, row ? row->id : 0);
}

// --- The win ---

void BattleWinPanel::Describe(engine::Type<BattleWinPanel>& type) {
  using Self = BattleWinPanel;
  type.Base<BattleResultPanelBase>()
      .Required("objRewardList", &Self::objRewardList)
      .Required("objDesc", &Self::objDesc)
      .Required("listView", &Self::listView)
      .Required("objMask", &Self::objMask)
      .Action("OnClickHide", &Self::OnClickHide);
}

void BattleWinPanel::OnShow(const std::any&) {
  // Stopping and sampling time 0 puts the panel back on its first frame, so a second showing does
  // not start from the last one's end.
  anim->Stop();
  anim->Sample({}, 0);
  _model = &GetModel<BattleResultModel>();
  ended_ = false;
  anim->Play();
  game::timer().Cancel(this);
  // The mask set below stays up while the animation plays; CheckGetPanelShow then decides whether
  // it falls at once or after the notices.
  game::timer().Delay(this, anim->Length(), {this, &BattleWinPanel::CheckGetPanelShow});
  FillRows();
  const auto world = _model->world;
  const auto row = world && world->context() ? world->context()->data.streetCfg : SelectModel().StreetBattleCfg;
  // A row with fewer than two reward entries counts as having no reward, which hides both the list
  // and its description.
  const bool hasReward = row && row->reward.Count() >= 2;
  objDesc->SetActive(hasReward);
  objRewardList->SetActive(hasReward);
  if (hasReward) listView->SetData(row->reward);
  objMask->SetActive(true);
}

bool BattleWinPanel::NoticesPending() {
  return !FoodManager::Instance().FoodShowList().empty() || !StaffManager::Instance().StaffShowList().empty() ||
         !PropsManager::Instance().ItemLists().empty();
}

// With nothing new to announce the mask falls at once; otherwise it stays for kNoticeDelay more,
// until ShowGetPanel has opened the notices.
void BattleWinPanel::CheckGetPanelShow() {
  game::timer().Cancel(this);
  if (!NoticesPending()) {
    objMask->SetActive(false);
    return;
  }
  game::timer().Delay(this, kNoticeDelay, {this, &BattleWinPanel::ShowGetPanel});
}

void BattleWinPanel::ShowGetPanel() {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // Each list is tested by itself, so one win can open up to three notices, in the order food,
  // staff, items.
  if (!FoodManager::Instance().FoodShowList().empty()) {
    panels.Show<ResearchNoticePanel>({.layer = Korvel::PanelLayer::kDetail});
  }
  if (!StaffManager::Instance().StaffShowList().empty()) {
    panels.Show<StaffNoticePanel>({.layer = Korvel::PanelLayer::kDetail});
  }
  if (!PropsManager::Instance().ItemLists().empty()) {
    PropsManager::Instance().ShowItemListPanel(false, Korvel::PanelLayer::kDetail);
  }
  game::timer().Cancel(this);
  objMask->SetActive(false);
}

void BattleWinPanel::OnHide() {
  anim->Stop();
  anim->Sample({}, 0);
  // Stops a check or notice still waiting, which would otherwise open panels after this one has
  // closed.
  game::timer().Cancel(this);
  EndBattle(true);
}

// --- The loss ---

void BattleFailPanel::Describe(engine::Type<BattleFailPanel>& type) {
  using Self = BattleFailPanel;
  type.Base<BattleResultPanelBase>()
      .Required("objFuncJump", &Self::objFuncJump)
      .Required("room", &Self::room)
      .Action("OnClickConfirm", &Self::OnClickConfirm)
      .Action("OnClickRetry", &Self::OnClickRetry)
      .Action("OnClickUpgrade", &Self::OnClickUpgrade)
      .Action("OnClickRecruit", &Self::OnClickRecruit);
}

void BattleFailPanel::OnShow(const std::any&) {
  _model = &GetModel<BattleResultModel>();
  ended_ = false;
  anim->Stop();
  anim->Sample({}, 0);
  anim->Play();
  FillRows();
  // OnHide calls SetBattleLoseCount only later, so this goes by the count as it stood before that
  // call.
  objFuncJump->SetActive(GameData::MonopolyData()->GetBattleLoseCount() > 0);
  FitFrame();
}

void BattleFailPanel::FitFrame() {
  engine::RectTransform& frame = *anim->GetNode().GetRect();
  // Kept from the first call, so that later showings fit from the same full height whatever size
  // the frame has by then.
  if (fullHeight_ <= 0) fullHeight_ = frame.Size().y;
  RectTransformExtension::CloseUpOn(frame, *room->GetRect(), fullHeight_, kBreath);
}

void BattleFailPanel::OnHide() {
  // EndBattle has this test too, but SetBattleLoseCount needs it as well, or a second hide would
  // record the loss again. The loss is recorded first, so that listeners to the battle's end find
  // it in the save data.
  if (ended_) return;
  GameData::MonopolyData()->SetBattleLoseCount();
  EndBattle(false);
}

void BattleFailPanel::OnClickRetry() {
  // Hides before the line-up opens, as OnHide is where this loss is recorded and the old world
  // destroyed.
  Hide();
  // The line-up still holds the same battle, type and square.
  Korvel::UIManager::Instance().Show<BattleSelectRolePanelNew>({.exclusive = false});
}

void BattleFailPanel::OnClickUpgrade() {
  // As with a retry, this battle is closed before the player is sent on to another panel.
  Hide();
  SkipMgr::Instance().OpenPanel(SkipEnumId::Staff);
}

void BattleFailPanel::OnClickRecruit() {
  Hide();
  SkipMgr::Instance().OpenPanel(SkipEnumId::Recruit);
}
