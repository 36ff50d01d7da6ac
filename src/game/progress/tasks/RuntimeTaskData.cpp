/*
 * Turns reports of play into a task's count and answers from that count whether the task can be
 * claimed and where it sorts. Count is the way in: it checks the task's state, matches the
 * reported param against the row's, then lets CountingOf pick how the number changes the count.
 * CompleteTask raises completeNum, which ends the claimable state. The row behind cfg must be set
 * before most calls, while ProgressText also works without it.
 */
#include "game/progress/tasks/RuntimeTaskData.h"

#include <algorithm>

#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"

namespace {

constexpr int kSortUnfinished = 1'000'000;
constexpr int kSortCompleted = 10'000'000;

// What a report's value does to a task's count.
enum class Counting { Accumulate, Set, SetCapped, Finish, Keep };

Counting CountingOf(TaskType type, bool hasParam) {
  switch (type) {
    case TaskType::UnlockFood:
    case TaskType::StoreScore:
    case TaskType::FoodScore:
    case TaskType::StaffScore:
    case TaskType::MarketLevel: return Counting::Set;
    case TaskType::UnlockFoodByCategory:
    case TaskType::StreetCompleteId: return hasParam ? Counting::Finish : Counting::Accumulate;
    case TaskType::StaffWorkCountByJob: return hasParam ? Counting::SetCapped : Counting::Accumulate;
    case TaskType::MonopolyIDGrid: return hasParam ? Counting::Set : Counting::Keep;
    case TaskType::MonopolyBranchIdStaffWorkCount: return hasParam ? Counting::Set : Counting::Accumulate;
    default: return Counting::Accumulate;
  }
}

bool Matches(TaskType type, std::optional<int> wanted, std::optional<int> reported) {
  // A row with a param that yields no number matches no report. Levels match from the wanted one
  // upwards, so a report of level 7 satisfies a wanted 5.
  if (!wanted || !reported) return false;
  const bool isLevel = type == TaskType::UpToLevel || type == TaskType::StreetUpLevel;
  return isLevel ? *reported >= *wanted : *reported == *wanted;
}

}  // namespace

TaskType RuntimeTaskData::GetTaskType() const { return static_cast<TaskType>(cfg->type); }

bool RuntimeTaskData::CanComplete() const { return data.id != 0 && data.task_count >= cfg->num; }

std::string RuntimeTaskData::ProgressText() const {
  return engine::Format("{0}/{1}", data.task_count, cfg ? cfg->num : 0);
}

bool RuntimeTaskData::HasStory(int storyId) const { return storyId == cfg->start_story || storyId == cfg->end_story; }

int RuntimeTaskData::Sort() const {
  if (data.id == 0) return kSortUnfinished;
  // Task 12 gives 12 while claimable, 1,000,012 while unfinished and 10,000,012 once completed;
  // the groups stay apart only while ids are below a million.
  return data.id + (CanComplete() ? 0 : kSortUnfinished) + (Complete() ? kSortCompleted : 0);
}

bool RuntimeTaskData::Count(std::optional<int> param, int num) {
  if (data.taskState < TaskState::Accepted || data.taskState > TaskState::RewardClaimable) return false;
  const bool hasParam = !cfg->param.empty();
  if (hasParam && !Matches(GetTaskType(), engine::ParseInt(cfg->param), param)) return false;
  int& count = data.task_count;
  switch (CountingOf(GetTaskType(), hasParam)) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp. With a target of 5,
    // a count of 4 and a report of 3, 7 becomes 5.
    case Counting::Accumulate: count = std::min(engine::ClampToInt(int64_t{count} + num), cfg->num); break;
    case Counting::Set: count = num; break;
    case Counting::SetCapped: count = std::min(num, cfg->num); break;
    case Counting::Finish: count = cfg->num; break;
    case Counting::Keep: break;
  }
  return true;
}

void RuntimeTaskData::CompleteTask() {
  // From here Complete() holds, so IsClaimable() turns false even though the count still meets the
  // target.
  ++data.completeNum;
  data.taskState = TaskState::Completed;
  GameData::Instance().AddWeekTaskPoint(cfg->active);
}
