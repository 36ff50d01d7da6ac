#include "ui/staff/detail/StaffDetailModel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"

void StaffDetailModel::SetData(int staffId, int staffLevel, StaffSource type, int star, Staffs staffDatas) {
  StaffId = staffId;
  StaffLevel = staffLevel;
  Type = type;
  Star = star;
  StaffDatas = std::move(staffDatas);
}

void StaffDetailModel::TurnTo(const StaffData& staff) {
  SetData(staff.Id(), staff.Level(), Type, staff.Star(), StaffDatas);
}

engine::Shared<StaffData> StaffDetailModel::Record() const { return StaffManager::Instance().GetStaffData(StaffId); }

const Korvel::StaffConfig& StaffDetailModel::Row() const {
  const auto record = Record();
  return *GameDataHelp::Instance().GetStaffConfigById(record ? record->StaffId() : StaffId);
}

// One of the player's own staff shows the ability the kitchen works with, colleagues' skills and all, the very number
// on their card; an item or an applicant goes by row, level and star alone.
int StaffDetailModel::Score() const {
  const auto record = IsOwnView() ? Record() : nullptr;
  if (record && record->Level() == StaffLevel && record->Star() == Star) return record->Score();
  return engine::ToInt(StaffManager::GetStaffScore(Row().id, StaffLevel, Star));
}
