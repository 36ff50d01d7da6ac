#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// The start of a story that a guide plays.
struct StoryGuideConfig : ConfigRow<StoryGuideConfig> {
  static constexpr std::string_view kName = "StoryGuideConfig";
  static void Describe(engine::Type<StoryGuideConfig>& type);

  int stepId = 0;   // its first StoryStepConfig
  int trigger = 0;  // unused
};

// One step of a story. For a dialogue, `sub_id` is the StoryConfig group.
struct StoryStepConfig : ConfigRow<StoryStepConfig> {
  static constexpr std::string_view kName = "StoryStepConfig";
  static void Describe(engine::Type<StoryStepConfig>& type);

  int nextId = 0;
  int type = 0;                  // EStoryStepType
  int roleMoveId = 0;            // StoryRoleMoveConfig id; 0 is none
  engine::List<int> branchStep;  // steps that run beside it
  int cameraMoveId = 0;          // StoryCameraMoveConfig id; 0 is none
  float delayTime = 0;           // seconds before it starts
};

// A page of dialogue. The rows of one `sub_id`, in order, make a group.
struct StoryConfig : ConfigRow<StoryConfig> {
  static constexpr std::string_view kName = "StoryConfig";
  static void Describe(engine::Type<StoryConfig>& type);

  engine::List<int> roleID;  // PersonConfig ids of those shown
  int storyTitle = 0;        // unused
  TextId talk = 0;
  engine::List<TextId> option;             // choices after the last page
  engine::List<std::string> optine_image;  // sprite of each choice
  ItemPairs option_reward;                 // one pair for each choice
  int ad = 0;                              // above 0: an ad earns every choice's reward
  int ad_double = 0;                       // above 0: offers an ad; 1 doubles the rewards
  std::string role_action;                 // animation that the characters play
  TextId tips = 0;                         // 0 is none
  int cookgame = 0;                        // unused
};

// A character's walk in a story.
struct StoryRoleMoveConfig : ConfigRow<StoryRoleMoveConfig> {
  static constexpr std::string_view kName = "StoryRoleMoveConfig";
  static void Describe(engine::Type<StoryRoleMoveConfig>& type);

  std::string moveObj;  // name of a registered guide target
  engine::List<float> startPos;
  engine::List<float> endPos;
};

// A camera move that goes with a walk.
struct StoryCameraMoveConfig : ConfigRow<StoryCameraMoveConfig> {
  static constexpr std::string_view kName = "StoryCameraMoveConfig";
  static void Describe(engine::Type<StoryCameraMoveConfig>& type);

  int type = 0;  // EStepCameraMoveType
  engine::List<int> movePos;
  float moveTime = 0;  // unused
};

}  // namespace Korvel
