/*
 * Checks the tutorial: guide steps and the boxes they show, the triggers that start guides, the
 * jump nodes and the steps of guide stories. Guide steps and story steps are both chains linked by
 * `nextId`, and LastStep walks either kind; jump nodes are linked backwards by name and have a
 * walk of their own. Names of things on screen, in guide steps and role moves alike, go through
 * ExpectRegistered.
 */
#include <algorithm>
#include <set>
#include <string>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

enum StoryStep { kDialogue = 1, kDelay = 21, kRoleMove = 25, kCameraMove = 26 };

// The `endType` of a step that waits for an event. Only then is its `endParam` read as an event
// number.
constexpr int kEndsOnEvent = 3;

// The guide targets that screens register from code; the rest are `targetName`s in templates and scenes.
const std::set<std::string> kTargetsInCode{"Staff_First", "StaffPanel_btn_Position", "StaffWorkPanel_btn_Cell",
                                           "BondsPanel_btn_Reward"};

// A step that points at a name nothing registers waits for it, behind a mask that takes every tap.
void ExpectRegistered(Checker& check, const Cells& names) {
  // A name may come from either source, so a target that moves from code into a template needs no
  // change here once the template has it.
  names.Each("is no guide target that a screen registers", [&](auto& name) {
    return kTargetsInCode.contains(name.text) || check.TemplateValues("targetName").contains(name.text);
  });
}

// The last step of the chain that starts at `id`, or none when the chain runs in a circle or has no step.
template <class Step>
engine::Ptr<const Step> LastStep(const RowsOf<Step>& steps, int id) {
  // A chain without a circle visits each row at most once, so it ends within Count() rounds. With
  // three rows linked 1, 2, 3, the third round finds nothing after 3 and returns it. With 1 and 2
  // pointing at each other, the rounds run out and the result is null. A `nextId` that no row has
  // ends the chain, whatever its value.
  auto step = steps.Find(id);
  for (size_t walked = 0; step && walked < steps.Count(); ++walked) {
    const auto next = steps.Find(step->nextId);
    if (!next) return step;
    step = next;
  }
  return nullptr;
}

void CheckSteps(Checker& check) {
  const auto steps = check.Table<GuideStepConfig>();
  // The walk starts from every step, so a circle is reported at each step that leads into it as
  // well as at those on it.
  steps.Expect("nextId", "runs in a circle", [&](auto& step) { return static_cast<bool>(LastStep(steps, step.id)); });
  steps["endType"].Between(1, kEndsOnEvent);
  steps.Where("endType", kEndsOnEvent)["endParam"].Each("is no event that a guide can wait for", [](auto& event) {
    // The last range runs from 10001 to 10700, both included.
    return event.number == 1 || event.number == 5 || event.number == 6 ||
           (event.number > 10000 && event.number <= 10700);
  });
  steps["guiderDialogueId"].Optional().Row<GuideDialogueConfig>();
  steps["storyId"].Optional().Row<StoryGuideConfig>();
  steps["jumpId"].Optional().Row<GuideJumpConfig>();
  steps["comp"].Optional().Template();
  steps["actions"].Tuples(2);
  ExpectRegistered(check, steps["target"].Optional());

  // Without a hole in the mask over a target, a step that can't be skipped blocks the screen for good.
  const auto forcedTaps =
      steps.Where("force", 1).Where("actionType", 0).Where([](auto& step) { return step.endType != kEndsOnEvent; });
  forcedTaps["maskType"].OneOf({0, 1});
  forcedTaps["target"].NotEmpty();

  // A story reports its end just before it closes.
  steps.Expect("nextId", "plays a story right after this one, and so needs a delay", [&](auto& step) {
    const auto next = steps.Find(step.nextId);
    // A step passes if it plays no story, if nothing follows, or if what follows plays no story or
    // waits first. Story 4 followed by story 5 with a `delayTime` of 0 fails.
    return step.storyId <= 0 || !next || next->storyId <= 0 || next->delayTime > 0;
  });

  const auto guides = check.Table<GuideConfig>();
  guides["stepId"].Row<GuideStepConfig>();
  guides.Expect("stepId", "its last step should save, or the guide restarts at each launch",
                [&](auto& guide) { return LastStep(steps, guide.stepId)->save == 1; });

  const auto boxes = check.Table<GuideDialogueConfig>();
  boxes["type"].OneOf({1, 2});
  boxes["guider"].Optional().Look();
  boxes["guiderName"].Optional().Text();
  boxes["language"].Text();
  check.Table<GuideOpenPanelConfig>()["showReward"].Row<FoodConfig>();
}

