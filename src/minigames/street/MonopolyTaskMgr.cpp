/*
 * Runs the street tasks: it loads them from the save, lays out their time windows, pays each level
 * reached and decides the contest against a rival when a window ends. TaskMap loads on first use,
 * and the methods that go over the tasks start from it. A gain of items leads through
 * CheckTaskComplete to GetTaskReward, which raises the levels. When a window ends, RestTask starts
 * the task over and DecideContest stores the result with the task, where it stays until
 * PayContestResult takes it off. Results are put on the screen one at a time, the next after
 * OnContestResultClosed.
 */
#include "minigames/street/MonopolyTaskMgr.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "framework/core/Game.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/items/RewardItemData.h"
#include "game/progress/triggers/LoginAutoPopUp.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetBuffMgr.h"
#include "minigames/street/panels/MonopolyTaskViews.h"
#include "minigames/street/pvp/StreetPvpViews.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kContestPanelLayer = 11;

// Window starts and ends are UTC seconds on this clock, so they can be compared with it directly.
int64_t TaskNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

// Whole days of a window; below 1 counts as 1.
int WindowDays(const engine::List<int>& time, int index) {
  const int days = index < time.Count() ? time[index] : 1;
  return std::max(days, 1);
}

// Gold, diamonds, experience, praise and staff are granted through the reward path; stacks through AddItem.
bool GrantsThroughReward(int itemId) {
  // An item without a row is not sent through the reward path.
  const auto row = GameDataHelp::Instance().GetItemConfigById(itemId);
  if (!row) return false;
  switch (row->itemType) {
    case 1:
    case 2:
    case 3:
    case 11:
    case 17: return true;
    default: return false;
  }
}

}  // namespace

void MonopolyTaskMgr::OnCreate() {
  game::event().Add(this, MsgType::MonopolyItemChange, {this, &MonopolyTaskMgr::OnItemChange});
}

void MonopolyTaskMgr::OnItemChange(int itemId, int amount) {
  // A loss of items cannot bring a task to its target, so it is not looked at.
  if (amount <= 0) return;
  for (const auto& [type, tasks] : TaskMap()) {
    for (const auto& [id, task] : tasks) {
      const auto cfg = TaskCfg(*task);
      // On the board the task's icon takes the gain, and its flight's landing claims what it reaches.
      if (!cfg || cfg->item != itemId || !IsOpen(*task) || MonopolyTaskIconCell::IsShownFor(*task)) continue;
      // One matching task is enough to leave the loops, because CheckTaskComplete goes over all
      // the tasks itself.
      return CheckTaskComplete();
    }
  }
}

MonopolyTaskMgr::TaskTable& MonopolyTaskMgr::TaskMap() {
  // The flag is set before the loading starts, not after. Init and QueueContestResult below can
  // come back to TaskMap through Find, and with the flag still unset that call would begin loading
  // again.
  if (!std::exchange(_loaded, true)) {
    const auto saved = GameData::Instance().GetMonopolyTaskDatas();
    if (saved) {
      for (const TaskPtr& task : *saved) {
        // Saved tasks whose config row no longer exists are left out, and so are missing from the
        // next save as well.
        if (!task || !TaskCfg(*task)) continue;
        // The task has to be in the table before the steps below, because QueueContestResult finds
        // its shared pointer there.
        _taskMap[Type(*task)][task->cfgId] = task;
        // An older save's race that was due when the game closed: decided on what the save holds, before this start
        // counts the rival on into the window that followed it.
        if (std::exchange(task->_contestDue, false) && task->_contestResults.empty()) DecideContest(*task);
        Init(*task);
        // Races whose results the last run never showed, because the game closed first, are told in this one.
        QueueContestResult(*task);
      }
    }
  }
  return _taskMap;
}

// The row's level is used as the id of a map: the task is open once that map is unlocked.
bool MonopolyTaskMgr::IsMonopolyTaskOpen(int taskId) {
  const auto cfg = GameDataHelp::Instance().GetStreetTaskConfigById(taskId);
  return cfg && MonopolyMapMgr::Instance().IsUnlock(cfg->level, false);
}

