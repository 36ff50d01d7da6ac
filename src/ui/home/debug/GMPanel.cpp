/*
 * Runs debug commands, bound by name as actions, that change the save and the game's managers
 * directly. Most of them take their numbers from a few shared text fields: the item fields also
 * serve for customers, and the staff fields also for dishes. `ReadNumber` decides what a command
 * gets. Blank text gives the command's fallback, and text that is not a whole number gives
 * nothing, in which case the command leaves the game unchanged.
 */
#include "ui/home/debug/GMPanel.h"

#include <charconv>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/MailData.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyRole.h"

namespace {

constexpr std::string_view kBreakingCount = "显示突发任务，完成{0}次";
constexpr std::string_view kItemAdded = "道具添加成功";

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

}  // namespace

void GMPanel::Describe(engine::Type<GMPanel>& type) {
  type.Base<BaseUI>()
      .Required("inputField", &GMPanel::inputField)
      .Required("inputItemId", &GMPanel::inputItemId)
      .Required("inputItemNum", &GMPanel::inputItemNum)
      .Required("inputStaffId", &GMPanel::inputStaffId)
      .Required("inputStaffLv", &GMPanel::inputStaffLv)
      .Required("breakingCountText", &GMPanel::breakingCountText)
      .Action("OnGold", &GMPanel::OnGold)
      .Action("OnPlayerLevel", &GMPanel::OnPlayerLevel)
      .Action("OnUnlockFacility", &GMPanel::OnUnlockFacility)
      .Action("OnPraise", &GMPanel::OnPraise)
      .Action("OnStreetLevel", &GMPanel::OnStreetLevel)
      .Action("OnDiceNum", &GMPanel::OnDiceNum)
      .Action("OnGameTimeScale", &GMPanel::OnGameTimeScale)
      .Action("OnSetMarketLevel", &GMPanel::OnSetMarketLevel)
      .Action("OnResearchFoodCount", &GMPanel::OnResearchFoodCount)
      .Action("ClearAllFood", &GMPanel::ClearAllFood)
      .Action("OnCompleteTask", &GMPanel::OnCompleteTask)
      .Action("OnAllFacilityUnlock", &GMPanel::OnAllFacilityUnlock)
      .Action("OnAddItem", &GMPanel::OnAddItem)
      .Action("OnAddCustomerFavoExp", &GMPanel::OnAddCustomerFavoExp)
      .Action("OnAllStaff", &GMPanel::OnAllStaff)
      .Action("OnAllFoodUnlock", &GMPanel::OnAllFoodUnlock)
      .Action("OnAddEvent", &GMPanel::OnAddEvent)
      .Action("OnFunctionOpen", &GMPanel::OnFunctionOpen)
      .Action("OnStaffUpLevel", &GMPanel::OnStaffUpLevel)
      .Action("OnFoodUpLevel", &GMPanel::OnFoodUpLevel)
      .Action("OnAddBreakingTask", &GMPanel::OnAddBreakingTask)
      .Action("HideHomePanel", &GMPanel::HideHomePanel)
      .Action("SendOneCommonMail", &GMPanel::SendOneCommonMail)
      .Action("SendOneRewardMail", &GMPanel::SendOneRewardMail);
}

// Tells blank text from bad text: "" gives the fallback, " +12 " gives 12, and "12a" or a number
// too large for an int gives nothing, even when there is a fallback.
std::optional<int> GMPanel::ReadNumber(std::string_view typed, std::optional<int> fallback) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  if (typed.empty()) return fallback;
  // `std::from_chars` accepts a leading minus but not a plus. A plus on its own leaves empty text,
  // which then fails to parse.
  if (typed.front() == '+') typed.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  // Parsing stops without an error at the first character that is no digit, so the end is compared
  // too; otherwise "12a" would count as 12.
  if (error != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
  return value;
}

std::optional<int> GMPanel::Read(const engine::Ref<engine::TextInput>& field, std::optional<int> fallback) {
  return ReadNumber(field->Text(), fallback);
}

void GMPanel::OnShow(const std::any&) {
  // Read as the panel shows; the commands below do not refresh it.
  breakingCountText->SetText(engine::Format(kBreakingCount, BreakingTaskMgr::Instance().GetBreakingTaskCount()));
}

