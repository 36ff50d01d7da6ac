/*
 * Gives every row of the feature table a saved entry on load, and tests a feature's unlock
 * condition against its row. Entries begin closed with their reward not taken.
 */
#include "data/save/sections/FuncData.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"

void FuncInfo::Describe(engine::Type<FuncInfo>& type) {
  type.Field("_id", &FuncInfo::_id).Field("_isOpen", &FuncInfo::_isOpen).Field("_isObtain", &FuncInfo::_isObtain);
}

engine::Ptr<const Korvel::FunctionConfig> FuncInfo::cfg() const {
  return Korvel::ConfigMgr::Get<Korvel::FunctionConfig>(_id);
}

void FuncInfo::SetIsOpen(bool open) {
  // The exchange hands back the old state, so setting the same state again marks nothing.
  if (std::exchange(_isOpen, open) != open) GameData::FuncData()->SetDirty();
}

bool FuncInfo::IsCanUnlock(int condition) const {
  constexpr int kByLevel = 1;
  const auto row = cfg();
  return row->type == kByLevel ? condition >= row->param : condition == row->param;
}

void FuncData::Describe(engine::Type<FuncData>& type) { type.Base<GameDataEntity>().Field("items", &FuncData::items); }

void FuncData::OnLoad() {
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::FunctionConfig>()) {
    // A saved entry keeps its progress; only rows new to the save are added.
    if (items.Contains(row->id)) continue;
    items[row->id].SetId(row->id);
    SetDirty();
  }
}

void FuncData::SetObtain(int id) {
  const auto info = Get(id);
  if (!info) return;
  info->SetIsObtain(true);
  SetDirty();
}
