#pragma once

#include <optional>

#include "engine/core/List.h"

// The rules of a lamp ring, without any view: a single light walks round the cells, idly while nobody plays, and in a
// draw it runs a few full turns, slows down for the last steps and stops on the target picked at the start.
class SlotsWheel {
 public:
  enum class State { Idle = 0, Rolling = 1, RollEnd = 2, GetReward = 3 };

  // The pace of the ring, in seconds per cell unless named otherwise.
  struct Settings {
    float idleMoveInterval = 0.5f;
    int rollingTurn = 3;  // full turns before the stop
    float rollingMoveInterval = 0.1f;
    int slowdownDist = 3;  // the last steps that take the slow interval
    float rollingSlowMoveInterval = 0.5f;
    bool isOnceLottery = false;  // a won cell is never the target again in the same series
  };

  Settings settings;

  void SetWeights(engine::List<int> weights) { weights_ = std::move(weights); }
  int CellCount() const { return weights_.Count(); }
  State GetState() const { return state_; }
  bool IsIdle() const { return state_ == State::Idle; }
  // The lit cell; -1 before the first step of a draw.
  int CurrentIndex() const { return currIndex_; }
  int Target() const { return rollIndex_; }
  const engine::List<int>& WonCells() const { return won_; }
  bool IsWon(int cell) const { return won_.Contains(cell); }
  // A new series: the won cells count again.
  void ClearWon() { won_.clear(); }

  // A cell drawn by weight among those that may win; none when no cell has a weight left.
  std::optional<int> WeightedChoice() const;
  bool HasCandidate() const;
  // Starts a draw on `forced`, or on a weighted choice when it is negative. False, and nothing changes, while a draw
  // runs or when there is nothing to draw.
  bool Start(int forced);
  // Lets `seconds` pass. True when the light moved to another cell.
  bool Update(float seconds);
  // The end of the blinking: the target has been handed out, the light waits for the next draw.
  void Reset();
  // The light stopped on the target; the view blinks it and then pays.
  void BeginReward() { state_ = State::GetReward; }

 private:
  void Step(float interval);

  engine::List<int> weights_;
  engine::List<int> won_;
  State state_ = State::Idle;
  float mItv_ = 0;
  int currIndex_ = -1;
  int turnCount_ = 0;
  int rollIndex_ = 0;
};
