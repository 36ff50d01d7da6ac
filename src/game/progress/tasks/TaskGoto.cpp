// TaskManager's "go" button: where a task of each type can be done.

#include <optional>
#include <string_view>
#include <variant>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/config/rows/TaskRows.h"
#include "engine/services/Strings.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/OfflineReward.h"
#include "game/world/camera/CameraController.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/food/MenuPanel.h"
#include "ui/food/ResearchPanel.h"
#include "ui/growth/store/StoreGuide.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/hud/bubbles/BubbleLayout.h"
#include "ui/shop/goods/ShopGoodsPanels.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/recruit/StaffRecruitPanel.h"

namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr int kAwayEarningsText = 2071009;

// The feature that has to be open for the player to be taken anywhere.
std::optional<FunctionOpenId> FeatureOf(TaskType type) {
  // Types left to the default have no gate: CanGoto is true for them and OnGoto goes straight to
  // its own switch. A type added here is locked in both at once, and ButtonOf loses its button
  // with it.
  switch (type) {
    case TaskType::UnlockFoodByCategory:
    case TaskType::UnlockFood:
    case TaskType::DevelopmentFood: return FunctionOpenId::Research;
    case TaskType::EmployCount:
    case TaskType::HasOrangeStaffCount: return FunctionOpenId::Recruit;
    case TaskType::GetGood:
    case TaskType::CaishenReward: return FunctionOpenId::Praise;
    case TaskType::StaffWorkCountByJob: return FunctionOpenId::Assign;
    case TaskType::StaffLevelUp:
    case TaskType::HasLevelStaffCount: return FunctionOpenId::Staff;
    case TaskType::FusionCount: return FunctionOpenId::Supermarket;
    case TaskType::MonopolyRoll:
    case TaskType::MonopolyIdBossBattleCount:
    case TaskType::CompleteIDMonopoly:
    case TaskType::MonopolyIDGrid: return FunctionOpenId::Street;
    case TaskType::GetBranchReward:
    case TaskType::MonopolyBranchIdStaffWorkCount: return FunctionOpenId::Branch;
    case TaskType::GetCommissionCount: return FunctionOpenId::Commission;
    case TaskType::EventComplate: return FunctionOpenId::Event;
    case TaskType::GetOfflineReward: return FunctionOpenId::Offline;
    default: return {};
  }
}

// What waits for the player's hand, of the kind that the task counts; null when nothing does.
engine::Shared<InteractiveMsg> FindChore(TaskType type) {
  const InteractiveChecker& checker = InteractiveChecker::Instance();
  const auto ofGuests = [&](OrderState state) {
    return checker.CheckInteractiveOfGroup(RestaurantRegion::None, state);
  };
  switch (type) {
    case TaskType::ManualBill: return ofGuests(OrderState::AwaitCheckout);
    case TaskType::ManualOrder: return ofGuests(OrderState::AwaitOrder);
    case TaskType::ManualClean: return ofGuests(OrderState::CheckedOut);
    case TaskType::ManualServerFood: return checker.CheckInteractiveOfKitchen(FacilityArea::ServingTable);
    // Tasks to earn gold or to serve tables and customers name no chore of their own, so whatever
    // is waiting will do for them.
    default: return checker.CheckAnyInteractive();
  }
}

// Opens the store at the row that the task's param names, or anywhere for a task that takes any.
template <class Row>
bool OpenStoreAt(const RuntimeTaskData& task, engine::Ptr<const Row> (GameDataHelp::*findRow)(int)) {
  // The finder is passed as a member pointer and Row is deduced from it, so one body serves
  // regions, areas and facilities. A param that yields no number skips the lookup, and a number
  // without a row gives null; both lead to the store's plain opening.
  const std::optional<int> id = engine::ParseInt(task.cfg->param);
  if (const auto row = id ? (GameDataHelp::Instance().*findRow)(*id) : nullptr) {
    StorePanel::Open(row);
  } else {
    Korvel::UIManager::Instance().Show<StorePanel>();
  }
  // Both ways open the store, so OnGoto can return this directly as a go that was carried out.
  return true;
}

}  // namespace

