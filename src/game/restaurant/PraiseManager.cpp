/*
 * Turns a settled order into guest reviews, keeps the latest of them in a short list, and derives
 * the rating and a spoken complaint from that list. CalcPraise chooses the kind of review for each
 * guest, and what it leaves passes through AddRecord, which trims the list, adds a praise point
 * and raises needSave for OnUpdate to turn into a save. The reward methods read and write level,
 * points and count in GameData, so they meet the reviews only through the points.
 */
#include "game/restaurant/PraiseManager.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/food/FoodData.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "online/GameTime.h"

using engine::Random;
using Korvel::LocalizationManager;

namespace {

constexpr int kUnratedText = 1405;
// Where the titles of the rating bands turn from "Room to Grow" to "Mixed Reviews" and on to "Well Liked".
constexpr int kMixedFrom = 40;
constexpr int kLikedFrom = 60;

// Doubles as the highest level id, so the ids in the table have to run from 1 without gaps.
int LevelCount() { return GameDataHelp::Instance().GetAllPraiseConfig().Count(); }

}  // namespace

bool PraiseManager::IsOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Praise); }

// --- Levels and rewards ---

int PraiseManager::PraiseCfgId() const { return engine::Clamp(GameData::Instance().GetPraiseCfgId(), 1, LevelCount()); }

// Caps only the upper end; an id below 1 is stored as given and raised to 1 when PraiseCfgId reads
// it.
void PraiseManager::SetPraiseCfgId(int id) { GameData::Instance().SetPraiseCfgId(std::min(id, LevelCount())); }

engine::Ptr<const Korvel::PraiseConfig> PraiseManager::PraiseCfg() const {
  return GameDataHelp::Instance().GetPraiseToPlayerLevelConfig(PraiseCfgId());
}

int PraiseManager::GetRewardCount() const { return GameData::Instance().GetPraiseGetRewardCount(); }

void PraiseManager::SetGetRewardCount(int count) {
  // With a `level` of 3, the third reward on any level but the last stores 0 and moves up. On the
  // last level the count goes on past 3 until it reaches `limit`; a higher one is dropped and the
  // stored count stays.
  if (count >= PraiseCfg()->level) {
    if (PraiseCfgId() < LevelCount()) {
      count = 0;
      SetPraiseCfgId(PraiseCfgId() + 1);
    } else if (count > PraiseCfg()->limit) {
      return;
    }
  }
  GameData::Instance().SetPraiseGetRewardCount(count);
}

// Reads the last row because SetGetRewardCount looks at `limit` on the last level only.
int PraiseManager::MaxGetCount() const { return GameDataHelp::Instance().GetAllPraiseConfig().back()->limit; }

bool PraiseManager::IsMaxGetReward() const {
  return GameData::Instance().GetMaxPraiseRewardGetCount() >= Restaurant::Instance().maxPraiseRewardGetCount;
}

bool PraiseManager::CanGetReward() const {
  return !IsMaxGetReward() && GameData::Instance().GetPraisePoint() >= PraiseCfg()->num;
}

bool PraiseManager::CanFruitSlots() const {
  // A pair: the id of the prop to pay with, then the amount.
  const auto& cost = PraiseCfg()->cost;
  return PropsManager::Instance().GetPropsCount(cost[0]) >= cost[1];
}

// --- Reviews ---

void PraiseManager::CalcPraise(const OrderForm& order) {
  if (!IsOpen()) return;
  for (const auto& customer : order.GetCustomerGroup()->Customers()) {
    customer->HideEmoteHud();
    // A bonus of zero means the guest complains about the wait, whatever dishes were served.
    if (order.BasePraiseBonus() != 0) {
      GetPraise(*customer, order);
      continue;
    }
    AddPraiseSubTypeRecord(PraiseSubType::PatienceNotEnough, customer);
    if (const auto& lines = customer->Config()->leaveAngry; customer->WantTalk() && !lines.empty()) {
      customer->Talk(CustomerGroupState::GroupLeaveState, Random::Pick(lines));
    }
  }
}

void PraiseManager::GetPraise(Customer& customer, const OrderForm& order) {
  engine::List<int> favourites;
  // GetPraiseNum has to run first, as it fills `favourites`. A guest who got a favourite but whose
  // isPraise is false falls through to the complaint about a missing dish, provided some favourite
  // is unlocked.
  if (GetPraiseNum(favourites, customer, order) > 0 && customer.isPraise) {
    AddDishReview(PraiseSubType::Recipe, favourites, customer);
  } else if (!customer.UnlockFavoFoodIds().empty()) {
    AddDishReview(PraiseSubType::MissingRecipe, customer.UnlockFavoFoodIds(), customer);
  }
}

int PraiseManager::GetPraiseNum(engine::List<int>& dishIds, const Customer& customer, const OrderForm& order) {
  dishIds.clear();
  for (const auto& dish : order.Foods()) {
    // A dish ordered twice is listed twice, which also makes it twice as likely to be the one the
    // review names.
    if (!dish->GetPraise(customer).empty()) dishIds.push_back(dish->Id());
  }
  return dishIds.Count();
}

engine::Ptr<const Korvel::PraiseInfoConfig> PraiseManager::GetPraiseInfoConfigByType(PraiseSubType type) {
  const auto reviews = GameDataHelp::Instance().GetAllPraiseInfoConfig().Where(
      [=](auto review) { return review->sub_id == static_cast<int>(type); });
  // Null when the table has no review of this kind; both callers then record nothing.
  return reviews.empty() ? nullptr : Random::Pick(reviews);
}

