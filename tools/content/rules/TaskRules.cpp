/*
 * Holds the task table, the dialogue it leads to, the chests of WeektaskConfig and the breaking
 * offers of each player level against the rules they must keep. CheckTasks is the way in: it tests
 * single columns itself, then hands its Checker to five helpers for the rules that tie rows and
 * tables together. The helpers share nothing but that Checker, and each fetches its tables from it
 * anew. Rules are predicates that return true for a row in order, with a message for the others.
 */
#include <map>
#include <utility>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The values are compared with the task_class column, so their order matters: kDaily is 2, kStory
// 3 and kBreaking 4.
enum Category { kNormal = 1, kDaily, kStory, kBreaking };
// Values of the type column, named just where a rule here reads param or num by them; kUnlockArea
// is 2 and kReachLevel 3.
enum Goal { kUnlockRegion = 1, kUnlockArea, kReachLevel, kUnlockDish = 5, kBuyFacility = 7, kStaffAtWork = 11 };

constexpr size_t kRewardSlots = 3;
constexpr int kFirstOrderTask = 1000004;

// Needs a param that is not empty, as std::stoi throws on empty text.
int ParamOf(const TaskConfig& task) { return std::stoi(task.param); }

void CheckParams(Checker& check) {
  const auto tasks = check.Table<TaskConfig>();
  tasks["param"].Each("should be a number or empty",
                      [](auto& param) { return param.text.find_first_not_of("0123456789") == std::string::npos; });
  // Every level-up reports the open regions again, so a task for "any region" would count them twice.
  tasks.Where("type", kUnlockRegion)["param"].NotEmpty();

  // The table whose ids a param must come from, by task type. The param of a type not listed here
  // is held only to being digits or empty.
  const std::map<int, std::string_view> tableOfGoal{
      {kUnlockRegion, RegionConfig::kName},    {kUnlockArea, AreaConfig::kName},
      {kReachLevel, PlayerLevelConfig::kName}, {kUnlockDish, FoodConfig::kName},
      {kBuyFacility, FacilityConfig::kName},   {kStaffAtWork, JobConfig::kName}};
  // The filter comes first, so that at() finds its type and ParamOf never gets an empty param.
  tasks.Where([&](auto& task) { return !task.param.empty() && tableOfGoal.contains(task.type); })
      .Expect("param", "names no row of its kind",
              [&](auto& task) { return check.Keys(tableOfGoal.at(task.type), "id").contains(ParamOf(task)); });
}

// A task must not lead to a feature that stays shut.
void CheckFeaturesAskedFor(Checker& check) {
  // From task type to the feature it relies on. Types may share one, as 10 and 22 both need
  // feature 4, and a type left out goes unchecked.
  const std::map<int, int> featureOfGoal{{8, 10}, {10, 4}, {11, 11}, {13, 2},  {14, 26}, {18, 1},  {19, 5},  {21, 3},
                                         {22, 4}, {23, 9}, {25, 14}, {26, 6},  {29, 13}, {30, 21}, {31, 24}, {32, 5},
                                         {38, 1}, {40, 9}, {41, 5},  {42, 23}, {45, 5},  {46, 6},  {999, 5}};
  check.Table<TaskConfig>()
      .Where([&](auto& task) { return featureOfGoal.contains(task.type); })
      .Expect("type", "asks for a feature that never opens",
              [&](auto& task) { return EverOpens(check, featureOfGoal.at(task.type)); });
}

void CheckStoryTasks(Checker& check) {
  const auto story = check.Table<TaskConfig>().Where("task_class", kStory);
  // Looked up among the story rows alone, so a task with this id in another class doesn't count.
  story.HasIds({kFirstOrderTask});
  story["position"].Length(2);
  story["guide"].Between(1, 6);
  story["done"].OneOf({0, 1});
  story["start_story"].Unique().Row<StoryConfig>("sub_id");
  story.Where("done", 0)["end_story"].Row<StoryConfig>("sub_id");
  story.Expect("end_story", "should differ from start_story",
               [](auto& task) { return task.end_story != task.start_story; });
  // The counterpart of the rule for done 0: there end_story must be a dialogue's sub_id, here it
  // must not be one.
  story.Where("done", 1).Expect("end_story", "should have no pages, as the task ends from its bubble", [&](auto& task) {
    return !check.Keys(StoryConfig::kName, "sub_id").contains(task.end_story);
  });

  // What happens only once would be missed by a task that is not counting yet, and the story would stop for good.
  const std::set<int> happenOnce{1, 2, 3, 5, 7, 11, 12, 34, 35, 36, 38, 39, 40, 41};
  story.Where([&](auto& task) { return happenOnce.contains(task.type); })["auto"].OneOf({0});

  // A task above the player's level is passed over, which would tell the story out of order.
  int level = 0;
  // Relies on rows being visited once each, in table order, since the predicate carries the level
  // along. Levels 3, 5, 4, 4 fault only the third task: 5 is above 4, but the fourth is compared
  // with 4, not with the highest so far.
  story.Expect("level", "should not be below that of the task before",
               [&](auto& task) { return std::exchange(level, task.level) <= task.level; });
}

