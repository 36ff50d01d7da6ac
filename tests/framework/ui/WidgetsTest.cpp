/*
 * Stages display widgets and steps them frame by frame: each test on the stage places markup,
 * takes the widget from the resulting node, acts on it and then reads back texts, fills, positions
 * or captured pixels. The playthrough object moves frames and time on, so an expectation depends
 * on how many steps lie between it and the action before it. Flights are followed until the
 * counter reports that none is left, with a limit so that a stuck one fails. The device ratings at
 * the end are plain function calls and need no stage.
 */
#include <map>
#include <span>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/reddot/RedDotManager.h"
#include "framework/render/Quality.h"
#include "framework/render/SkeletonAfterImage.h"
#include "framework/ui/StageTest.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/display/PageCurl.h"
#include "framework/ui/display/RollAndFly.h"
#include "ui/widgets/PropItemUI.h"

namespace {

using KitTest = StageTest;

// The node needs a Label on itself or below it, because the lookup's result is used unchecked.
// Where there are several labels, as in a grid, this reads the one the search finds first.
const std::string& TextOf(const engine::Node& node) { return node.GetComponentInChildren<engine::Label>()->Text(); }

TEST_F(KitTest, CoinsFlyToACounterThatEndsOnTheExactAmount) {
  engine::Node& node = Place("<FlyingCounter anchor='top' sound=''/>");
  RollAndFly& counter = *node.GetComponent<RollAndFly>();
  const engine::Vec3 table(engine::UiSpace::ToWorld({200, 300}), 0);
  counter.Fly(1005, table, "ui_coin");
  // 1005 over ten icons leaves 5 over. The first value seen above zero must still be a multiple of
  // 100, so the odd 5 may not arrive with the first landing.
  EXPECT_EQ(counter.Count(), 10);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return counter.CurValue() > 0; }, 4));
  EXPECT_EQ(counter.CurValue() % 100, 0);
  // Fly takes the total to reach, not the amount to add: after 1005, a call with 1010 has to end
  // on 1010 and not on 2015.
  counter.Fly(1010, table, "ui_coin");
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !counter.IsFlying(); }, 4));
  EXPECT_EQ(counter.CurValue(), 1010);

  // Neither a flight that is cut short nor a huge amount leaves it stuck.
  counter.Fly(2000, table, "ui_coin");
  // Switching the node off cuts the flight short. Two frames after it is back on, the counter must
  // already stand on the full 2000.
  node.SetActive(false);
  node.SetActive(true);
  playthrough.Step(2);
  EXPECT_EQ(counter.CurValue(), 2000);
  // The roll covers the last 30 values below the int maximum, so a step that went past the target
  // would overflow instead of being cut back to it.
  counter.Set(std::numeric_limits<int>::max() - 30);
  counter.Roll(std::numeric_limits<int>::max());
  playthrough.Step(61);
  EXPECT_EQ(counter.CurValue(), std::numeric_limits<int>::max());
}

TEST_F(KitTest, ABurstOfRewardsKeepsFewIconsInTheAirAndStillEndsOnTheAmount) {
  engine::Node& node = Place("<FlyingCounter anchor='top' sound=''/>");
  RollAndFly& counter = *node.GetComponent<RollAndFly>();
  const engine::Vec3 table(engine::UiSpace::ToWorld({200, 300}), 0);
  // As a whole restaurant bought at once pays: hundreds of rewards in one frame.
  int amount = 0;
  // The argument raises the running total and passes it on, so the calls ask for 7, 14 and so on
  // up to 2100, all before a single frame has passed.
  for (int purchase = 0; purchase < 300; ++purchase) counter.Fly(amount += 7, table, "ui_coin");
  // One call put ten icons in the air in the test above; 300 calls are held to 30 altogether, not
  // 3000.
  EXPECT_EQ(counter.Count(), 30);
  // Counts the cloned icons by name, each match adding one. It is asked again after the last
  // landing, so that spent copies cannot pile up unnoticed.
  const auto copies = [&] {
    int count = 0;
    for (const engine::Node* sibling : node.ChildNodes()) count += sibling->Name().ends_with("(Clone)");
    return count;
  };
  EXPECT_LE(copies(), 30);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !counter.IsFlying(); }, 6));
  EXPECT_EQ(counter.CurValue(), amount);
  EXPECT_LE(copies(), 30);
}

