/*
 * Plays a story as a chain of rows, each giving a main step and its branch steps. StoryManager
 * passes calls on to MainStep, which builds the steps of a row, enters them, and learns of their
 * end through EndStep. Once none is open, the chain goes to nextId(), or the story ends if that is
 * 0 or less. A non-null _stepCfg is what marks a story as running.
 */
#include "game/story/StoryManager.h"

#include "data/config/ConfigTables.h"
#include "data/save/sections/GuideGameData.h"
#include "game/story/StoryStep.h"

namespace {

constexpr int kNoStepState = -1;

}  // namespace

void MainStep::Enter(int stepId, bool isSkip) {
  _stepCfg = game::cfg().StoryStepConfig()[stepId];
  BuildSteps();
  const int built = generation;
  // Loops over a copy, because a step that ends inside its own Enter can lead to DestroySteps,
  // which clears `steps`.
  engine::List<engine::Ref<IStoryStep>> all{_step};
  all.Append(steps);
  for (const engine::Ref<IStoryStep>& step : all) {
    // A step that ends at once may have ended the story, or moved the chain on.
    if (generation != built) return;
    if (!step) continue;
    if (isSkip) {
      SkipOne(*step);
    } else {
      step->Enter();
    }
  }
}

void MainStep::BuildSteps() {
  DestroySteps();
  if (!_stepCfg) return;
  _step = IStoryStep::Get(_stepCfg, _storyManager);
  for (int branchId : _stepCfg->branchStep) {
    // Branches that yield no step are left out, so `steps` holds no null when built; Skip and
    // FindStep dereference its entries unchecked.
    if (IStoryStep* branch = IStoryStep::Get(game::cfg().StoryStepConfig()[branchId], _storyManager))
      steps.push_back(branch);
  }
}

void MainStep::DestroySteps() {
  ++generation;
  chooseStepId = 0;
  Core::Entity::Destroy(_step);
  for (engine::Ref<IStoryStep>& branch : steps) Core::Entity::Destroy(branch);
  steps.clear();
}

void MainStep::EndStep(IStoryStep& step) {
  if (step.isEnd()) return;
  step.Finish(/*isSkip=*/false);
  // Finish runs the step's OnExit, whose events could close the story, so isRunning() is asked
  // again. A branch not yet entered still counts as open and holds the chain.
  if (!isRunning() || !AreAllEnded()) return;
  if (nextId() <= 0) return _storyManager.OnEnd();
  // nextId() is read before Enter rebuilds the steps and thereby resets chooseStepId to 0.
  Enter(nextId(), /*isSkip=*/false);
}

// Calls Finish directly, not EndStep, so that the chain does not move on by itself while Skip is
// walking it.
void MainStep::SkipOne(IStoryStep& step) { step.Finish(/*isSkip=*/true); }

bool MainStep::AreAllEnded() const {
  const auto isOpen = [](const engine::Ref<IStoryStep>& step) { return step && !step->isEnd(); };
  return !isOpen(_step) && !steps.Any(isOpen);
}

void MainStep::Skip() {
  if (!isRunning()) return;
  if (_step) SkipOne(*_step);
  for (const engine::Ref<IStoryStep>& branch : steps) SkipOne(*branch);
  while (isRunning() && (!_step || _step->isCanSkip()) && nextId() > 0) Enter(nextId(), /*isSkip=*/true);
  if (!_step || _step->isCanSkip()) _storyManager.OnEnd();
}

void MainStep::Clear() {
  DestroySteps();
  _stepCfg = nullptr;
  _storyBean = nullptr;
}

engine::Ref<IStoryStep> MainStep::FindStep(int stepId) const {
  if (_step && _step->id == stepId) return _step;
  return steps.Find([&](const engine::Ref<IStoryStep>& step) { return step->id == stepId; });
}

int MainStep::nextId() const {
  // With chooseStepId 7 and a row that names 4, the chain goes to 7; with chooseStepId 0 it goes
  // to 4.
  if (chooseStepId > 0) return chooseStepId;
  return _stepCfg ? _stepCfg->nextId : 0;
}

void StoryManager::Play(int storyId, int stepId) {
  if (isOpen()) return;
  mainStep._storyBean = game::cfg().StoryGuideConfig()[storyId];
  mainStep.Enter(stepId, /*isSkip=*/false);
}

void StoryManager::DoneStep(int stepId) {
  if (const engine::Ref<IStoryStep> step = mainStep.FindStep(stepId)) DoneStep(*step);
}

void StoryManager::DoneStep(IStoryStep& step) { step.DoneStep(); }

void StoryManager::EndStep(int stepId) {
  if (const engine::Ref<IStoryStep> step = mainStep.FindStep(stepId)) mainStep.EndStep(*step);
}

void StoryManager::Save(int storyId, int stepId, Core::EGuideStepState state) {
  if (_storyData) _storyData->Save(storyId, stepId, state);
}

int StoryManager::GetStepId(int storyId) const { return _storyData ? _storyData->GetStepId(storyId) : 0; }

int StoryManager::GetStepState(int storyId, int stepId) const {
  return _storyData ? static_cast<int>(_storyData->GetStepState(storyId, stepId)) : kNoStepState;
}