void GMPanel::OnGold() {
  // A typed minus sign is passed on, so "-500" hands -500 to `AddGold`.
  if (const auto n = Read(inputField, 1000)) GameData::Instance().AddGold(*n);
}

void GMPanel::OnPlayerLevel() {
  const auto n = Read(inputField);
  if (!n) return;
  const int top = Tables().GetAllPlayerLevelConfig().Count();
  // The number of rows in the level table serves as the highest level: with 50 rows, 80 becomes 50
  // and -3 becomes 1. The inner `max` covers an empty table, since `std::clamp` is undefined when
  // its upper bound lies below its lower one.
  LevelManager::Instance().SetPlayerLevel(std::clamp(*n, 1, std::max(top, 1)));
}

void GMPanel::OnUnlockFacility() {
  if (const auto n = Read(inputField, 0)) FacilityManager::Instance().Buy(*n, /*save=*/true);
}

void GMPanel::OnPraise() {
  if (const auto n = Read(inputField, 1000)) GameData::Instance().AddPraisePoint(*n);
}

void GMPanel::OnStreetLevel() {
  const auto n = Read(inputField, 1);
  if (!n) return;
  const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(*n);
  // A number that belongs to no map ends here, before anything is completed or saved.
  if (!map) return;
  MonopolyMapMgr::Instance().CompleteMap(*map);
  MonopolyMapMgr::Instance().OnSave();
}

void GMPanel::OnDiceNum() {
  const auto n = Read(inputField, 1);
  const auto board = MonopolyManager::Instance().GameController();
  // The number, the board and its role are all checked before the first call, so the points are
  // not given without the role's state being set as well.
  if (!n || !board || !board->Role()) return;
  board->GetPoint(*n);
  board->Role()->SetStartMoveState(false);
}

void GMPanel::OnGameTimeScale() {
  // Takes whole numbers only: "0.5" does not parse and leaves the scale as it is, while blank text
  // brings it back to 1.
  if (const auto n = Read(inputField, 1)) engine::Time::SetScale(static_cast<float>(*n));
}

void GMPanel::OnSetMarketLevel() {
  if (const auto n = Read(inputField, 1)) MarketGameController::Instance().SetLevel(*n);
}

void GMPanel::OnResearchFoodCount() {
  const auto n = Read(inputField, 1);
  // The test of `n` comes first, because reading an empty optional is undefined. Zero and negative
  // numbers run no round at all.
  for (int i = 0; n && i < *n; ++i) {
    FoodManager::Instance().RateFood();
    // Counted once per rating, so that typing 3 adds three ratings and three to the research
    // count.
    GameData::Instance().AddResearchCount();
  }
}

void GMPanel::ClearAllFood() {
  FoodManager::Instance().FormatAllFood();
  GameData& save = GameData::Instance();
  // Adds the count's own negative, which brings it to zero: 7 and -7 make 0.
  save.AddResearchCount(-save.GetResearchCount());
}

// A story task pays every earlier one that is still unpaid, as if the story had been played up to it.
void GMPanel::OnCompleteTask() {
  const auto n = Read(inputField, 1);
  if (!n) return;
  TaskManager& tasks = TaskManager::Instance();
  const TaskManager::LiveTask task = tasks.GetTaskData(*n);
  if (!task) return;
  // Tasks outside the story do not depend on earlier ones here and are completed alone.
  if (task->taskCategory != TaskCategory::Story) return tasks.SetTaskComplete(task);
  for (const TaskManager::LiveTask& earlier : tasks.GetTaskList(TaskCategory::Story)) {
    if (earlier == task) break;
    // The ids are compared as well, so that a later task standing ahead of this one in the list is
    // not paid. Skipping the claimed ones keeps their rewards from being given twice. If task 4 is
    // asked for and task 1 is already claimed, tasks 2 and 3 are marked and paid.
    if (earlier->ID >= task->ID || earlier->GetTaskState() == TaskState::RewardClaimed) continue;
    earlier->SetTaskState(TaskState::RewardClaimed);
    // A task without a config row is still marked as claimed but has no reward to give.
    if (earlier->cfg) PropsManager::Instance().AddPropsList(earlier->cfg->reward);
  }
  // The earlier tasks are saved as claimed before the calls below work on the story. The task
  // asked for is only completed and not marked as claimed here, unlike the ones before it.
  tasks.SaveData(TaskCategory::Story);
  tasks.RestStoryTask();
  tasks.SetTaskComplete(task);
  tasks.CheckStoryTaskGet();
}

