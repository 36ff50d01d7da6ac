#pragma once

#include "framework/reddot/EventDot.h"

// The mark on the home screen's Store button: lit while the store holds something that the player can buy at once,
// as the store's own tabs mark their regions, so that a new level's furnishings, or gold that has grown past a price,
// show before the store is opened. It looks again when something that it depends on changes: what prices are paid in,
// the level, a purchase or an unlock, also of a street map that furnishings wait for.
class StoreBadge : public EventDot {
 public:
  static void Describe(engine::Type<StoreBadge>& type);

  // The most often that the mark looks again: the gold changes with every bill.
  static constexpr float kCheckSeconds = 0.5f;

 protected:
  bool IsLit() const override;
  void HearEvents() override;
  void OnChange() override { stale_ = true; }
  void Update() override;

 private:
  double nextCheck_ = 0;  // game time
  bool stale_ = true;     // something that the mark depends on has changed since it last looked
};
