/*
 * Turns a guest's favour points into levels, and levels into rewards taken one at a time. favoExp
 * holds the points gained since the current level began, and markLv follows behind favoLv as
 * rewards are claimed, so neither may be read as a running total of points.
 */
#include "game/restaurant/guests/CustomerData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/PropsManager.h"

namespace {

engine::Ptr<const Korvel::CustomerLevelConfig> Level(int level) {
  return GameDataHelp::Instance().GetCustomerLevelConfigByLv(level);
}

}  // namespace

void CustomerData::Describe(engine::Type<CustomerData>& type) {
  type.Field("id", &CustomerData::id)
      .Field("favoLv", &CustomerData::favoLv)
      .Field("favoExp", &CustomerData::favoExp)
      .Field("markLv", &CustomerData::markLv);
}

bool CustomerData::IsMaxLv() const { return favoLv > 0 && !Level(favoLv + 1); }

void CustomerData::AddFavoExp(int exp) {
  if (IsMaxLv()) return;
  // Summed in 64 bits, so a huge gain is clamped instead of overflowing. A loss stops at 0 and
  // never lowers the level.
  favoExp = std::max(0, engine::ClampToInt(int64_t{favoExp} + exp));
  // One gain can pay for several levels: with costs of 10 and 20, 35 points at level 0 end as 5
  // points at level 2.
  while (!IsMaxLv() && Level(favoLv)->exp <= favoExp) {
    favoExp -= Level(favoLv)->exp;
    ++favoLv;
    game::event().Send(MsgType::CustomerLevelChange);
  }
  game::event().Send(MsgType::CustomerExpChange);
  GameData::SetDirty();
}

int CustomerData::GetFavoScore() const {
  const auto kind = GameDataHelp::Instance().GetCustomerConfigById(id);
  if (!kind || kind->favoriteScore.empty()) return 0;
  // Levels past the end of the list use its last entry.
  return kind->favoriteScore[std::min(favoLv, kind->favoriteScore.Count() - 1)];
}

bool CustomerData::CanGetReward() const { return markLv < favoLv && Level(markLv + 1); }

bool CustomerData::GetReward() {
  if (!CanGetReward()) return false;
  PropsManager::Instance().AddProps(Level(markLv + 1)->reward, Level(markLv + 1)->rewardNum);
  ++markLv;
  GameData::SetDirty();
  return true;
}