void MonopolyTaskMgr::InitTaskData() {
  TaskTable& table = TaskMap();
  int held = 0;
  for (const auto& [type, tasks] : table) held += tasks.Count();
  const auto& rows = GameDataHelp::Instance().GetAllStreetTaskConfig();
  // With a task held for each row there is nothing to add, and the rows are not walked. Otherwise
  // each row of an unlocked map is visited, and Init also runs again on the tasks already held.
  if (held < rows.Count()) {
    for (const auto& row : rows) {
      if (!IsMonopolyTaskOpen(row->id)) continue;
      auto& tasks = table[static_cast<MonopolyTaskType>(row->type)];
      TaskPtr& task = tasks[row->id];
      // Indexing the table creates an empty entry for a new id, so a null pointer here marks a
      // task met for the first time. It starts at level 1, and its StartTime of 0 makes Init lay
      // out the first window.
      if (!task) {
        task = engine::MakeShared<MonopolyTaskData>();
        task->cfgId = row->id;
        task->taskLevel = 1;
      }
      Init(*task);
    }
  }
  SaveTaskData();
}

void MonopolyTaskMgr::SaveTaskData() {
  // The save takes one flat list without the types; TaskMap sorts the tasks by type again from
  // their config rows when it loads.
  auto all = engine::MakeShared<engine::List<TaskPtr>>();
  for (const auto& [type, tasks] : TaskMap()) {
    for (const auto& [id, task] : tasks) all->push_back(task);
  }
  GameData::Instance().SetMonopolyTaskDatas(all);
}

// Compares addresses, not ids, to get from a reference to the pointer that shares the task. A copy
// of a task is therefore not found and gives null.
MonopolyTaskMgr::TaskPtr MonopolyTaskMgr::Find(const MonopolyTaskData& task) {
  for (const auto& [type, tasks] : TaskMap()) {
    for (const auto& [id, held] : tasks) {
      if (held.get() == &task) return held;
    }
  }
  return nullptr;
}

MonopolyTaskMgr::TaskPtr MonopolyTaskMgr::GetMainTaskData() {
  const auto* tasks = TaskMap().Find(MonopolyTaskType::MainTask);
  return tasks && tasks->Count() > 0 ? tasks->begin()->second : nullptr;
}

// Gives the first task of the type even if its window has ended, so callers test IsOpen
// themselves, as AddContestPoints does.
MonopolyTaskMgr::TaskPtr MonopolyTaskMgr::GetPvpTaskData() {
  const auto* tasks = TaskMap().Find(MonopolyTaskType::ActivityTask);
  return tasks && tasks->Count() > 0 ? tasks->begin()->second : nullptr;
}

// Appends to the list without clearing it, so the caller decides whether to collect several types
// in one list.
void MonopolyTaskMgr::GetMonopolyTaskDatas(engine::List<TaskPtr>& list, MonopolyTaskType type) {
  if (const auto* tasks = TaskMap().Find(type)) {
    for (const auto& [id, task] : *tasks) {
      if (IsOpen(*task)) list.push_back(task);
    }
  }
}

void MonopolyTaskMgr::GetAllMonopolyTaskDatas(engine::List<TaskPtr>& list) {
  for (const auto& [type, tasks] : TaskMap()) {
    for (const auto& [id, task] : tasks) {
      if (IsOpen(*task)) list.push_back(task);
    }
  }
}

void MonopolyTaskMgr::CheckTaskComplete() {
  // GetTaskReward only ever sets this flag, so it is cleared here, or a buff from an earlier call
  // would count for this one.
  _isBuff = false;
  engine::List<RewardItemData> rewards;
  GetTaskReward(rewards);
  if (rewards.Count() > 0) {
    PropsManager::Instance().ShowItemPanel(rewards);
    game::event().Send(MsgType::MonopolyTaskLevel);
    SaveTaskData();
  } else if (_isBuff) {
    game::event().Send(MsgType::MonopolyTaskChange);
  }
}

