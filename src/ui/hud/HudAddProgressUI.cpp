/*
 * Turns taps into jumps of progress, with the share and the pause for each kind read from a config
 * row on first use. A tap goes to the HUD item and then to the work attached to it, if there is
 * any; further taps are dropped until a timer lifts the block.
 */
#include "ui/hud/HudAddProgressUI.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "framework/core/timers/TimerManager.h"
#include "ui/hud/BaseHudItem.h"

namespace {

// Triples of a kind, a percentage and milliseconds.
constexpr int kTapSettingsRow = 14;
constexpr float kLongestSaneInterval = 10;

}  // namespace

const AddProgressCfg::AddProgressItem* AddProgressCfg::Get(ProgressKind type) {
  if (!progressItems) Read();
  return progressItems->Find(type);
}

void AddProgressCfg::Read() {
  progressItems.emplace();
  const auto row = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(kTapSettingsRow);
  // Values after the last full triple are skipped. A triple of 2, 5, 300 gives kind 2 a share of
  // 0.05 and a pause of 0.3 seconds. Without the row the map stays empty but exists, so it is not
  // read again.
  for (int i = 0; row && i + 2 < row->list.Count(); i += 3) {
    const auto type = static_cast<ProgressKind>(row->list[i]);
    (*progressItems)[type] = {type, row->list[i + 1] * 0.01f, row->list[i + 2] * 0.001f};
  }
}

void HudAddProgressUI::Describe(engine::Type<HudAddProgressUI>& type) {
  type.Base<UIBind>()
      .Field("hudItem", &HudAddProgressUI::hudItem)
      .Field("splash", &HudAddProgressUI::splash)
      .Action("OnClick", &HudAddProgressUI::OnClick);
}

void HudAddProgressUI::Awake() {
  if (!hudItem) hudItem = GetComponent<BaseHudItem>();
  if (hudItem) hudItem->SetAddHudUI(this);
}

void HudAddProgressUI::SetType(ProgressKind type) {
  if (const auto* settings = AddProgressCfg::Instance().Get(type)) {
    addProgress = settings->percent;
    interval = settings->interval;
  }
}

void HudAddProgressUI::OnClick() {
  // Tests and sets the block in one step; enabling or disabling the button lifts it too.
  if (std::exchange(forbidClick, true)) return;
  if (interval > kLongestSaneInterval) engine::Log::Error("间隔太大：{0}", interval);
  game::timer().Delay(this, interval, {this, &HudAddProgressUI::EnableClick});

  if (splash) splash->Restart();
  hudItem->AddProgress(addProgress);
  const engine::Ref<IHudAddProgress> work = hudItem->hudAddProgress();
  if (work) work->AddProgress(addProgress);
}
