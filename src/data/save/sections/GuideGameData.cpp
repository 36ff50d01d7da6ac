/*
 * Saves tutorial progress in two maps, the state of each guide step and the last saved step of
 * each guide, and picks the guide to resume from the second. Loading hands this section to the
 * guide manager.
 */
#include "data/save/sections/GuideGameData.h"

#include <fmt/format.h>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/GuideRows.h"
#include "game/guide/GuideManager.h"

namespace {

constexpr int kNeverResumed = 2;  // a guide's `type1`

std::string StepKey(int guideId, int stepId) { return fmt::format("{}_{}", guideId, stepId); }

bool HasNextStep(int stepId) {
  const auto step = Korvel::ConfigMgr::Get<Korvel::GuideStepConfig>(stepId);
  // The next id must itself have a row, so a step whose next id leads nowhere is the last.
  return step && Korvel::ConfigMgr::Get<Korvel::GuideStepConfig>(step->nextId);
}

}  // namespace

void GuideGameData::Describe(engine::Type<GuideGameData>& type) {
  type.Base<GameDataEntity>()
      .Field("guideMap", &GuideGameData::guideMap)
      .Field("guideStepMap", &GuideGameData::guideStepMap);
}

void GuideGameData::OnLoad() { Core::GuideManager::Instance().Init(*this); }

void GuideGameData::SaveGuide(int guideId, int stepId, Core::EGuideStepState state) {
  guideMap[StepKey(guideId, stepId)] = state;
  // Each save replaces the guide's step, even with an earlier one.
  guideStepMap[guideId] = stepId;
  SetDirty(true);
}

Core::EGuideStepState GuideGameData::GetStepState(int guideId, int stepId) const {
  return guideMap.Get(StepKey(guideId, stepId));
}

int GuideGameData::GetUnfinishedGuideId() const {
  for (const auto& [guideId, stepId] : guideStepMap) {
    const auto guide = Korvel::ConfigMgr::Get<Korvel::GuideConfig>(guideId);
    // Step 0 counts as unfinished without a lookup.
    if (guide && guide->type1 != kNeverResumed && (stepId == 0 || HasNextStep(stepId))) return guideId;
  }
  return 0;
}