void MonopolyTaskMgr::GetTaskReward(engine::List<RewardItemData>& list) {
  PropsManager& props = PropsManager::Instance();
  // Each pass raises a task by one level at most, and the passes go on until one pays nothing, so
  // a large gain can pay several levels in one call. It comes to an end because SetTaskLevel marks
  // a task as over when no further level has a row.
  for (;;) {
    engine::List<RewardItemData> pass;
    bool rewarded = false;
    for (const auto& [type, tasks] : TaskMap()) {
      for (const auto& [id, task] : tasks) {
        const auto cfg = TaskCfg(*task);
        const auto reward = TaskRewardCfg(*task);
        if (!cfg || !reward || task->_isRewardGetOver) continue;
        if (props.GetPropsCount(cfg->item) < reward->target) continue;
        // The main task spends its target, while the other types keep their items and measure the
        // next target against the same total. Holding 30 with targets of 10 and 15, the main task
        // pays both and is left with 5; another type pays both and still holds 30.
        if (type == MonopolyTaskType::MainTask) props.AddProps(cfg->item, -reward->target);
        // The id and amount depend on the task's current level, so they are read before the level
        // is raised below.
        const int rewardId = RewardId(*task);
        const int rewardNum = RewardNum(*task);
        if (rewardId > 0 && rewardNum > 0) {
          if (GrantsThroughReward(rewardId)) {
            props.GetReward(rewardId, rewardNum);
          } else {
            props.AddItem(rewardId, rewardNum);
          }
          RewardItemData line = props.GetEverythingItemData(rewardId, rewardNum);
          // An item that is not to be shown is still granted above; it is only missing from the
          // list for the panel.
          if (line.isShow) pass.push_back(line);
        }
        if (reward->buff > 0) {
          StreetBuffMgr::Instance().AddBuffData(reward->buff);
          _isBuff = true;
        }
        Analytics::game_monopolytask(reward->id);
        SetTaskLevel(*task, task->taskLevel + 1);
        rewarded = true;
      }
    }
    if (!rewarded) return;
    for (auto& line : pass) list.push_back(line);
  }
}

// Sets the draws used back to 0 for open contest tasks, so GetPraiseReward can give again up to
// the row's lotterylimit.
void MonopolyTaskMgr::RestGetRewardCount() {
  for (const auto& [type, tasks] : TaskMap()) {
    if (type != MonopolyTaskType::ActivityTask) continue;
    for (const auto& [id, task] : tasks) {
      if (IsOpen(*task)) task->getRewardNum = 0;
    }
  }
  SaveTaskData();
}

RewardItemData MonopolyTaskMgr::GetPraiseReward() {
  if (const auto* tasks = TaskMap().Find(MonopolyTaskType::ActivityTask)) {
    for (const auto& [id, task] : *tasks) {
      const auto cfg = TaskCfg(*task);
      // Passes over tasks that are closed or have used up their draws; the first one left gives
      // the reward, and one call draws once.
      if (!cfg || !IsOpen(*task) || task->getRewardNum >= cfg->lotterylimit) continue;
      if (cfg->lottery.Count() < 3) return {};
      // The row holds the item, the least and the greatest amount. The upper bound is passed one
      // higher, so {5, 2, 4} asks for a range from 2 to 5.
      const int amount = engine::Random::Range(cfg->lottery[1], cfg->lottery[2] + 1);
      PropsManager::Instance().AddProps(cfg->lottery[0], amount);
      ++task->getRewardNum;
      SaveTaskData();
      return PropsManager::Instance().GetEverythingItemData(cfg->lottery[0], amount);
    }
  }
  return {};
}

// Points for either side count only while the contest's window is open. The player's total cannot
// go below 0, and the rival's record is handed to the save separately from the tasks.
void MonopolyTaskMgr::AddContestPoints(int amount, bool forOpponent) {
  const TaskPtr task = GetPvpTaskData();
  if (!task || !IsOpen(*task)) return;
  if (!forOpponent) {
    AddPvpRewardNum(*task, amount);
  } else if (const auto enemy = Enemy(*task)) {
    enemy->_enemyRewardNum += amount;
    GameData::Instance().SetMonopolyStreetEnemyData(enemy);
  }
  SaveTaskData();
}

