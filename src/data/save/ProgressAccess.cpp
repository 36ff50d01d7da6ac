#include "data/save/ProgressAccess.h"

#include <limits>

#include "data/config/GameConstant.h"
#include "data/config/rows/PraiseRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Log.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeTool.h"
#include "framework/util/TimeUtil.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"

namespace {

constexpr int kGoldItem = 1;
constexpr int kDiamondItem = 2;
constexpr int kStreetEventsKept = 10;

using TaskField = SavedList<TaskData> SerializationGameData::*;

TaskField FieldOf(TaskCategory category) {
  switch (category) {
    case TaskCategory::Normal: return &SerializationGameData::normalTaskDatas;
    case TaskCategory::Daily: return &SerializationGameData::dailyTaskDatas;
    case TaskCategory::Story: return &SerializationGameData::storyTaskDatas;
    case TaskCategory::Breaking: return &SerializationGameData::breakOutTaskDatas;
    case TaskCategory::None: break;
  }
  return nullptr;
}

// Gives what was really added or taken.
int ChangeBalance(int& balance, int amount, engine::Vec3 flypos, int flag, auto changeEvent) {
  if (amount == 0) return 0;
  const int before = balance;
  balance = std::max(0, engine::ClampToInt(int64_t{before} + amount));
  const int change = balance - before;
  ProgressAccess::SetDirty(true);
  game::event().Send(changeEvent, amount > 0 ? flypos : engine::Vec3{}, amount > 0 ? flag : 0);
  return change;
}

// Stores the value, tells the listeners and then marks the record.
template <class T>
void Announce(T& field, std::type_identity_t<T> value, bool forceSave, auto event, auto... arguments) {
  field = std::move(value);
  game::event().Send(event, arguments...);
  ProgressAccess::SetDirty(forceSave);
}

}  // namespace

SerializationGameData& ProgressAccess::Record() { return *GameData::Instance().progress_; }

int ProgressAccess::Repaired(int& balance) {
  if (balance < 0) Store(balance, 0, true);
  return balance;
}

int64_t ProgressAccess::OrAYearAgo(int64_t timestamp) {
  return timestamp > 0 ? timestamp : GameTime::DateTimeToLongTimeStamp(GameTime::Now().AddMonths(-12));
}

void ProgressAccess::Append(IntList& list, int id) {
  list.push_back(id);
  SetDirty();
}

// --- The player ---

void ProgressAccess::SetPlayerLevel(int level) {
  Record().playerLevel = level;
  GameData::VerifyData()->SetLevel(level);
  FunctionMgr::Instance().CheckFunctionOpen();
  game::event().Send(MsgType::PlayerLevelChange, level);
  game::event().Send(MsgType::RestBtnState);
  SetDirty();
}

int ProgressAccess::GetPlayerExp() {
  if (Record().playerExp < 0) SetPlayerExp(0);
  return Record().playerExp;
}

void ProgressAccess::SetPlayerExp(int exp, std::optional<engine::Vec3> flypos, bool isChange) {
  int64_t gained = int64_t{exp} - Record().playerExp;
  Store(Record().playerExp, exp);
  if (!isChange) return;
  if (gained <= 0) gained += LevelManager::Instance().GetUpLevelNeedExp(GetPlayerLevel() - 1);
  game::event().Send(MsgType::PlayerExpChange, flypos.value_or(engine::Vec3{}), engine::ClampToInt(gained));
}

// The count stops at its top instead of wrapping round to a negative one.
void ProgressAccess::SetLoginCount() {
  int& count = Record().loginCount;
  if (count < std::numeric_limits<int>::max()) ++count;
  Analytics::game_login(count);
}

void ProgressAccess::AddGold(int gold, std::optional<engine::Vec3> flypos, int flag, bool isFood) {
  Repaired(Record().gold);
  const int added = ChangeBalance(Record().gold, gold, flypos.value_or(engine::Vec3{}), flag, MsgType::GoldChange);
  if (added < 0) Record().goldSpent -= added;
  if (gold > 0 && isFood) TaskUtil::Send(TaskType::GetGold, {}, added);
  game::event().Send(MsgType::ItemNumChange, kGoldItem);
}

