/*
 * Holds the street's progress and takes the player into and out of the board scene. Two levels
 * drive the progress: that of the street and that of each cell in it. A change to either is
 * stored, then Init works out the derived values again (refill time, idle limits, branch output,
 * attributes), and then MonopolyInvestLevel is sent, so listeners read fresh values. For the
 * board, Enter keeps the map data, loads the scene if needed and goes on in OnSceneLoaded, which
 * opens the map. Exit closes the board but leaves the scene loaded for the next visit.
 */
#include "minigames/street/MonopolyManager.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/services/Format.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/SceneUtil.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/DragMoveXY.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/world/GameScenes.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyRole.h"
#include "ui/hud/HudManager.h"

using Korvel::CellLevelConfig;
using Korvel::LocalizationManager;

namespace {

constexpr char kSceneName[] = "Monopoly";
constexpr char kRootName[] = "SceneRoot";
constexpr char kMainPanel[] = "MonopolyPanel";
constexpr int kBranchNeedsLevelText = 1113;

// The key of both config maps, such as "3_5" for cell 3 at level 5.
std::string LevelKey(int subId, int level) { return fmt::format("{0}_{1}", subId, level); }

// Entry `index` of a level row's list, 0 past its end.
int EntryOf(const engine::List<int>& list, int index) { return index >= 0 && index < list.Count() ? list[index] : 0; }

int FirstOf(const engine::List<int>& list) { return EntryOf(list, 0); }

}  // namespace

void MonopolyManager::Describe(engine::Type<MonopolyManager>& type) {
  type.Base<engine::Component>().Field("loadOffset", &MonopolyManager::loadOffset);
}

// --- Progression ---

void MonopolyManager::Init() {
  // This runs again after each level change. The two steps after it read cell rows through the
  // same level map, so the new levels must be in that map before Init is called.
  InitCellLevelConfig();
  InitTimeGold();
  InitAttr();
}

int MonopolyManager::StreetLevel() {
  // 0 stands for a level not read yet, and in the save for one never set. A new save starts at
  // level 1, which is written back at once.
  if (_streetLevel == 0) {
    _streetLevel = GameData::Instance().GetMonopolyStreetLevel();
    if (_streetLevel == 0) {
      _streetLevel = 1;
      GameData::Instance().SetMonopolyStreetLevel(_streetLevel);
    }
  }
  return _streetLevel;
}

engine::Ptr<const Korvel::StreetLevelConfig> MonopolyManager::StreetLevelCfg() {
  // The row is cached, so code that changes `_streetLevel` has to replace it too, as
  // SetStreetLevel does.
  if (!_streetLevelCfg) _streetLevelCfg = GameDataHelp::Instance().GetStreetLevelConfigById(StreetLevel());
  return _streetLevelCfg;
}

SavedMap<int, int> MonopolyManager::StreetCellLevelMap() {
  if (_streetCellLevelMap) return _streetCellLevelMap;
  _streetCellLevelMap = GameData::Instance().GetStreetLevelMap();
  if (!_streetCellLevelMap) {
    _streetCellLevelMap = engine::MakeShared<engine::OrderedMap<int, int>>();
    for (const auto& row : GameDataHelp::Instance().GetAllCellLevelCfg()) {
      // TryAdd keeps the first row met for a cell, so a new save starts each cell at the level of
      // its first row in the table.
      _streetCellLevelMap->TryAdd(row->sub_id, row->level);
    }
    GameData::Instance().SetStreetLevelMap(_streetCellLevelMap);
  }
  return _streetCellLevelMap;
}

engine::OrderedMap<std::string, engine::Ptr<const Korvel::StreetConfig>>& MonopolyManager::StreetIdAndLevelMap() {
  // Built on first use, so that a row is later found by its key without a search through the
  // table. Of two rows with the same key, the first stays.
  if (_streetIdAndLevelMap.Count() == 0) {
    for (const auto& row : GameDataHelp::Instance().GetAllStreetCfg()) {
      _streetIdAndLevelMap.TryAdd(LevelKey(row->sub_id, row->level), row);
    }
  }
  return _streetIdAndLevelMap;
}

