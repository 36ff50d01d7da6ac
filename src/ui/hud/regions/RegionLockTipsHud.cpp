#include "ui/hud/regions/RegionLockTipsHud.h"

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "game/progress/levels/LevelManager.h"

void RegionLockTipsHud::Describe(engine::Type<RegionLockTipsHud>& type) {
  type.Base<BaseHudItem>().Required("tipsText", &RegionLockTipsHud::tipsText);
}

void RegionLockTipsHud::Awake() {
  BaseHudItem::Awake();
  Korvel::LocalizationManager::Instance().AddListener({this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnShow(const engine::List<int>& level) {
  _level = level;
  WriteText();
}

void RegionLockTipsHud::WriteText() {
  if (!_level.empty()) tipsText->SetText(LevelManager::Instance().GetLevelByStreetTipsStr(_level));
}
