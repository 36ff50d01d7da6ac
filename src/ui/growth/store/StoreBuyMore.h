#pragma once

#include <optional>

#include "engine/scene/Node.h"

// The home screen's way back into the store once a purchase has closed it: while the gold still buys something more,
// until the player has spent a few seconds on other things at the home screen, a button opens the store where it
// stood, so that furnishing a room is one tap more a purchase rather than a walk back through the tabs. The store
// never comes back by itself: a player who has looked at what they bought may be reaching for a guest or a bubble,
// and a window that rose under that tap would take it.
class StoreBuyMore : public engine::Component {
 public:
  static void Describe(engine::Type<StoreBuyMore>& type);

  void OnTap();

  // Counted while the home screen is in front with nothing passing over it, once the player has pressed away from the
  // button, and while their hand is busy away from it.
  static constexpr float kOfferSeconds = 8.0f;

 protected:
  void Update() override;

 private:
  // In a window wider than the screen the bar at the foot runs on past its big buttons: the button stands on the bar
  // there, at the window's corner, over nothing of the restaurant. Where the big buttons leave it no room, it stands
  // where the template puts it, just above the bar.
  void Berth();

  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> bar;         // the bar across the foot of the screen
  engine::Ref<engine::Node> barButtons;  // the row of big buttons on it
  std::optional<engine::Vec2> rest_;     // the button's own place, as the template puts it
  bool isOffered_ = false;
  bool turnedAway_ = false;  // the player has pressed away from it since it came
  float shownFor_ = 0;
  int goldSeen_ = 0;  // when the offer was last looked at
};
