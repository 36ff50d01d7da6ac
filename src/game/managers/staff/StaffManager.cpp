/*
 * Keeps the roster of hired staff, their posts and the price of their levels. Init loads the
 * roster first and then builds workTable from the posts that the members carry. _staffList is what
 * gets saved; _staffMap finds a hired member by record id, and _staffByRow finds one by config
 * row, also holding an unhired member for each row without a hired one. A post is noted twice, in
 * workTable and in the member's record, and SetStaffToWork changes both together.
 */
#include "game/managers/staff/StaffManager.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/ListExtension.h"
#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "online/analytics/Analytics.h"

namespace {

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

bool HasJob(const StaffData& staff, StaffJobType job) { return job == StaffJobType::None || staff.JobType() == job; }

// Any of the first `count` entries; 0 from an empty list.
int AnyOf(const IntList& entries, int count) { return entries.empty() ? 0 : entries[engine::Random::Range(0, count)]; }

// The look comes first, because the sex of its person selects the words for the name. Both words
// are drawn from that one list and may be the same.
StaffData::Traits DrawTraits(const Korvel::StaffConfig& row) {
  const int look = AnyOf(row.res_id, row.res_id.Count());
  const auto drawWord = [sex = Tables().GetPersonConfigById(look)->sex] {
    IntList words;
    Tables().GetStaffNameWordFromMap(/*type=*/1, sex, words);
    return AnyOf(words, words.Count());
  };
  // The length of the weight list limits which skills can be drawn, so it must not exceed the
  // length of the skill list.
  return {look, drawWord(), drawWord(), AnyOf(row.skillid1, row.skill_weight1.Count()),
          AnyOf(row.skillid2, row.skill_weight2.Count())};
}

template <class Key>
StaffManager::Staffs SortedBy(StaffManager::Staffs staffs, Key key) {
  std::ranges::stable_sort(staffs, {}, [&](const auto& staff) { return key(*staff); });
  return staffs;
}

}  // namespace

void StaffManager::Init() {
  // The street's bonuses are in place before the staff are built.
  MonopolyManager::Instance().Init();
  const GameData& save = GameData::Instance();
  // The counter has to come back, or a new generated member could get an id already in use.
  id_count = save.GetStaffIdCount();
  RestoreAllStaff();
  ConstructStaffWorkList();
  _recruitLevel = save.GetRecruitLevel();
  _recruitExp = save.GetRecruitExp();
}

void StaffManager::RestoreAllStaff() {
  const auto saved = GameData::Instance().GetStaffDatas();
  _staffList = engine::MakeShared<Staffs>();
  _staffMap.clear();
  _staffByRow.clear();
  for (const StaffPtr& staff : saved ? *saved : Staffs{}) {
    // A saved member whose row has left the table is dropped, and so is missing from the next save
    // too. This test must precede Init, which dereferences the row.
    if (!staff->StaffConfig()) continue;
    staff->Init();
    Enrol(staff);
  }
  // These members stay locked and out of the saved list; Enrol replaces the entry when the row is
  // hired.
  for (const auto row : Tables().GetAllStaffConfig()) {
    if (!_staffByRow.Contains(row->id)) _staffByRow[row->id] = engine::MakeShared<StaffData>(row->id, *row);
  }
}

void StaffManager::ConstructStaffWorkList() {
  workTable.assign(Tables().GetAllWorkConfig().size(), nullptr);
  for (const StaffPtr& staff : GetWorkStaffList()) {
    // Work ids count from 1, so post 3 sits at index 2. A member whose post is no longer in the
    // table loses it.
    if (workTable.HasIndex(staff->WorkConfigId() - 1)) {
      workTable[staff->WorkConfigId() - 1] = staff;
    } else {
      staff->SetWork(false, 0);
    }
  }
}

void StaffManager::Enrol(const StaffPtr& staff) {
  staff->SetUnLock();
  _staffList->push_back(staff);
  _staffMap[staff->Id()] = staff;
  // Several generated members can share a row; this map then keeps the one enrolled last, while
  // the list and _staffMap keep them all.
  _staffByRow[staff->StaffId()] = staff;
}

void StaffManager::SaveData() {
  GameData& save = GameData::Instance();
  save.SetStaffIdCount(id_count);
  save.SetStaffDatas(_staffList);
  save.SetRecruitLevel(RecruitLevel());
}

// --- The roster ---