// A counter's icon may move while coins are on their way, as a counter in a row does when its number grows: they land
// on the icon where it is, not where it was when they set off.
TEST_F(KitTest, CoinsLandOnTheCounterIconWhereItIsNow) {
  engine::Node& node = Place("<FlyingCounter anchor='top' sound=''/>");
  RollAndFly& counter = *node.GetComponent<RollAndFly>();
  engine::Node& icon = *node.Find("icon");
  counter.Fly(300, engine::Vec3(engine::UiSpace::ToWorld({200, 1500}), 0), "ui_coin");
  // Three frames let the flight begin with the icon in its old place; moving the icon at once
  // would not test a change of course.
  playthrough.Step(3);
  // The world length of one interface pixel, so that the shift and the tolerance below can be
  // given in pixels.
  constexpr float kPixel = 1 / engine::UiSpace::kPixelsPerUnit;
  icon.SetPosition(icon.Position() + engine::Vec3(400 * kPixel, 0, 0));
  const engine::Vec2 landing(icon.Position());
  std::map<const engine::Node*, engine::Vec2> lastSeen;
  // The frame limit turns a flight that never ends into a failed assertion below instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && counter.IsFlying(); ++frame) {
    for (const engine::Ref<engine::Image>& image : node.GetComponentsInChildren<engine::Image>()) {
      const engine::Node& coin = image->GetNode();
      // Each frame overwrites the entry, so a coin is left with the last place where it was found.
      // The place is read before the step, which leaves it a little short of the landing.
      if (coin.Name().starts_with("flyer")) lastSeen[&coin] = engine::Vec2(coin.Position());
    }
    playthrough.Step();
  }
  ASSERT_FALSE(counter.IsFlying());
  ASSERT_FALSE(lastSeen.empty());
  for (const auto& [coin, at] : lastSeen) {
    // The 60 pixels allow for that last unread step. The icon moved by 400, so a coin that still
    // aimed at the old place would miss by far more.
    EXPECT_LT(glm::distance(at, landing), 60 * kPixel) << "a coin's last place, from the icon";
  }
}