engine::OrderedMap<std::string, MonopolyManager::CellRow>& MonopolyManager::CellLevelMap() {
  if (_cellLevelMap.Count() == 0) {
    for (const auto& row : GameDataHelp::Instance().GetAllCellLevelCfg()) {
      _cellLevelMap.TryAdd(LevelKey(row->sub_id, row->level), row);
    }
  }
  return _cellLevelMap;
}

int MonopolyManager::GetShopLevel(int investorsId) { return StreetCellLevelMap()->Get(investorsId, 0); }

MonopolyManager::CellRow MonopolyManager::GetCellLevelConfig(int investorsId) {
  int level = GetShopLevel(investorsId);
  // A cell that has no level yet counts as level 1. The level goes into the shared map here, but
  // the map is not handed to the save until a later UpdateData.
  if (level == 0) {
    level = 1;
    (*StreetCellLevelMap())[investorsId] = level;
  }
  return GetCellByLevelConfig(investorsId, level);
}

MonopolyManager::CellRow MonopolyManager::GetCellByLevelConfig(int investorsId, int level) {
  return CellLevelMap().Get(LevelKey(investorsId, level));
}

bool MonopolyManager::IsInvsetMax(const CellLevelConfig& cfg) {
  const auto levelCfg = StreetLevelCfg();
  // The street level's row holds one cap per cell, and cell ids start at 1: cell 3 is checked
  // against entry 2. A cell past the end of the list has a cap of 0 and so counts as full.
  return levelCfg && cfg.level >= EntryOf(levelCfg->celllevel, cfg.sub_id - 1);
}

int MonopolyManager::OnUpLevel(int investorsId) {
  // Neither the cap nor a price is checked here, so the caller has to do that before it asks for
  // the next level.
  const int level = GetShopLevel(investorsId) + 1;
  UpdateData(investorsId, level);
  return level;
}

void MonopolyManager::UpdateData(int investorsId, int level) {
  (*StreetCellLevelMap())[investorsId] = level;
  GameData::Instance().SetStreetLevelMap(StreetCellLevelMap());
  // The derived values are renewed before the message goes out; a listener would otherwise show
  // those of the old level.
  Init();
  game::event().Send(MsgType::MonopolyInvestLevel);
}

void MonopolyManager::StreetUpLevel() {
  // A value other than 0 means that the cells' levels do not add up to what this street level asks
  // for; InitCellLevelConfig keeps that count.
  if (CurStreetLevel() != 0) return;
  if (!GameDataHelp::Instance().GetStreetLevelConfigById(StreetLevel() + 1)) return;
  SetStreetLevel(StreetLevel() + 1);
}

void MonopolyManager::SetStreetLevel(int value) {
  // Paid before the level changes, because the reward is read from the cached row: it is the
  // reward of the level being left.
  GetUpLevelReward();
  _streetLevel = value;
  _streetLevelCfg = GameDataHelp::Instance().GetStreetLevelConfigById(value);
  if (!_streetLevelCfg) {
    // A level without a row falls back to the last row, and the level number follows it. If the
    // table ends at 30, a request for 99 gives level 30.
    const auto& rows = GameDataHelp::Instance().GetAllStreetLevelConfig();
    if (rows.Count() > 0) {
      _streetLevelCfg = rows.back();
      _streetLevel = _streetLevelCfg->level;
    }
  }
  // The tasks are set up after `_streetLevel` and its row have changed, so that they can already
  // be chosen for the new level.
  MonopolyTaskMgr::Instance().InitTaskData();
  GameData::Instance().SetMonopolyStreetLevel(_streetLevel);
  Init();
  TaskUtil::Send(TaskType::StreetUpLevel, std::to_string(_streetLevel), 1);
  game::event().Send(MsgType::MonopolyInvestLevel);
}

void MonopolyManager::GetUpLevelReward() {
  const auto cfg = StreetLevelCfg();
  if (!cfg) return;
  // A fixed item with its number takes precedence; the lottery is drawn only when the row has no
  // such pair.
  if (cfg->reward.Count() >= 2) {
    PropsManager::Instance().AddProps(cfg->reward[0], cfg->reward[1]);
    PropsManager::Instance().ShowGetEverythingPanel(cfg->reward[0], cfg->reward[1]);
  } else if (cfg->lottery > 0) {
    // A staff member or dish is applied by the draw itself; only items and cards are still owed.
    const LotteryManager::Prize prize = LotteryManager::Instance().Draw(cfg->lottery);
    if (prize.isOwed) PropsManager::Instance().AddProps(prize.record.itemId, prize.record.num);
    if (prize.record.isShow) PropsManager::Instance().ShowItemPanel({prize.record});
  }
}

