/*
 * Answers whether something is waiting for the player by asking the game's managers and
 * configuration at the moment of the call. IsVerify first tests that the feature is open, then
 * hands over to one small check per type, most of which take an id of 0 or below as a search over
 * all items. The component part runs those checks for its marked nodes when it is enabled and
 * again on each event it listens to. No result is stored, so a change without a listed event shows
 * only at the next look.
 */
#include "framework/reddot/RedDotChecker.h"

#include <optional>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/branch/BranchStoreMgr.h"

namespace {

using Type = RedDotChecker::RedDotType;
using StaffPtr = StaffManager::StaffPtr;

// Five level-ups must be within reach before a staff member's level-up is pointed at.
constexpr int kLevelsAhead = 5;

PropsManager& Props() { return PropsManager::Instance(); }
StaffManager& Roster() { return StaffManager::Instance(); }

bool Holds(const PropsManager::Pairs& pairs) { return Props().CheckRewardNum(pairs); }

// The feature each check needs; the customer handbook needs none.
std::optional<FunctionOpenId> FeatureOf(Type type) {
  switch (type) {
    case Type::TaskRewardClaimable: return FunctionOpenId::Task;
    case Type::CustomerCodexRewardClaimable: return {};
    case Type::PraiseRewardClaimable:
    case Type::PraiseCanDraw: return FunctionOpenId::Praise;
    case Type::StaffFragmentMergeable:
    case Type::StaffRecruit: return FunctionOpenId::Recruit;
    case Type::SupermarketPowerFull: return FunctionOpenId::Supermarket;
    case Type::StreetDiceCap:
    case Type::StreetEarningsFull: return FunctionOpenId::Street;
    case Type::RecruitRewardClaim: return FunctionOpenId::RecruitChest;
    case Type::CanSignIn: return FunctionOpenId::SignIn;
    case Type::StaffCanLevelUp:
    case Type::StaffPostVacant:
    case Type::StaffCanStarUp: return FunctionOpenId::Staff;
    case Type::UnreadOrUnclaimedMail: return FunctionOpenId::Mail;
  }
  // An empty result means that no feature is needed, which IsFeatureOpen takes as open. A value
  // outside the enum also lands here, but IsVerify then answers false.
  return {};
}

bool IsFeatureOpen(Type type) {
  const std::optional<FunctionOpenId> feature = FeatureOf(type);
  return !feature || FunctionMgr::Instance().GetFunctionOpenState(*feature);
}

bool IsTaskClaimable(int id, const std::any& parms) {
  // The pointer form of any_cast gives null instead of throwing, so empty parms, or parms of a
  // type other than int, mean category 0.
  const int* category = std::any_cast<int>(&parms);
  const int taskId = TaskManager::Instance().AnyTaskCanComplete(static_cast<TaskCategory>(category ? *category : 0));
  // The manager names one task. If it returns 7, the check holds for id 7 and for id 0, but not
  // for id 9.
  return taskId > 0 && (id <= 0 || taskId == id);
}

bool CanTakeCustomerReward(int customerId) {
  // A customer without unlocked data has no reward to take.
  const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(customerId);
  return favour && favour->CanGetReward();
}

bool IsCodexClaimable(int id) {
  if (id > 0) return CanTakeCustomerReward(id);
  return GameDataHelp::Instance().GetAllCustomerConfig().Any(
      [](const auto& row) { return CanTakeCustomerReward(row->id); });
}

// A staff member not yet hired whose recruit items are all held.
bool IsMergeable(const Korvel::StaffConfig& row) {
  const StaffPtr staff = Roster().GetStaffData(row.id);
  // Not hired means either no record or one that is still locked. A recruit list of fewer than two
  // entries is turned down before Holds is asked, so a row without a recruit price does not count
  // as mergeable.
  return !(staff && staff->IsUnlock()) && row.recruit.Count() >= 2 && Holds(row.recruit);
}

bool IsFragmentMergeable(int id) {
  if (id > 0) {
    const auto row = GameDataHelp::Instance().GetStaffConfigById(id);
    // An id without a configuration row gives false.
    return row && IsMergeable(*row);
  }
  return GameDataHelp::Instance().GetAllStaffConfig().Any([](const auto& row) { return IsMergeable(*row); });
}

// At a post, with a price for the next level, and the means for five levels.
bool CanLevelUp(const StaffData& staff) {
  const auto row = staff.StaffConfig();
  const auto level = staff.StaffLevelCfg();
  // The two rows are tested first because the later terms read through them. An empty cost means
  // there is no next level to buy, and a staff member without a post is not pointed at even when
  // the cost is covered.
  return row && level && !level->cost.empty() && staff.WorkConfigId() != 0 &&
         StaffManager::CheckStaffUpLevelCost(*row, staff.Level(), kLevelsAhead);
}

bool IsStaffLevelUp(int id) {
  // The search over the list rests on CanLevelUp alone, while a single id must also be unlocked
  // and below the highest level.
  if (id <= 0) return Roster().StaffList().Any([](const StaffPtr& staff) { return CanLevelUp(*staff); });
  const StaffPtr staff = Roster().GetStaffData(id);
  return staff && staff->IsUnlock() && !staff->IsMaxLevel() && CanLevelUp(*staff);
}

bool CanStarUp(const StaffData& staff) {
  const auto star = staff.StaffStarCfg();
  // Being unlocked is tested here, so it covers both the list search and the single id in
  // IsStaffUpStar.
  return staff.IsUnlock() && star && !star->cost.empty() && Holds(star->cost);
}

bool IsPostVacant(int id) {
  // Vacancy is asked of one post. Without an id, as when VerifyAllItem asks, the answer is false.
  if (id <= 0) return false;
  const auto post = GameDataHelp::Instance().GetWorkConfigById(id);
  return post && Roster().IsWorkNone(*post);
}

// Reaching the cap is enough: with a cap of 10, a count of 9 is false, while 10 and 12 are true.
bool IsItemAtCap(int itemId, int cap) { return Props().GetPropsCount(itemId) >= cap; }

}  // namespace