// The question without the act: it does not ask for the tips that OnGoto shows for a locked
// feature, so ButtonOf can use it just to decide whether a button applies.
bool TaskManager::CanGoto(const RuntimeTaskData& task) {
  const auto feature = FeatureOf(task.GetTaskType());
  return !feature || FunctionMgr::Instance().GetFunctionOpenState(*feature);
}

// The result says whether the go was taken up. It is false for a locked feature, for away earnings
// that are not there yet and for a type without a case; OnTapWorld passes it on as its own result.
bool TaskManager::OnGoto(LiveTask task) {
  const TaskType type = task->GetTaskType();
  const auto feature = FeatureOf(type);
  // This comes before the switch so that no panel of a closed feature opens, and here the player
  // is told why.
  if (feature && !FunctionMgr::Instance().GetFunctionOpenState(*feature, /*isShowTips=*/true)) return false;
  switch (type) {
    case TaskType::UnlockRegion: return OpenStoreAt(*task, &GameDataHelp::GetRegionConfigById);
    case TaskType::UnlockArea: return OpenStoreAt(*task, &GameDataHelp::GetAreaConfigById);
    case TaskType::UnlockFacility: return OpenStoreAt(*task, &GameDataHelp::GetFacilityConfigById);
    case TaskType::BuyFacility:
      // Any furnishing counts: the store opens at the one to buy next.
      if (const auto next = StoreGuide::NextFurnishing()) {
        StorePanel::Open(*next);
      } else {
        Korvel::UIManager::Instance().Show<StorePanel>();
      }
      return true;
    case TaskType::GetGold:
      // When the money goods do not open, the task falls through to the chores below, where
      // FindChore has no case for GetGold and so takes anything that waits.
      if (ShopGoodsPanels::OpenMoney()) return true;
      [[fallthrough]];
    case TaskType::ServeTable:
    case TaskType::ServeCustomer:
    case TaskType::ManualBill:
    case TaskType::ManualOrder:
    case TaskType::ManualClean:
    // FindChore may return null. OnTabGo then leaves the camera where it is, and the go still
    // counts as taken up.
    case TaskType::ManualServerFood: OnTabGo(FindChore(type)); return true;
    case TaskType::CleanStage: SkipMgr::LookAtCheckpoint(); return true;
    case TaskType::EmployCount:
    case TaskType::HasOrangeStaffCount: Korvel::UIManager::Instance().Show<StaffRecruitPanel>(); return true;
    case TaskType::GetOfflineReward:
      // The earnings wait in the welcome back; before there are any, the go says when they come, and stays.
      if (!GameWorld::Instance().GetOfflineReward()->IsShowHud()) {
        Toast::Show(kAwayEarningsText);
        // False although the feature is open, since nothing was opened and the player has only
        // been given a message.
        return false;
      }
      Korvel::UIManager::Instance().Show("OfflinePanel");
      return true;
    case TaskType::StaffWorkCountByJob: {
      // With nobody on the team who does the job, the posts have no one to offer: recruiting comes first.
      const std::optional<int> job = engine::ParseInt(task->cfg->param);
      // The job is read only when the param gave a number. Without one, nobody stays false and the
      // panel opens on the posts rather than on recruiting.
      const bool nobody = job && StaffManager::Instance().GetStaffList(static_cast<StaffJobType>(*job)).empty();
      StaffPanel::Open(nobody ? StaffPanelType::Recruit : StaffPanelType::Assign);
      return true;
    }
    case TaskType::StaffLevelUp:
    case TaskType::HasLevelStaffCount: StaffPanel::Open(StaffPanelType::Staff); return true;
    case TaskType::UpToLevel:
    case TaskType::StoreScore:
    case TaskType::FoodScore:
    case TaskType::StaffScore: Korvel::UIManager::Instance().Show<PlayerLevelPanel>(); return true;
    case TaskType::UnlockFoodByCategory:
    case TaskType::UnlockFood:
    case TaskType::DevelopmentFood: Korvel::UIManager::Instance().Show<ResearchPanel>(); return true;
    case TaskType::UpgradeFood: Korvel::UIManager::Instance().Show<MenuPanel>(); return true;
    case TaskType::GetGood:
    case TaskType::CaishenReward: Korvel::UIManager::Instance().Show("PraisePanel"); return true;
    case TaskType::FusionCount:
      if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Supermarket, /*isShowTips=*/true)) {
        Korvel::UIManager::Instance().Show<MarketPanel>();
      }
      return true;
    case TaskType::EventComplate: TravellingMerchantShop::LookAtMerchant(); return true;
    case TaskType::GetCommissionCount: Korvel::UIManager::Instance().Show<CommissionPanel>(); return true;
    case TaskType::MonopolyRoll:
    case TaskType::MonopolyIdBossBattleCount: MonopolyMapMgr::Instance().OnGoNewMap(); return true;
    case TaskType::MonopolyBranchIdStaffWorkCount:
      if (const std::optional<int> branchId = engine::ParseInt(task->cfg->param)) {
        BranchStoreMgr::Instance().OnOpenBranchIdPanel(*branchId);
      }
      return true;
    case TaskType::GetBranchReward:
    case TaskType::MonopolyIDGrid: Korvel::UIManager::Instance().Show<MonopolyMapPanel>(); return true;
    case TaskType::CompleteIDMonopoly:
      if (const std::optional<int> map = engine::ParseInt(task->cfg->param)) {
        MonopolyMapMgr::Instance().OnOpenMonopolyIdPanel(*map);
      }
      return true;
    default: return false;
  }
}