void MonopolyManager::InitCellLevelConfig() {
  // The sums below are added up from nothing, so they must be cleared first, or each further Init
  // would count the cells again.
  _cellLevelConfigs.clear();
  _curMaxLevel = 0;
  _curStreetLevel = 0;
  const auto levelCfg = StreetLevelCfg();
  const auto prev = GameDataHelp::Instance().GetStreetLevelConfigById(StreetLevel() - 1);
  for (const int id : StreetCellLevelMap()->Keys()) {
    const CellRow cfg = GetCellLevelConfig(id);
    if (!cfg) continue;
    _cellLevelConfigs.push_back(cfg);
    if (cfg->type == static_cast<int>(InvestType::StaffSkillEffectEnhance) && cfg->param1.Count() > 0) {
      _staffSkillAdd = static_cast<float>(cfg->param1[0]) / 10000.0f;
    }
    if (!levelCfg) continue;
    // With a target of 5 here and 3 at the street level before, a cell adds 2 steps to
    // `_curMaxLevel`. If it stands at level 4, it adds 5 - 4 = 1 to `_curStreetLevel`, the
    // upgrades still to do.
    const int target = EntryOf(levelCfg->celllevel, id - 1);
    // On the first street level there is no earlier target to subtract. Cells start at level 1, so
    // a target of 4 takes 3 steps.
    int steps = target >= 1 ? target - 1 : target;
    if (prev) steps = target - EntryOf(prev->celllevel, id - 1);
    if (IsInvsetMax(*cfg) && cfg->level < steps) continue;
    _curMaxLevel += steps;
    // A cell with a target of 0 is counted as if it asked for level 1, so at level 1 it adds 0 and
    // not -1.
    _curStreetLevel += std::max(target, 1) - cfg->level;
  }
}

void MonopolyManager::InitTimeGold() {
  const MonopolyGlobal& global = MonopolyGlobal::Instance();
  // Each value starts again from its global constant, so that the cells' bonuses are applied once
  // and do not pile up from one Init to the next.
  _diceTime = static_cast<float>(global.DiceTime());
  _initialTaxRate = static_cast<float>(global.InitialTaxRate());
  _hangUpMaxTime = global.HangUpMaxTime();
  _intervalItemMap1.clear();
  _intervalItemMap2.clear();
  const auto levelCfg = StreetLevelCfg();
  for (const int id : StreetCellLevelMap()->Keys()) {
    const CellRow cfg = GetCellLevelConfig(id);
    if (!cfg) continue;
    switch (static_cast<InvestType>(cfg->type)) {
      case InvestType::BranchIdleCapTimeIncrease:
        if (cfg->param2.Count() > 0) _hangUpMaxTime += cfg->param2[0];
        break;
      case InvestType::BranchIdleOutput: {
        if (cfg->param2.Count() == 0 || !levelCfg) break;
        const bool first = cfg->sub_id == static_cast<int>(MonopolyGridCell::Branch1);
        const bool second = cfg->sub_id == static_cast<int>(MonopolyGridCell::Branch2);
        // param1 lists item ids and param2 the amounts at the same places; the shorter list ends
        // the loop. The street level adds a fixed part: with items {7, 8}, amounts {50, 2} and a
        // level part of 10, the map holds 7: 60 and 8: 12.
        for (int i = 0; i < cfg->param1.Count() && i < cfg->param2.Count(); ++i) {
          if (first) _intervalItemMap1[cfg->param1[i]] = EntryOf(levelCfg->attr, 2) + cfg->param2[i];
          if (second) _intervalItemMap2[cfg->param1[i]] = EntryOf(levelCfg->attr, 4) + cfg->param2[i];
        }
        break;
      }
      case InvestType::StaffSkillEffectEnhance:
        if (cfg->param1.Count() > 0) {
          // The same number is used in two units: 2500 becomes a skill bonus of 0.25, while the
          // tax rate loses the full 2500.
          _staffSkillAdd = static_cast<float>(cfg->param1[0]) / 10000.0f;
          _initialTaxRate -= static_cast<float>(cfg->param1[0]);
        }
        break;
      case InvestType::DiceRecoveryTimeShortening:
        if (cfg->param1.Count() > 0) {
          const int levelPart = levelCfg ? EntryOf(levelCfg->attr, cfg->sub_id - 1) : 0;
          // Both parts are in milliseconds and the dice time is in seconds: 30000 from the cell
          // and 5000 from the street level take 35 s off.
          _diceTime -= static_cast<float>(cfg->param1[0] + levelPart) / 1000.0f;
        }
        break;
      default: break;
    }
  }
}