void ProgressAccess::AddDiamond(int diamond, std::optional<engine::Vec3> flypos, int flag) {
  Repaired(Record().diamond);
  ChangeBalance(Record().diamond, diamond, flypos.value_or(engine::Vec3{}), flag, MsgType::DiamondChange);
  if (diamond < 0) TaskUtil::Send(TaskType::ExpendDiamond, {}, engine::ClampToInt(-int64_t{diamond}));
  game::event().Send(MsgType::ItemNumChange, kDiamondItem);
}

void ProgressAccess::BookPurchase(const std::string& what, int gold) {
  if (gold <= 0) return;
  Record().goldPaidFor[what] += gold;
  SetDirty(true);
}

int64_t ProgressAccess::GetUnaccountedGold() const {
  int64_t booked = 0;
  for (const auto& [what, gold] : Record().goldPaidFor) booked += gold;
  return Record().goldSpent - booked;
}

const std::string& ProgressAccess::GetRestaurantTitle() {
  std::string& title = Record().restaurantTitle;
  if (title.empty()) Store(title, GameConstant::InitName());
  return title;
}

// The player typed it and may close the game at once: it goes to the disk within a few frames, not at the next pass.
void ProgressAccess::SetRestaurantTitle(std::string title) {
  Announce(Record().restaurantTitle, std::move(title), true, MsgType::RestaurantTitleChange);
}

// --- The restaurant, its dishes and its staff ---

void ProgressAccess::SetRegionUnlock(int regionId) {
  Record().regionUnlock[regionId] = true;
  TaskUtil::Send(TaskType::UnlockRegion, std::to_string(regionId));
  game::event().Send(MsgType::RegionUnlock, regionId);
  SetDirty();
}

void ProgressAccess::SetAreaUnlock(int areaId, bool isAuto) {
  Record().areaUnlock[areaId] = true;
  TaskUtil::Send(TaskType::UnlockArea, std::to_string(areaId));
  game::event().Send(MsgType::AreaUnlock, isAuto);
  SetDirty();
}

void ProgressAccess::SetFacilityDatas(SavedList<engine::Shared<FacilityData>> list) {
  Announce(Record().facilityDatas, std::move(list), false, MsgType::FacilityDataChange);
}

void ProgressAccess::SetWearIllusionId(const std::string& suitTag, int facilityId) {
  Announce(Record().wearIllusionMap[suitTag], facilityId, false, MsgType::StoreMagicallyChange, suitTag, facilityId);
}

void ProgressAccess::SetFoodDatas(SavedList<engine::Shared<FoodData>> list) {
  Announce(Record().foodDatas, std::move(list), true, MsgType::DishesChange);
}

void ProgressAccess::SetStaffDatas(SavedList<engine::Shared<StaffData>> list) {
  Announce(Record().staffDatas, std::move(list), true, MsgType::StaffDataChange);
}

const IntList& ProgressAccess::GetRecruitDataList() {
  std::optional<IntList>& counters = Record().recruitDataList;
  if (!counters) counters = IntList{0, 0};
  return *counters;
}

void ProgressAccess::UnlockWorkId(int workId) {
  if (IsUnlockWorkId(workId)) return;
  Append(Record().unlockWorkIds, workId);
  game::event().Send(MsgType::UnlockStaffPos);
}

// --- Guests and praise ---

void ProgressAccess::AddCustomerGroupConsumeCount(int groupId) {
  Count(Record().customerGroupConsumeCount[groupId], 1);
  game::event().Send(MsgType::CustomerGroupConsume, groupId);
}

void ProgressAccess::AddCustomerGroupStoryCount(int groupId) {
  Count(Record().customerGroupStoryCount[groupId], 1);
  game::event().Send(MsgType::CustomerGroupStory, groupId);
}

void ProgressAccess::UnlockCustomer(int customerId) {
  if (IsUnlockCustomer(customerId)) return;
  Record().unlockCustomerList.push_back(engine::MakeShared<CustomerData>(customerId));
  SetDirty();
}

engine::Shared<CustomerData> ProgressAccess::GetUnlockCustomerData(int customerId) const {
  return Record().unlockCustomerList.Find([&](const auto& kind) { return kind->Id() == customerId; });
}

