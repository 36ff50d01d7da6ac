/*
 * Counts down one ad's plays and works out its cool-down from the time of the last play and the
 * ad's table row.
 */
#include "data/ads/ADData.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "engine/core/Math.h"
#include "online/GameTime.h"

namespace {

int64_t NowSeconds() { return GameTime::DateTimeToTimeStamp(GameTime::UtcNow()); }

}  // namespace

void ADData::Describe(engine::Type<ADData>& type) {
  type.Field("_id", &ADData::_id).Field("_getTime", &ADData::_getTime).Field("_limit", &ADData::_limit);
}

void ADData::Init(int id) {
  _id = id;
  _cfg = Korvel::ConfigMgr::Get<Korvel::ADConfig>(id);
  _getTime = 0;
  _limit = _cfg->limit;
}

// The row is not among the saved fields, so a loaded ad fetches it here on first use.
engine::Ptr<const Korvel::ADConfig> ADData::Cfg() {
  if (_cfg) return _cfg;
  _cfg = Korvel::ConfigMgr::Get<Korvel::ADConfig>(_id);
  // The table may have gone from limited to unlimited, or back, since this was saved.
  if (_cfg && ((_cfg->limit > 0 && _limit < 0) || (_cfg->limit < 0 && _limit >= 0))) _limit = _cfg->limit;
  return _cfg;
}

ADType ADData::Type() { return static_cast<ADType>(Cfg()->type); }

// With a cool-down of 60, a play 45 seconds ago leaves 60 - 45 = 15. Needs the row, so IsAD checks
// Cfg first.
int ADData::Time() { return engine::ClampToInt(Cfg()->time + (_getTime - NowSeconds())); }

void ADData::PlayAdOver() {
  _getTime = NowSeconds();
  if (_limit > 0) --_limit;
}
