/*
 * Binds the field names of the story rows to their members, with one Describe for each row type. A
 * guide row names the first step, steps link onward through `nextId`, and a step can lead to a
 * dialogue group, a walk or a camera move.
 */
#include "data/config/rows/StoryRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void StoryGuideConfig::Describe(engine::Type<StoryGuideConfig>& type) {
  type.Field("id", &StoryGuideConfig::id)
      .Field("sub_id", &StoryGuideConfig::sub_id)
      .Field("stepId", &StoryGuideConfig::stepId)
      .Field("trigger", &StoryGuideConfig::trigger);
}

// `nextId` continues the chain, while the steps in `branchStep` run alongside this one. For a
// dialogue step, `sub_id` selects a StoryConfig group rather than grouping the steps.
void StoryStepConfig::Describe(engine::Type<StoryStepConfig>& type) {
  type.Field("id", &StoryStepConfig::id)
      .Field("sub_id", &StoryStepConfig::sub_id)
      .Field("nextId", &StoryStepConfig::nextId)
      .Field("type", &StoryStepConfig::type)
      .Field("roleMoveId", &StoryStepConfig::roleMoveId)
      .Field("branchStep", &StoryStepConfig::branchStep)
      .Field("cameraMoveId", &StoryStepConfig::cameraMoveId)
      .Field("delayTime", &StoryStepConfig::delayTime);
}

// The choice lists are matched by position: the second `option` takes the second `optine_image`
// and the second pair of `option_reward`. Reordering one means reordering all three.
void StoryConfig::Describe(engine::Type<StoryConfig>& type) {
  type.Field("id", &StoryConfig::id)
      .Field("sub_id", &StoryConfig::sub_id)
      .Field("roleID", &StoryConfig::roleID)
      .Field("storyTitle", &StoryConfig::storyTitle)
      .Field("talk", &StoryConfig::talk)
      .Field("option", &StoryConfig::option)
      .Field("optine_image", &StoryConfig::optine_image)
      .Field("option_reward", &StoryConfig::option_reward)
      .Field("ad", &StoryConfig::ad)
      .Field("ad_double", &StoryConfig::ad_double)
      .Field("role_action", &StoryConfig::role_action)
      .Field("tips", &StoryConfig::tips)
      .Field("cookgame", &StoryConfig::cookgame);
}

void StoryRoleMoveConfig::Describe(engine::Type<StoryRoleMoveConfig>& type) {
  type.Field("id", &StoryRoleMoveConfig::id)
      .Field("moveObj", &StoryRoleMoveConfig::moveObj)
      .Field("startPos", &StoryRoleMoveConfig::startPos)
      .Field("endPos", &StoryRoleMoveConfig::endPos);
}

// `movePos` holds whole numbers, unlike the float positions of StoryRoleMoveConfig.
void StoryCameraMoveConfig::Describe(engine::Type<StoryCameraMoveConfig>& type) {
  type.Field("id", &StoryCameraMoveConfig::id)
      .Field("type", &StoryCameraMoveConfig::type)
      .Field("movePos", &StoryCameraMoveConfig::movePos)
      .Field("moveTime", &StoryCameraMoveConfig::moveTime);
}

}  // namespace Korvel