void ProgressAccess::AddPraisePoint(int p) {
  const int limit = PraiseManager::Instance().PraiseCfg()->num;
  BreakingTaskMgr::Instance().AddPraiseCount();
  const int points = std::min(engine::ClampToInt(int64_t{Record().praisePoint} + p), limit);
  Announce(Record().praisePoint, points, false, MsgType::PraisePointChange);
}

void ProgressAccess::SetPraiseRecords(SavedList<PraiseRecord> list) {
  Announce(Record().praiseRecords, std::move(list), false, MsgType::PraiseRecordsChange);
}

// --- Items and tasks ---

void ProgressAccess::SetPropsDataList(SavedList<engine::Shared<PropsData>> list) {
  Store(Record().propsDatas, list, true);
  game::event().Send(MsgType::PropsDataChange);
}

SavedList<TaskData> ProgressAccess::GetTaskDatas(TaskCategory category) const {
  const TaskField field = FieldOf(category);
  return field ? Record().*field : nullptr;
}

void ProgressAccess::SetTaskDatas(TaskCategory category, SavedList<TaskData> tasks) {
  if (const TaskField field = FieldOf(category)) Announce(Record().*field, std::move(tasks), true, MsgType::TaskChange);
}

// --- Days and weeks ---

void ProgressAccess::SetLastLoginTime() {
  Store(Record().lastLoginTimeTs, GameTime::DateTimeToLongTimeStamp(GameTime::Now()));
}

bool ProgressAccess::IsNextDay() const {
  return TimeUtil::GetCrossDay(GameTime::GetDateTime(GetLastLoginTime()), GameTime::Now()) > 0 &&
         !Record().resetDays.Contains(GameTime::Now().DayNumber());
}

bool ProgressAccess::IsOtherDay() const {
  return TimeUtil::GetCrossDay(GameTime::GetDateTime(GetLastLoginTime()), GameTime::Now()) != 0;
}

void ProgressAccess::NoteDailyReset() {
  // Enough to tell the days of a clock that went back a week and came forward again.
  constexpr int kKeptDays = 8;
  IntList days = Record().resetDays;
  days.push_back(GameTime::Now().DayNumber());
  if (days.Count() > kKeptDays) days.erase(days.begin(), days.end() - kKeptDays);
  Store(Record().resetDays, std::move(days));
}

bool ProgressAccess::IsNextWeek() const {
  const engine::DateTime now = GameTime::Now(), last = GameTime::GetDateTime(GetLastLoginTime());
  if (now <= last || TimeTool::DatesAreInTheSameWeek(now, last)) return false;
  // A clock that went back to an earlier week and came forward again finds this week's days reset already.
  const int monday = TimeTool::GetMonday(now).DayNumber();
  return !Record().resetDays.Any([monday](int day) { return day >= monday && day < monday + 7; });
}

int ProgressAccess::GetInstallDay() const {
  if (GetInstallTime() <= 0) return 0;
  return GameTime::Now().DayNumber() - GameTime::GetDateTime(GetInstallTime()).DayNumber();
}

void ProgressAccess::ResetDailyData() {
  engine::Log::Info("ResetDailyData-----------------------------");
  shop().ResetDailyInfo();
  commissionData().ResetDailyInfo();
  shopFoodData().ResetDailyInfo();
}

// --- Ads and side games ---

void ProgressAccess::SetADShow() {
  Count(Record().adShow, 1);
  Analytics::game_ad_show(GetADShow());
}

void ProgressAccess::SetADEnd(double revenue, int ad_id) {
  Count(Record().adEnd, 1);
  const int n = GetADEnd();
  Analytics::game_ad_show_end(n, n / 5, n / 10, n / 15, n / 20, revenue, ad_id);
}

void ProgressAccess::AddFruitSlotsScore(int n) {
  Count(Record().shopFruitSlotsScore, n);
  game::event().Send(MsgType::FruitSlotsScoreChange);
}

void ProgressAccess::SetMonopolyEventList(int eventId, IntList rewards) {
  auto& events = Record().monopolyEventList;
  if (events.Count() >= kStreetEventsKept) events.erase(events.begin());
  events.push_back({eventId, GameTime::UtcNow().ToString(), std::move(rewards)});
  game::event().Send(MsgType::MonopolyRecordChange);
  SetDirty();
}
