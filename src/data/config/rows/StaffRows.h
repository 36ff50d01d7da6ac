#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A kind of staff member.
struct StaffConfig : ConfigRow<StaffConfig> {
  static constexpr std::string_view kName = "StaffConfig";
  static void Describe(engine::Type<StaffConfig>& type);

  int type = 0;  // 2: each hire is generated (look, name, skills); otherwise a unique person
  TextId name = 0;
  engine::List<int> res_id;  // PersonConfig ids of the possible looks
  int job = 0;               // JobConfig id
  TextId content = 0;        // introduction when hired
  int quality = 0;           // StaffQualityConfig id
  int levelmax = 0;
  engine::List<int> attr;           // AttributeConfig id per attribute slot
  int attr_sub = 0;                 // level curve: a StaffLevelConfig sub_id
  engine::List<int> attr_float;     // factor per slot, in 1/10000
  engine::List<int> skillid1;       // candidates for a generated hire's first skill
  engine::List<int> skill_weight1;  // as long as `skillid1`; only the length is read
  engine::List<int> skillid2;       // candidates for the second skill
  engine::List<int> skill_weight2;  // as long as `skillid2`
  ItemPairs recruit;                // owning this makes the person recruitable
  ItemPairs fragment;               // granted instead of a second copy
  int shards = 0;                   // item spent on level-ups
  engine::List<int> skillup1;       // level that unlocks each of `atrskill`
  engine::List<int> atrskill;       // StaffSkillConfig ids of the attribute skills
  engine::List<int> skillup2;       // ascending levels at which `skill` moves on
  engine::List<int> skill;          // the special skill at each stage
  engine::List<int> marking;        // StaffMarkingConfig job tags
  engine::List<TextId> work;        // chat while working
  engine::List<TextId> daze;        // chat while idle
  engine::List<TextId> battle;      // chat in street battles
  engine::List<TextId> cheer;       // cheers in the cooking battle
  int talkFluency = 0;              // chance to talk, in percent
  int talkInterval = 0;             // seconds between lines
  int talent = 0;                   // talent kind, for team conditions
  int character = 0;                // faction: a StaffFettersConfig character_id
  int sex = 0;
  int age = 0;
  engine::List<int> battle_scor_add;  // pairs: battle score type, share of the staff score in 1/10000
};

// One level of a level curve; `sub_id` is the curve.
struct StaffLevelConfig : ConfigRow<StaffLevelConfig> {
  static constexpr std::string_view kName = "StaffLevelConfig";
  static void Describe(engine::Type<StaffLevelConfig>& type);

  int level = 0;
  ItemPairs cost;            // price of the next level; empty at the top
  engine::List<int> attr;    // AttributeConfig id added per slot
  engine::List<int> shards;  // pairs: staff quality, shards also paid
};

// One star rank, counted from 0; `sub_id` is the StaffConfig id.
struct StaffStarConfig : ConfigRow<StaffStarConfig> {
  static constexpr std::string_view kName = "StaffStarConfig";
  static void Describe(engine::Type<StaffStarConfig>& type);

  int level = 0;
  ItemPairs cost;           // price of the next star; empty at the top
  int attr = 0;             // factor on all attributes, in 1/10000
  engine::List<int> skill;  // StaffSkillConfig ids active at this star
};

// A staff quality. Row n is quality n.
struct StaffQualityConfig : ConfigRow<StaffQualityConfig> {
  static constexpr std::string_view kName = "StaffQualityConfig";
  static void Describe(engine::Type<StaffQualityConfig>& type);

  TextId name = 0;
  std::string picture;               // frame sprite
  engine::List<int> attr1_multiple;  // per slot, the percentage of the level amount received
  int skill_weight = 0;              // unused
  int add_exp = 0;                   // unused
  engine::List<int> fire;            // unused
  int score = 0;                     // unused
};

// A staff skill, for business or for battle. StaffSkill has the enumerations.
struct StaffSkillConfig : ConfigRow<StaffSkillConfig> {
  static constexpr std::string_view kName = "StaffSkillConfig";
  static void Describe(engine::Type<StaffSkillConfig>& type);

  std::string icon;
  TextId name = 0;
  int level = 0;
  TextId desc = 0;
  int skill_type = 0;                             // SkillUseType
  int enter_type = 0;                             // SkillEnterType
  int trigger_type = 0;                           // SkillTriggerType
  int type = 0;                                   // SkillType: what it does
  int prop = 0;                                   // chance in 1/10000
  engine::List<int> attr;                         // AttributeConfig ids
  int battle_score_id = 0;                        // StaffBattleScoreConfig id
  int trigger_pos = 0;                            // TriggerPos: when it fires in battle
  int scope = 0;                                  // SkillScope: whom it affects
  engine::List<int> trigger_job;                  // jobs required; empty is any
  engine::List<int> trigger_character;            // factions required; empty is any
  int trigger_team_type = 0;                      // BattleTeamDeployType
  engine::List<int> trigger_team_type_condition;  // factions, jobs or staff that the squad must include
  int cd = 0;                                     // cool-down in seconds
  int time = 0;                                   // seconds it stays active
  int use_auto = 0;                               // seconds until a charge uses itself; 0 is never
  int parameter1 = 0;                             // by skill: a chance, an amount, a count or a region
  int parameter2 = 0;                             // by skill: a charge limit, an amount or a food style
  int parameter3 = 0;                             // customer groups called per use
  int score = 0;
  std::string effect;                // shown on the staff member while active
  int talk = 0;                      // seconds for which the name bubble shows
  engine::List<int> trigger_talent;  // talent kinds required; empty is any
  int trigger_condition = 0;         // TriggerCondition: what `trigger_team` counts
  engine::List<int> trigger_team;    // pairs: key, least count
};

// A word of generated staff names.
struct StaffNameConfig : ConfigRow<StaffNameConfig> {
  static constexpr std::string_view kName = "StaffNameConfig";
  static void Describe(engine::Type<StaffNameConfig>& type);

  int type = 0;
  int sex = 0;
  TextId word = 0;
};

// A job tag, which commissions ask for.
struct StaffMarkingConfig : ConfigRow<StaffMarkingConfig> {
  static constexpr std::string_view kName = "StaffMarkingConfig";
  static void Describe(engine::Type<StaffMarkingConfig>& type);

  std::string ui;  // sprite
  TextId name = 0;
};

// A faction of staff, found by `character_id`.
struct StaffFettersConfig : ConfigRow<StaffFettersConfig> {
  static constexpr std::string_view kName = "StaffFettersConfig";
  static void Describe(engine::Type<StaffFettersConfig>& type);

  int character_id = 0;
  std::string icon;
  engine::List<int> branch_income;  // pairs: staff count, a branch store's extra profit in percent
  TextId name = 0;
};

// A recruiting level and its reward. Row n is level n.
struct RecruitConfig : ConfigRow<RecruitConfig> {
  static constexpr std::string_view kName = "RecruitConfig";
  static void Describe(engine::Type<RecruitConfig>& type);

  int exp = 0;        // recruit experience that the reward costs
  int attribute = 0;  // unused
  int lotteryid = 0;  // unused
  ItemPairs reward;
  int loop = 0;  // 1: still used once the last level has been passed
};

}  // namespace Korvel
