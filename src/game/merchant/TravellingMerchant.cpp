/*
 * Runs one merchant visit as a chain of events, each settled by an answer that succeeds or fails
 * by chance. A main-line visit draws several events for a customer, while a street visit has at
 * most one. Settling an answer changes the happiness, pays the reward or punishment and moves to
 * the next event; after the last one a main-line visit also pays a final reward by happiness. The
 * extra chances from staff are a snapshot that `UpdateProbList` takes for the current event, so it
 * has to run again when the event changes.
 */
#include "game/merchant/TravellingMerchant.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/services/Random.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/guests/CustomerData.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "online/analytics/Analytics.h"

namespace {

// A base of 1 has a logarithm of zero and would divide by it, so 2 is the smallest whole base that
// works.
constexpr int kMinLogBase = 2;
constexpr const char* kSucceeded = "成功";
constexpr const char* kFailed = "失败";

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

}  // namespace

// Events are removed at random until `storeevent_num` remain, which keeps the rest in table order.
// From five events with a limit of 3, two are dropped.
TravellingMerchant::TravellingMerchant(const Korvel::EventCustomerConfig& row, const Visit& visit)
    : type(EventType::MainLine), eventCustomerConfig(&row), eventIdList(row.storeevent) {
  while (eventIdList.Count() > row.storeevent_num) eventIdList.RemoveAt(engine::Random::Range(0, eventIdList.Count()));
  SetCurrentEvent(0);
  customerConfig = Tables().GetCustomerConfigById(row.customer);
  if (customerConfig) personConfig = Tables().GetPersonConfigById(customerConfig->res_id);
  if (personConfig && !personConfig->skin.empty()) skinConfig = Tables().GetSkinConfigById(personConfig->skin[0]);
  happyPoint = visit.happy;
  t = visit.waitTime;
  birthPosition = visit.birthPosition;
  standPosition = visit.standPosition;
}

TravellingMerchant::TravellingMerchant(const Korvel::EventStreetConfig& row)
    : type(EventType::Street), eventStreetConfig(&row) {
  if (!row.streetevent.empty()) eventIdList.push_back(engine::Random::Pick(row.streetevent));
  SetCurrentEvent(0);
}

// An index outside the list, as with an empty one, leaves no current event. The stored extra
// chances are not refreshed here.
void TravellingMerchant::SetCurrentEvent(int index) {
  currEventIdx = index;
  currentEventConfig = eventIdList.HasIndex(index) ? Tables().GetEventConfigById(eventIdList[index]) : nullptr;
}

void TravellingMerchant::Restore(engine::List<int> eventIds, int eventIdx, int happy, float stay) {
  // The list has to be in place before the index is set, because the event row is looked up
  // through it.
  eventIdList = std::move(eventIds);
  SetCurrentEvent(eventIdx);
  happyPoint = happy;
  t = stay;
}

// --- Chances ---

int TravellingMerchant::LogTerm(int scoreSum, int base) {
  // Without staff at work in the job the logarithm has no value: such a term adds nothing.
  if (scoreSum < 1 || base < kMinLogBase) return 0;
  // Multiplying the score by the base adds one full `kChanceScale`: with base 10, a score of 10
  // gives one scale and 100 gives two. A score of 1 gives zero.
  return engine::ToInt(std::log(static_cast<double>(scoreSum)) / std::log(static_cast<double>(base)) * kChanceScale);
}

// The numbers come in threes: a job, the base of its logarithm, and a third that is not read here.
// Each job's scores are summed before the logarithm is taken, so jobs add separate terms.
int TravellingMerchant::GetExtraProbByOption(const Korvel::EventQuestionConfig& optionConfig) {
  int result = 0;
  const engine::List<int>& triples = optionConfig.extra_probability;
  for (int i = 0; i + 1 < triples.Count(); i += 3) {
    int sum = 0;
    // Only those who hold a post help: staff of the job who stand idle, or are away, add nothing.
    for (const auto& staff : StaffManager::Instance().GetWorkStaffList(static_cast<StaffJobType>(triples[i]))) {
      sum += staff->Score();
    }
    result = engine::ClampToInt(int64_t{result} + LogTerm(sum, triples[i + 1]));
  }
  return result;
}

