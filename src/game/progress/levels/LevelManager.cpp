/*
 * Turns experience and three scores into the player's level and what hangs on it. GameData stores
 * level, experience and scores, while the current level's row, its attributes and the score map
 * stay here at hand. Experience gains climb the level rows and end in SetPlayerLevel, which stores
 * the new level and then refreshes regions, attributes and tasks. Score gains are stored and
 * announced but raise no level themselves; IsCheckUpLevel just answers whether they suffice.
 */
#include "game/progress/levels/LevelManager.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/roles/RoleManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/home/LevelPanels.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kNeedLevelText = 9001;
constexpr int kNeedStreetText = 9037;
constexpr int kNoWayUp = -1;

LevelManager::Row RowOf(int level) { return GameDataHelp::Instance().GetPlayerLevelConfigByLevel(level); }
LevelManager::Row LastRow() { return GameDataHelp::Instance().GetAllPlayerLevelConfig().back(); }
// The table must hold at least one row, because the fallback reads its last element.
LevelManager::Row RowOrLast(int level) {
  const LevelManager::Row row = RowOf(level);
  return row ? row : LastRow();
}

TaskType ReportOf(ScoreType type) {
  switch (type) {
    case ScoreType::Decor: return TaskType::StoreScore;
    case ScoreType::Recipe: return TaskType::FoodScore;
    case ScoreType::Staff: return TaskType::StaffScore;
  }
  return TaskType::None;
}

}  // namespace

void LevelManager::OnCreate() {
  compAttribute = engine::MakeShared<CompAttribute>();
  // The row has to be set first, since UpdateAttributes reads its attribute ids.
  playerLevelConfig = RowOrLast(PlayerLevel());
  UpdateAttributes();
}

int LevelManager::PlayerLevel() const { return GameData::Instance().GetPlayerLevel(); }

int LevelManager::PlayerExp() const { return GameData::Instance().GetPlayerExp(); }

int LevelManager::GetUpLevelNeedExp(int currentLevel) const {
  const Row row = RowOf(currentLevel);
  // A missing row and a row without positive experience both give -1, which ends the climb in
  // AddPlayerExp.
  return row && row->exp > 0 ? row->exp : kNoWayUp;
}

void LevelManager::AddPlayerExp(int exp, FlyFrom flypos, bool isChange) {
  // Summed in 64 bits and then clamped, so a huge gain cannot overflow.
  int total = engine::ClampToInt(int64_t{PlayerExp()} + exp);
  int level = PlayerLevel();
  // Each level passed takes its own cost from the total. If levels 3 and 4 cost 100 and 200, a
  // total of 350 at level 3 leaves 250 at level 4, then 50 at level 5. Where no further level can
  // be reached by experience, the rest stays as it is.
  for (int need = GetUpLevelNeedExp(level); need != kNoWayUp && total >= need; need = GetUpLevelNeedExp(++level)) {
    total -= need;
  }
  if (level != PlayerLevel()) {
    // Read before SetPlayerLevel overwrites the level. An earlier value is kept, so several rises
    // in a row still report the level before the first.
    if (!reachedFrom_) reachedFrom_ = PlayerLevel();
    SetPlayerLevel(level);
  }
  // The save takes an announced gain of nothing for a level-up.
  GameData::Instance().SetPlayerExp(total, flypos, isChange && exp != 0);
}

void LevelManager::SetPlayerLevel(int level) {
  playerLevelConfig = RowOrLast(level);
  // The row's own id replaces the requested number, so a level past the table is saved as the last
  // one.
  level = playerLevelConfig->id;
  GameData::Instance().SetPlayerLevel(level);
  FacilityManager::Instance().CheckUnlockRegion();
  if (const auto roles = RoleManager::Find()) roles->CheckUnlockCustomerGroup();
  UpdateAttributes();
  TaskManager::Instance().CheckStoryTaskGet();
  Analytics::game_playerlevel(level);
  TaskUtil::Send(TaskType::UpToLevel, std::to_string(level));
  game::event().Send(MsgType::PlayerScoreChange);
}

void LevelManager::UpdateAttributes() {
  // Without this the bonuses of the previous level would stay and add up.
  compAttribute->Clear();
  for (const int id : playerLevelConfig->attributeId) compAttribute->Add(IndivAttribute(id));
}

engine::OrderedMap<int, int>& LevelManager::Scores() {
  if (!scoreMap) scoreMap = GameData::Instance().GetPlayerLevelScore();
  // Covers a save that has no score map yet; AddLevelScore hands the new one to the save.
  if (!scoreMap) scoreMap = engine::MakeShared<IntMap>();
  return *scoreMap;
}

int LevelManager::GetLevelScore(ScoreType type) { return Scores().Get(static_cast<int>(type)); }