void MonopolyTaskMgr::QueueContestResult(MonopolyTaskData& task) {
  // One result is on its way at a time: the flag stays set until OnContestResultClosed. The oldest
  // goes first, since DecideContest appends new ones at the end.
  if (task._contestResults.empty() || _contestQueued) return;
  _contestQueued = true;
  // A race that ended while the game was closed is told at the start, in its turn among the start's windows.
  Core::GameModule::Get<LoginAutoPopUp>()->ShowInTurn(
      "MonopolyPVPResultPanel",
      {.layer = kContestPanelLayer, .param = MonopolyPVPResultPanel::Param{Find(task), task._contestResults[0]}});
}

// Finds the result by its address among those still kept, and takes it off before paying, so a
// second call for it pays nothing. The caller needs its own share in the result, because the list
// gives up its one before the prizes are read. A lost contest is taken off too, with an empty list
// as the answer.
engine::List<RewardItemData> MonopolyTaskMgr::PayContestResult(MonopolyTaskData& task,
                                                               const StreetContestResult& result) {
  engine::List<RewardItemData> paid;
  auto& kept = task._contestResults;
  const auto held = std::find_if(kept.begin(), kept.end(), [&](const auto& one) { return one.get() == &result; });
  if (held == kept.end()) return paid;
  kept.erase(held);
  if (result.won) {
    PropsManager& props = PropsManager::Instance();
    // The prizes lie in pairs of item and amount, so the loop goes on in twos and ignores an entry
    // without a partner.
    for (int i = 0; i + 1 < result.prizes.Count(); i += 2) {
      props.AddProps(result.prizes[i], result.prizes[i + 1]);
      RewardItemData line = props.GetEverythingItemData(result.prizes[i], result.prizes[i + 1]);
      if (line.isShow) paid.push_back(line);
    }
  }
  SaveTaskData();
  return paid;
}

void MonopolyTaskMgr::OnContestResultClosed(MonopolyTaskData& task) {
  _contestQueued = false;
  QueueContestResult(task);
}

// --- One task ---

engine::Ptr<const Korvel::StreetTaskConfig> MonopolyTaskMgr::TaskCfg(const MonopolyTaskData& task) {
  return GameDataHelp::Instance().GetStreetTaskConfigById(task.cfgId);
}

// Gives null when the level has no reward row, which SetTaskLevel uses to find the last level.
engine::Ptr<const Korvel::TaskRewardConfig> MonopolyTaskMgr::TaskRewardCfg(const MonopolyTaskData& task) {
  const auto cfg = TaskCfg(task);
  return cfg ? GameDataHelp::Instance().GetTaskRewardCfg(cfg->type, task.taskLevel) : nullptr;
}

MonopolyTaskType MonopolyTaskMgr::Type(const MonopolyTaskData& task) {
  const auto cfg = TaskCfg(task);
  return static_cast<MonopolyTaskType>(cfg ? cfg->type : 0);
}

// The seconds left until the window ends; 0 or less means that it is over.
int MonopolyTaskMgr::DurationTime(const MonopolyTaskData& task) { return engine::ClampToInt(task.EndTime - TaskNow()); }

bool MonopolyTaskMgr::IsOpen(const MonopolyTaskData& task) { return DurationTime(task) > 0; }

int MonopolyTaskMgr::RewardId(const MonopolyTaskData& task) {
  const auto reward = TaskRewardCfg(task);
  return reward && reward->reward.Count() > 0 ? reward->reward[0] : 0;
}

int MonopolyTaskMgr::RewardNum(const MonopolyTaskData& task) {
  const auto reward = TaskRewardCfg(task);
  if (!reward || reward->reward.Count() < 2) return 0;
  const int amount = reward->reward[1];
  if (reward->reward[0] != StreetItem::Prestige) return amount;
  const auto level = MonopolyManager::Instance().StreetLevelCfg();
  // The kudos value is in ten-thousandths: an amount of 50 at 12000 gives 60, with fractions cut
  // off. Without a level row the plain amount stands.
  return level ? static_cast<int>(static_cast<float>(amount) * static_cast<float>(level->kudos) / 10000.0f) : amount;
}