void TravellingMerchant::UpdateProbList() {
  // Emptied first, so that options of an earlier event leave nothing behind. Later staff changes
  // count only after another call.
  extraProbMap = {};
  if (!currentEventConfig) return;
  for (const int optionId : currentEventConfig->option) {
    const auto option = Tables().GetEventQuestionConfigById(optionId);
    if (option) extraProbMap[optionId] = GetExtraProbByOption(*option);
  }
}

int TravellingMerchant::GetExtraProbFromMap(const Korvel::EventQuestionConfig& optionConfig) const {
  return extraProbMap.Get(optionConfig.id);
}

// The sum may leave the range of the draw: a total of `kChanceScale` or more always succeeds, and
// a negative one always fails.
int TravellingMerchant::GetTotalProbFromMap(const Korvel::EventQuestionConfig& optionConfig) const {
  return engine::ClampToInt(int64_t{optionConfig.basic_probability} + GetExtraProbFromMap(optionConfig));
}

// --- Answers ---

bool TravellingMerchant::FinishCurrentEvent(const Korvel::EventQuestionConfig& optionConfig) {
  return FinishCurrentEvent(optionConfig, engine::Random::Range(0, kChanceScale));
}

// Taking the draw as a parameter lets a caller settle the outcome itself; the other overload
// supplies a random one.
bool TravellingMerchant::FinishCurrentEvent(const Korvel::EventQuestionConfig& optionConfig, int draw) {
  const bool failed = draw > GetTotalProbFromMap(optionConfig);
  // Picks the entry in `happy`: 0 for success, 1 for failure. If the entry is absent, happiness
  // stays as it is.
  const int outcome = failed ? 1 : 0;
  if (optionConfig.happy.HasIndex(outcome)) {
    happyPoint = engine::Clamp(happyPoint + optionConfig.happy[outcome], 0, kMaxHappy);
  }
  // Has to come before any reward is paid, since `RewardValue` multiplies main-line cash by it.
  // Without a row for the player's level the earlier multiple stays.
  if (const auto level = Tables().GetPlayerLevelConfigByLevel(GameData::Instance().GetPlayerLevel())) {
    goldMultiple = level->money;
  }
  // A visit counts against the limit once, as soon as the player has taken it up.
  if (type == EventType::MainLine && currEventIdx == 0) GameData::Instance().AddTravelMerchantDayCount();
  if (failed) {
    lastAnswerPaid = AddReward(optionConfig.punishment);
  } else {
    if (type == EventType::Street) {
      // The street closes the event square first, and pays the extra prize of a finished event to this run.
      MonopolyMapMgr::Instance().OnEventGridEnd();
      if (const auto street = MonopolyManager::Find(); street && street->GameController()) {
        street->GameController()->SetMerchant(this);
      }
    }
    lastAnswerPaid = AddReward(optionConfig.reward);
  }
  // Read before the index moves on, so that analytics names the event just answered.
  const int eventId = eventIdList.HasIndex(currEventIdx) ? eventIdList[currEventIdx] : 0;
  Analytics::game_event(eventId, optionConfig.id, failed ? kFailed : kSucceeded);

  if (currEventIdx + 1 < eventIdList.Count()) {
    SetCurrentEvent(currEventIdx + 1);
  } else {
    if (type == EventType::MainLine) {
      // Comes after the last answer has changed the happiness, which decides the tier. Street
      // visits skip this step.
      GetFinalReward(1);
      TaskUtil::Send(TaskType::EventComplate, {}, 1);
      Analytics::game_eventresult(happyPoint);
    }
    eventAllClear = true;
  }
  // Saved after the index has moved, so a restored visit continues with the next event. The
  // identity test keeps a street merchant from saving the shop's visit.
  if (const auto shop = TravellingMerchantShop::Find(); shop && shop->Merchant().get() == this) shop->SaveVisit();
  GameData::SetDirty(/*forceSave=*/true);
  return failed;
}

