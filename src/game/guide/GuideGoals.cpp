#include "game/guide/GuideGoals.h"

#include <string_view>

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionOpenId.h"

namespace {

struct Goal {
  std::string_view target;  // the guide target of the step that does it
  bool (*holds)();
};

// The walk to a post ends on the waiter's post: it holds once that post is taken, even while somebody else waits for
// another (the walk would point at a post that has its holder), or once every post that somebody could take is taken.
bool TheFirstPostIsTaken() {
  const StaffManager& staff = StaffManager::Instance();
  return staff.GetStaffByWork(GuideGoals::kFirstPost) != nullptr || !staff.IsHaveNoneWork();
}

constexpr Goal kGoals[] = {
    {"StaffWorkPanel_btn_Assign", &TheFirstPostIsTaken},
};

bool TheTasksWereOpened() {
  return GameData::Any()->GetInt(Core::Data::AnyDataDefine::FeatureUsed + static_cast<int>(FunctionOpenId::Task)) != 0;
}
bool SomethingWasResearched() { return GameData::Instance().GetResearchCount() > 0; }
// Each claim of the recruiter's reward moves it to its next level; past the last one it loops.
bool TheRecruitersRewardWasClaimed() {
  return StaffManager::Instance().RecruitLevel() > 1 || GameData::Instance().GetLoopReward();
}

// Lines of talk that ask for something the game can see done, by their step.
struct Said {
  int step;
  bool (*done)();
};

constexpr Said kSaid[] = {
    {1701, &TheTasksWereOpened},     // "Open Tasks and take a reward for each job done"
    {201, &SomethingWasResearched},  // what inspiration is for: research
    {202, &SomethingWasResearched},  // "Spend it on Research"
    // "Every recruit now counts towards the recruiter's reward... Fill it and tap it", and Aldo's socks after it: a
    // player who has filled and claimed it already has found it.
    {1501, &TheRecruitersRewardWasClaimed},
    {1502, &TheRecruitersRewardWasClaimed},
};

bool IsSaidAlready(int stepId) {
  for (const Said& said : kSaid) {
    if (said.step == stepId) return said.done();
  }
  return false;
}

const Goal* GoalOf(std::string_view target) {
  for (const Goal& goal : kGoals) {
    if (goal.target == target) return &goal;
  }
  return nullptr;
}

}  // namespace

bool GuideGoals::IsReached(const Korvel::GuideConfig& guide) {
  // The guide's last step with a goal says what it leads to.
  const Goal* last = nullptr;
  const auto& steps = game::cfg().GuideStepConfig();
  auto step = steps[guide.stepId];
  for (int left = steps.DataList().Count(); step && left > 0; --left) {
    if (const Goal* goal = GoalOf(step->target)) last = goal;
    step = step->nextId > 0 ? steps[step->nextId] : decltype(step){};
  }
  return last && last->holds();
}

int GuideGoals::FirstStepToSay(int stepId) {
  const auto& steps = game::cfg().GuideStepConfig();
  auto step = steps[stepId];
  for (int left = steps.DataList().Count(); step && left > 0; --left) {
    if (!IsSaidAlready(step->id)) return step->id;
    step = step->nextId > 0 ? steps[step->nextId] : decltype(step){};
  }
  return step ? step->id : 0;
}
