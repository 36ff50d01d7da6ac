/*
 * Checks the staff tables: the people and their looks, jobs, level curves, stars, skills,
 * recruiting and labels. CheckStaff first tests the columns of StaffConfig itself, mostly as
 * references into the other tables, and then runs one function for each related topic. Those
 * functions share nothing but the Checker, yet some rules lean on another: a count or a lookup in
 * one is enough only because a different rule already holds the ids or levels in order.
 */
#include <algorithm>
#include <map>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// These are values found in the tables: in order, a StaffConfig job, an AttributeConfig type, a
// StaffStarConfig level, a StaffSkillConfig type and a GlobalConfig id.
constexpr int kWaiter = 1;
constexpr int kAbility = 1;
constexpr int kHighestStar = 5;
constexpr int kCallGuests = 12;
constexpr int kRecruitGuarantee = 8;

void CheckPeople(Checker& check) {
  const auto people = check.Table<PersonConfig>();
  people["name"].Text();
  people["info"].Optional().Text();
  people["skin"].NotEmpty().Row<SkinConfig>();
  for (const char* column : {"res", "res2"}) people[column].NotEmpty();
  for (const char* column : {"res", "res2"}) people[column].Template();

  const auto skins = check.Table<SkinConfig>();
  skins["res"].Look();
  for (const char* column : {"icon", "role", "battleRole"}) skins[column].Sprite();
}

void CheckJobs(Checker& check) {
  // The state names each job id needs, without their "StaffState" prefix. Job 3 has no duty of its
  // own, so it needs only the resting and leaving states. A new job needs an entry here, as
  // duties.at throws for an id that has none.
  const std::map<int, std::vector<std::string>> duties{{1, {"Order", "GetFood", "ServerFood", "Clean"}},
                                                       {2, {"Bill"}},
                                                       {3, {}},
                                                       {4, {"Wash"}},
                                                       {5, {"Prepare"}},
                                                       {6, {"Cook"}}};
  const auto jobs = check.Table<JobConfig>();
  jobs.HasIdRange(1, 6);
  jobs["job_name"].Text();
  jobs["ico"].Sprite();
  // Only the first state has a fixed place; the rule below accepts the others in any order.
  jobs["state"].NotEmpty().At(0).NameIn({"StaffStateIdle"});
  jobs.Expect("state", "should hold the states for resting, leaving and each duty of the job",
              [&](const JobConfig& job) {
                const auto has = [&](const std::string& name) {
                  return std::ranges::count(job.state, "StaffState" + name) > 0;
                };
                // For job 2 this asks for StaffStateRest, StaffStateLeave and StaffStateBill.
                // Further states in the list do no harm.
                return has("Rest") && has("Leave") && std::ranges::all_of(duties.at(job.id), has);
              });
}

void CheckLevelCurves(Checker& check) {
  const auto attributes = check.Table<AttributeConfig>();
  const auto levels = check.Table<StaffLevelConfig>();
  levels.DenseWithin("sub_id", "level", 1);
  levels["cost"].ItemPairs();
  levels["attr"].Row<AttributeConfig>();
  levels["shards"].Tuples(2).Part(0).Row<StaffQualityConfig>();

  // The rules below compare attributes by type, because a member and the levels of its curve may
  // use different attribute ids for the same type.
  const auto typeOf = [&](int attribute) { return attributes.Find(attribute)->type; };
  const auto curveOf = [&](const StaffConfig& member) { return levels.Where("sub_id", member.attr_sub).All(); };
  const auto staff = check.Table<StaffConfig>();
  staff.Expect("attr", "should hold an ability",
               [&](auto& member) { return std::ranges::count(member.attr, kAbility, typeOf) > 0; });
  // A member whose curve has no rows passes here, since all_of is true for an empty list. The
  // levelmax rule below catches it, as it finds no level without a cost.
  staff.Expect("attr", "should have the same types, in the same order, as every level of its curve",
               [&](const StaffConfig& member) {
                 return std::ranges::all_of(curveOf(member), [&](auto* level) {
                   // Both lists are projected to types before they are compared, so they must also
                   // have the same length: types {1, 3} match {1, 3}, but neither {3, 1} nor {1}.
                   return std::ranges::equal(level->attr, member.attr, {}, typeOf, typeOf);
                 });
               });
  staff.Expect("levelmax", "its curve should reach this level, and every level but this one have a cost",
               [&](const StaffConfig& member) {
                 const auto curve = curveOf(member);
                 // The first level without a cost is where levelling ends. With costs on levels 1
                 // to 9 and none on 10, levelmax must be 10; a cost left out at level 4 makes the
                 // rule find 4 and fail.
                 const auto free = std::ranges::find_if(curve, [](auto* level) { return level->cost.empty(); });
                 return free != curve.end() && (*free)->level == member.levelmax;
               });
}