void MonopolyTaskMgr::Init(MonopolyTaskData& task) {
  // The rival's points for the time gone by must be added first, because InitTime may find the
  // window ended and decide the contest on them. The level is set last, on whatever level InitTime
  // has left, to check that it still has a reward row.
  AddEnemyDataVal(task);
  InitTime(task);
  SetTaskLevel(task, task.taskLevel);
}

void MonopolyTaskMgr::SetTaskLevel(MonopolyTaskData& task, int value) {
  task.taskLevel = value;
  const auto cfg = TaskCfg(task);
  // A level past the last row is taken back by one and the task is marked as over. With rows up to
  // level 5, a value of 6 leaves the task at 5 with nothing more to claim.
  if (cfg && !GameDataHelp::Instance().GetTaskRewardCfg(cfg->type, value)) {
    task.taskLevel = value - 1;
    task._isRewardGetOver = true;
  }
}

void MonopolyTaskMgr::InitTime(MonopolyTaskData& task) {
  const auto cfg = TaskCfg(task);
  if (!cfg) return;
  // A date window is kept as a duration window.
  if (cfg->time_type == static_cast<int>(MonopolyTaskTimeType::WeeklyStart)) {
    OnWeekOpen(task);
  } else {
    OnDayOpen(task);
  }
}

void MonopolyTaskMgr::OnDayOpen(MonopolyTaskData& task) {
  const auto cfg = TaskCfg(task);
  if (!cfg) return;
  const int64_t now = TaskNow();
  const int period = WindowDays(cfg->time, 0) * kSecondsPerDay;
  if (task.StartTime == 0) {
    const engine::DateTime clock = GameTime::UtcNow();
    task.StartTime = now;
    // The first window starts now but ends at midnight UTC, so the later ones run from midnight to
    // midnight. A one-day task first met at 15:00 has 86400 - 54000 = 32400 seconds, which is nine
    // hours.
    task.EndTime = now + period - (clock.Hour() * 3600 + clock.Minute() * 60 + clock.Second());
    RestTaskData(task);
  } else if (period > 0 && task.EndTime - now > period) {
    // The window was laid out on a clock that has been set back since: it comes back along its grid to the one that
    // holds now, with its progress, or the task would stand until the clock had caught up.
    const int64_t back = (task.EndTime - now - 1) / period * period;
    task.StartTime -= back;
    task.EndTime -= back;
  } else if (now >= task.EndTime) {
    // The next window is laid out before the contest is decided, which starts the next race: the rival's score in it
    // counts from the new window's start, not from the ended one's.
    task.StartTime = task.EndTime + (now - task.EndTime) / period * period;
    task.EndTime = task.StartTime + period;
    RestTask(task);
  }
}

void MonopolyTaskMgr::OnWeekOpen(MonopolyTaskData& task) {
  const auto cfg = TaskCfg(task);
  if (!cfg) return;
  const int64_t now = TaskNow();
  // A window that begins more than a week after now was laid out on a clock that has been set back since.
  const bool setBack = task.StartTime - now > 7 * kSecondsPerDay;
  // A window that has not ended stays as it is, which covers one that is still ahead. A start laid
  // out below is never more than seven days after its own time, so a later one cannot come from
  // the present clock.
  if (task.StartTime != 0 && now < task.EndTime && !setBack) return;
  // The earliest span from the first weekday (1 = Monday) of the given length that has not ended.
  const int firstWeekday = cfg->time.Count() > 0 ? std::clamp(cfg->time[0], 1, 7) : 1;
  const int length = std::min(WindowDays(cfg->time, 1), 7) * kSecondsPerDay;
  const engine::DateTime clock = GameTime::UtcNow();
  const int64_t today = now - (clock.Hour() * 3600 + clock.Minute() * 60 + clock.Second());
  const int weekday = (static_cast<int>(clock.DayOfWeek()) + 6) % 7 + 1;  // 1 = Monday
  // Goes back to the latest such weekday, today included. On a Wednesday (3) with a first weekday
  // of Saturday (6), that is (3 - 6 + 7) % 7 = 4 days ago; a two-day window from there has ended,
  // so the next line moves it on to the coming Saturday.
  int64_t start = today - ((weekday - firstWeekday + 7) % 7) * kSecondsPerDay;
  if (start + length <= now) start += 7 * kSecondsPerDay;
  // Has to be read before StartTime is overwritten, since 0 is what marks a task that never had a
  // window.
  const bool first = task.StartTime == 0;
  // Coming back to the window that holds now keeps the progress of the one it was laid out as.
  task.StartTime = start;
  task.EndTime = start + length;
  // As for a duration window, the contest is decided once the next window is in place.
  if (!first && !setBack) RestTask(task);
  if (first) RestTaskData(task);
}

