/*
 * Builds the chain of steps that leads back to an interrupted step and walks along it. `GetChain`
 * collects the steps from last to first, `AddSteps` turns them round, and `FinishStep` moves on
 * until the chain runs out and the guide's own step counts again.
 */
#include "game/guide/GuideJump.h"

#include "data/config/ConfigTables.h"
#include "engine/core/Log.h"

namespace Core {
namespace {

engine::Ptr<const Korvel::GuideJumpConfig> NodeNamed(const std::string& name) {
  return game::cfg().GuideJumpConfig().DataList().Find([&](auto node) { return node->nodeName == name; });
}

}  // namespace

void GetGuideStepJump::AddSteps(const engine::List<GuideStepRow>& chain) {
  Clear();
  if (chain.empty()) return;
  stepIndex = 0;
  // A chain collected as C, B, A is stored as A, B, C, so index 0 is the step to play first.
  for (int i = chain.Count() - 1; i >= 0; --i) nodes.push_back(chain[i]);
}

void GetGuideStepJump::Clear() {
  nodes.clear();
  stepIndex = -1;
}

bool GuideJumpManager::GetChain(int jumpId) {
  stepChain.clear();
  const auto jump = game::cfg().GuideJumpConfig()[jumpId];
  std::string name = jump ? jump->preNodeName : std::string();
  // A chain that comes round to a node again would never end; no node may be taken twice.
  const int most = game::cfg().GuideJumpConfig().DataList().Count();
  while (!name.empty() && stepChain.Count() < most) {
    const auto node = NodeNamed(name);
    // An unknown name ends the chain like an empty one, and the steps found so far still count.
    if (!node) break;
    const GuideStepRow step = game::cfg().GuideStepConfig()[node->guideStepId];
    if (!step) {
      engine::Log::Error("引导节点{}对应的引导步骤{}不存在", node->id, node->guideStepId);
      return false;
    }
    stepChain.push_back(step);
    name = node->preNodeName;
  }
  return true;
}

bool IGetGuideStep::UpdateJumpStep(int jumpId) {
  // On failure the partly filled chain is not passed on, and `jumpStep` stays as it was.
  if (!jumpManager.GetChain(jumpId)) return false;
  jumpStep.AddSteps(jumpManager.Chain());
  return true;
}

void IGetGuideStep::SetStep(int stepId) {
  // During a chain `step` must keep the interrupted step, because `GetNextStep` returns it after
  // the last node.
  if (!IsJumping()) step = game::cfg().GuideStepConfig()[stepId];
}

GuideStepRow IGetGuideStep::GetNextStep() const {
  if (IsJumping()) {
    const GuideStepRow next = jumpStep.GetNextStep();
    return next ? next : step;
  }
  return step && step->nextId > 0 ? game::cfg().GuideStepConfig()[step->nextId] : nullptr;
}

void IGetGuideStep::FinishStep(GuideStepRow finished) {
  // Going past the last node makes the index invalid, which is what ends the jump.
  if (IsJumping() && jumpStep.GetCurStep() == finished) ++jumpStep.stepIndex;
}

}  // namespace Core