// On the street, amounts are multiplied by the reward rate, and street points also by the map's
// `eventgold`: 5 points at rate 3 and `eventgold` 20 give 300, while 5 of another item give 15. In
// the main line only cash is scaled. Negative counts keep their sign, so punishments grow too.
int TravellingMerchant::RewardValue(int itemId, int count) const {
  if (type == EventType::Street) {
    int64_t value = int64_t{count} * MonopolyManager::Instance().RewardRate();
    const auto open = MonopolyMapMgr::Instance().OpenMapData();
    const auto map = open ? open->MapCfg() : nullptr;
    if (itemId == PropsManager::ItemId::StreetPoints && map) value *= map->eventgold;
    return engine::ClampToInt(value);
  }
  if (type == EventType::MainLine && itemId == PropsManager::ItemId::Cash) {
    return engine::ClampToInt(int64_t{count} * goldMultiple);
  }
  return count;
}

namespace {

// The item of the street's race task, when there is one.
bool IsRaceItem(int itemId) {
  const auto task = MonopolyTaskMgr::Instance().GetPvpTaskData();
  const auto cfg = task ? MonopolyTaskMgr::TaskCfg(*task) : nullptr;
  return cfg && cfg->item == itemId;
}

}  // namespace

// Reads triples of kind, item id and count, and ignores an incomplete one at the end. The returned
// triples carry the amounts after scaling and limiting, and also list kinds for which nothing was
// granted.
engine::List<int> TravellingMerchant::AddReward(const engine::List<int>& reward) {
  engine::List<int> paid;
  for (int i = 0; i + 2 < reward.Count(); i += 3) {
    const int kind = reward[i];
    const int id = reward[i + 1];
    int value = RewardValue(id, reward[i + 2]);
    if (type == EventType::Street && IsRaceItem(id) && (kind == kRewardItem || kind == kRewardEnemy)) {
      // The race task's item goes to the race counts, the player's or, for kind 2, the rival's.
      MonopolyTaskMgr::Instance().AddContestPoints(value, /*forOpponent=*/kind == kRewardEnemy);
    } else if (kind == kRewardItem) {
      // A punishment takes what the bag holds, and never more.
      if (value < 0) value = std::max(value, -PropsManager::Instance().GetPropsCount(id));
      if (value != 0) PropsManager::Instance().AddProps(id, value);
    }
    paid.push_back(kind);
    paid.push_back(id);
    paid.push_back(value);
  }
  return paid;
}

// Searches from the last tier down for the first whose lower bound is reached, which relies on
// rows in rising order: with bounds 0, 40 and 80, a happiness of 65 takes the tier of 40.
// `ability` scales only the customer's liking, not the items.
void TravellingMerchant::GetFinalReward(float ability) {
  const auto& tiers = Tables().GetAllHappyConfig();
  if (tiers.empty()) return;
  happyConfig = nullptr;
  for (int i = tiers.Count() - 1; i >= 0 && !happyConfig; --i) {
    if (!tiers[i]->scope.empty() && tiers[i]->scope[0] <= happyPoint) happyConfig = tiers[i];
  }
  // A happiness below every tier takes the lowest.
  if (!happyConfig) happyConfig = tiers[0];
  AddReward(happyConfig->reward);
  // A street merchant has no customer row, and a customer without an unlocked record gains no
  // liking.
  if (customerConfig) {
    if (const auto guest = GameData::Instance().GetUnlockCustomerData(customerConfig->id)) {
      guest->AddFavoExp(engine::ToInt(static_cast<double>(happyConfig->addlikability) * ability));
    }
  }
  if (const auto shop = TravellingMerchantShop::Find()) shop->ResetConsumeCount();
  GameData::SetDirty(/*forceSave=*/true);
}

void TravellingMerchant::OnUpdate(float dt) {
  // The last step may carry the value slightly below zero, from 0.01 to -0.02 for a `dt` of 0.03,
  // where it then stays. Test for zero or less, not for equality.
  if (t > 0) t -= dt;
}
