#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A cooking battle on the street.
struct StreetBattleConfig : ConfigRow<StreetBattleConfig> {
  static constexpr std::string_view kName = "StreetBattleConfig";
  static void Describe(engine::Type<StreetBattleConfig>& type);

  TextId name = 0;
  std::string picture;
  engine::List<int> food;       // dishes that make up the player's score in a quick battle
  engine::List<int> tag;        // unused
  engine::List<int> skill;      // unused
  int score = 0;                // the rival's score in a quick battle
  engine::List<int> new_score;  // the rival's score in each of the three rounds
  int number = 0;               // unused
  engine::List<int> monster;    // six rival StaffConfig ids, two a round; 0 is an empty seat
  engine::List<int> staff;      // three pairs: job, seats
  engine::List<TextId> talk;
  ItemPairs reward;
};

// What a staff skill does in battle.
struct StaffBattleScoreConfig : ConfigRow<StaffBattleScoreConfig> {
  static constexpr std::string_view kName = "StaffBattleScoreConfig";
  static void Describe(engine::Type<StaffBattleScoreConfig>& type);

  engine::List<int> score_type;  // score types it applies to
  int attribute = 0;             // points, or a share in 1/10000
  int percent = 0;               // 1 adds points, 2 adds a share, 3 switches to `replace_score_type`
  int replace_score_type = 0;
};

// A rival in the street's contest.
struct StreetPVPConfig : ConfigRow<StreetPVPConfig> {
  static constexpr std::string_view kName = "StreetPVPConfig";
  static void Describe(engine::Type<StreetPVPConfig>& type);

  TextId name = 0;
  int role = 0;             // PersonConfig id
  std::string build;        // unused
  int time = 0;             // seconds between the rival's gains
  engine::List<int> score;  // least and most points per gain
  int initial = 0;          // points at the start
  ItemPairs reward;
  engine::List<TextId> wintalk;
  engine::List<TextId> losetalk;
  engine::List<TextId> win_tips;
  engine::List<TextId> lose_tips;
};

}  // namespace Korvel
