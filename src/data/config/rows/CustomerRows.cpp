/*
 * Registers the columns of the tables for customers, their parties and the passers-by outside. The
 * rows refer to each other by id: a group lists customers, a path lists passer-by groups, and
 * those list single passers-by. Loading a row only copies these ids and doesn't check that they
 * exist.
 */
#include "data/config/rows/CustomerRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void CustomerConfig::Describe(engine::Type<CustomerConfig>& type) {
  // walkSpeed is the one float among the leading numbers. It is as wide as an int, so exchanging
  // it with a neighbour would not throw but would read its bits as an integer. The eight chat
  // lists also share one type, and only their order here tells them apart.
  type.Field("id", &CustomerConfig::id)
      .Field("res_id", &CustomerConfig::res_id)
      .Field("walkSpeed", &CustomerConfig::walkSpeed)
      .Field("waitTime", &CustomerConfig::waitTime)
      .Field("orderTime", &CustomerConfig::orderTime)
      .Field("eatTime", &CustomerConfig::eatTime)
      .Field("billTime", &CustomerConfig::billTime)
      .Field("walk", &CustomerConfig::walk)
      .Field("wait", &CustomerConfig::wait)
      .Field("order", &CustomerConfig::order)
      .Field("serve", &CustomerConfig::serve)
      .Field("eat", &CustomerConfig::eat)
      .Field("bill", &CustomerConfig::bill)
      .Field("leave", &CustomerConfig::leave)
      .Field("leaveAngry", &CustomerConfig::leaveAngry)
      .Field("talkFlunency", &CustomerConfig::talkFlunency)
      .Field("talkInterval", &CustomerConfig::talkInterval)
      .Field("maxLevel", &CustomerConfig::maxLevel)
      .Field("favorite", &CustomerConfig::favorite)
      .Field("favoriteUnlock", &CustomerConfig::favoriteUnlock)
      .Field("favoriteScore", &CustomerConfig::favoriteScore)
      .Field("foodProp", &CustomerConfig::foodProp)
      .Field("unlockConditions", &CustomerConfig::unlockConditions)
      .Field("unlockNotice", &CustomerConfig::unlockNotice);
}

void CustomerLevelConfig::Describe(engine::Type<CustomerLevelConfig>& type) {
  // Four ints, 16 bytes a row. CustomerScroreConfig has the same stored shape, so the data of one
  // table would load as the other without an error.
  type.Field("id", &CustomerLevelConfig::id)
      .Field("exp", &CustomerLevelConfig::exp)
      .Field("reward", &CustomerLevelConfig::reward)
      .Field("rewardNum", &CustomerLevelConfig::rewardNum);
}

void CustomerScroreConfig::Describe(engine::Type<CustomerScroreConfig>& type) {
  type.Field("id", &CustomerScroreConfig::id)
      .Field("score", &CustomerScroreConfig::score)
      .Field("tip", &CustomerScroreConfig::tip)
      .Field("des", &CustomerScroreConfig::des);
}

void CustomerGroupConfig::Describe(engine::Type<CustomerGroupConfig>& type) {
  // The three story lists run in parallel by index, yet each is stored with its own count, so
  // loading accepts lists of different lengths.
  type.Field("id", &CustomerGroupConfig::id)
      .Field("storyID", &CustomerGroupConfig::storyID)
      .Field("storyLimit", &CustomerGroupConfig::storyLimit)
      .Field("storyPr", &CustomerGroupConfig::storyPr)
      .Field("unlockConditions", &CustomerGroupConfig::unlockConditions)
      .Field("res_ID", &CustomerGroupConfig::res_ID)
      .Field("room", &CustomerGroupConfig::room)
      .Field("limit", &CustomerGroupConfig::limit)
      .Field("weight", &CustomerGroupConfig::weight)
      .Field("patience_time", &CustomerGroupConfig::patience_time);
}

void CustomerPassbyConfig::Describe(engine::Type<CustomerPassbyConfig>& type) {
  // path is a list of floats between two lists of ints. Two waypoints make four floats, stored as
  // 4 + 16 = 20 bytes.
  type.Field("id", &CustomerPassbyConfig::id)
      .Field("passerby_group", &CustomerPassbyConfig::passerby_group)
      .Field("path", &CustomerPassbyConfig::path)
      .Field("cd", &CustomerPassbyConfig::cd);
}

void PasserbyGroupConfig::Describe(engine::Type<PasserbyGroupConfig>& type) {
  // The column is named res_ID here and res_id in PasserbyConfig; FindCell looks columns up by the
  // names given in these calls.
  type.Field("id", &PasserbyGroupConfig::id).Field("res_ID", &PasserbyGroupConfig::res_ID);
}

void PasserbyConfig::Describe(engine::Type<PasserbyConfig>& type) {
  // Each row is 8 bytes, two ints.
  type.Field("id", &PasserbyConfig::id).Field("res_id", &PasserbyConfig::res_id);
}

}  // namespace Korvel
