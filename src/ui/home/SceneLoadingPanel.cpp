/*
 * Moves the camera to another region behind a panel. `Open` stores the region in one slot per run,
 * and two callers compete to consume it: the `OnSwitchScene` action, and `Play` once its wait is
 * over. Whichever comes first moves the camera and empties the slot, so the other does nothing.
 */
#include "ui/home/SceneLoadingPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/camera/CameraController.h"

namespace {

constexpr int kNoRegion = -1;

struct PendingSwitch {
  int regionId = kNoRegion;
};

int& RegionId() { return engine::PerRun<PendingSwitch>().regionId; }

}  // namespace

void SceneLoadingPanel::Describe(engine::Type<SceneLoadingPanel>& type) {
  type.Base<BaseUI>()
      .Field("delay", &SceneLoadingPanel::delay)
      .Field("anim", &SceneLoadingPanel::anim)
      .Action("OnSwitchScene", &SceneLoadingPanel::OnSwitchScene);
}

void SceneLoadingPanel::Open(int region) {
  RegionId() = region;
  Korvel::UIManager::Instance().Show<SceneLoadingPanel>(
      {.layer = Korvel::PanelLayer::kTop, .useMask = false, .exclusive = false});
}

void SceneLoadingPanel::OnShow(const std::any&) {
  if (anim) {
    // The clip's length replaces the configured delay, so the panel hides as the clip ends.
    delay = anim->Length();
    anim->Restart();
  }
  engine::StartRoutine(Play(), this);
}

void SceneLoadingPanel::OnSwitchScene() {
  if (RegionId() < 0) return;
  // With region 2 stored, this takes 2 and leaves -1, so a second call stops at the check above.
  const auto region = static_cast<RestaurantRegion>(std::exchange(RegionId(), kNoRegion));
  CameraController::Instance().SwitchCameraByRegion(region);
}

engine::Routine SceneLoadingPanel::Play() {
  co_await engine::WaitSeconds(delay);
  Hide();
  // Also the first floor, region 0, which would otherwise stay unvisited when it was asked for after the clip's switch.
  OnSwitchScene();
}
