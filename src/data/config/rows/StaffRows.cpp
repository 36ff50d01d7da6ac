/*
 * Ties text field names to the members of the staff and recruiting rows, with one static Describe
 * for each row type. Each Describe chains Field calls on the type description it is given, passing
 * a name and a member pointer, so no row object is read or changed here. The rows refer to one
 * another by number: a staff row leads to its level curve, quality, skills, job tags and faction,
 * while star rows point back at the staff row. The functions share no state and don't call one
 * another.
 */
#include "data/config/rows/StaffRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// Names and members are kept in step by hand. The compiler checks the member pointer but not the
// string, and a member added to the struct without an entry here is absent from the description.
// `id` is not declared in the struct itself; it is inherited through ConfigRow.
void StaffConfig::Describe(engine::Type<StaffConfig>& type) {
  // Some lists belong together by position. With `skillup1` {5, 10} and `atrskill` {101, 102},
  // level 5 unlocks skill 101 and level 10 unlocks skill 102, so an entry added to one needs its
  // partner in the other. An `attr_float` entry of 12500 is a factor of 1.25.
  type.Field("id", &StaffConfig::id)
      .Field("type", &StaffConfig::type)
      .Field("name", &StaffConfig::name)
      .Field("res_id", &StaffConfig::res_id)
      .Field("job", &StaffConfig::job)
      .Field("content", &StaffConfig::content)
      .Field("quality", &StaffConfig::quality)
      .Field("levelmax", &StaffConfig::levelmax)
      .Field("attr", &StaffConfig::attr)
      .Field("attr_sub", &StaffConfig::attr_sub)
      .Field("attr_float", &StaffConfig::attr_float)
      .Field("skillid1", &StaffConfig::skillid1)
      .Field("skill_weight1", &StaffConfig::skill_weight1)
      .Field("skillid2", &StaffConfig::skillid2)
      .Field("skill_weight2", &StaffConfig::skill_weight2)
      .Field("recruit", &StaffConfig::recruit)
      .Field("fragment", &StaffConfig::fragment)
      .Field("shards", &StaffConfig::shards)
      .Field("skillup1", &StaffConfig::skillup1)
      .Field("atrskill", &StaffConfig::atrskill)
      .Field("skillup2", &StaffConfig::skillup2)
      .Field("skill", &StaffConfig::skill)
      .Field("marking", &StaffConfig::marking)
      .Field("work", &StaffConfig::work)
      .Field("daze", &StaffConfig::daze)
      .Field("battle", &StaffConfig::battle)
      .Field("cheer", &StaffConfig::cheer)
      .Field("talkFluency", &StaffConfig::talkFluency)
      .Field("talkInterval", &StaffConfig::talkInterval)
      .Field("talent", &StaffConfig::talent)
      .Field("character", &StaffConfig::character)
      .Field("sex", &StaffConfig::sex)
      .Field("age", &StaffConfig::age)
      .Field("battle_scor_add", &StaffConfig::battle_scor_add);
}

// `sub_id` is described as well as `id` because a curve spans several rows: staff whose `attr_sub`
// is 3 use the level rows whose `sub_id` is 3, and several staff can share them.
void StaffLevelConfig::Describe(engine::Type<StaffLevelConfig>& type) {
  // `shards` is a flat list of pairs, so its length must be even. {4, 20, 5, 30} asks 20 shards of
  // quality 4 staff and 30 of quality 5.
  type.Field("id", &StaffLevelConfig::id)
      .Field("sub_id", &StaffLevelConfig::sub_id)
      .Field("level", &StaffLevelConfig::level)
      .Field("cost", &StaffLevelConfig::cost)
      .Field("attr", &StaffLevelConfig::attr)
      .Field("shards", &StaffLevelConfig::shards);
}

// `sub_id` holds a StaffConfig id here, so star ranks belong to one staff row and are not shared
// like level curves. `attr` is a single number, not a list per slot: 11000 multiplies every
// attribute by 1.1.
void StaffStarConfig::Describe(engine::Type<StaffStarConfig>& type) {
  type.Field("id", &StaffStarConfig::id)
      .Field("sub_id", &StaffStarConfig::sub_id)
      .Field("level", &StaffStarConfig::level)
      .Field("cost", &StaffStarConfig::cost)
      .Field("attr", &StaffStarConfig::attr)
      .Field("skill", &StaffStarConfig::skill);
}

