/*
 * Writes what it takes to open a locked region, and repeats it in a toast on a tap. OnShow stores
 * the levels and writes the text; the localization listener and the level event then write it anew
 * through the same WriteText. The first listens from Awake to OnDestroy, the second only while the
 * component is enabled.
 */
#include "ui/hud/regions/RegionLockTipsHud.h"

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "game/progress/levels/LevelManager.h"

namespace {

constexpr int kOpenInStoreText = 330017;

}  // namespace

void RegionLockTipsHud::Describe(engine::Type<RegionLockTipsHud>& type) {
  type.Base<BaseHudItem>()
      .Required("tipsText", &RegionLockTipsHud::tipsText)
      .Action("OnTapLock", &RegionLockTipsHud::OnTapLock);
}

void RegionLockTipsHud::Awake() {
  BaseHudItem::Awake();
  Korvel::LocalizationManager::Listen({this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnDestroy() { Korvel::LocalizationManager::Unlisten({this, &RegionLockTipsHud::WriteText}); }

void RegionLockTipsHud::OnEnable() {
  game::event().Add(MsgType::PlayerLevelChange, {this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnDisable() {
  // This names the same message, object and method as OnEnable, so that the two stay a pair.
  game::event().Remove(MsgType::PlayerLevelChange, {this, &RegionLockTipsHud::WriteText});
}

void RegionLockTipsHud::OnTapLock() {
  if (!tipsText->Text().empty()) Toast::Show(tipsText->Text());
}

void RegionLockTipsHud::OnShow(const engine::List<int>& level) {
  _level = level;
  WriteText();
}

void RegionLockTipsHud::WriteText() {
  // Either listener may call before OnShow has given any levels; the label then keeps the text it
  // has.
  if (_level.empty()) return;
  // Once the level is there, only the store stands between the player and the region: say so, rather than ask for a
  // level the restaurant already has.
  const LevelManager& levels = LevelManager::Instance();
  tipsText->SetText(levels.IsLock(_level) ? Korvel::LocalizationManager::GetString(kOpenInStoreText)
                                          : levels.GetLevelByStreetTipsStr(_level));
}