void MonopolyManager::InitAttr() {
  // The attributes come from cell 1 alone; the other cells have no part in this map.
  const CellRow cfg = GetCellLevelConfig(1);
  _attrMap.clear();
  if (!cfg) return;
  for (const int attrId : cfg->attr) {
    IndivAttribute attribute(attrId);
    // The map has one place per attribute type. A second attribute of the same type is logged and
    // skipped, so the first one counts.
    if (_attrMap.Contains(attribute.AttributeType())) {
      engine::Log::Error("street cell 1: attribute {} is of a type named before", attrId);
      continue;
    }
    _attrMap[attribute.AttributeType()] = attribute;
  }
}

float MonopolyManager::GetAttrVal(int type) {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Street)) return 0;
  const IndivAttribute* attribute = _attrMap.Find(static_cast<IndivAttributeType>(type));
  if (!attribute) return 0;
  const auto levelCfg = StreetLevelCfg();
  // The first entry of the level's list is added whatever the type is: a value of 20 and an entry
  // of 5 give 25. A type that cell 1 does not have stays at 0 and gets no such addition.
  return attribute->Value() + static_cast<float>(levelCfg ? FirstOf(levelCfg->attr) : 0);
}

float MonopolyManager::DispatchRate() {
  const auto levelCfg = StreetLevelCfg();
  const float levelPart = static_cast<float>(levelCfg ? EntryOf(levelCfg->attr, 5) : 0) / 10000.0f;
  // A factor to multiply by, with 1 for no bonus: a level entry of 500 and a skill bonus of 0.2
  // give 0.05 + 0.2 + 1 = 1.25.
  return levelPart + _staffSkillAdd + 1.0f;
}

bool MonopolyManager::IsBranchStoreOpen(int branchId, bool isShow) {
  // Branch 1 reads entry 0 and branch 2 entry 1; other ids are held to the nearer of the two. A
  // missing entry reads as 0, which leaves the branch open.
  const int needed = EntryOf(MonopolyGlobal::Instance().ShopOpenLevel(), std::clamp(branchId - 1, 0, 1));
  if (StreetLevel() >= needed) return true;
  if (isShow) Toast::Show(engine::Format(LocalizationManager::GetString(kBranchNeedsLevelText), needed));
  return false;
}

// --- Rewards ---

int MonopolyManager::AddReward(int itemId, int itemNum) {
  // Nothing is granted here, whatever the name suggests: the result is the amount after the roll's
  // multiple and the bonuses, and handing it out is up to the caller.
  const int n = itemNum * _rewardRate;
  if (itemId == StreetItem::Prestige) {
    const auto levelCfg = StreetLevelCfg();
    // kudos is in 1/10000, and the product is taken first so that the whole-number division loses
    // little: 100 at 12000 gives 120.
    return levelCfg ? n * levelCfg->kudos / 10000 : n;
  }
  const auto open = MonopolyMapMgr::Instance().OpenMapData();
  const auto mapCfg = open ? open->MapCfg() : nullptr;
  // The bonus goes to the coin of the open map only. With a bonus of 0.25, 100 coins become 125,
  // and a fraction is cut off.
  if (mapCfg && itemId == mapCfg->coin) {
    const float bonus = Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor).StreetGoldBonus();
    return static_cast<int>(static_cast<float>(n) * (1.0f + bonus));
  }
  return n;
}

int MonopolyManager::GetGoldNum(int /*itemId*/, int val, int /*investorsId*/, bool isRate) const {
  return isRate ? val * _rewardRate : val;
}