// Finds the slot in the restaurant that the task is about, or null when it has none there.
// Purchases resolve through their config rows and chores through what waits at this moment, so the
// answer for a chore can change from one call to the next and should not be kept.
engine::Ref<FacilityInstance> TaskManager::WorldTargetOf(const RuntimeTaskData& task) {
  // The row is tested first because CanComplete reads its target number. A task whose target is
  // reached has nothing left to point at.
  if (!task.cfg || task.CanComplete()) return nullptr;
  // A slot is found by region, area and tag, not by the facility's id. OnTabGo looks up a chore's
  // facility by the same three keys.
  const auto slotOf = [](const engine::Ptr<const Korvel::FacilityConfig>& facility) -> engine::Ref<FacilityInstance> {
    if (!facility) return nullptr;
    return FacilityInstanceManager::Instance().GetFacilityInstance(static_cast<RestaurantRegion>(facility->areaType),
                                                                   static_cast<FacilityArea>(facility->categoryType),
                                                                   facility->tag);
  };
  // Read once for the area and facility cases; the other cases do not use it, so an empty result
  // does not matter to them.
  const std::optional<int> id = engine::ParseInt(task.cfg->param);
  GameDataHelp& rows = GameDataHelp::Instance();
  const TaskType type = task.GetTaskType();
  switch (type) {
    case TaskType::UnlockArea: {
      // The area comes with its first facility.
      const auto area = id ? rows.GetAreaConfigById(*id) : nullptr;
      // The list is checked before its first entry is taken, as an area row may have no
      // facilities.
      return area && !area->facilityConfig.empty() ? slotOf(area->facilityConfig[0]) : nullptr;
    }
    case TaskType::UnlockFacility: return id ? slotOf(rows.GetFacilityConfigById(*id)) : nullptr;
    case TaskType::BuyFacility: {
      const auto next = StoreGuide::NextFurnishing();
      if (!next) return nullptr;
      // The next furnishing is a variant, and get_if gives null when it holds another kind, so
      // each kind is tried in turn. The address is that of the value inside the optional, which is
      // why the empty case has to return first.
      if (const auto* facility = std::get_if<engine::Ptr<const Korvel::FacilityConfig>>(&*next))
        return slotOf(*facility);
      // Three checks in this order: the variant holds an area, the area's pointer is not null, and
      // its list has a first entry. Each one makes the next safe to evaluate.
      if (const auto* area = std::get_if<engine::Ptr<const Korvel::AreaConfig>>(&*next);
          area && *area && !(*area)->facilityConfig.empty()) {
        return slotOf((*area)->facilityConfig[0]);
      }
      // Reached for an area without facilities and for any other kind of purchase, neither of
      // which gives a single slot to show.
      return nullptr;
    }
    case TaskType::ManualBill:
    case TaskType::ManualOrder:
    case TaskType::ManualClean:
    case TaskType::ManualServerFood: {
      // The same search as the go button makes, so the slot shown and the place that the camera
      // glides to follow one rule.
      const auto chore = FindChore(type);
      return chore ? FacilityInstanceManager::Instance().GetFacilityInstance(chore->region, chore->area,
                                                                             chore->facilityTag)
                   : nullptr;
    }
    default: return nullptr;
  }
}

