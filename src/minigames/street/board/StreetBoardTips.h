#pragma once

#include <string>

#include "engine/core/Math.h"

// What a tap on the board itself says: a square names its kind and what it pays (a rival's square how its
// challenge is taken up), the boss gate when its boss comes, a figure that it is only passing by. The board acts on
// none of these taps; its squares act when the token stops on them.
class StreetBoardTips {
 public:
  // The tip for a tap at `point` on the board (world units), empty when nothing of the board is there.
  static std::string TipAt(engine::Vec2 point);
  // The same for what stands in front of the buildings behind the ring (the branch store, the boss gate): the people
  // on the board and the squares with their emblems, which are drawn over them.
  static std::string FrontTipAt(engine::Vec2 point);
  // Shows the tip of a tap at `point`, or only of what stands in front; false when it met nothing.
  static bool OnTap(engine::Vec2 point, bool frontOnly = false);
  // The name of a square's kind ("Tip jar"), empty for a square without one.
  static std::string SquareName(int gridId, int type);
};
