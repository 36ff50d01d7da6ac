/*
 * Shows a fixed localized line over the boss gate: OnEnable fills in the text, and SetCam hands
 * the board's camera to a NameFollowObject, or does nothing when there is none.
 */
#include "minigames/street/board/StreetBossGateHud.h"

#include "data/localization/LocalizationManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/world/effects/NameFollowObject.h"

namespace {

constexpr int kBossDueText = 481132;  // the boss waits behind the bar's Boss Battle button

}  // namespace

void StreetBossGateHud::Describe(engine::Type<StreetBossGateHud>& type) {
  type.Base<BaseHudItem>().Required("lineText", &StreetBossGateHud::lineText);
}

void StreetBossGateHud::OnEnable() {
  BaseHudItem::OnEnable();
  lineText->SetText(Korvel::LocalizationManager::GetString(kBossDueText));
}

void StreetBossGateHud::SetCam(engine::Ref<engine::Camera> camera) {
  if (const auto follower = GetComponent<NameFollowObject>()) {
    follower->SetMain(camera);
    // Places the line at once under the new camera.
    follower->UpdatePos();
  }
}

// Empty while no label is bound.
std::string StreetBossGateHud::Line() const { return lineText ? lineText->Text() : std::string(); }
