/*
 * Pairs names with members for the tutorial's rows. A trigger names a guide, the guide names its
 * first step, and each step leads to the next through nextId. Steps also point to their dialogue,
 * story, panels and way back by id, so these rows depend on each other although every Describe
 * stands alone.
 */
#include "data/config/rows/GuideRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void GuideConfig::Describe(engine::Type<GuideConfig>& type) {
  // Only the first step is named here; the rest of the chain lives in the nextId values of the
  // steps.
  type.Field("id", &GuideConfig::id)
      .Field("stepId", &GuideConfig::stepId)
      .Field("dropId", &GuideConfig::dropId)
      .Field("trigger", &GuideConfig::trigger)
      .Field("type", &GuideConfig::type)
      .Field("type1", &GuideConfig::type1);
}

void GuideStepConfig::Describe(engine::Type<GuideStepConfig>& type) {
  // A nextId without a matching row ends the guide, so deleting a step cuts short the chain that
  // led to it. With endType 3, an endParam of 12 waits for event 30012. In actions, {-1, 7, 1, 3}
  // stands for story 7 and then panel row 3. The delay is a float in seconds, so 0.5 is half a
  // second.
  type.Field("id", &GuideStepConfig::id)
      .Field("nextId", &GuideStepConfig::nextId)
      .Field("doc", &GuideStepConfig::doc)
      .Field("type", &GuideStepConfig::type)
      .Field("delayTime", &GuideStepConfig::delayTime)
      .Field("force", &GuideStepConfig::force)
      .Field("save", &GuideStepConfig::save)
      .Field("finger", &GuideStepConfig::finger)
      .Field("fingerRotation", &GuideStepConfig::fingerRotation)
      .Field("maskType", &GuideStepConfig::maskType)
      .Field("target", &GuideStepConfig::target)
      .Field("window", &GuideStepConfig::window)
      .Field("guiderDialogueId", &GuideStepConfig::guiderDialogueId)
      .Field("storyId", &GuideStepConfig::storyId)
      .Field("actionType", &GuideStepConfig::actionType)
      .Field("endType", &GuideStepConfig::endType)
      .Field("endParam", &GuideStepConfig::endParam)
      .Field("comp", &GuideStepConfig::comp)
      .Field("compId", &GuideStepConfig::compId)
      .Field("actions", &GuideStepConfig::actions)
      .Field("serverPara", &GuideStepConfig::serverPara)
      .Field("jumpId", &GuideStepConfig::jumpId);
}

void GuideTriggerConfig::Describe(engine::Type<GuideTriggerConfig>& type) {
  // The first matching row wins, so row order matters: a second row with the same conditions would
  // not get its turn.
  type.Field("id", &GuideTriggerConfig::id)
      .Field("type", &GuideTriggerConfig::type)
      .Field("value", &GuideTriggerConfig::value)
      .Field("triggerGuideId", &GuideTriggerConfig::triggerGuideId)
      .Field("battleEndId", &GuideTriggerConfig::battleEndId)
      .Field("itemNum", &GuideTriggerConfig::itemNum);
}

void GuideBattleEndTriggerConfig::Describe(engine::Type<GuideBattleEndTriggerConfig>& type) {
  // Either id may be 0, so a battle can lead to a guide after a loss and to none after a win.
  type.Field("id", &GuideBattleEndTriggerConfig::id)
      .Field("winTriggerGuideId", &GuideBattleEndTriggerConfig::winTriggerGuideId)
      .Field("loseTriggerGuideId", &GuideBattleEndTriggerConfig::loseTriggerGuideId);
}

void GuideDialogueConfig::Describe(engine::Type<GuideDialogueConfig>& type) {
  type.Field("id", &GuideDialogueConfig::id)
      .Field("type", &GuideDialogueConfig::type)
      .Field("guider", &GuideDialogueConfig::guider)
      .Field("guiderName", &GuideDialogueConfig::guiderName)
      .Field("language", &GuideDialogueConfig::language)
      .Field("audio", &GuideDialogueConfig::audio)
      .Field("offsetX", &GuideDialogueConfig::offsetX)
      .Field("offsetY", &GuideDialogueConfig::offsetY);
}

void GuideJumpConfig::Describe(engine::Type<GuideJumpConfig>& type) {
  // The rows link by name rather than by id: preNodeName holds the nodeName of the node before it,
  // so renaming a node means changing the rows that follow it too.
  type.Field("id", &GuideJumpConfig::id)
      .Field("nodeName", &GuideJumpConfig::nodeName)
      .Field("preNodeName", &GuideJumpConfig::preNodeName)
      .Field("guideStepId", &GuideJumpConfig::guideStepId);
}

void GuideOpenPanelConfig::Describe(engine::Type<GuideOpenPanelConfig>& type) {
  // The ids in showReward are dishes, so a dish that is removed from FoodConfig must leave this
  // list as well.
  type.Field("id", &GuideOpenPanelConfig::id)
      .Field("type", &GuideOpenPanelConfig::type)
      .Field("rewardType", &GuideOpenPanelConfig::rewardType)
      .Field("showReward", &GuideOpenPanelConfig::showReward);
}

void GuideCompClickConfig::Describe(engine::Type<GuideCompClickConfig>& type) {
  type.Field("id", &GuideCompClickConfig::id)
      .Field("icon", &GuideCompClickConfig::icon)
      .Field("action", &GuideCompClickConfig::action)
      .Field("positionX", &GuideCompClickConfig::positionX)
      .Field("positionY", &GuideCompClickConfig::positionY);
}

}  // namespace Korvel
