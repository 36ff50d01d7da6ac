/*
 * Registers the columns of the battle and contest tables. Each Describe pairs a column name, used
 * for lookup and debug text, with the member that holds its value. The order of the calls is the
 * order of the stored values, so a change here needs table data written in the same order.
 */
#include "data/config/rows/BattleRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void StreetBattleConfig::Describe(engine::Type<StreetBattleConfig>& type) {
  // The columns marked unused in the header (tag, skill, number) must stay listed: their bytes are
  // in each stored row, and skipping them would shift everything after them.
  type.Field("id", &StreetBattleConfig::id)
      .Field("name", &StreetBattleConfig::name)
      .Field("picture", &StreetBattleConfig::picture)
      .Field("food", &StreetBattleConfig::food)
      .Field("tag", &StreetBattleConfig::tag)
      .Field("skill", &StreetBattleConfig::skill)
      .Field("score", &StreetBattleConfig::score)
      .Field("new_score", &StreetBattleConfig::new_score)
      .Field("number", &StreetBattleConfig::number)
      .Field("monster", &StreetBattleConfig::monster)
      .Field("staff", &StreetBattleConfig::staff)
      .Field("talk", &StreetBattleConfig::talk)
      .Field("reward", &StreetBattleConfig::reward);
}

void StaffBattleScoreConfig::Describe(engine::Type<StaffBattleScoreConfig>& type) {
  // With two score types a row takes 28 bytes: 4 for id, 4 + 2 * 4 for the list, and 4 for each of
  // the other three numbers.
  type.Field("id", &StaffBattleScoreConfig::id)
      .Field("score_type", &StaffBattleScoreConfig::score_type)
      .Field("attribute", &StaffBattleScoreConfig::attribute)
      .Field("percent", &StaffBattleScoreConfig::percent)
      .Field("replace_score_type", &StaffBattleScoreConfig::replace_score_type);
}

void StreetPVPConfig::Describe(engine::Type<StreetPVPConfig>& type) {
  // The four talk and tips lists share one type, so swapping two of them would still load without
  // an error, but with winning and losing texts exchanged.
  type.Field("id", &StreetPVPConfig::id)
      .Field("name", &StreetPVPConfig::name)
      .Field("role", &StreetPVPConfig::role)
      .Field("build", &StreetPVPConfig::build)
      .Field("time", &StreetPVPConfig::time)
      .Field("score", &StreetPVPConfig::score)
      .Field("initial", &StreetPVPConfig::initial)
      .Field("reward", &StreetPVPConfig::reward)
      .Field("wintalk", &StreetPVPConfig::wintalk)
      .Field("losetalk", &StreetPVPConfig::losetalk)
      .Field("win_tips", &StreetPVPConfig::win_tips)
      .Field("lose_tips", &StreetPVPConfig::lose_tips);
}

}  // namespace Korvel
