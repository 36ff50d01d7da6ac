#pragma once

#include <optional>
#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/core/TextCodec.h"
#include "framework/core/singletons/ComponentSingleton.h"

class GuiPanel;

// How a mask step of a parallel guide is completed.
enum class GuideReachType {
  None = 0,               // the pointer is released anywhere
  OpenPanel = 1,          // panel `panelName` shows
  ButtonClick = 2,        // the node `findTrans` of panel `panelName` is tapped
  GiveFoods = 3,          // the first dishes are shown as a reward, then at once
  ShowEditNamePanel = 4,  // the naming panel opens, then at once
  EditNameDone = 5,       // `findTrans` is tapped while the name typed in is valid
  JumpNext = 6,           // at once
  MarketLevel = 7,        // the market board is past its first level
  HomeArrowOpen = 8,      // HomeArrowOpen is sent, then at once
};
ENGINE_ENUM_NAMES(GuideReachType, None, OpenPanel, ButtonClick, GiveFoods, ShowEditNamePanel, EditNameDone, JumpNext,
                  MarketLevel, HomeArrowOpen)

// The optional walkthroughs that the guide character leads once their feature has opened, while only the home screen
// shows: she talks, then a mask asks the player to open a panel, press a button or enter a name, step by step, in
// `GuiPanel`. A finished one is recorded in the save and never offered again. Not the tutorial's `Core::GuideManager`.
class GuideManager : public Korvel::ComponentSingleton<GuideManager> {
 public:
  // One step of a parallel guide: a talk, then a mask that waits for the player.
  struct GuideStep {
    static void Describe(engine::Type<GuideStep>& type);

    int storysId = 0;  // StoryConfig sub_id of the talk; 0 for none
    // The talk in its place, to a player who had used the guide's feature before the guide began; 0: the same talk.
    int knownStorysId = 0;
    GuideReachType reachType = GuideReachType::None;
    std::string panelName;
    std::string findTrans;  // a node's path inside that panel
    std::string maskTrans;  // the mask shown for this step, inside the talk panel's mask area; may hold "HollowOut"
  };

  // A parallel guide, due once the feature of the same id has opened.
  struct GuideOption {
    static void Describe(engine::Type<GuideOption>& type);

    int id = 0;
    std::string tips;                               // sent with the analytics
    engine::Vec2 startPoint{0, 0}, endPoint{0, 0};  // both zero: the guide character does not walk for it
    engine::List<GuideStep> guideSteps;
    engine::List<std::string> containsOnlyPanel{"HudPanel", "GuiPanel", "HomePanel"};
    std::set<std::string> panelHashSet;
  };

  static void Describe(engine::Type<GuideManager>& type);

  // Once the home screen shows: the pool is built and choosing begins.
  void Init();
  // The player has used a feature by themselves, such as opened its panel: its guide, when it comes later, says only
  // what may be new to them. Kept in the save.
  static void NoteFeatureUsed(int featureId);
  static bool WasFeatureUsed(int featureId);
  // The talk panel has shown, to run the chosen guide.
  void SetPanel(GuiPanel& panel);
  void UpdateParallelGuidePool();
  // `option` is finished.
  void RecordGuide(const GuideOption& option);
  // `option` cannot go on, its panel closed under it: it stops unrecorded, and is offered again once the game starts
  // anew or another guide has ended.
  void PutOff(const GuideOption& option);
  void TrackGuide(const GuideOption& option, int stepIndex) const;
  // Picks the first due option of the pool; true when one was chosen.
  bool CheckParallelGuide();
  // Whether only the always-allowed panels and those of `allowed` show; an empty set allows all.
  static bool CheckPanelList(const engine::List<std::string>& shown, const std::set<std::string>& allowed);

  // Points at the guide after the last one of the main line that the save records.
  void CheckGuide();

  bool IsParallelGuideEnd() const { return parallelGuidePool.empty(); }
  bool IsMainGuideEnd() const { return true; }
  bool IsRunning() const { return isRunning; }
  // A walkthrough whose feature has opened waits for its moment, which comes between two story tasks: the story holds
  // its next task back meanwhile.
  bool WaitsForItsMoment() const { return isInit && !isRunning && HasDueOption(); }
  int CurrentId() const { return currGuideIndexOrId; }

  void OnUpdate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The chosen option waits for the guide character to reach its end point.
  bool IsDue(const GuideOption& option) const;
  const GuideOption* PoolOption(int id) const;
  // Shows the talk panel for the chosen guide; it shows only while one runs, so that the home screen keeps its focus.
  void Begin();
  // Whether an option of the pool has its feature open, so that it waits for its moment.
  bool HasDueOption() const;
  // A walkthrough whose work the player has done another way: the one that asks for the restaurant's name, once the
  // restaurant has one of the player's own (given in the settings, say). Rosa would otherwise say the door has no name
  // and offer the default one over the name it carries.
  static bool IsDoneAlready(const GuideOption& option);
  // Records as finished, without running them, the walkthroughs of the pool that are done already.
  void PutDownWhatIsDone();

  bool isInit = false;
  bool isRunning = false;
  std::optional<double> dueSince;  // game time since an option of the pool has been due
  int currGuideIndexOrId = -1;
  engine::List<GuideOption> parallelGuideOptions;
  engine::Ref<GuiPanel> guiPanel;
  bool isShowGuiPanel = false;
  engine::List<std::string> showPanelList;
  engine::OrderedMap<int, int> parallelGuidePool;  // index in parallelGuideOptions by option id
};