void CheckStars(Checker& check) {
  const auto stars = check.Table<StaffStarConfig>();
  stars.DenseWithin("sub_id", "level", 0);
  stars["sub_id"].Row<StaffConfig>();
  stars["attr"].AtLeast(1);
  stars["skill"].NotEmpty().Row<StaffSkillConfig>();
  // A star row's cost pays for the next star, so the highest has none and each row below it has
  // exactly one item pair.
  stars.Where("level", kHighestStar)["cost"].Length(0);
  stars.Where([](auto& star) { return star.level != kHighestStar; })["cost"].Length(2).ItemPairs();
  check.Table<StaffConfig>().Expect("id", "should have the star rows 0 to 5", [&](auto& member) {
    // Counting is enough because DenseWithin above keeps a member's levels in an unbroken run from
    // 0: six rows are then 0 to 5.
    return stars.Where("sub_id", member.id).Count() == kHighestStar + 1;
  });
}

void CheckSkills(Checker& check) {
  const auto skills = check.Table<StaffSkillConfig>();
  skills["icon"].Sprite();
  for (const char* column : {"name", "desc"}) skills[column].Text();
  for (const char* column : {"skill_type", "enter_type"}) skills[column].OneOf({1, 2});
  skills["trigger_type"].Between(1, 7);
  skills["type"].Between(1, 13);
  skills["scope"].Between(0, 12);
  skills["attr"].Optional().Row<AttributeConfig>();
  skills["battle_score_id"].Optional().Row<StaffBattleScoreConfig>();
  skills["trigger_job"].Row<JobConfig>();
  skills["trigger_team"].Tuples(2);
  skills["effect"].Optional().Template();

  // A skill that comes after this kind takes its button away again, every frame. Star skills come last.
  const auto isOther = [&](auto& id) {
    const auto skill = skills.Find(static_cast<int>(id.number));
    // An id without a skill row passes here, since the Row<StaffSkillConfig> rules on these same
    // columns answer for it.
    return !skill || skill->type != kCallGuests;
  };
  const std::string rule = "calls guests, so it has to be the only skill of a star row";
  // A member's own columns may not hold such a skill at all, even alone, because star skills come
  // after them. A star row may hold it if it is the row's single entry.
  for (const char* column : {"atrskill", "skill"}) check.Table<StaffConfig>()[column].Each(rule, isOther);
  check.Table<StaffStarConfig>().Where([](auto& star) { return star.skill.size() > 1; })["skill"].Each(rule, isOther);
}