void PraiseManager::AddDishReview(PraiseSubType type, const engine::List<int>& dishIds, Customer& customer) {
  // Both calls in GetPraise make sure that `dishIds` holds at least one id to pick from.
  if (const auto review = GetPraiseInfoConfigByType(type)) AddRecord(*review, Random::Pick(dishIds), customer);
}

void PraiseManager::AddPraiseSubTypeRecord(PraiseSubType type, engine::Ref<Customer> customer) {
  if (const auto review = GetPraiseInfoConfigByType(type)) AddRecord(*review, 0, customer);
}

void PraiseManager::AddRecord(const Korvel::PraiseInfoConfig& review, int foodId, engine::Ref<Customer> customer) {
  // The oldest review is at the front. With room for 20, the 21st pushes out the first before it
  // is added, so the rating covers recent guests only.
  if (records.Count() >= maxRecordLength) records.RemoveAt(0);
  // A 0 stands for no dish or no guest.
  records.push_back({review.id, foodId, customer ? customer->Config()->id : 0, GameTime::UtcNow().ToString()});
  // Points stop at the `num` of the current level. With a `num` of 10, a review that finds 9
  // points makes it 10; the next one adds none and sends PraiseChange instead. The review itself
  // is kept either way.
  if (GameData::Instance().GetPraisePoint() < PraiseCfg()->num) {
    GameData::Instance().AddPraisePoint(1);
  } else {
    game::event().Send(MsgType::PraiseChange);
  }
  // Only a flag, so that a whole group reviewing in one frame costs a single save.
  needSave = true;
  if (customer) game::event().Send(MsgType::PraiseRollChange, customer->GetNode().Position(), 1);
}

engine::List<PraiseManager::ShownReview> PraiseManager::FoldRepeats(const engine::List<PraiseRecord>& records) {
  engine::List<ShownReview> shown;
  for (const PraiseRecord& record : records) {
    if (!shown.empty()) {
      ShownReview& last = shown.back();
      // Compares with the last shown entry alone and ignores the time. Reviews A, A, B, A
      // therefore become A twice, B once and A once.
      if (last.record.cfgId == record.cfgId && last.record.foodId == record.foodId &&
          last.record.customerId == record.customerId) {
        last.record = record;
        ++last.times;
        continue;
      }
    }
    shown.push_back({record, 1});
  }
  return shown;
}

void PraiseManager::OnUpdate(float) {
  // Reads and clears the flag in one step, so nothing is saved again until another review comes
  // in.
  if (std::exchange(needSave, false)) SaveData();
}

void PraiseManager::SaveData() {
  // Hands over a copy; later changes to `records` reach the save data only through another call.
  GameData::Instance().SetPraiseRecords(engine::MakeShared<engine::List<PraiseRecord>>(records));
}

void PraiseManager::RestoreRecords() {
  if (const auto saved = GameData::Instance().GetPraiseRecords()) records = *saved;
}

// --- The rating ---

engine::List<PraiseRecord> PraiseManager::RecordsOfType(PraiseType type) const {
  return records.Where([=](const PraiseRecord& record) {
    const auto review = GameDataHelp::Instance().GetPraiseInfoConfigById(record.cfgId);
    // A record whose row is gone from the table belongs to neither type, yet GetPraiseRate still
    // counts it in the total.
    return review && review->type == static_cast<int>(type);
  });
}

int PraiseManager::GetPraiseRate() const {
  // Rounds down: 2 good reviews of 3 give 66. The 100 for an empty list also avoids a division by
  // zero.
  return records.empty() ? 100 : RecordsOfType(PraiseType::Praise).Count() * 100 / records.Count();
}

std::string PraiseManager::GetPraiseRateStr() const {
  if (!IsOpen()) return LocalizationManager::GetString(kUnratedText);
  const auto& bands = GameDataHelp::Instance().GetAllPraiseNameConfig();
  // `num[1]` is the top of a band, itself included, and the first band that reaches the rate wins,
  // so the rows must ascend. With tops of 50 and 100, a rate of 50 takes the first band and 51 the
  // second.
  const auto band = bands.Find([rate = GetPraiseRate()](auto row) { return row->num[1] >= rate; });
  return LocalizationManager::GetString((band ? band : bands.back())->name);
}

PraiseManager::Mood PraiseManager::RatingMood(int rate) {
  // Both limits belong to the better mood: 60 is Glowing, 59 and 40 are Mixed, 39 is Down.
  return rate >= kLikedFrom ? Mood::Glowing : rate >= kMixedFrom ? Mood::Mixed : Mood::Down;
}

std::string_view PraiseManager::MoodFace(Mood mood) {
  switch (mood) {
    case Mood::Glowing: return "UI_Icon_Item_haoping_01";
    case Mood::Mixed: return "UI_Icon_Item_haoping_03";
    case Mood::Down: break;
  }
  return "UI_Icon_Item_haoping_02";
}

std::string PraiseManager::GetPraiseTalkStr() const {
  const engine::List<PraiseRecord> complaints = RecordsOfType(PraiseType::BadReview);
  if (!IsOpen() || complaints.empty()) return {};

  GameDataHelp& tables = GameDataHelp::Instance();
  const PraiseRecord complaint = Random::Pick(complaints);
  // The row can be used without a check, because RecordsOfType lets through only records whose row
  // exists.
  const std::string line = LocalizationManager::GetString(tables.GetPraiseInfoConfigById(complaint.cfgId)->roletalk);
  const auto dish = tables.GetFoodConfigById(complaint.foodId);
  // Without a matching dish, as for a complaint about waiting, the line is returned unformatted.
  return dish ? engine::Format(line, LocalizationManager::GetString(dish->name)) : line;
}
