#pragma once

#include "engine/scene/Node.h"

// The home screen's way back into the store once a purchase has closed it: for a few seconds of the home screen, while
// the gold still buys something more, a button opens the store where it stood, so that furnishing a room is one tap
// more a purchase rather than a walk back through the tabs.
class StoreBuyMore : public engine::Component {
 public:
  static void Describe(engine::Type<StoreBuyMore>& type);

  void OnTap();

  static constexpr float kOfferSeconds = 8.0f;  // counted while the home screen has the focus

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Node> button;
  bool isOffered_ = false;
  float shownFor_ = 0;
};