StaffManager::StaffPtr StaffManager::AddOneStaffData(int configId) {
  // A fixed member's record id is the row id, so hiring them twice changes nothing. A generated
  // member's id differs from it, so such a row yields a new member each time.
  if (const StaffPtr owned = GetStaffData(configId)) return owned;

  const Korvel::StaffConfig& row = *Tables().GetStaffConfigById(configId);
  const StaffPtr staff = row.type == kGeneratedType
                             ? engine::MakeShared<StaffData>(randomIdBegin + id_count++, row, DrawTraits(row))
                             : engine::MakeShared<StaffData>(configId, row);
  Enrol(staff);
  staff->isNew = true;
  _staffShowList.push_back(staff);

  Analytics::game_staff(staff->Id());
  game::event().Send(MsgType::AddNewStaff);
  if (row.quality == kTopQuality) TaskUtil::Send(TaskType::HasOrangeStaffCount);
  TaskUtil::Send(TaskType::HasLevelStaffCount, "1", 1);
  SaveData();
  return staff;
}

StaffManager::StaffPtr StaffManager::GetStaffIdByData(StaffJobType job, int configId) const {
  const StaffPtr staff = _staffByRow.Get(configId);
  return staff && HasJob(*staff, job) ? staff : nullptr;
}

StaffManager::Staffs StaffManager::OfJob(StaffJobType job) const {
  return _staffList->Where([job](const StaffPtr& staff) { return HasJob(*staff, job); });
}

StaffManager::Staffs StaffManager::GetStaffList(StaffJobType job) const {
  return SortedBy(OfJob(job), std::mem_fn(&StaffData::Quality));
}

StaffManager::Staffs StaffManager::GetStaffList(StaffJobType job1, StaffJobType job2) const {
  return _staffList->Where([=](const StaffPtr& staff) { return staff->JobType() == job1 || staff->JobType() == job2; });
}

StaffManager::Staffs StaffManager::GetHaveBranchStaffList(StaffJobType job) const {
  return SortedBy(OfJob(job), [](const StaffData& staff) { return -staff.Score(); });
}

StaffManager::Staffs StaffManager::GetStaffToJobList(StaffJobType job) const {
  Staffs listed = OfJob(job);
  // To the hired are added those whose first recruit item the player holds; a row without such
  // items does not show up unhired.
  listed.Append(_staffByRow.Values().Where([job](const StaffPtr& staff) {
    const IntList& ticket = staff->StaffConfig()->recruit;
    return !staff->IsUnlock() && HasJob(*staff, job) && !ticket.empty() &&
           PropsManager::Instance().GetPropsCount(ticket[0]) > 0;
  }));
  return SortedBy(listed, [](const StaffData& staff) { return -staff.Sort(); });
}

engine::List<StaffJobType> StaffManager::GetAllJobList() const {
  engine::List<StaffJobType> jobs;
  for (const auto& [rowId, staff] : _staffByRow) {
    if (staff->JobType() != StaffJobType::None && !jobs.Contains(staff->JobType())) jobs.push_back(staff->JobType());
  }
  return jobs;
}

std::string StaffManager::GetJobName(StaffJobType job) {
  constexpr int kAllJobsText = 7;
  constexpr int kWaiterText = 110000;
  if (job < StaffJobType::None || job > StaffJobType::Chef) return {};
  // Waiter is 1 and takes text 110000, Chef is 6 and takes 110005.
  return Korvel::LocalizationManager::GetString(job == StaffJobType::None ? kAllJobsText
                                                                          : kWaiterText + static_cast<int>(job) - 1);
}

// --- Posts ---

void StaffManager::SetStaffToWork(const StaffPtr& staff, int workId, bool isAuto, std::optional<engine::Vec3> flyPos) {
  // Null for a member who is not hired. The post is then only emptied, and the member passed in is
  // the one reported.
  const StaffPtr hired = GetStaffData(staff->Id());
  const int scoreBefore = isAuto ? 0 : GetAllStaffScore();

  // The holder leaves first. If that is the same member, their work id is now 0, so the next step
  // clears nothing and they are simply posted again. workId must lie between 1 and the size of the
  // table.
  if (const StaffPtr holder = std::exchange(workTable[workId - 1], nullptr)) holder->SetWork(false, 0);
  if (hired) {
    // The old post is cleared while the record still names it: moving from 2 to 5 empties index 1
    // and fills index 4.
    if (hired->WorkConfigId() > 0) workTable[hired->WorkConfigId() - 1] = nullptr;
    hired->SetWork(true, workId);
    workTable[workId - 1] = hired;
  }
  SaveData();

  if (!isAuto) LevelManager::Instance().SetLevelScore(ScoreType::Staff, GetAllStaffScore() - scoreBefore, true, flyPos);
  const StaffPtr moved = hired ? hired : staff;
  game::event().Send(MsgType::StaffEmploy, moved);
  TaskUtil::Send(TaskType::StaffWorkCountByJob, std::to_string(static_cast<int>(moved->JobType())),
                 GetWorkStaffList(moved->JobType()).Count());
}