void LevelManager::SetLevelScore(ScoreType type, int score, bool isShowPanel, FlyFrom flypos) {
  // The roster's total is taken to include the gain already, so the score before it is found by
  // subtraction: a total of 120 with a gain of 20 gives 100, and 120 is reported and stored.
  const int cur = type == ScoreType::Staff ? StaffManager::Instance().GetAllStaffScore() - score : GetLevelScore(type);
  if (score > 0 && isShowPanel && FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::RatingPopup)) {
    OnOpenPlayerLevelDetailPanel(type, cur, score, flypos);
  }
  TaskUtil::Send(ReportOf(type), {}, cur + score);
  AddLevelScore(type, cur + score);
}

void LevelManager::AddLevelScore(ScoreType type, int value) {
  // Scores() also fills scoreMap, so it must run before the map is passed to the save.
  Scores()[static_cast<int>(type)] = value;
  GameData::Instance().SetPlayerLevelScore(scoreMap);
  game::event().Send(MsgType::PlayerScoreChange);
}

bool LevelManager::IsCheckUpLevel() {
  if (playerLevelConfig == LastRow()) return false;
  const Korvel::PlayerLevelConfig& row = *playerLevelConfig;
  for (const auto& [key, score] : Scores()) {
    const auto type = static_cast<ScoreType>(key);
    // A stored staff score gets a threshold of 0 here, because staff is judged by the roster's
    // current total after the loop.
    const int needed = type == ScoreType::Recipe ? row.food : type == ScoreType::Decor ? row.build : 0;
    if (score < needed) return false;
  }
  return StaffManager::Instance().GetAllStaffScore() >= row.staff;
}

std::string LevelManager::NextLevelShortText() {
  if (!playerLevelConfig || playerLevelConfig == LastRow()) return {};
  constexpr int kScoreKindText[] = {110, 111, 112};  // Decor, Flavour, Staff
  constexpr int kListText = 2147017;                 // {0}, {1}
  const Korvel::PlayerLevelConfig& row = *playerLevelConfig;
  const std::pair<ScoreType, int> needs[] = {
      {ScoreType::Decor, row.build}, {ScoreType::Recipe, row.food}, {ScoreType::Staff, row.staff}};
  std::string text;
  for (const auto& [type, need] : needs) {
    const int have = type == ScoreType::Staff ? StaffManager::Instance().GetAllStaffScore() : GetLevelScore(type);
    if (have >= need) continue;
    // ScoreType starts at 1, hence the shift: Decor reads entry 0 and Staff entry 2. The array
    // must keep the enum's order.
    const std::string kind = LocalizationManager::GetString(kScoreKindText[static_cast<int>(type) - 1]);
    const std::string part = fmt::format("{} {}/{}", kind, have, need);
    // The list text joins two pieces, so a third kind is added by passing the joined text in again
    // as the first piece.
    text = text.empty() ? part : engine::Format(LocalizationManager::GetString(kListText), text, part);
  }
  return text;
}

void LevelManager::OnOpenPlayerLevelDetailPanel(ScoreType type, int cur, int score, FlyFrom flypos) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  // A pop-up that is already open takes the new gain instead of a second one opening; flypos
  // serves only a newly opened one.
  if (const auto shown = panels.FindUI<PlayerLevelDetailPanel>()) return shown->RefreshUI(type, cur, score);
  panels.Show<PlayerLevelDetailPanel>({.layer = Korvel::PanelLayer::kTop,
                                       .useMask = false,
                                       .exclusive = false,
                                       .param = LevelScoreGain{type, cur, score, flypos}});
}

bool LevelManager::IsLock(const engine::List<int>& arr) const {
  // An empty condition counts as met.
  if (arr.empty()) return true;
  if (PlayerLevel() < arr[0]) return false;
  // A second entry names a street map, which must be unlocked.
  return arr.Count() == 1 || MonopolyMapMgr::Instance().IsUnlock(arr[1], /*isShowTips=*/false);
}

std::string LevelManager::ShowLevelTipsStr(int level) const {
  const Row row = RowOf(level);
  if (!row) return "";
  // The text may name the level by its title and stars, or by its number as the top bar does.
  return engine::Format(LocalizationManager::GetString(kNeedLevelText), LocalizationManager::GetString(row->name),
                        row->star, level);
}

std::string LevelManager::GetLevelByStreetTipsStr(const engine::List<int>& arr) const {
  if (arr.empty()) return "";
  if (arr.Count() == 1) return ShowLevelTipsStr(arr[0]);
  // The row is dereferenced directly, so the second entry must be the id of an existing map.
  const std::string street = LocalizationManager::GetString(GameDataHelp::Instance().GetMapConfigById(arr[1])->name);
  // A level below 2 is left out: {1, 3} gives only the street line, {5, 3} the level line and the
  // street line below it.
  return (arr[0] >= 2 ? ShowLevelTipsStr(arr[0]) + "\n" : "") +
         engine::Format(LocalizationManager::GetString(kNeedStreetText), street);
}
