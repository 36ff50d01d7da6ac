#pragma once

#include <optional>

namespace engine {

// Tells what answers the player's hand from what the game does by itself. Whatever runs while input is delivered
// answers it, and so does the work that it set going, for a moment: a routine that it started, a timer that it set, a
// tween that it began, each when it goes on later. A window that comes by itself may let a tap through to what lay
// under it (ArrivalGrace); one that answers a tap never does.
class TapAnswer {
 public:
  // How long after the tap the work that it set going still answers it.
  static constexpr double kCarrySeconds = 1.5;

  static bool IsAnswering();
  // What work that is set going now carries: the real time until which it answers a tap, or nothing.
  static std::optional<double> Carry();

  // While one lives, what runs answers a tap; input delivery opens one.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // While one lives, what runs answers the tap that `carried` came from, if it is not too late.
  class Resumed {
   public:
    explicit Resumed(std::optional<double> carried);
    ~Resumed();
    Resumed(const Resumed&) = delete;
    Resumed& operator=(const Resumed&) = delete;

   private:
    std::optional<double> before_;
  };
};

}  // namespace engine
