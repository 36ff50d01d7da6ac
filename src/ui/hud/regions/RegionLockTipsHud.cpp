#include "ui/hud/regions/RegionLockTipsHud.h"

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "game/progress/levels/LevelManager.h"

void RegionLockTipsHud::Describe(engine::Type<RegionLockTipsHud>& type) {
  type.Base<BaseHudItem>().Required("tipsText", &RegionLockTipsHud::tipsText);
}

// It may have missed a change of language while it was away.
void RegionLockTipsHud::OnEnable() {
  WriteText();
  Korvel::LocalizationManager::Instance().AddListener({this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnDisable() {
  if (const auto texts = Korvel::LocalizationManager::Find())
    texts->RemoveListener({this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnShow(const engine::List<int>& level) {
  _level = level;
  WriteText();
}

void RegionLockTipsHud::WriteText() {
  if (!_level.empty()) tipsText->SetText(LevelManager::Instance().GetLevelByStreetTipsStr(_level));
}