void GMPanel::OnAllFacilityUnlock() {
  FacilityManager& facilities = FacilityManager::Instance();
  // Goes from regions to areas to facilities, so that by the first purchase every region and area
  // in the tables has had its unlock call.
  for (const auto& region : Tables().GetAllRegionConfig()) facilities.UnlockRegion(region->id);
  for (const auto& area : Tables().GetAllAreaConfig()) facilities.UnlockArea(area->id, /*isAuto=*/true);
  for (const auto& facility : Tables().GetAllFacilityConfig()) facilities.Buy(facility->id, /*save=*/true);
}

void GMPanel::OnAddItem() {
  const auto id = Read(inputItemId);
  const auto count = Read(inputItemNum);
  // Both numbers must be readable before anything is added, so a mistake in one field does not
  // give a half-read item.
  if (!id || !count) return;
  PropsManager::Instance().AddProps(*id, *count);
  PropsManager::Instance().ShowGetEverythingPanel(*id, *count);
  Toast::Show(std::string(kItemAdded));
}

// Uses the item fields, with the customer's id in the first and the favour to add in the second.
void GMPanel::OnAddCustomerFavoExp() {
  const auto customer = Read(inputItemId);
  const auto exp = Read(inputItemNum);
  if (!customer || !exp) return;
  GameData& save = GameData::Instance();
  // The favour is reached through the data of unlocked customers, so one still locked is unlocked
  // first.
  if (!save.IsUnlockCustomer(*customer)) save.UnlockCustomer(*customer);
  if (const auto favour = save.GetUnlockCustomerData(*customer)) favour->AddFavoExp(*exp);
}

void GMPanel::OnAllStaff() {
  StaffManager& staff = StaffManager::Instance();
  for (const auto& row : Tables().GetAllStaffConfig()) staff.AddOneStaffData(row->id);
  // Saved once after the loop and not for each member of staff.
  staff.SaveData();
  // Emptied last, so that nothing the loop put into the list stays in it.
  staff.StaffShowList().clear();
}

void GMPanel::OnAllFoodUnlock() {
  for (const auto& row : Tables().GetAllFoodConfig()) FoodManager::Instance().ResearchOneFood(row->id);
}

void GMPanel::OnAddEvent() { TravellingMerchantShop::Instance().AddEvent(); }

// Features are opened through two separate managers, and this calls both.
void GMPanel::OnFunctionOpen() {
  FunctionMgr::Instance().OpenAllFunction();
  FuncManager::Instance().OpenAllByGm();
}

void GMPanel::OnStaffUpLevel() {
  const auto id = Read(inputStaffId);
  const auto level = Read(inputStaffLv);
  if (!id || !level) return;
  // An id with no staff data does nothing. The level is passed on as typed, without the clamp that
  // `OnPlayerLevel` applies.
  if (const auto staff = StaffManager::Instance().GetStaffData(*id)) staff->OnUpLevel(*level);
}

// Reads the dish's id and level from the staff fields, so the same numbers mean a dish here and a
// member of staff in `OnStaffUpLevel`.
void GMPanel::OnFoodUpLevel() {
  const auto id = Read(inputStaffId);
  const auto level = Read(inputStaffLv);
  if (!id || !level) return;
  if (const auto dish = FoodManager::Instance().GetFoodData(*id)) dish->OnUpLevel(*level);
}

void GMPanel::OnAddBreakingTask() { BreakingTaskMgr::Instance().GetGMTask(); }

// Hidden by its name as a string, so renaming that panel has to be followed here by hand; the
// compiler will not notice.
void GMPanel::HideHomePanel() { Korvel::UIManager::Instance().Hide("HomePanel"); }

void GMPanel::SendOneCommonMail() { GameData::MailData()->GMTestMail(); }

void GMPanel::SendOneRewardMail() { GameData::MailData()->GMTestRewadMail(); }