void RedDotChecker::RedDotItem::Describe(engine::Type<RedDotItem>& fields) {
  fields.Field("typeList", &RedDotItem::typeList)
      .Required("node", &RedDotItem::node)
      .Field("autoCheck", &RedDotItem::autoCheck);
}

void RedDotChecker::Describe(engine::Type<RedDotChecker>& type) {
  // The cast picks the overload without parameters, since the name alone would be ambiguous with
  // the static one that takes a list.
  type.Field("items", &RedDotChecker::items)
      .Action("VerifyAllItem", static_cast<void (RedDotChecker::*)()>(&RedDotChecker::VerifyAllItem));
}

bool RedDotChecker::IsVerify(RedDotType type, int id, const std::any& parms) {
  // Comes before the switch, so a closed feature answers false without its manager being asked.
  if (!IsFeatureOpen(type)) return false;
  switch (type) {
    case Type::TaskRewardClaimable: return IsTaskClaimable(id, parms);
    case Type::CustomerCodexRewardClaimable: return IsCodexClaimable(id);
    case Type::PraiseRewardClaimable: return PraiseManager::Instance().CanGetReward();
    case Type::PraiseCanDraw: return PraiseManager::Instance().CanFruitSlots();
    case Type::StaffFragmentMergeable: return IsFragmentMergeable(id);
    case Type::SupermarketPowerFull: {
      const MarketGameGlobal& market = MarketGameGlobal::Instance();
      return IsItemAtCap(market.ShopItemId, market.ShoppingCouponLimit);
    }
    case Type::StreetDiceCap: return IsItemAtCap(PropsManager::ItemId::Dice, MonopolyGlobal::Instance().DiceMaxNum());
    case Type::RecruitRewardClaim: {
      // Without a row for the current recruit level there is nothing to claim.
      const auto level = Roster().RecruitLevelCfg();
      return level && Roster().RecruitExp() >= level->exp;
    }
    case Type::CanSignIn: return !GameData::Instance().GetIsSignDaily();
    case Type::StaffCanLevelUp: return IsStaffLevelUp(id);
    case Type::StaffRecruit: return Props().GetPropsCount(PropsManager::ItemId::RecruitTicket) > 0;
    case Type::StaffPostVacant: return IsPostVacant(id);
    case Type::StaffCanStarUp: return IsStaffUpStar(id, parms);
    // Unlike the other cases, this one reads a counter kept by the red dot manager, so it is only
    // as fresh as that counter.
    case Type::UnreadOrUnclaimedMail: return game::red().GetRedInfo(RedDotFuncId::NoneReadOrGetMail).count > 0;
    case Type::StreetEarningsFull: return BranchStoreMgr::Instance().IsMaxReward();
  }
  return false;
}

bool RedDotChecker::IsStaffUpStar(int id, const std::any&) {
  // Callers can come here without IsVerify, so the feature is tested again.
  if (!IsFeatureOpen(Type::StaffCanStarUp)) return false;
  if (id <= 0) return Roster().StaffList().Any([](const StaffPtr& staff) { return CanStarUp(*staff); });
  const StaffPtr staff = Roster().GetStaffData(id);
  return staff && !staff->IsMaxStar() && CanStarUp(*staff);
}

bool RedDotChecker::VerifyAllItem(const engine::List<RedDotType>& typeList) {
  // Each check runs with id 0 and empty parms, so a task check here looks at category 0. The
  // search stops at the first check that holds.
  return typeList.Any([](RedDotType type) { return IsVerify(type); });
}

void RedDotChecker::VerifyAllItem() {
  for (const RedDotItem& item : items) {
    // An auto-checked entry with an empty type list has its node switched off.
    if (item.autoCheck && item.node) item.node->SetActive(VerifyAllItem(item.typeList));
  }
}

void RedDotChecker::OnEnable() {
  // Events sent while the component was disabled were not heard, so the nodes are brought up to
  // date first.
  VerifyAllItem();
  Core::Event::EventManager& events = game::event();
  // A generic lambda, because the keys may carry different value types. The values are ignored, as
  // each event leads to a full check. The owner passed first is what OnDisable removes by.
  const auto listen = [&](auto event) { events.Add(this, event, {this, [this] { VerifyAllItem(); }}); };
  // A braced list needs a single element type, so only keys without a value can stand in it.
  for (const Core::EventKey<> event :
       {MsgType::TaskChange, MsgType::CustomerLevelChange, MsgType::GetCustomerLvReward, MsgType::PraisePointChange,
        MsgType::PropsDataChange, MsgType::StaffRecruit, MsgType::StaffRecruitRewardGet, MsgType::Sign,
        MsgType::RestBtnState, MsgType::MailChange}) {
    listen(event);
  }
  listen(MsgType::PlayerLevelChange);
  listen(MsgType::StaffEmploy);
  // Or a new day's sign-in and a branch store that fills while the screen is up would go unmarked.
  listen(MsgType::EverydayEvent);
  listen(MsgType::MonopolyBranchRewardChange);
}

// Drops what OnEnable added; otherwise each new enabling would add the same listeners again.
void RedDotChecker::OnDisable() { game::event().RemoveAll(this); }