engine::Ptr<const Korvel::StreetConfig> MonopolyManager::GetStreetConfig(int gridId, int level) {
  return StreetIdAndLevelMap().Get(LevelKey(gridId, level));
}

int MonopolyManager::GetCellByLevel(int investorsId) {
  const CellRow cfg = GetCellLevelConfig(investorsId);
  // The result is the icon number from the cell's row and not its level; without a row it is 1.
  return cfg ? cfg->level_icon : 1;
}

engine::List<std::string> MonopolyManager::GetValStr(const CellLevelConfig& cfg) const {
  engine::List<std::string> values;
  const auto text = [](float value) { return fmt::format("{}", value); };
  // The type of the cell decides which parameters are shown and in what unit: those divided by 100
  // turn 1/10000 into percent, so 2500 gives 25. Types not listed here give an empty list.
  switch (static_cast<InvestType>(cfg.type)) {
    case InvestType::BranchIdleCapTimeIncrease:
      values.push_back(text(static_cast<float>(EntryOf(cfg.param1, 1)) / 100));
      values.push_back(text(static_cast<float>(EntryOf(cfg.param2, 0))));
      break;
    case InvestType::BranchIdleOutput:
      values.push_back(text(static_cast<float>(EntryOf(cfg.param1, 1))));
      values.push_back(text(static_cast<float>(EntryOf(cfg.param2, 0))));
      break;
    case InvestType::FinalRewardIncrease:
      if (cfg.param1.Count() > 0) values.push_back(text(static_cast<float>(EntryOf(cfg.param2, 0)) / 100));
      break;
    case InvestType::StaffSkillEffectEnhance:
      values.push_back(text(static_cast<float>(EntryOf(cfg.param1, 0)) / 100));
      break;
    default: break;
  }
  return values;
}

void MonopolyManager::GmAddStreetLevel(int lv) {
  SetStreetLevel(lv);
  const auto levelCfg = StreetLevelCfg();
  if (!levelCfg) return;
  for (int i = 0; i < levelCfg->celllevel.Count(); ++i) {
    // Each cell is raised to the target of the new street level: with targets {5, 0, 3}, cell 1
    // goes to 5, cell 3 to 3 and cell 2 is left alone. Each UpdateData also saves and sends its
    // message.
    if (levelCfg->celllevel[i] != 0) UpdateData(i + 1, levelCfg->celllevel[i]);
  }
}

// --- The board scene ---

void MonopolyManager::Enter(engine::Shared<MonopolyMapData> mapData) {
  // Kept in the member, because OnSceneLoaded may run much later, when the load reports back, and
  // takes the map from there.
  data = std::move(mapData);
  // Nothing can be tapped while the scene loads.
  engine::EventSystem::SetEnabled(false);
  engine::Gestures::SetEnabled(false);
  // The scene is taken over once; a scene that lacks its root is not loaded again, or input would stay off for good.
  if (root || isLoadedScene) {
    OnSceneLoaded();
    return;
  }
  isLoadingScene = true;
  Core::SceneUtil::LoadOptions options;
  options.sceneMode = engine::Scenes::Mode::Additive;
  options.callBack = {this, &MonopolyManager::OnSceneHandleLoaded};
  Core::SceneUtil::LoadScene(kSceneName, options);
}

void MonopolyManager::OnSceneHandleLoaded(engine::SceneHandle& /*handle*/) { OnSceneLoaded(); }

void MonopolyManager::OnSceneLoaded() {
  // Input is turned on again first, on both ways here, to undo what Enter turned off.
  engine::EventSystem::SetEnabled(true);
  engine::Gestures::SetEnabled(true);
  InitSceneRoot();
  SetSceneActive(true);
  game::gameScene().Enter<MonopolyScene>();
  // The open map is set before the controller starts, since the board's code asks MonopolyMapMgr
  // for it.
  MonopolyMapMgr::Instance().SetOpenMapData(data);
  if (gameController) gameController->Init(data);
  if (monopolyCamera) {
    monopolyCamera->GetNode().SetActive(true);
    // The camera goes to the token, so the controller must have placed it on the new map by now.
    monopolyCamera->SetToPlayer();
  }
  if (_dragMove) _dragMove->SetEnabled(true);
  // The flag is up just while the panels are put away, so that code run by their closing can tell
  // this case from others. The main panel is shown afterwards, or it would be hidden with the
  // rest.
  _openingBoard = true;
  Korvel::UIManager::Instance().HideAllPanel();
  _openingBoard = false;
  Korvel::UIManager::Instance().Show(kMainPanel, {.layer = Korvel::PanelLayer::kMain, .useMask = false});
  HudManager::Instance().HideMainHud();
  FunctionMgr::Instance().CheckFunctionOpen();
}