void StaffManager::SetBranchWork(const StaffPtr& staff, BranchStoreData& store, int previousId, int index) {
  if (!staff) return;
  if (previousId > 0) {
    // Comes before the flag is set below, so a member put back in their own slot still ends up
    // posted.
    if (const StaffPtr previous = GetStaffData(previousId)) previous->SetBranchWork(false);
  }
  // One slot at a time: a member posted elsewhere moves here.
  BranchStoreMgr& stores = BranchStoreMgr::Instance();
  stores.OnDisStaff(staff->Id());
  staff->SetBranchWork(true);
  store.SetWork(staff->Id(), index);
  SaveData();
  stores.OnSave();
  game::event().Send(MsgType::MonopolyStaffEmploy, staff);
}

StaffManager::StaffPtr StaffManager::GetStaffByWork(int workId) const {
  if (workTable.HasIndex(workId - 1)) return workTable[workId - 1];
  engine::Log::Error("workConfigId not found: {}", workId);
  return nullptr;
}

StaffManager::Staffs StaffManager::GetAllStaffOfWork() const {
  return workTable.Where([](const StaffPtr& holder) { return holder != nullptr; });
}

IntList StaffManager::GetWorkStaffIdList() const {
  IntList ids;
  for (const StaffPtr& staff : GetAllStaffOfWork()) ids.push_back(staff->Id());
  return ids;
}

// Goes by the members' records rather than workTable, because ConstructStaffWorkList calls this
// while the table is still empty.
StaffManager::Staffs StaffManager::GetWorkStaffList(StaffJobType job) const {
  return OfJob(job).Where([](const StaffPtr& staff) { return staff->WorkConfigId() != 0; });
}

StaffManager::StaffPtr StaffManager::GetWorkStaff(StaffJobType job, FoodSubType subType) const {
  return GetStaffList(job).Find([subType](const StaffPtr& staff) {
    return staff->WorkCfg() && staff->WorkCfg()->technique == static_cast<int>(subType);
  });
}

bool StaffManager::IsStaffNone(StaffJobType job) const {
  return OfJob(job).Any([](const StaffPtr& staff) { return staff->WorkConfigId() == 0; });
}

bool StaffManager::IsWorkNone(const Korvel::WorkConfig& work) const {
  return GameData::Instance().IsUnlockWorkId(work.id) && !GetStaffByWork(work.id) &&
         IsStaffNone(static_cast<StaffJobType>(work.job));
}

bool StaffManager::IsHaveNoneWork() const {
  return Tables().GetAllWorkConfig().Any([this](auto work) { return IsWorkNone(*work); });
}

StaffJobType StaffManager::DrawJob(bool strongest) const {
  constexpr int kHalf = 5000;
  const Staffs ranked =
      SortedBy(GetAllStaffOfWork(), [=](const StaffData& staff) { return strongest ? -staff.Score() : staff.Score(); });
  engine::List<StaffJobType> jobs;
  for (const StaffPtr& staff : ranked) {
    if (!jobs.Contains(staff->JobType())) jobs.push_back(staff->JobType());
  }
  // Returning here also keeps the division below from dividing by zero when there is a single job.
  if (jobs.Count() < 2) return jobs.empty() ? StaffJobType::None : jobs[0];

  // The first job gets half the weight and the others share the other half: four jobs give 5000,
  // 1666, 1666 and 1666.
  std::vector<int> weights(jobs.size(), kHalf / (jobs.Count() - 1));
  weights[0] = kHalf;
  return jobs[UtilTool::RandomIndex(weights)];
}

// --- The price of levels ---

int StaffManager::GetShardsNum(engine::Ptr<const Korvel::StaffLevelConfig> levelCfg, int quality) {
  return levelCfg ? ListExtension::ValueOfKey(levelCfg->shards, quality).value_or(0) : 0;
}

// levelNum counts the levels beyond the first: level 10 with 2 adds the rows for 10, 11 and 12.
// Levels without a row are skipped and cost nothing.
IntMap StaffManager::GetStaffUpLevelCost(const Korvel::StaffConfig& cfg, int level, int levelNum) {
  IntMap price;
  for (int n = levelNum; n >= 0; --n) {
    const auto row = Tables().GetStaffLevelCfg(cfg.attr_sub, level + n);
    if (!row) continue;
    for (int i = 0; i + 1 < row->cost.Count(); i += 2) price[row->cost[i]] += row->cost[i + 1];
    // This makes an entry even for zero shards, so the price is empty only when no level had a
    // row.
    price[cfg.shards] += GetShardsNum(row, cfg.quality);
  }
  return price;
}

bool StaffManager::CheckStaffUpLevelCost(const Korvel::StaffConfig& cfg, int level, int levelNum) {
  // Here levelNum is the number of levels, hence the minus one. Zero levels, or levels without
  // rows, leave the price empty and the answer false.
  const IntMap price = GetStaffUpLevelCost(cfg, level, levelNum - 1);
  return !price.empty() && PropsManager::Instance().CheckRewardNum(price);
}
