/*
 * Draws recruits, turns repeats into shards and moves the recruit level along. A pull in `Recruit`
 * takes a scripted staff member while the recruit count still lies inside the first-staff list,
 * and otherwise a lottery picked by `GetFixedLottery`. Both paths update the same saved pair: the
 * draws since the last hit and the current chance. The recruit level and its experience are held
 * in the manager, and each change to them is written through to `GameData`.
 */
#include "data/config/ConfigMgr.h"
#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "engine/services/Random.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "online/analytics/Analytics.h"

namespace {

constexpr int kOrdinaryLottery = 1;
constexpr int kGuaranteedLottery = 2;
constexpr int kCertain = 10000;

// The rules of the guaranteed draw. Chances are in ten-thousandths.
struct Guarantee {
  static Guarantee FromTable() {
    const Korvel::GlobalConfig& row = *Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::StaffLottery);
    // Filled by position: `value` and the first four list entries must stay in the order of the
    // fields below.
    return {row.value, row.list[0], row.list[1], row.list[2], row.list[3]};
  }

  int specialLottery;  // for a hit while another lottery than the ordinary one is due
  int baseChance;
  int growsAfter;
  int growth;
  int certainAt;
};

const Korvel::StaffConfig& StaffRow(int id) { return *GameDataHelp::Instance().GetStaffConfigById(id); }

}  // namespace

int StaffManager::GetFixedLottery() {
  GameData& save = GameData::Instance();
  int lottery = kOrdinaryLottery;
  const IntList& early = Restaurant::Instance().fixedRecruit;
  // Pairs of a recruit count and a lottery. The loop doesn't stop at a match, so the last matching
  // pair wins: with {10, 5, 3, 4}, 2 recruits so far give lottery 4, and 6 give lottery 5.
  for (int i = 0; i + 1 < early.Count(); i += 2) {
    if (save.GetRecruitCount() < early[i]) lottery = early[i + 1];
  }

  const Guarantee rules = Guarantee::FromTable();
  // Counts this draw too, so the draw numbered `certainAt` since the last hit is already the
  // certain one.
  const int draws = save.GetRecruitDataList()[0] + 1;
  const int chance = draws < rules.certainAt ? save.GetRecruitDataList()[1] : kCertain;
  if (engine::Random::Range(0, kCertain) < chance) {
    save.AddRecruitDataList(0, rules.baseChance);
    return lottery == kOrdinaryLottery ? kGuaranteedLottery : rules.specialLottery;
  }
  // A raised chance first helps the next draw. With a base of 200, `growsAfter` 50 and a growth of
  // 500, the 51st miss in a row passes on 700, the 52nd 1200.
  save.AddRecruitDataList(draws, draws > rules.growsAfter ? chance + rules.growth : chance);
  return lottery;
}

engine::List<RewardItemData> StaffManager::Recruit(int n, int lotteryId) {
  GameData& save = GameData::Instance();
  const IntList& firstStaff = GameConstant::Instance().FirstStaff();
  engine::List<RewardItemData> results;
  for (int i = 0; i < n; ++i) {
    RewardItemData result;
    // The count is both the index here and the limit test in `GetFixedLottery`, so it has to go up
    // once per pull, after the draw.
    if (firstStaff.HasIndex(save.GetRecruitCount())) {
      const int staffId = firstStaff[save.GetRecruitCount()];
      result.itemId = staffId;
      result.type = LotteryItemType::Staff;
      result = GetStaffItemData(result);
      // A scripted pull counts towards the guarantee as well: top quality restarts the count,
      // anything else adds a miss, though without the growth.
      const int draws = StaffRow(staffId).quality == kTopQuality ? 0 : save.GetRecruitDataList()[0] + 1;
      save.AddRecruitDataList(draws, Guarantee::FromTable().baseChance);
    } else {
      const int fixedLottery = GetFixedLottery();
      // `GetFixedLottery` starts from lottery 1, so `lotteryId` is used only where a table entry
      // of zero or less was picked.
      const auto prize = LotteryManager::Instance().Draw(fixedLottery > 0 ? fixedLottery : lotteryId);
      result = prize.record;
      if (prize.isOwed) PropsManager::Instance().AddProps(result.itemId, result.num);
    }

    if (result.type == LotteryItemType::Staff) Analytics::game_recruit(result.itemId);
    results.push_back(std::move(result));
    save.AddRecruitCount();
  }
  SaveData();
  TaskUtil::Send(TaskType::EmployCount, "", n);
  return results;
}

