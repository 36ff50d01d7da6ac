#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A guide: a chain of steps that teaches one thing.
struct GuideConfig : ConfigRow<GuideConfig> {
  static constexpr std::string_view kName = "GuideConfig";
  static void Describe(engine::Type<GuideConfig>& type);

  int stepId = 0;   // its first step
  int dropId = 0;   // unused
  int trigger = 0;  // unused
  int type = 0;     // 0: not started again once it has finished
  int type1 = 0;    // 2: never resumed after an interruption
};

// One step of a guide.
struct GuideStepConfig : ConfigRow<GuideStepConfig> {
  static constexpr std::string_view kName = "GuideStepConfig";
  static void Describe(engine::Type<GuideStepConfig>& type);

  int nextId = 0;             // the guide ends where this names no row
  std::string doc;            // a note for designers
  int type = 0;               // above 0: the step behaviour shown with it
  float delayTime = 0;        // seconds before it shows
  int force = 0;              // 1 hides the skip button
  int save = 0;               // 1: progress is saved when it ends
  int finger = 0;             // 1 a finger, 2 an arrow
  int fingerRotation = 0;     // 0 on the target, 1 left, 2 right, 3 below, 4 above
  int maskType = 0;           // EGuideShape of the hole in the mask
  std::string target;         // name of a registered guide target
  std::string window;         // panel that should have the focus
  int guiderDialogueId = 0;   // GuideDialogueConfig id
  int storyId = 0;            // StoryGuideConfig played with it; 0 is none
  int actionType = 0;         // EGuideClickType
  int endType = 0;            // EGuideEndType
  int endParam = 0;           // end type 3 waits for event 30000 plus this
  std::string comp;           // template shown with it; may be empty
  int compId = 0;             // unused
  engine::List<int> actions;  // pairs: -1 and a story id, or 1 and a GuideOpenPanelConfig id
  std::string serverPara;     // shown in the debug overlay
  int jumpId = 0;             // GuideJumpConfig that leads back here
};

// What starts a guide; the first matching row wins.
struct GuideTriggerConfig : ConfigRow<GuideTriggerConfig> {
  static constexpr std::string_view kName = "GuideTriggerConfig";
  static void Describe(engine::Type<GuideTriggerConfig>& type);

  int type = 0;   // EnumGuideTrigger
  int value = 0;  // the task, feature, battle or item
  int triggerGuideId = 0;
  int battleEndId = 0;  // GuideBattleEndTriggerConfig id
  int itemNum = 0;      // count of the item needed
};

// The guides that follow a battle, by its outcome; 0 is none.
struct GuideBattleEndTriggerConfig : ConfigRow<GuideBattleEndTriggerConfig> {
  static constexpr std::string_view kName = "GuideBattleEndTriggerConfig";
  static void Describe(engine::Type<GuideBattleEndTriggerConfig>& type);

  int winTriggerGuideId = 0;
  int loseTriggerGuideId = 0;
};

// What is said during a guide step.
struct GuideDialogueConfig : ConfigRow<GuideDialogueConfig> {
  static constexpr std::string_view kName = "GuideDialogueConfig";
  static void Describe(engine::Type<GuideDialogueConfig>& type);

  int type = 0;        // EGuideDialogue
  std::string guider;  // the look of the speaker's figure
  TextId guiderName = 0;
  TextId language = 0;
  std::string audio;  // unused
  int offsetX = 0;
  int offsetY = 0;
};

// A node of the way back to an interrupted step.
struct GuideJumpConfig : ConfigRow<GuideJumpConfig> {
  static constexpr std::string_view kName = "GuideJumpConfig";
  static void Describe(engine::Type<GuideJumpConfig>& type);

  std::string nodeName;
  std::string preNodeName;  // empty at the start of a chain
  int guideStepId = 0;
};

// A panel that a guide step opens.
struct GuideOpenPanelConfig : ConfigRow<GuideOpenPanelConfig> {
  static constexpr std::string_view kName = "GuideOpenPanelConfig";
  static void Describe(engine::Type<GuideOpenPanelConfig>& type);

  int type = 0;                  // EnumGuideOpenPanel
  int rewardType = 0;            // item type of what it shows
  engine::List<int> showReward;  // FoodConfig ids
};

// A tappable prop of a guide step. No guide uses one yet.
struct GuideCompClickConfig : ConfigRow<GuideCompClickConfig> {
  static constexpr std::string_view kName = "GuideCompClickConfig";
  static void Describe(engine::Type<GuideCompClickConfig>& type);

  std::string icon;
  std::string action;
  float positionX = 0;
  float positionY = 0;
};

}  // namespace Korvel
