/*
 * Runs the light of a ring as a small state machine that its owner drives through Update. Start
 * picks the target and the number of steps, Update moves the light by at most one cell per call
 * until it stops there, and Reset makes the ring ready for the next draw.
 */
#include "minigames/slots/SlotsWheel.h"

#include "framework/util/UtilTool.h"

std::optional<int> SlotsWheel::WeightedChoice() const {
  engine::List<int> cells;
  engine::List<int> weights;
  for (int i = 0; i < weights_.Count(); ++i) {
    // Cells that may not win are left out of the draw, so `cells` is needed to turn the drawn
    // index back into a ring index.
    if (weights_[i] <= 0 || (settings.isOnceLottery && IsWon(i))) continue;
    cells.push_back(i);
    weights.push_back(weights_[i]);
  }
  if (cells.empty()) return {};
  return cells[UtilTool::RandomIndex(weights)];
}

bool SlotsWheel::HasCandidate() const {
  for (int i = 0; i < weights_.Count(); ++i) {
    if (weights_[i] > 0 && !(settings.isOnceLottery && IsWon(i))) return true;
  }
  return false;
}

bool SlotsWheel::Start(int forced) {
  if (state_ != State::Idle || weights_.empty()) return false;
  std::optional<int> target;
  if (forced >= 0 && forced < weights_.Count()) {
    target = forced;
  } else if (forced < 0) {
    target = WeightedChoice();
  }
  if (!target) return false;
  state_ = State::Rolling;
  rollIndex_ = *target;
  if (settings.isOnceLottery) won_.push_back(rollIndex_);
  currIndex_ = -1;
  mItv_ = 0;
  // The light starts before cell 0, so the count reaches 0 one cell short of the target. With 10
  // cells, target 4 and 3 turns it starts at 34: step 34 lights cell 3, step 35 lights cell 4 and
  // ends the roll.
  turnCount_ = rollIndex_ + settings.rollingTurn * CellCount();
  return true;
}

void SlotsWheel::Step(float interval) {
  currIndex_ = (currIndex_ + 1) % CellCount();
  mItv_ = interval;
}

bool SlotsWheel::Update(float seconds) {
  if (weights_.empty()) return false;
  switch (state_) {
    case State::Idle:
      if (mItv_ > 0) {
        mItv_ -= seconds;
        return false;
      }
      Step(settings.idleMoveInterval);
      return true;
    case State::Rolling: {
      bool moved = false;
      if (mItv_ > 0) {
        mItv_ -= seconds;
      } else {
        --turnCount_;
        Step(turnCount_ < settings.slowdownDist ? settings.rollingSlowMoveInterval : settings.rollingMoveInterval);
        moved = true;
      }
      if (turnCount_ <= 0 && currIndex_ == rollIndex_) state_ = State::RollEnd;
      return moved;
    }
    case State::RollEnd:
    case State::GetReward: return false;
  }
  return false;
}

void SlotsWheel::Reset() {
  state_ = State::Idle;
  mItv_ = 0;
  currIndex_ = -1;
}
