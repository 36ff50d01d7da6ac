#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/Random.h"
#include "engine/services/TimeSpan.h"
#include "online/GameTime.h"

// Seeded walks of the clock across the moments where timers give way: the game's midnight, New Year, a year ahead and
// a year back, and the last second of 32-bit Unix time. Each move sets the device's date and the game's clock
// together, as a start on the server inside the process does; between moves the game plays on for a while. A walk ends
// on the true time, which has gone on by what was played. What a test does at each move is up to it: a start, play, or
// the game closed for the seconds that follow.
struct ClockMove {
  std::string name;
  engine::DateTime utc;
  double playedSeconds = 0;  // after the move
};

class ClockWalk {
 public:
  // Up to `longest` seconds of play after each move: a few lengths of the timer under test.
  ClockWalk(uint64_t seed, double longest) : random_(seed), trueStart_(engine::Clock::UtcNow()) {
    const std::vector<ClockMove> moments = Moments(trueStart_);
    for (int moves = random_.Range(2, 6); moves > 0; --moves) {
      ClockMove move = moments[random_.Range(0, static_cast<int>(moments.size()))];
      move.playedSeconds = random_.Range(0, 4) == 0 ? 0 : random_.Range(0.0f, static_cast<float>(longest));
      moves_.push_back(move);
    }
  }

  const std::vector<ClockMove>& Moves() const { return moves_; }
  // The time the walk began, moved on by all that was played: where the clock is set right at the end.
  engine::DateTime TrueNow() const {
    double played = 0;
    for (const ClockMove& move : moves_) played += move.playedSeconds;
    return trueStart_.AddSeconds(played);
  }
  std::string Describe() const {
    std::string text;
    for (const ClockMove& move : moves_) text += move.name + " +" + std::to_string(int(move.playedSeconds)) + "s; ";
    return text;
  }

  // The device's date and the game's clock, both at once.
  static void SetClocks(engine::DateTime utc) {
    engine::Clock::SetUtcNow(utc);
    GameTime::InitTime(utc.UnixMilliseconds(), "08:00");
  }
  // Time passing while the game runs: the date and the game's steady clock both go on.
  static void Play(double seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

 private:
  static std::vector<ClockMove> Moments(engine::DateTime now) {
    using engine::DateTime;
    using engine::DateTimeKind;
    using engine::TimeSpan;
    // The game's days begin at 16:00 UTC, eight hours before UTC's.
    const DateTime midnight = now.Date() + TimeSpan::FromHours(16);
    const DateTime newYear(now.Year(), 12, 31, 16, 0, 0, DateTimeKind::Utc);
    const DateTime last32Bit(2038, 1, 19, 3, 14, 7, DateTimeKind::Utc);
    return {
        {"before midnight", midnight.AddSeconds(-30)},
        {"after midnight", midnight.AddSeconds(30)},
        {"New Year's Eve", newYear.AddSeconds(-30)},
        {"New Year", newYear.AddSeconds(30)},
        {"a year ahead", now + TimeSpan::FromDays(365)},
        {"a year back", now - TimeSpan::FromDays(365)},
        {"before 2038-01-19", last32Bit.AddSeconds(-30)},
        {"past 2038-01-19", last32Bit.AddSeconds(30)},
        {"the true time", now},
    };
  }

  engine::RandomStream random_;
  engine::DateTime trueStart_;
  std::vector<ClockMove> moves_;
};

// Runs `step` at every move of seeded walks 1 to `walks`, each followed by the true time with `trueSeconds` of play,
// and `begin` before each walk; stops at the first fatal failure, which names its walk.
template <class Step, class Begin = void (*)()>
void WalkTheClock(
    int walks, double longest, double trueSeconds, Step step, Begin begin = [] {}) {
  for (int seed = 1; seed <= walks; ++seed) {
    const ClockWalk walk(static_cast<uint64_t>(seed), longest);
    SCOPED_TRACE(std::to_string(seed) + ": " + walk.Describe());
    begin();
    std::vector<ClockMove> moves = walk.Moves();
    moves.push_back({"the true time", walk.TrueNow(), trueSeconds});
    for (const ClockMove& move : moves) {
      step(move);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}