void CheckTriggers(Checker& check) {
  const auto queued = check.Table<FuncTriggerConfig>();
  queued["funcCfgId"].Row<GuideConfig>();
  // What `value` refers to hangs on `type`: a task for 2, a feature for 3. Each type is therefore
  // selected before its ids are looked up.
  queued.Where("type", 2)["value"].Row<TaskConfig>();
  queued.Where("type", 3)["value"].Row<FunctionConfig>().Each("is a feature that never opens", [&](auto& feature) {
    return EverOpens(check, static_cast<int>(feature.number));
  });

  const auto direct = check.Table<GuideTriggerConfig>();
  // A guide may be started from one of the two trigger tables, not both: if guide 12 stands in
  // each, it is reported here.
  direct["triggerGuideId"].Optional().Row<GuideConfig>().Each(
      "is started from FuncTriggerConfig too", [&](auto& guide) {
        return !check.Keys(FuncTriggerConfig::kName, "funcCfgId").contains(static_cast<int>(guide.number));
      });
  direct.Where("type", 2)["value"].Row<TaskConfig>();
  direct.Where("type", 3)["value"].Row<FunctionConfig>();
  // Type 4 keeps its reference in a column of its own, not in `value`.
  direct.Where("type", 4)["battleEndId"].Row<GuideBattleEndTriggerConfig>();
  direct.Where("type", 5)["value"].Row<ItemConfig>();
}

void CheckJumps(Checker& check) {
  const auto table = check.Table<GuideJumpConfig>();
  const auto nodes = table.All();
  // Nodes are linked by name, so two with the same name would make the walk below follow whichever
  // comes first.
  table["nodeName"].Unique();
  table["guideStepId"].Row<GuideStepConfig>();
  // Follows `preNodeName` back until a node has none. Of three nodes in a row, the last reaches
  // the first in the third round, so as many rounds as there are nodes is enough. An unknown name
  // fails at once, and a circle fails when the rounds run out.
  table.Expect("preNodeName", "should lead back to a first node", [&](const GuideJumpConfig& start) {
    const GuideJumpConfig* node = &start;
    for (size_t walked = 0; walked < nodes.size(); ++walked) {
      if (node->preNodeName.empty()) return true;
      // `nodes` holds pointers, and the projection reads `nodeName` through them.
      const auto before = std::ranges::find(nodes, node->preNodeName, &GuideJumpConfig::nodeName);
      if (before == nodes.end()) return false;
      node = *before;
    }
    return false;
  });
}

void CheckStorySteps(Checker& check) {
  check.Table<StoryGuideConfig>()["stepId"].Row<StoryStepConfig>();

  const auto steps = check.Table<StoryStepConfig>();
  steps["type"].OneOf({kDialogue, kDelay, kRoleMove, kCameraMove});
  steps.Expect("nextId", "runs in a circle", [&](auto& step) { return static_cast<bool>(LastStep(steps, step.id)); });
  steps["branchStep"].Row<StoryStepConfig>();
  // A dialogue names a `sub_id` of StoryConfig, which is not the id of a row.
  steps.Where("type", kDialogue)["sub_id"].Row<StoryConfig>("sub_id");
  // A camera move needs a role move as well as the camera row checked on the next line.
  for (StoryStep type : {kRoleMove, kCameraMove}) steps.Where("type", type)["roleMoveId"].Row<StoryRoleMoveConfig>();
  steps.Where("type", kCameraMove)["cameraMoveId"].Row<StoryCameraMoveConfig>();

  const auto moves = check.Table<StoryRoleMoveConfig>();
  ExpectRegistered(check, moves["moveObj"].NotEmpty());
  for (const char* column : {"startPos", "endPos"}) moves[column].Length(2);
  check.Table<StoryCameraMoveConfig>().Where("type", 4)["movePos"].Length(2);
}

}  // namespace

void CheckGuides(Checker& check) {
  CheckSteps(check);
  CheckTriggers(check);
  CheckJumps(check);
  CheckStorySteps(check);
}

}  // namespace content
