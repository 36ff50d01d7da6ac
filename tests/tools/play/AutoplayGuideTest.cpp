// The autoplayer follows a tutorial guide to its end, as a new player does, and leaves it only where it holds.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "data/config/rows/GuideRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/ui/Button.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/guide/GuideManager.h"
#include "play/Autoplay.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace play {
namespace {

using Core::EGuideStepState;

// Guide 7 may be skipped or closed at every step: Rosa's words with a tap anywhere, then a button in a round hole,
// then a button that shows only a while later, in a square hole.
// Guide 8 points at a target that never shows.
constexpr std::string_view kGuides = "id,stepId\n7,701\n8,801";
constexpr std::string_view kSteps =
    "id,nextId,force,save,finger,fingerRotation,maskType,target,guiderDialogueId,actionType,endType\n"
    "701,702,0,0,0,0,-1,,701,1,2\n"
    "702,703,0,0,1,1,0,Guide_Target,,0,2\n"
    "703,0,0,1,1,3,1,Guide_Late,,0,2\n"
    "801,0,0,1,1,1,0,Guide_Nowhere,,0,2";
constexpr std::string_view kDialogues =
    "id,type,guider,guiderName,language,offsetX,offsetY\n701,1,guide,440001,470017,0,240";
constexpr float kLateSeconds = 4;
constexpr float kMinutes = 2;

class AutoplayGuideTest : public GameTest {
 protected:
  AutoplayGuideTest() { closesGuides = false; }

  void Prepare() override {
    ProvideTable<Korvel::GuideConfig>(kGuides);
    ProvideTable<Korvel::GuideStepConfig>(kSteps);
    ProvideTable<Korvel::GuideDialogueConfig>(kDialogues);
  }

  // A button on the home screen, registered as a guide target under `name`, that counts its taps.
  engine::Ref<engine::Button> MakeTarget(const std::string& name, engine::Vec2 at, int& taps) {
    const engine::Ref<engine::Node> home = Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode();
    const engine::Ref<engine::Node> node = engine::Node::Create(name, home);
    const engine::Ref<engine::Button> button = node->AddComponent<engine::Button>();
    node->GetRect()->SetSizeDelta({160, 100});
    node->GetRect()->SetAnchoredPosition(at);
    button->onClick.Add([&taps] { ++taps; });
    UtilTool::AddGuideTargetCollect(name, *button);
    return button;
  }
};

TEST_F(AutoplayGuideTest, ItReadsTapsEachTargetInItsHoleAndNeverSkipsOrCloses) {
  Await("HomePanel/features");
  int targetTaps = 0, lateTaps = 0;
  MakeTarget("Guide_Target", {-200, 300}, targetTaps);
  Core::GuideManager& guide = Core::GuideManager::Instance();
  guide.StartGuide(7, 701, /*isInterrupt=*/false);
  const double lateAt = playthrough.Seconds() + kLateSeconds;
  bool isLateShown = false;

  std::ostringstream output;
  Autoplayer(playthrough, output).Play(kMinutes, [&] {
    if (!isLateShown && playthrough.Seconds() >= lateAt) {
      MakeTarget("Guide_Late", {250, -400}, lateTaps);
      isLateShown = true;
    }
    return !guide.isOpen();
  });

  EXPECT_FALSE(guide.isOpen()) << output.str();
  EXPECT_EQ(targetTaps, 1);
  EXPECT_EQ(lateTaps, 1) << "a skip would save the end without a tap";
  EXPECT_EQ(GameData::GuideGameData()->GetStepState(7, 703), EGuideStepState::End) << "a close saves nothing";
}

TEST_F(AutoplayGuideTest, AStepWithNothingToTapHoldsItForAMinuteThenIsLeftForLater) {
  Await("HomePanel/features");
  Core::GuideManager& guide = Core::GuideManager::Instance();
  guide.StartGuide(8, 801, /*isInterrupt=*/false);
  std::optional<double> closedAt;
  const double start = playthrough.Seconds();

  std::ostringstream output;
  Autoplayer(playthrough, output).Play(kMinutes, [&] {
    if (!closedAt && !guide.isOpen()) closedAt = playthrough.Seconds() - start;
    return closedAt.has_value();
  });

  ASSERT_TRUE(closedAt) << output.str();
  EXPECT_GE(*closedAt, 60) << "it waits a minute first";
  EXPECT_NE(output.str().find("GuidePanel holds with nothing to tap at step 801"), std::string::npos) << output.str();
  EXPECT_NE(GameData::GuideGameData()->GetStepState(8, 801), EGuideStepState::End) << "Later is not a skip";
}

// A script's settle answers a step that points at what this screen does not have as a player must to go on: by Later,
// once its words are read, rather than wait with it.
TEST_F(AutoplayGuideTest, SettlingLeavesAStepThatPointsAtWhatIsNotHereForLater) {
  Await("HomePanel/features");
  Core::GuideManager& guide = Core::GuideManager::Instance();
  guide.StartGuide(8, 801, /*isInterrupt=*/false);

  std::ostringstream output;
  Autoplayer(playthrough, output).Settle();

  EXPECT_FALSE(guide.isOpen()) << output.str();
  EXPECT_NE(output.str().find("leaves for later a guide that points at what is not here"), std::string::npos);
  EXPECT_NE(GameData::GuideGameData()->GetStepState(8, 801), EGuideStepState::End) << "Later is not a skip";
}

}  // namespace
}  // namespace play
