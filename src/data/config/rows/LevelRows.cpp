/*
 * Registers the columns of the restaurant level table and of the checkpoint table with the
 * engine's type description.
 */
#include "data/config/rows/LevelRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// The compiler checks the member pointers but not the strings, so a misspelt column name still
// builds. `extraOrder` states its chance in 1/10000, so an entry of 2500 there means 25%.
void PlayerLevelConfig::Describe(engine::Type<PlayerLevelConfig>& type) {
  type.Field("id", &PlayerLevelConfig::id)
      .Field("exp", &PlayerLevelConfig::exp)
      .Field("des", &PlayerLevelConfig::des)
      .Field("attributeId", &PlayerLevelConfig::attributeId)
      .Field("extraOrder", &PlayerLevelConfig::extraOrder)
      .Field("money", &PlayerLevelConfig::money)
      .Field("tables", &PlayerLevelConfig::tables)
      .Field("extra_probability", &PlayerLevelConfig::extra_probability)
      .Field("ad_money", &PlayerLevelConfig::ad_money)
      .Field("icon", &PlayerLevelConfig::icon)
      .Field("icon_bg", &PlayerLevelConfig::icon_bg)
      .Field("name", &PlayerLevelConfig::name)
      .Field("star", &PlayerLevelConfig::star)
      .Field("max_star", &PlayerLevelConfig::max_star)
      .Field("build", &PlayerLevelConfig::build)
      .Field("food", &PlayerLevelConfig::food)
      .Field("staff", &PlayerLevelConfig::staff)
      .Field("preview", &PlayerLevelConfig::preview)
      .Field("breaking", &PlayerLevelConfig::breaking)
      .Field("queue", &PlayerLevelConfig::queue);
}

// `food` is a list of dishes here, while the column of the same name in PlayerLevelConfig is a
// single score, so code that handles both tables by column name cannot assume one type. `chef_num`
// is a flat list read two at a time: 1, 2, 3, 1 allows two staff of job 1 and one of job 3.
void LevelConfig::Describe(engine::Type<LevelConfig>& type) {
  type.Field("id", &LevelConfig::id)
      .Field("name", &LevelConfig::name)
      .Field("des", &LevelConfig::des)
      .Field("icon", &LevelConfig::icon)
      .Field("next_level", &LevelConfig::next_level)
      .Field("limitlevel", &LevelConfig::limitlevel)
      .Field("food", &LevelConfig::food)
      .Field("target", &LevelConfig::target)
      .Field("chef_num", &LevelConfig::chef_num)
      .Field("reward", &LevelConfig::reward)
      .Field("win_talk", &LevelConfig::win_talk)
      .Field("lose_talk", &LevelConfig::lose_talk)
      .Field("customer", &LevelConfig::customer);
}

}  // namespace Korvel
