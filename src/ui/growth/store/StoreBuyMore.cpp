#include "ui/growth/store/StoreBuyMore.h"

#include <algorithm>
#include <limits>

#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/input/HandRest.h"
#include "ui/growth/store/StoreGuide.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/home/LevelPanels.h"

namespace {

// A passing notice, which takes no tap: a toast, or the card of a score that the purchase raised, which rolls up while
// the view goes to what was bought. The button comes, and works, under it.
bool IsPassing(const Korvel::BaseUI& panel) {
  return dynamic_cast<const Toast*>(&panel) || dynamic_cast<const PlayerLevelDetailPanel*>(&panel);
}

// Nothing but a passing notice stands over the screen.
bool IsInFront(const Korvel::BaseUI& screen) {
  if (screen.isFocus) return true;
  const auto& showing = Korvel::UIManager::Instance().ShowingList();
  const auto own = showing.Find([&](const Korvel::UIInfo& info) { return info.ui.Get() == &screen; });
  if (!own.ui) return false;
  return !showing.Any([&](const Korvel::UIInfo& info) {
    return info.ui && info.ui.Get() != &screen && info.layer >= own.layer && !IsPassing(*info.ui);
  });
}

// A passing notice stands over the screen.
bool IsPassedOver(const Korvel::BaseUI& screen) {
  return Korvel::UIManager::Instance().ShowingList().Any(
      [&](const Korvel::UIInfo& info) { return info.ui && info.ui.Get() != &screen && IsPassing(*info.ui); });
}

// The player's hand is at work elsewhere: it has touched or moved a moment ago, and not on its way to the button.
bool IsHandElsewhere(const engine::Node& button) {
  constexpr float kAimMargin = 60;  // design pixels round the button in which a pointer still aims at it
  if (HandRest::SecondsStill() >= HandRest::kRestSeconds) return false;
  const auto rect = button.GetRect();
  return !rect ||
         !engine::UiSpace::ToScreen(rect->WorldRect()).Expanded(kAimMargin).Contains(engine::Input::PointerPosition());
}

}  // namespace

void StoreBuyMore::Describe(engine::Type<StoreBuyMore>& type) {
  type.Base<engine::Component>()
      .Required("button", &StoreBuyMore::button)
      .Field("bar", &StoreBuyMore::bar)
      .Field("barButtons", &StoreBuyMore::barButtons)
      .Action("OnTap", &StoreBuyMore::OnTap);
}

void StoreBuyMore::Berth() {
  constexpr float kGap = 24;  // design pixels between it and the first of the big buttons
  const auto rect = button->GetRect();
  if (!bar || !barButtons || !rect || !bar->GetRect()) return;
  if (!rest_) rest_ = rect->AnchoredPosition();
  float firstLeft = std::numeric_limits<float>::max();
  for (const engine::Node* big : barButtons->ChildNodes()) {
    if (big->IsActiveSelf() && big->GetRect())
      firstLeft = std::min(firstLeft, engine::UiSpace::ToScreen(big->GetRect()->WorldRect()).min.x);
  }
  const engine::Rect at = engine::UiSpace::ToScreen(rect->WorldRect());
  const engine::Rect foot = engine::UiSpace::ToScreen(bar->GetRect()->WorldRect());
  // Its own place, from the window's corner, and down on the bar where the big buttons leave room beside them.
  engine::Vec2 place = *rest_;
  if (at.max.x + kGap <= firstLeft)
    place.y += foot.Center().y - (at.Center().y - (rect->AnchoredPosition().y - place.y));
  if (place != rect->AnchoredPosition()) rect->SetAnchoredPosition(place);
}

void StoreBuyMore::Update() {
  std::optional<StorePanel::Place>& place = StorePanel::PlaceLeft();
  if (!place) {
    isOffered_ = false;
    turnedAway_ = false;
    shownFor_ = 0;
    return button->SetActive(false);
  }
  // Whatever the purchase brings up first (a level, a reward) has its turn; the time runs on the home screen.
  const auto home = GetComponentInParent<Korvel::BaseUI>();
  const bool isCalm = home && IsInFront(*home);
  // The offer stands only while the gold buys something: it is looked at when the button would first come, and again
  // whenever the gold has fallen since, as a dish's star or a training may have spent it meanwhile.
  if (isCalm) {
    const int gold = GameData::Instance().GetGold();
    const bool isFirstLook = !std::exchange(isOffered_, true);
    if ((isFirstLook || gold < goldSeen_) && !StoreGuide::HasSomethingToBuyAnywhere()) place.reset();
    goldSeen_ = gold;
  }
  // Its time runs once the player has turned to something else, with a press away from it, and while they go on with
  // it: one who looks the screen over, or reaches for the button, still finds it there. Nor does it run while the
  // purchase's score card rolls up over the screen and the view goes to what was bought, which the eye follows.
  const bool inPlainView = isCalm && button->IsActiveSelf() && !IsPassedOver(*home);
  if (inPlainView && engine::Input::PointerWentDown() && IsHandElsewhere(*button)) turnedAway_ = true;
  if (inPlainView && turnedAway_ && IsHandElsewhere(*button)) shownFor_ += engine::Time::DeltaTime();
  if (shownFor_ >= kOfferSeconds) place.reset();
  button->SetActive(place && isCalm);
  if (button->IsActiveSelf()) Berth();
}

void StoreBuyMore::OnTap() {
  if (StorePanel::PlaceLeft()) StorePanel::Reopen();
}
