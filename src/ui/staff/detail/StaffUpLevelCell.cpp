/*
 * Draws the lower part of the staff details from the StaffDetailModel and handles its two actions,
 * level up and hire. OnShow is the entry: it fills the price and its nodes only in the player's
 * own view, then the skills and labels in either view. A null record in the model means that the
 * member is not hired yet, and this one test picks between the price of the next level and that of
 * hiring.
 */
#include "ui/staff/detail/StaffUpLevelCell.h"

#include "data/config/rows/StaffRows.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/items/PropsManager.h"
#include "ui/staff/detail/StaffBaseInfoUI.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffSkillViews.h"

namespace {

// Pairs of item and amount, the shards first.
IntList NextLevelCost(const StaffData& staff) {
  if (staff.IsMaxLevel()) return {};
  IntList cost;
  // This assignment replaces the whole list, so it has to come before the Append. With 20 shards
  // and a level cost of {5, 300} the result is {shards, 20, 5, 300}; with no shards needed it is
  // {5, 300}.
  if (staff.GetShardsNum() > 0) cost = {staff.StaffConfig()->shards, staff.GetShardsNum()};
  if (const auto level = staff.StaffLevelCfg()) cost.Append(level->cost);
  return cost;
}

}  // namespace

void StaffUpLevelCell::Describe(engine::Type<StaffUpLevelCell>& type) {
  type.Required("costList", &StaffUpLevelCell::costList)
      .Required("skillList", &StaffUpLevelCell::skillList)
      .Required("specialSkillList", &StaffUpLevelCell::specialSkillList)
      .Required("newGiftNode", &StaffUpLevelCell::newGiftNode)
      .Required("composeNode", &StaffUpLevelCell::composeNode)
      .Required("upLevelNode", &StaffUpLevelCell::upLevelNode)
      .Required("redDot", &StaffUpLevelCell::redDot)
      .Required("maxNode", &StaffUpLevelCell::maxNode)
      .Required("notMaxNode", &StaffUpLevelCell::notMaxNode)
      .Required("upLevelButton", &StaffUpLevelCell::upLevelButton)
      .Required("skillBubble", &StaffUpLevelCell::skillBubble)
      .Field("labels", &StaffUpLevelCell::labels)
      .Action("UpLevel", &StaffUpLevelCell::UpLevel)
      .Action("OnRecruitStaff", &StaffUpLevelCell::OnRecruitStaff);
}

StaffDetailModel& StaffUpLevelCell::Model() { return Core::UI::GetModel<StaffDetailModel>(); }

void StaffUpLevelCell::OnShow() {
  skillBubble->Close();
  newGiftNode->SetActive(Model().IsOwnView());
  // Outside the player's own view the price nodes are not touched and keep their last state.
  if (Model().IsOwnView()) ShowStaffData();
  ShowSkills();
  for (const auto& label : labels) label->OnShow(Model().Row());
}

void StaffUpLevelCell::ShowStaffData() {
  const auto staff = Model().Record();
  // A member who is not hired has no record and counts as not at the top level, so notMaxNode
  // shows for them too.
  const bool isMax = staff && staff->IsMaxLevel();
  maxNode->SetActive(isMax);
  notMaxNode->SetActive(!isMax);
  upLevelNode->SetActive(staff != nullptr);
  composeNode->SetActive(staff == nullptr);
  if (redDot)
    redDot->SetActive(staff && RedDotChecker::IsVerify(RedDotChecker::RedDotType::StaffCanLevelUp, staff->Id()));
  costList->Show2(staff ? NextLevelCost(*staff) : Model().Row().recruit);
}

void StaffUpLevelCell::ShowSkills() {
  const Korvel::StaffConfig& row = Model().Row();
  StaffDetailSkillCell2::Fill(*skillList, StaffSkillMgr::GetStaffStarSkillList(row.id, Model().Star),
                              {skillBubble.Get(), &StaffSkillDetailUIBind::OnShowSkillTips});
  // An id of 0 or less means no special skill; the list is then filled with nothing, which
  // replaces what an earlier member left there.
  const int special = StaffSkillMgr::GetSpecialSkillId(row, Model().StaffLevel);
  specialSkillList->OnStaffSkillShow(special > 0 ? IntList{special} : IntList{}, row, Model().StaffLevel);
}

void StaffUpLevelCell::UpLevel() {
  if (const auto staff = Model().Record(); staff && Model().IsOwnView()) staff->UpLevel(upLevelButton->Position());
}

void StaffUpLevelCell::OnRecruitStaff() {
  if (!Model().IsOwnView()) return;
  const Korvel::StaffConfig& row = Model().Row();
  StaffManager& roster = StaffManager::Instance();
  PropsManager& items = PropsManager::Instance();
  if (roster.GetStaffIdByData(static_cast<StaffJobType>(row.job), row.id)->IsUnlock()) return;
  // The price is a pair of item and amount: for {7, 30} a stock of 30 is enough and 29 ends here,
  // before anything has changed.
  if (items.GetPropsCount(row.recruit[0]) < row.recruit[1]) return;

  items.AddProps(row.recruit[0], -row.recruit[1]);
  // The model turns to the new record before the event goes out, so that a listener that reads the
  // model finds the hired member.
  Model().TurnTo(*roster.AddOneStaffData(row.id));
  game::event().Send(MsgType::StaffCompound);
  roster.SaveData();
  items.ShowItemListPanel();
}