void CheckRecruiting(Checker& check) {
  const auto levels = check.Table<RecruitConfig>();
  levels["exp"].AtLeast(1);
  levels["reward"].Length(2).ItemPairs();
  levels.Where("loop", 1).AtLeastRows(1);

  const auto guarantee = check.Table<GlobalConfig>().Where("id", kRecruitGuarantee);
  guarantee["list"].Length(4);
  std::set<int> groups = guarantee["value"].Numbers();
  // Groups 1 and 2 are checked whatever the guarantee row names. The set merges repeats, so values
  // {2, 5} lead to groups 1, 2 and 5.
  groups.insert({1, 2});
  for (int group : groups)
    check.Table<LotteryConfig>().Where("subid", group).AtLeastRows(1)["staffid"].Row<StaffConfig>();

  const auto first =
      check.Table<StaffConfig>().Where([](auto& member) { return std::ranges::count(kFirstRecruits, member.id) > 0; });
  // The filter silently drops a recruit id that has no StaffConfig row, so the row count is what
  // reveals a missing one. Together the recruits must fill all six jobs.
  first.AtLeastRows(kFirstRecruits.size())["job"].Covers({1, 2, 3, 4, 5, 6}, "tables/StaffConfig.csv, first recruits");
  first.Where("id", kFirstRecruits[0])["job"].OneOf({kWaiter});
}

void CheckLabels(Checker& check) {
  const auto qualities = check.Table<StaffQualityConfig>();
  qualities.HasIdRange(1, 3)["name"].Text();
  qualities["picture"].Sprite();

  const auto characters = check.Table<StaffFettersConfig>();
  characters["character_id"].Unique();
  // The branch stores look a character's row up by its id.
  characters.Expect("character_id", "should equal the id", [](auto& row) { return row.character_id == row.id; });
  characters["icon"].Sprite();
  characters["name"].Text();
  characters["branch_income"].Tuples(2);

  check.Table<StaffMarkingConfig>()["ui"].Sprite();
  check.Table<StaffMarkingConfig>()["name"].Text();

  const auto words = check.Table<StaffNameConfig>();
  words["type"].Between(1, 99);
  words["word"].Text();
  // Both filters apply to the same row: a word of type 1 and another of sex 0 do not satisfy this
  // between them.
  words.Where("type", 1).Where("sex", 0).AtLeastRows(1);
}

}  // namespace

void CheckStaff(Checker& check) {
  const auto staff = check.Table<StaffConfig>();
  for (const char* column : {"name", "content", "work", "daze"}) staff[column].NotEmpty().Text();
  for (const char* column : {"battle", "cheer"}) staff[column].Text();
  // The street's rival crews (the `monster` of its battles) are never hired: they have no ticket and no shards.
  const auto rivals = check.Table<StreetBattleConfig>().All();
  // Leaves out each member that appears in the monster list of at least one battle, so the ticket
  // and shard rules below bind only the rest.
  const auto hired = staff.Where([&](const StaffConfig& member) {
    return std::ranges::none_of(rivals, [&](auto* battle) { return battle->monster.Contains(member.id); });
  });
  for (const char* column : {"recruit", "fragment"}) hired[column].Length(2).ItemPairs();
  for (const char* column : {"skillid1", "skillid2", "atrskill", "skill"}) staff[column].Row<StaffSkillConfig>();
  staff["res_id"].NotEmpty().Row<PersonConfig>();
  staff["job"].Row<JobConfig>();
  staff["quality"].Row<StaffQualityConfig>();
  staff["attr"].Row<AttributeConfig>();
  staff["shards"].Row<ItemConfig>();
  staff["marking"].NotEmpty().Row<StaffMarkingConfig>();
  // Refers to character_id, not the row id; CheckLabels demands that the two are equal.
  staff["character"].Row<StaffFettersConfig>("character_id");
  // Six entries make three pairs, and the first number of each pair must be 1 to 3.
  staff["battle_scor_add"].Length(6).Tuples(2).Part(0).Between(1, 3);
  staff["skillup2"].Ascending().At(0).Between(0, 1);
  staff.Parallel({"skillid1", "skill_weight1"}).Parallel({"skillid2", "skill_weight2"});
  staff.Parallel({"atrskill", "skillup1"}).Parallel({"skill", "skillup2"});

  CheckPeople(check);
  CheckJobs(check);
  CheckLevelCurves(check);
  CheckStars(check);
  CheckSkills(check);
  CheckRecruiting(check);
  CheckLabels(check);
}

}  // namespace content