// `fragment` is an item id followed by an amount. The staff member must be owned under `configId`
// as record id, which the callers check first. An empty result means that the row has no shards
// and nothing was granted.
std::optional<RewardItemData> StaffManager::GrantShards(int configId) {
  const IntList& shards = StaffRow(configId).fragment;
  if (shards.empty()) return {};
  PropsManager::Instance().AddProps(shards[0], shards[1]);
  // Drawn again: the notice shows them as one of the team, whether or not they were ever introduced.
  const StaffPtr staff = GetStaffData(configId);
  staff->isNew = false;
  _staffShowList.push_back(staff);
  return PropsManager::Instance().GetEverythingItemData(shards[0], shards[1]);
}

RewardItemData StaffManager::GetStaffItemData(RewardItemData record) {
  // A repeat without shards gives back the record unchanged.
  if (IsUnlock(record.itemId)) return GrantShards(record.itemId).value_or(record);
  const StaffPtr staff = AddOneStaffData(record.itemId);
  record.name = staff->Name();
  record.iconPath = staff->SkinConfig()->icon;
  record.num = 1;
  record.qualityUrl = staff->StaffQualityCfg()->picture;
  record.isShow = false;
  return record;
}

void StaffManager::AddStaffList(int configId, int count, engine::List<RewardItemData>* rewards) {
  // Ownership is tested anew in each round: 3 of a fixed member not yet owned make one hire and
  // two grants of shards. The shards are granted even when `rewards` is null.
  for (int i = 0; i < count; ++i) {
    if (!IsUnlock(configId)) {
      AddOneStaffData(configId);
    } else if (const auto shards = GrantShards(configId); shards && shards->isShow && rewards) {
      rewards->push_back(*shards);
    }
  }
  SaveData();
}

IntList StaffManager::GetLotteryStaffList() {
  IntList staffIds;
  for (const int lottery : {kGuaranteedLottery, kOrdinaryLottery, Guarantee::FromTable().specialLottery}) {
    const auto rows = LotteryManager::Instance().GetLotteryConfigList(lottery);
    if (!rows) continue;
    for (const auto row : *rows) {
      if (!staffIds.Contains(row->staffid)) staffIds.push_back(row->staffid);
    }
  }
  return staffIds;
}

// --- The recruit level ---

engine::Ptr<const Korvel::RecruitConfig> StaffManager::RecruitLevelCfg() const {
  return GameDataHelp::Instance().GetRecruitConfigById(RecruitLevel());
}

int StaffManager::RecruitRewardId() const { return RecruitLevelCfg()->reward[0]; }

int StaffManager::RecruitRewardVal() const { return RecruitLevelCfg()->reward[1]; }

void StaffManager::SetRecruitLevel(int level) {
  GameData& save = GameData::Instance();
  const auto& rows = GameDataHelp::Instance().GetAllRecruitConfig();
  if (level > rows.Count()) {
    level = 1;
    save.SetLoopReward(true);
  }
  // The flag is saved, so once set it steers later calls too. With 10 rows of which 6 to 10 loop,
  // level 11 first becomes 1 and then 6.
  if (save.GetLoopReward()) {
    const auto looping = rows.Where([](auto row) { return row->loop == 1; });
    const auto next = looping.Find([level](auto row) { return row->id >= level; });
    level = next ? next->id : looping.empty() ? 1 : looping[0]->id;
  }
  _recruitLevel = level;
  save.SetRecruitLevel(level);
}

void StaffManager::AddExp(int exp) {
  _recruitExp += exp;
  GameData::Instance().SetRecruitExp(_recruitExp);
}

void StaffManager::GetRecruitReward() {
  if (_recruitExp < RecruitLevelCfg()->exp) return;
  // Price and reward come from the current level's row, so the level may rise only at the end.
  // Surplus experience stays: 130 against a price of 100 leaves 30.
  AddExp(-RecruitLevelCfg()->exp);
  PropsManager::Instance().AddProps(RecruitRewardId(), RecruitRewardVal());
  PropsManager::Instance().ShowGetEverythingPanel(RecruitRewardId(), RecruitRewardVal());
  SetRecruitLevel(RecruitLevel() + 1);
}