// The row number is the quality, so renumbering rows also means changing StaffConfig::quality and
// the quality keys in StaffLevelConfig::shards. An `attr1_multiple` entry of 150 turns a level
// amount of 20 into 30.
void StaffQualityConfig::Describe(engine::Type<StaffQualityConfig>& type) {
  type.Field("id", &StaffQualityConfig::id)
      .Field("name", &StaffQualityConfig::name)
      .Field("picture", &StaffQualityConfig::picture)
      .Field("attr1_multiple", &StaffQualityConfig::attr1_multiple)
      .Field("skill_weight", &StaffQualityConfig::skill_weight)
      .Field("add_exp", &StaffQualityConfig::add_exp)
      .Field("fire", &StaffQualityConfig::fire)
      .Field("score", &StaffQualityConfig::score);
}

// One row type serves every skill, so the meaning of `parameter1` and `parameter2` depends on the
// skill, and a value can't be moved to another skill without checking. A `prop` of 2500 is a 25
// percent chance, and `trigger_team` {3, 2} asks for at least two of key 3.
void StaffSkillConfig::Describe(engine::Type<StaffSkillConfig>& type) {
  type.Field("id", &StaffSkillConfig::id)
      .Field("icon", &StaffSkillConfig::icon)
      .Field("name", &StaffSkillConfig::name)
      .Field("level", &StaffSkillConfig::level)
      .Field("desc", &StaffSkillConfig::desc)
      .Field("skill_type", &StaffSkillConfig::skill_type)
      .Field("enter_type", &StaffSkillConfig::enter_type)
      .Field("trigger_type", &StaffSkillConfig::trigger_type)
      .Field("type", &StaffSkillConfig::type)
      .Field("prop", &StaffSkillConfig::prop)
      .Field("attr", &StaffSkillConfig::attr)
      .Field("battle_score_id", &StaffSkillConfig::battle_score_id)
      .Field("trigger_pos", &StaffSkillConfig::trigger_pos)
      .Field("scope", &StaffSkillConfig::scope)
      .Field("trigger_job", &StaffSkillConfig::trigger_job)
      .Field("trigger_character", &StaffSkillConfig::trigger_character)
      .Field("trigger_team_type", &StaffSkillConfig::trigger_team_type)
      .Field("trigger_team_type_condition", &StaffSkillConfig::trigger_team_type_condition)
      .Field("cd", &StaffSkillConfig::cd)
      .Field("time", &StaffSkillConfig::time)
      .Field("use_auto", &StaffSkillConfig::use_auto)
      .Field("parameter1", &StaffSkillConfig::parameter1)
      .Field("parameter2", &StaffSkillConfig::parameter2)
      .Field("parameter3", &StaffSkillConfig::parameter3)
      .Field("score", &StaffSkillConfig::score)
      .Field("effect", &StaffSkillConfig::effect)
      .Field("talk", &StaffSkillConfig::talk)
      .Field("trigger_talent", &StaffSkillConfig::trigger_talent)
      .Field("trigger_condition", &StaffSkillConfig::trigger_condition)
      .Field("trigger_team", &StaffSkillConfig::trigger_team);
}

// `word` is a text id, not the word itself, so the row holds nothing but numbers.
void StaffNameConfig::Describe(engine::Type<StaffNameConfig>& type) {
  type.Field("id", &StaffNameConfig::id)
      .Field("type", &StaffNameConfig::type)
      .Field("sex", &StaffNameConfig::sex)
      .Field("word", &StaffNameConfig::word);
}

// StaffConfig::marking is a list of these ids, so one person can carry several tags.
void StaffMarkingConfig::Describe(engine::Type<StaffMarkingConfig>& type) {
  type.Field("id", &StaffMarkingConfig::id)
      .Field("ui", &StaffMarkingConfig::ui)
      .Field("name", &StaffMarkingConfig::name);
}

// StaffConfig::character is matched against `character_id`, not `id`, so the two numbers may
// differ. `branch_income` {2, 5, 4, 12} pairs two staff with 5 percent and four staff with 12.
void StaffFettersConfig::Describe(engine::Type<StaffFettersConfig>& type) {
  type.Field("id", &StaffFettersConfig::id)
      .Field("character_id", &StaffFettersConfig::character_id)
      .Field("icon", &StaffFettersConfig::icon)
      .Field("branch_income", &StaffFettersConfig::branch_income)
      .Field("name", &StaffFettersConfig::name);
}

// Since the row number is the level, inserting a row in the middle shifts the experience price and
// reward of each later level.
void RecruitConfig::Describe(engine::Type<RecruitConfig>& type) {
  type.Field("id", &RecruitConfig::id)
      .Field("exp", &RecruitConfig::exp)
      .Field("attribute", &RecruitConfig::attribute)
      .Field("lotteryid", &RecruitConfig::lotteryid)
      .Field("reward", &RecruitConfig::reward)
      .Field("loop", &RecruitConfig::loop);
}

}  // namespace Korvel