void MonopolyTaskMgr::RestTask(MonopolyTaskData& task) {
  if (Type(task) == MonopolyTaskType::ActivityTask) {
    // Without any points of the player there is no contest to decide, so no result is made and the
    // counts simply start again.
    if (task._pvpRewardNum > 0) {
      // Decided here, on the counts as the window ended: balloons won from now on are the next race's, whenever the
      // result gets its turn on the screen.
      DecideContest(task);
      Instance().QueueContestResult(task);
    } else {
      RestTaskData(task);
    }
  }
  task.taskLevel = 1;
  // Cleared before SetTaskLevel, which can set this flag but never clears it.
  task._isRewardGetOver = false;
  SetTaskLevel(task, 1);
  if (const auto cfg = TaskCfg(task)) {
    const int held = PropsManager::Instance().GetPropsCount(cfg->item);
    // Items left from the ended window are taken away. Types that do not spend their items would
    // otherwise meet the new window's first targets at once.
    if (held != 0) PropsManager::Instance().AddProps(cfg->item, -held);
  }
  // The views show the new window at once, whenever the ended race's result gets its turn.
  game::event().Send(MsgType::MonopolyTaskChange);
}

void MonopolyTaskMgr::DecideContest(MonopolyTaskData& task) {
  const auto enemy = Enemy(task);
  if (!enemy) return RestTaskData(task);
  auto result = engine::MakeShared<StreetContestResult>();
  result->enemyId = EnemyId(task);
  // The scores are copied into the result, because both are set back before this method returns,
  // while the result may be shown much later.
  result->mine = task._pvpRewardNum;
  result->theirs = enemy->_enemyRewardNum;
  // A tie is a loss.
  result->won = result->theirs < result->mine;
  for (const auto& [itemId, amount] : PvpPrizes(task)) {
    result->prizes.push_back(itemId);
    result->prizes.push_back(amount);
  }
  result->endTime = task.EndTime;
  task._contestResults.push_back(result);
  if (result->won) {
    // A win brings on the next rival, and SetEnemyId sets the counts back itself. After a loss the
    // same rival stays and only the counts start again.
    SetEnemyId(task, result->enemyId + 1);
  } else {
    RestTaskData(task);
  }
}

// The player's points go to 0 for any task. For a contest the rival starts again from its row's
// initial score, and its count of steps goes to 0, so that AddEnemyDataVal counts from the start
// of the window.
void MonopolyTaskMgr::RestTaskData(MonopolyTaskData& task) {
  task._pvpRewardNum = 0;
  if (Type(task) != MonopolyTaskType::ActivityTask) return;
  const auto enemy = Enemy(task);
  if (!enemy) return;
  enemy->_enemyRewardNum = 0;
  enemy->_enemyRewardCount = 0;
  if (const auto pvp = PvpConfig(*enemy)) enemy->_enemyRewardNum += pvp->initial;
  GameData::Instance().SetMonopolyStreetEnemyData(enemy);
}