// Lets a tap on the thing itself stand in for the go button, for the story task in hand. Only
// tasks that lead to the store are taken; chores are not, as ButtonOf names no button for them.
// False means that the tap did nothing here.
bool TaskManager::OnTapWorld(engine::Vec2 screen) {
  const LiveTask task = curStoryTaskData;
  // ButtonOf is empty for a missing row, a reached target or a locked feature, so this one
  // comparison turns those away too.
  if (!task || ButtonOf(*task) != "HomePanel_btn_Store") return false;
  // The spot as the bubble's arrow and trail find it: the slot and what stands in for it while it is still to buy,
  // rug and all.
  const std::optional<engine::Rect> spot = BubbleLayout::TaskTargetInView();
  // The order matters: OnGoto opens panels, so it may run only once the spot is in view and holds
  // the tap. The point and the rectangle must be in the same coordinates.
  return spot && spot->Contains(screen) && OnGoto(task);
}

// Names the home screen's button that leads to the task, or gives an empty view when there is
// none. The views refer to string literals, so callers may keep them. OnTapWorld compares against
// the store's name, so the two must change together.
std::string_view TaskManager::ButtonOf(const RuntimeTaskData& task) {
  // The row has to be checked first, as both calls after it read through cfg.
  if (!task.cfg || task.CanComplete() || !CanGoto(task)) return {};
  switch (task.GetTaskType()) {
    case TaskType::UpgradeFood: return "HomePanel_btn_Menu";
    case TaskType::UnlockRegion:
    case TaskType::UnlockArea:
    case TaskType::UnlockFacility:
    case TaskType::BuyFacility: return "HomePanel_btn_Store";
    case TaskType::EmployCount:
    case TaskType::HasOrangeStaffCount: return "HomePanel_btn_Recruit";
    case TaskType::UnlockFoodByCategory:
    case TaskType::UnlockFood:
    case TaskType::DevelopmentFood: return "HomePanel_btn_Research";
    // Assigning staff and levelling them up hang on different features in FeatureOf, Assign and
    // Staff, yet share one button. CanGoto has already checked the one that applies.
    case TaskType::StaffWorkCountByJob:
    case TaskType::StaffLevelUp:
    case TaskType::HasLevelStaffCount: return "HomePanel_btn_Staff";
    default: return {};
  }
}

// Moves the view to the facility where a chore waits. It only looks: the chore itself is left to
// the player. A null message, or one whose facility is not found, leaves the view alone.
void TaskManager::OnTabGo(const engine::Shared<InteractiveMsg>& message) {
  if (!message) return;
  const auto facility =
      FacilityInstanceManager::Instance().GetFacilityInstance(message->region, message->area, message->facilityTag);
  if (!facility) return;
  const engine::Vec3 point = facility->GetNode().Position();
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const auto isUpstairs = [](RestaurantRegion region) { return region == RestaurantRegion::SecondFloor; };
  // Only being on the second floor or not is compared, so two different regions that are both off
  // it count as one level: false equals false, and the view glides. From there to the second floor
  // it is false against true, and the floor move is used instead.
  if (isUpstairs(message->region) == isUpstairs(camera->Region())) {
    camera->LookMoveAt(point, {}, kGlideSeconds);
  } else {
    camera->LookFloorMoveAt(point);
  }
}
