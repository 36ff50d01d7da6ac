#pragma once

#include "engine/core/List.h"
#include "game/guide/GuideStep.h"

namespace Core {

// A way back to an interrupted step: the steps that lead from a screen the player can reach to the one where the
// step's target lives, earliest first.
class GetGuideStepJump {
 public:
  // Replaces the chain with `chain`, which runs from the resumed step back to the earliest node.
  void AddSteps(const engine::List<GuideStepRow>& chain);
  void Clear();
  bool IsValid() const { return stepIndex >= 0 && stepIndex < nodes.Count(); }
  GuideStepRow GetCurStep() const { return IsValid() ? nodes[stepIndex] : nullptr; }
  GuideStepRow GetNextStep() const {
    return IsValid() && stepIndex + 1 < nodes.Count() ? nodes[stepIndex + 1] : nullptr;
  }

  engine::List<GuideStepRow> nodes;
  int stepIndex = -1;  // -1: no chain
};

// Follows the nodes of `GuideJumpConfig` from a jump's last node back to its first.
class GuideJumpManager {
 public:
  // The steps from the jump's last node back to its first; false when a node names a step that does not exist.
  bool GetChain(int jumpId);
  const engine::List<GuideStepRow>& Chain() const { return stepChain; }

 private:
  engine::List<GuideStepRow> stepChain;
};

// Which step plays next: along the jump chain while there is one, else along the steps' `nextId`.
class IGetGuideStep {
 public:
  bool IsJumping() const { return jumpStep.IsValid(); }
  // Builds the chain of `jumpId`; false when it cannot be built.
  bool UpdateJumpStep(int jumpId);
  void ClearJump() { jumpStep.Clear(); }
  // Outside a chain, the guide now stands at `stepId`.
  void SetStep(int stepId);
  // The step after the running one, or null.
  GuideStepRow GetNextStep() const;
  // `finished` has ended: a chain moves on past it.
  void FinishStep(GuideStepRow finished);
  // The chain's current node, or the step the guide stands at.
  GuideStepRow CurrentStep() const { return IsJumping() ? jumpStep.GetCurStep() : step; }

  GuideStepRow step;  // where the guide stands outside the chain

 private:
  GuideJumpManager jumpManager;
  GetGuideStepJump jumpStep;
};

}  // namespace Core