engine::Shared<StreetEnemyData> MonopolyTaskMgr::Enemy(MonopolyTaskData& task) {
  if (Type(task) != MonopolyTaskType::ActivityTask) return nullptr;
  // The rival is tied to the task on first use: the saved record is taken, or a new one is made,
  // and the task's own enemy id overrides the one in it. Later calls return the same shared
  // record. Tasks of other types have no rival and give null.
  if (!task._streetEnemyData) {
    auto enemy = GameData::Instance().GetMonopolyStreetEnemyData();
    if (!enemy) enemy = engine::MakeShared<StreetEnemyData>();
    enemy->_enemyId = EnemyId(task);
    task._streetEnemyData = enemy;
    GameData::Instance().SetMonopolyStreetEnemyData(enemy);
  }
  return task._streetEnemyData;
}

engine::Ptr<const Korvel::StreetPVPConfig> MonopolyTaskMgr::PvpConfig(const StreetEnemyData& enemy) {
  auto row = GameDataHelp::Instance().GetStreetPVPConfigById(enemy._enemyId);
  // An unknown rival id falls back to the row of rival 1.
  return row ? row : GameDataHelp::Instance().GetStreetPVPConfigById(1);
}

int MonopolyTaskMgr::EnemyId(MonopolyTaskData& task) {
  if (task._enemyId == 0) task._enemyId = 1;
  return task._enemyId;
}

void MonopolyTaskMgr::SetEnemyId(MonopolyTaskData& task, int value) {
  // An id without a row starts the rivals over: with rows 1 to 10, beating rival 10 asks for 11
  // and gets 1. The rival's record takes the new id before RestTaskData, which reads the initial
  // score by that id.
  task._enemyId = GameDataHelp::Instance().GetStreetPVPConfigById(value) ? value : 1;
  if (const auto enemy = Enemy(task)) enemy->_enemyId = task._enemyId;
  RestTaskData(task);
}

void MonopolyTaskMgr::AddEnemyDataVal(MonopolyTaskData& task) {
  if (task.StartTime <= 0) return;
  const auto enemy = Enemy(task);
  if (!enemy) return;
  const auto pvp = PvpConfig(*enemy);
  const int period = pvp ? pvp->time : 0;
  if (period <= 0) return;
  // The rival scores once per period, and the steps already paid are taken off. With a period of
  // 600, 3700 seconds gone and 4 steps paid, 3700 / 600 = 6 leaves 2 due, and the last step's time
  // becomes the start plus 3600. Time after the window's end does not count.
  const int64_t elapsed = std::min(task.EndTime, TaskNow()) - task.StartTime;
  const int due = engine::ClampToInt(elapsed / period - enemy->_enemyRewardCount);
  if (due <= 0) return;
  AddEnemyReward(*enemy, due);
  GameData::Instance().SetMonopolyStreetEnemyData(enemy);
  task._getRewardTime = task.StartTime + enemy->_enemyRewardCount * period;
}

void MonopolyTaskMgr::AddEnemyReward(StreetEnemyData& enemy, int count) {
  enemy._enemyRewardCount += count;
  const auto pvp = PvpConfig(enemy);
  if (pvp && pvp->score.Count() >= 2) {
    // Each step draws its own score, so a rival that catches up after a long pause gets as many
    // separate draws as it would have had meanwhile. The steps are counted above even when the row
    // has no score range.
    for (int i = 0; i < count; ++i) enemy._enemyRewardNum += engine::Random::Range(pvp->score[0], pvp->score[1] + 1);
  }
}

void MonopolyTaskMgr::AddPvpRewardNum(MonopolyTaskData& task, int points) {
  // The total stops at 0: taking 5 points from 3 leaves 0, not -2.
  task._pvpRewardNum = std::max(0, points + task._pvpRewardNum);
}

// Puts the rival on the global starting score instead of its row's initial one and sets its steps
// to 0; the player's points are left alone.
void MonopolyTaskMgr::InitEnemyNum(MonopolyTaskData& task) {
  const auto enemy = Enemy(task);
  if (!enemy) return;
  enemy->_enemyRewardNum = MonopolyGlobal::Instance().InitEnemyCount();
  enemy->_enemyRewardCount = 0;
}
