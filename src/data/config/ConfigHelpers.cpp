/*
 * Puts an item's name, quality and icon on widgets, holds one global number for the run, and
 * searches the gift table. Item and global rows come through game::cfg(), gifts through ConfigMgr.
 * LoadCfg has to run before dailyVipMax means anything.
 */
#include "data/config/ConfigHelpers.h"

#include "data/config/ConfigMgr.h"
#include "data/config/ConfigTables.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"

namespace {

// The id of the GlobalConfig row, not the limit itself.
constexpr int kDailyVipMaxRow = 9;

struct Globals {
  int dailyVipMax = 0;
};

}  // namespace

void ConfigEx::SetItemName(engine::Label& label, int itemId) {
  if (const auto item = game::cfg().ItemConfig()[itemId])
    label.SetText(Korvel::LocalizationManager::GetString(item->name));
}

void ConfigEx::SetItemQuality(engine::Image& image, int itemId) {
  if (const auto item = game::cfg().ItemConfig()[itemId]) EngineEx::SetSprite(image, item->quality);
}

void ConfigEx::SetItemIcon(engine::Image& image, int itemId) {
  if (const auto item = game::cfg().ItemConfig()[itemId]) EngineEx::SetSprite(image, item->res);
}

void GlobalCfg::LoadCfg() {
  const auto row = game::cfg().GlobalConfig()[kDailyVipMaxRow];
  // A missing row is logged and leaves the earlier value, 0 at first.
  if (!row) return Korvel::ConfigMgr::LogError<Korvel::GlobalConfig>(kDailyVipMaxRow);
  engine::PerRun<Globals>().dailyVipMax = row->value;
}

int GlobalCfg::dailyVipMax() { return engine::PerRun<Globals>().dailyVipMax; }

engine::Ptr<const Korvel::GiftConfig> GiftConfigHelp::GetGift(int type, int subType) {
  // GetAll builds a temporary list, but the row found outlives it, since rows last for the run.
  const auto gift = Korvel::ConfigMgr::GetAll<Korvel::GiftConfig>().Find(
      [&](auto row) { return row->type == type && row->sub == subType; });
  if (!gift) engine::Log::Warning("在GiftConfig中 找不到配置表：  type:{0},  sub:{1}", type, subType);
  return gift;
}