// Icons on their way to a counter once hid numbers as they counted: a thumb on its way to the praise lay over the
// diamonds' number, and coins coming in from the right lay over the gold's own. Over the digits of any counter an icon
// in flight shows faint, and it is whole again away from them.
TEST_F(KitTest, IconsInFlightShowFaintOverTheDigitsOfEveryCounter) {
  engine::Node& row = Place(
      "<Row anchor='top' gap='16'><FlyingCounter name='left' sound='' spread='0,0' wait='0,0'/>"
      "<FlyingCounter name='right' sound='' spread='0,0' wait='0,0'/></Row>");
  playthrough.Step(2);
  // Gives the screen rectangle of the number itself, not of its whole label: a label 200 wide
  // whose fitted text takes 120 yields 60 to each side of the centre. This holds for text centred
  // in its label; the height stays that of the label.
  const auto digits = [](const engine::Node& counter) {
    const engine::Label& label = *counter.Find("amount")->GetComponent<engine::Label>();
    const engine::Rect shown = engine::UiSpace::ToScreen(label.GetNode().GetRect()->WorldRect());
    const float half = std::min(shown.Width(), label.PreferredWidth() * label.FitScale()) / 2;
    return engine::Rect{{shown.Center().x - half, shown.min.y}, {shown.Center().x + half, shown.max.y}};
  };
  engine::Node& left = *row.Find("left");
  engine::Node& right = *row.Find("right");
  left.GetComponent<RollAndFly>()->Set(88888);
  right.GetComponent<RollAndFly>()->Set(99999);
  // The rectangles are measured from laid-out labels, so the new numbers get two frames to settle
  // before the flight's level is read.
  playthrough.Step(2);
  // Level with the row: icons for the right counter cross the left one's number, and those for the left its own.
  const float level = digits(left).Center().y;
  // Each flight starts 600 pixels beyond the far number, so on its way to the right counter a coin
  // passes over the left digits, and the other way round.
  const struct {
    engine::Node& counter;
    float fromX;
  } flights[] = {{right, digits(left).min.x - 600}, {left, digits(right).max.x + 600}};
  for (const auto& [counter, fromX] : flights) {
    RollAndFly& roll = *counter.GetComponent<RollAndFly>();
    // Adds 5 to what each counter is heading for: 88888 becomes 88893 and 99999 becomes 100004.
    // The second gains a digit, which is why the rectangles are measured anew in each frame.
    roll.Fly(roll.Target() + 5, engine::Vec3(engine::UiSpace::ToWorld({fromX, level}), 0), "ui_coin");
    // These tallies keep the test from passing on nothing: without them, icons that never crossed
    // a number, or never left one, would satisfy the checks on opacity.
    int overDigits = 0, clear = 0;
    for (int frame = 0; frame < 600 && roll.IsFlying(); ++frame) {
      playthrough.Step();
      for (const engine::Ref<engine::Image>& image : counter.GetComponentsInChildren<engine::Image>()) {
        const engine::Node& coin = image->GetNode();
        // An icon that is switched off cannot cover a number, so its opacity does not matter.
        if (!coin.Name().starts_with("flyer") || !coin.IsActiveInHierarchy()) continue;
        const engine::Vec2 at = engine::UiSpace::ToScreen(engine::Vec2(coin.Position()));
        if (digits(left).Contains(at) || digits(right).Contains(at)) {
          ++overDigits;
          EXPECT_LE(image->Alpha(), 0.5f) << "a coin over a number at " << at.x << "," << at.y;
        } else if (!digits(left).Expanded(80).Contains(at) && !digits(right).Expanded(80).Contains(at)) {
          // Within 80 pixels around the digits neither branch applies, which leaves an icon room
          // to fade in and out.
          ++clear;
          EXPECT_EQ(image->Alpha(), 1.0f) << "a coin away from the numbers at " << at.x << "," << at.y;
        }
      }
    }
    EXPECT_FALSE(roll.IsFlying());
    EXPECT_GT(overDigits, 0) << "no coin crossed a number";
    EXPECT_GT(clear, 0) << "no coin flew clear of the numbers";
  }
  EXPECT_EQ(left.GetComponent<RollAndFly>()->CurValue(), 88893);
  EXPECT_EQ(right.GetComponent<RollAndFly>()->CurValue(), 100004);
}

