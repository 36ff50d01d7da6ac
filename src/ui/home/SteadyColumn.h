#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

// Keeps the buttons of a column at the edge of the home screen where the player last saw them. A button that comes
// by itself, such as a new offer or a feature that has just opened, pushes the ones after it along: it waits, unseen
// and out of the column, while the pointer is over the column or has just left it, and while the hand is on its way
// somewhere, so that nothing moves under a pointer that is about to tap. It joins once the hand rests away from the
// column; a hand that rests over the column for long, or never keeps still, lets it in at the next moment no finger
// is down.
class SteadyColumn : public engine::Component {
 public:
  static void Describe(engine::Type<SteadyColumn>& type);

  // The pointer stays this long after it has left the column before a new button may come.
  static constexpr double kAfterSeconds = 1.0;

  // Whether a button is held back, unseen, until the hand lets it in.
  bool IsHeld(const engine::Node& button) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Admit();
  bool IsPointerOver() const;
  static void Hold(engine::Node& button, bool holds);

  std::vector<int> admitted_;                    // the buttons in the column, by instance
  std::vector<std::pair<int, double>> waiting_;  // those held back, and since when (real time)
  std::optional<double> aimedAt_;                // when the pointer was last over the column (real time)
};