void MonopolyManager::InitSceneRoot() {
  // A second pass would add `loadOffset` to the roots again and move the whole board, so the scene
  // is taken over once per load.
  if (root || isLoadedScene) return;
  const auto scene = engine::Scenes::Find(kSceneName);
  if (scene) {
    for (const engine::Ref<engine::Node>& node : scene->Roots()) {
      // The parts may sit under different roots, so each root is searched until the part has been
      // found.
      if (!_dragMove) _dragMove = node->GetComponentInChildren<DragMoveXY>(true);
      if (!monopolyCamera) {
        monopolyCamera = node->GetComponentInChildren<::MonopolyCamera>(true);
        if (monopolyCamera) monopolyCamera->EnableFollow(false);
      }
      if (!gameController) gameController = node->GetComponentInChildren<MonopolyGameController>(true);
      if (node->Name() == kRootName) root = node;
      node->SetPosition(node->Position() + loadOffset);
    }
  }
  if (!root) engine::Log::Error("The street's scene {} has no root named {}", kSceneName, kRootName);
  // The scene stays hidden after it is taken over; OnSceneLoaded shows it when a board is really
  // entered.
  SetSceneActive(false);
  isLoadingScene = false;
  // Set even when the root was not found, so that Enter goes on without another load.
  isLoadedScene = true;
}

void MonopolyManager::SetSceneActive(bool on) {
  if (root) root->SetActive(on);
}

void MonopolyManager::Exit() {
  // A walk under way stops with the board, so that its stop acts at the next visit and not on a closed board.
  if (gameController && gameController->Role()) gameController->Role()->Halt();
  if (_dragMove) _dragMove->SetEnabled(false);
  if (monopolyCamera) monopolyCamera->GetNode().SetActive(false);
  // `isLoadedScene` is left as it is, so the next Enter goes straight to OnSceneLoaded.
  MonopolyMapMgr::Instance().SetOpenMapData(nullptr);
}

engine::Routine MonopolyManager::LoadMonopolySence() {
  if (Core::SceneUtil::IsContainScene(kSceneName)) {
    // The old scene has to be gone before one of the same name is loaded, or the search by name
    // could find the old one.
    if (const auto unloading = UnloadMonopolyScene()) co_await engine::WaitFor(*unloading);
  }
  // What the old scene held is gone with it, so the new one is searched as on a first entry.
  root = nullptr;
  // InitSceneRoot fills only empty fields, so references into the old scene must be dropped before
  // it runs. UnloadMonopolyScene has already dropped the controller.
  monopolyCamera = nullptr;
  _dragMove = nullptr;
  isLoadedScene = false;
  isLoadingScene = true;
  Core::SceneUtil::LoadOptions options;
  options.sceneMode = engine::Scenes::Mode::Additive;
  const auto handle = Core::SceneUtil::LoadScene(kSceneName, options);
  // By reference: the routine keeps the handle for as long as it waits.
  if (handle) co_await engine::WaitUntil([&handle] { return handle->IsDone(); });
  // Prepares the scene without entering a board: it is left hidden until Enter is called.
  InitSceneRoot();
}

void MonopolyManager::OnDestroy() {
  if (isLoadedScene) UnloadMonopolyScene();
}

std::optional<engine::RoutineHandle> MonopolyManager::UnloadMonopolyScene() {
  std::optional<engine::RoutineHandle> unloading;
  // The caller gets the handle so that it can wait for the unloading; it is empty when the scene
  // was not loaded. OnDestroy does not wait.
  if (Core::SceneUtil::IsContainScene(kSceneName)) unloading = Core::SceneUtil::UnloadAsync(kSceneName);
  gameController = nullptr;
  isLoadedScene = false;
  return unloading;
}