TEST_F(KitTest, ACountdownPausesResumesAndEndsOnce) {
  engine::Node& node = Place("<Countdown/>");
  UITextCountDown& countdown = *node.GetComponent<UITextCountDown>();
  int ends = 0;
  countdown.Play(120, 0, {}, [&] { ++ends; });
  EXPECT_EQ(TextOf(node), "02:00");
  // 10.5 seconds leave 109.5, and the text reads 01:50, so a part of a second is shown as a whole
  // one. The 30 seconds spent paused must not count.
  playthrough.Wait(10.5f);
  countdown.Pause();
  playthrough.Wait(30);
  EXPECT_EQ(TextOf(node), "01:50");
  countdown.Resume();
  // 109 of the remaining 109.5 seconds pass, so the end is still half a second away. The five
  // seconds after that go well past it and show that the callback does not run again.
  playthrough.Wait(109);
  EXPECT_EQ(ends, 0);
  playthrough.Wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(KitTest, ANewRollDropsTheEndOfTheOldOne) {
  engine::Node& node = Place("<Label><NumberRolling formatStr='x{0}'/></Label>");
  std::string ended;
  node.GetComponent<NumberRolling>()->Play(0, 50, [&] { ended += "old"; });
  // The second roll starts while the first is under way. If the first callback survived, the text
  // collected would hold "old" as well.
  playthrough.Wait(0.5f);
  node.GetComponent<NumberRolling>()->Play(0, 80, [&] { ended += "new"; });
  playthrough.Wait(2);
  EXPECT_EQ(TextOf(node), "x80");
  EXPECT_EQ(ended, "new");
}

TEST_F(KitTest, StarsFillInPart) {
  engine::Node& node = Place("<Stars/>");
  // Half of five stars is 2.5, hence two full ones, one at 0.5 and two empty.
  node.GetComponent<Korvel::StarLevelSlider>()->SetValue(0.5f);
  engine::List<float> fills;
  for (const auto& star : node.Children()) fills.push_back(star->Child(0)->GetComponent<engine::Image>()->FillAmount());
  EXPECT_THAT(fills, testing::ElementsAre(1, 1, 0.5f, 0, 0));
}

TEST_F(KitTest, ARowOfItemsReusesItsCellsInOrderAndSurvivesAnUnknownItem) {
  engine::Node& node = Place("<ItemRow/>");
  CheckList& row = *node.GetComponent<CheckList>();
  // The list is flat, an item id followed by its count, so this fill shows three items. The
  // shorter fills after it have to hide the cells they do not need.
  row.Show2({1, 10, 2, 20, 4, 30});
  row.Show2({2, 5});
  row.Show2({1, 7, 987654, 8});
  std::string counts;
  // Hidden cells add nothing, so "78" proves that just two cells show, in the order given; a cell
  // left over from the first fill would add its digits.
  for (const auto& cell : node.Children()) counts += cell->IsActiveSelf() ? TextOf(*cell) : "";
  EXPECT_EQ(counts, "78");
  EXPECT_EQ(node.ChildCount(), 4);
  // The unknown id keeps its cell and its count of 8 but gets no picture.
  EXPECT_FALSE(row.ItemList()[1]->GetNode().Find("icon")->GetComponent<engine::Image>()->GetSprite());
}

TEST_F(KitTest, AGridOfItemsHasCellsOnlyForWhatShows) {
  engine::Node& node = Place("<ItemGrid size='700,340'/>");
  ItemList& grid = *node.GetComponent<ItemList>();
  grid.isShopType = true;
  engine::List<int> items;
  for (int i = 0; i < 200; ++i) items.Append({1, 25'000});
  grid.SetData(items);
  playthrough.Step();
  // 200 items were given, yet only 8 to 16 cells may exist: the grid makes cells for the visible
  // part and not for each item.
  EXPECT_THAT(node.GetComponentsInChildren<PropItemUI>().Count(), testing::AllOf(testing::Ge(8), testing::Le(16)));
  EXPECT_EQ(TextOf(node), "25.0K");
}

// An array's fill says whether its counts are prices (not by default); a list's fill keeps what the last fill said,
// so a grid once in shop notation comes out of it at the next array.
TEST_F(KitTest, AGridWritesPricesForAnArrayThatAsksAndAListKeepsTheLastNotation) {
  ItemList& grid = *Place("<ItemGrid size='700,340'/>").GetComponent<ItemList>();
  const engine::List<int> pair = {1, 25'000};
  const auto shown = [&] {
    playthrough.Step();
    return TextOf(grid.GetNode());
  };
  // Wrapping the list in a span picks the overload for arrays, while passing the list itself picks
  // the other one. Without the wrapping, this test would not reach the array fill at all.
  grid.SetData(std::span<const int>(pair), {}, true, /*isShopType=*/true);
  EXPECT_EQ(shown(), "25.0K");
  grid.SetData(pair);
  EXPECT_EQ(shown(), "25.0K");
  grid.SetData(std::span<const int>(pair));
  EXPECT_EQ(shown(), "25000");
  grid.SetData(pair);
  EXPECT_EQ(shown(), "25000");
}

TEST_F(KitTest, ABadgeFollowsItsCounter) {
  const engine::Node& dot = *Place("<Rect><Badge id='106'/></Rect>").FindDeep("dot");
  playthrough.Step();
  EXPECT_FALSE(dot.IsActiveSelf());
  // Two are added and one is taken away, so one is left and the dot must still show.
  game::red().AddRed(RedDotFuncId::NoneReadOrGetMail, 2);
  game::red().RemoveRed(RedDotFuncId::NoneReadOrGetMail);
  EXPECT_TRUE(dot.IsActiveSelf());
  // Hiding by hand wins over the count of one that is still there, until the next addition brings
  // the dot back. No frame is stepped in between, so the dot has to follow at once.
  game::red().SetManualHide(RedDotFuncId::NoneReadOrGetMail);
  EXPECT_FALSE(dot.IsActiveSelf());
  game::red().AddRed(RedDotFuncId::NoneReadOrGetMail);
  EXPECT_TRUE(dot.IsActiveSelf());
}

TEST_F(KitTest, AnInvertedMaskLeavesAHoleForLightAndTaps) {
  Place(R"(<Rect size="200"><MaskInverter/>
             <Image mode="Solid" color="#000000" size="1000" tapTarget="true"><MaskInverterNormal/></Image></Rect>)");
  playthrough.Step();
  // The capture is a tenth of full size, so pixel 54,96 is the point 540,960 in the middle of the
  // 200 wide hole. Pixel 54,70 lies 260 points from the middle and must be covered in black.
  const engine::Bitmap screen = engine::Camera::CaptureScreen(0.1f);
  EXPECT_GT(screen.At(54, 96).r, 200);
  EXPECT_EQ(screen.At(54, 70).r, 0);
  // Taps follow the same shape: the middle passes through the hole, while a point 240 away from it
  // hits the cover.
  EXPECT_FALSE(engine::EventSystem::HitTest({540, 960}));
  EXPECT_TRUE(engine::EventSystem::HitTest({540, 1200}));
}

TEST_F(KitTest, ATurningPageHidesTheChangeBeneathIt) {
  engine::Node& page =
      Place("<Image mode='Solid' color='#FF0000' anchor='fill'><PageCurl name='curl' anchor='fill'/></Image>");
  engine::List<int> heard;
  // The callback recolours the page on both of its steps. The first has to come after the old
  // picture is taken, or the red page would be lost before it could turn.
  page.GetComponentInChildren<PageCurl>()->TurnPage([&](int step) {
    heard.push_back(step);
    page.GetComponent<engine::Image>()->SetColor({0, 0, 1, 1});
  });
  playthrough.Wait(0.25f);
  const engine::Bitmap screen = engine::Camera::CaptureScreen(0.1f);
  // A quarter of a second in, the left edge still shows the old red page and the right edge
  // already the blue one beneath, although the page itself has changed colour.
  EXPECT_EQ(screen.At(5, 96), (engine::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(103, 96), (engine::Pixel{0, 0, 255, 255}));
  playthrough.Wait(1);
  EXPECT_THAT(heard, testing::ElementsAre(0, 1));
}

TEST_F(KitTest, AfterImagesFollowOnlyAMovingFigureAndGoWithIt) {
  engine::Node& runner =
      *engine::Templates::Parse(
           "<Figure look='chef_1'><SkeletonAfterImage bakeMesh='#self' enableAfterImage='true'/></Figure>")
           ->Clone();
  const auto shown = [] { return engine::Scenes::FindComponents<engine::FigureSnapshot>().Count(); };
  playthrough.Wait(1);
  EXPECT_EQ(shown(), 0);
  // The runner moves one unit and then a frame is stepped, thirty times over; standing still for a
  // second before this left no image.
  for (int frame = 1; frame <= 30; ++frame, playthrough.Step()) runner.SetPosition(engine::Vec2(frame, 0));
  EXPECT_NEAR(shown(), 4, 1);
  // Switching the figure off has to remove its images at once, as no frame passes before the
  // count.
  runner.SetActive(false);
  EXPECT_EQ(shown(), 0);
}

TEST(QualityTest, DevicesAreRatedIntoTiers) {
  using namespace Core::Quality;
  // The first device is checked by its score, the other two by their tier. The values are matched
  // to fields by position, so the order within the braces matters.
  EXPECT_EQ(PerformanceEvaluator::EvaluateDevicePerformance({8, 2500, "Adreno 1", 2048, 8000, {1920, 1080}}), 95);
  EXPECT_EQ(PerformanceEvaluator::GetQualityByDevice({4, 1800, "other", 512, 3000, {720, 1280}}), EQuality::Low);
  EXPECT_EQ(PerformanceEvaluator::GetQualityByDevice({6, 2000, "Tegra", 1024, 4000, {1280, 720}}), EQuality::Medium);
}

}  // namespace