// The story never asks for what the task's own level doesn't offer.
void CheckStoryIsInReach(Checker& check) {
  const auto story = check.Table<TaskConfig>().Where("task_class", kStory);
  const auto regions = check.Table<RegionConfig>();
  const auto facilities = check.Table<FacilityConfig>();
  // A facility is within reach once both it and its region are open, so the later level counts: 3
  // for the facility and 7 for its region give 7.
  const auto opensAt = [&](const FacilityConfig& facility) {
    return std::max(LevelOf(facility.lv), LevelOf(regions.Find(facility.areaType)->level));
  };
  // Adds the rule for one goal: levelOf turns the param's id into the level at which it opens. A
  // region that opens at level 5 faults a task of level 4 but not one of level 5. An empty param
  // names no target, so it passes.
  const auto expectOpen = [&](Goal goal, const std::function<int(int)>& levelOf) {
    story.Where("type", goal).Expect("level", "is below the level at which the goal opens", [&](auto& task) {
      return task.param.empty() || levelOf(ParamOf(task)) <= task.level;
    });
  };
  expectOpen(kUnlockRegion, [&](int id) { return LevelOf(regions.Find(id)->level); });
  expectOpen(kBuyFacility, [&](int id) { return opensAt(*facilities.Find(id)); });
  // An area has no level of its own here: it counts as open with the first facility row that bears
  // its facilitySubId.
  expectOpen(kUnlockArea, [&](int id) {
    return opensAt(*facilities.Where("sub_id", check.Table<AreaConfig>().Find(id)->facilitySubId).All().at(0));
  });

  // Posts are counted at the task's own level, not at the highest one.
  story.Where("type", kStaffAtWork).Expect("num", "is more than the open posts of that job", [&](auto& task) {
    return OpenPosts(check, task.level, ParamOf(task)) >= task.num;
  });
}

void CheckDialogue(Checker& check) {
  const auto pages = check.Table<StoryConfig>();
  pages["roleID"].NotEmpty().Row<PersonConfig>();
  for (const char* column : {"talk", "option"}) pages[column].Text();
  pages["tips"].Optional().Text();
  pages.Parallel({"option", "optine_image"})["optine_image"].Optional().Sprite();
  pages["option_reward"].ItemPairs();
  // Two options need four numbers, and a page without options must have no reward.
  pages.Expect("option_reward", "should hold one pair for each option",
               [](auto& page) { return page.option_reward.size() == 2 * page.option.size(); });

  const auto choices = pages.Where([](auto& page) { return !page.option.empty(); });
  // Compares addresses, so it is the very row that must come last among those of its sub_id.
  // Options on two pages of one dialogue therefore fault the earlier page.
  choices.Expect("option", "belongs on the last page",
                 [&](auto& page) { return pages.Where("sub_id", page.sub_id).All().back() == &page; });
  choices.Expect("option", "is only paid in the dialogue of a story task", [&](auto& page) {
    return check.Keys(TaskConfig::kName, "start_story").contains(page.sub_id) ||
           check.Keys(TaskConfig::kName, "end_story").contains(page.sub_id);
  });

  // Only texts used as talk are held to the tag rule below, not those of options or tips.
  const std::set<int> spoken = pages["talk"].Numbers();
  const auto lines = check.Table<LanguageConfig>().Where([&](auto& text) { return spoken.contains(text.id); });
  for (const char* language : {"English", "ChineseSimplified"}) {
    lines[language].Each("should hold no tag but <color>", [](const Cells::Value& line) {
      // Looks at every '<', so a bare less-than sign is refused as well as a tag like <b>. Only
      // the start of a tag is compared; its colour value is not looked at.
      for (size_t at = line.text.find('<'); at != std::string::npos; at = line.text.find('<', at + 1)) {
        const std::string_view tag = std::string_view(line.text).substr(at);
        if (!tag.starts_with("<color=") && !tag.starts_with("</color>")) return false;
      }
      return true;
    });
  }
}

}  // namespace

void CheckTasks(Checker& check) {
  const auto tasks = check.Table<TaskConfig>();
  tasks["task_class"].Between(kNormal, kBreaking).Covers({kNormal, kDaily, kStory, kBreaking}, "tables/TaskConfig.csv");
  // Sets no upper bound, so a type such as 999 passes.
  tasks["type"].Each("is never reported",
                     [](auto& type) { return type.number >= 1 && type.number != 24 && type.number != 33; });
  tasks["num"].AtLeast(1);
  tasks["info"].Text();
  tasks["level"].Row<PlayerLevelConfig>();
  // Each slot takes two numbers, so a reward holds between 2 and 6 of them.
  tasks["reward"].Length(2, 2 * kRewardSlots).ItemPairs();
  // Nothing ever accepts a normal or daily task, and a breaking task that starts accepted is on offer at once.
  for (Category category : {kNormal, kDaily}) tasks.Where("task_class", category)["auto"].OneOf({0});
  tasks.Where("task_class", kBreaking)["auto"].AtLeast(1);

  const auto chests = check.Table<WeektaskConfig>();
  chests.AtLeastRows(1)["target"].AtLeast(1);
  chests["reward"].NotEmpty().ItemPairs();

  // Each offer is a pair: the id of a breaking task, then its weight. The ids are gathered from
  // breaking rows only, so an offer that names a task of another class is a fault too.
  const Cells offers = check.Table<PlayerLevelConfig>()["breaking"].NotEmpty().Tuples(2);
  const std::set<int> breaking = tasks.Where("task_class", kBreaking)["id"].Numbers();
  offers.Part(0).Each("is no breaking task", [&](auto& id) { return breaking.contains(static_cast<int>(id.number)); });
  offers.Part(1).Weights();

  CheckParams(check);
  CheckFeaturesAskedFor(check);
  CheckStoryTasks(check);
  CheckStoryIsInReach(check);
  CheckDialogue(check);
}

}  // namespace content
