/*
 * Runs the text, time, button, image and scroll helpers on components made for the test and checks
 * the strings, sizes, counts and offsets that result. The fixture supplies a bare node with one
 * component on it, and the tests that need translated wording load the texts first. Several tests
 * call a helper again and again on the same component, so the order of calls within a test is part
 * of what it checks.
 */
#include <utility>
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/assets/AssetRef.h"
#include "framework/util/IntEx.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/ButtonExtension.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/ScrollRectEx.h"
#include "framework/util/widgets/UITextExtension.h"

#include "data/localization/Language.h"
#include "support/EngineTest.h"
#include "support/Texts.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;

class UtilWidgetsTest : public EngineTest {
 protected:
  template <class T>
  Ref<T> Make() {
    const Ref<Node> node = Spawn("<Rect/>");
    return node->AddComponent<T>();
  }
};

TEST_F(UtilWidgetsTest, AmountsShortenPastTheirThresholds) {
  // Columns: amount, gold, cost, shop. The amounts sit around the switch points: 100'000 is still
  // written out as a cost but is "100.0K" in the shop, and one more turns the cost to "100.0K"
  // too.
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {10'000, "10000", "10000", "10000"},
      {100'000, "100000", "100000", "100.0K"},
      {100'001, "100001", "100.0K", "100.0K"},
      {5'000'000, "5000.0K", "5000.0K", "5.0M"},
      {100'000'001, "100000.0K", "100000.0K", "100.0M"},
      {2'000'000'000, "2000.0M", "2000.0M", "2.0B"}};
  for (const auto& [amount, gold, cost, shop] : cases) {
    EXPECT_EQ(UtilTool::GetGoldStr(amount), gold);
    EXPECT_EQ(UtilTool::GetGoldStr(amount, true), cost);
    EXPECT_EQ(UtilTool::GetShopStr(amount), shop);
  }
}

TEST_F(UtilWidgetsTest, AShortfallTurnsTextAndOutlineRed) {
  const Ref<engine::Label> label = Make<engine::Label>();
  EXPECT_EQ(UtilTool::StrNeedFormat2(5, 10), "<color=#C04626>5</color>/10");
  UtilTool::StrNeedFormat2(5, 10, label);
  EXPECT_EQ(label->OutlineColor().a, 0) << "plain text must not gain an outline";

  // The helper tints only an outline that is there already, so one is set before the colour
  // checks.
  label->SetOutlineColor(engine::kWhite);
  // Exactly enough counts as enough: 10 of 10 puts the whole text in the colour asked for.
  EXPECT_EQ(UtilTool::StrNeedFormat2(10, 10, label, StrColorType::Green), "<color=#37A566>10/10</color>");
  EXPECT_GT(label->OutlineColor().g, label->OutlineColor().r);
  // This variant writes only the needed amount, and the shortfall overrides the green passed in.
  EXPECT_EQ(UtilTool::StrNeedFormat(5, 10, label, StrColorType::Green), "<color=#FF8181>10</color>");
  EXPECT_GT(label->OutlineColor().r, label->OutlineColor().g);
}

TEST_F(UtilWidgetsTest, EveryAttributeNameAndTimeUnitHasItsText) {
  LoadTexts();
  // Runs one past both ends and through the gap from 36 to 46, so a missing name and a stray one
  // both fail.
  for (int type = 0; type <= 61; ++type) {
    const bool isNamed = (type >= 1 && type <= 35) || (type >= 47 && type <= 60);
    EXPECT_EQ(!UtilTool::GetAttrName(type).empty(), isNamed) << type;
  }
  // 90'061 is 86'400 + 3'600 + 60 + 1: one day, one hour, one minute and one second.
  EXPECT_EQ(TimeUtil::GetTimeStrAuto(90'061), "1" + IntEx::Lang(2510) + " 01:01:01");
  EXPECT_EQ(TimeUtil::GetTimeMaxStr(30), TimeUtil::GetTimeMaxStr(119));
  EXPECT_THAT(TimeUtil::GetTimeMaxStr(7200), testing::HasSubstr("2"));
}

TEST_F(UtilWidgetsTest, TheDayCountReadsAsEachLanguageWritesIt) {
  Korvel::LocalizationManager& texts = LoadTexts();
  constexpr int kThreeDaysFourHours = 3 * 86'400 + 4 * 3'600;
  // Thai sets the day word apart from its count; the other languages join them.
  const std::pair<Korvel::Language, const char*> cases[] = {{Korvel::Language::EN, "3d 04:00:00"},
                                                            {Korvel::Language::ZH_CN, "3天 04:00:00"},
                                                            {Korvel::Language::TH, "3 วัน 04:00:00"},
                                                            {Korvel::Language::JA, "3日 04:00:00"},
                                                            {Korvel::Language::KO, "3일 04:00:00"}};
  for (const auto& [language, expected] : cases) {
    texts.SetLanguage(language);
    EXPECT_EQ(TimeUtil::GetTimeStrAuto(kThreeDaysFourHours), expected) << static_cast<int>(language);
  }
  texts.SetLanguage(Korvel::Language::EN);
}

TEST_F(UtilWidgetsTest, LabelsTakeNumbersAndFitTheirText) {
  const Ref<engine::Label> label = Make<engine::Label>();
  // The fraction is cut toward zero: -2.7 gives -2, where rounding or flooring would give -3.
  UITextExtension::SetNumber(label, -2.7f, NumberFormat::integer);
  UITextExtension::SetBigNumber(label, 5);
  EXPECT_EQ(label->Text(), "-2");
  // The flags fit the width and leave the height at 100. The width ends 12 above the text's own, 2
  // more than the 10 passed.
  UITextExtension::FixWithContentText(*label, true, false, 10);
  EXPECT_EQ(label->GetRect().Size(), Vec2(label->PreferredWidth() + 12, 100));
}

TEST_F(UtilWidgetsTest, AClickListenerIsNeverAddedTwice) {
  const Ref<engine::Button> button = Make<engine::Button>();
  int clicks = 0;
  const engine::Callback count = [&] { ++clicks; };
  for (int i = 0; i < 3; ++i) ButtonExtension::AddListener(button, count);
  button->onClick.Invoke();
  // The last argument drops the earlier listeners, so the second Invoke leaves the count at 1.
  ButtonExtension::AddListener(
      button, [] {}, true);
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UtilWidgetsTest, AnImageHoldsOneReferenceForEachPictureItShows) {
  for (const std::string name : {"test_soup", "test_cake"}) {
    AddContent("art/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20"/>)");
  }
  const auto references = [](const char* name) { return engine::AssetPackage::Default().ReferenceCount(name); };
  const Ref<engine::Image> image = Make<engine::Image>();
  EngineEx::SetSprite(image, "test_soup");
  // Asking for the picture already shown takes no second reference and skips the resize, so the
  // size stays 100 by 100 below.
  EngineEx::SetSprite(image, "test_soup", false, true);
  EngineEx::SetSprite(image, "");
  ImageEx::SetSprite(image, -1);
  EXPECT_EQ(references("test_soup"), 1);
  EXPECT_EQ(image->GetRect().Size(), Vec2(100));

  // The override holds a reference of its own, which keeps the soup counted after the plain sprite
  // changes to the cake.
  EngineEx::SetOverrideSprite(image, "test_soup");
  EngineEx::SetSprite(image, "test_cake", false, true);
  EXPECT_EQ(image->GetRect().Size(), Vec2(30, 20));
  EngineEx::SetOverrideSpriteNull(*image);
  EXPECT_EQ(references("test_soup"), 0);
  EXPECT_EQ(references("test_cake"), 1);
}

TEST_F(UtilWidgetsTest, ScrollingBringsAChildToTheAskedPlaceAndTheLastCallWins) {
  const Ref<Node> root = Spawn(R"(
    <Rect><ScrollView size="200,300">
      <Rect anchor="top" size="200,1000"><Rect name="dish" anchor="top" pos="0,-400" size="200,100"/></Rect>
    </ScrollView></Rect>)");
  engine::ScrollView& scroll = *root->GetComponentInChildren<engine::ScrollView>();
  const Ref<Node> dish = root->FindDeep("dish");
  // The dish spans 400 to 500 down the content and the view is 300 high. Upper gives 500 - 300 =
  // 200, Middle 450 - 150 = 300, and Lower the dish's top, 400.
  const std::pair<ScrollAlignment, float> cases[] = {
      {ScrollAlignment::Upper, 200}, {ScrollAlignment::Middle, 300}, {ScrollAlignment::Lower, 400}};
  for (const auto& [alignment, offset] : cases) {
    // A rival move of one second starts first. It would still be running at the check after 0.5 s
    // if ScrollTo did not replace it.
    TweenerExtension::doMoveY(scroll, -5, 1);
    ScrollRectEx::ScrollTo(scroll, dish, 0.2f, alignment);
    RunFor(0.5);
    EXPECT_NEAR(scroll.Offset().y, offset, 0.1);
    EXPECT_EQ(scroll.Offset().x, 0);
  }
  // A node outside the content moves nothing: the offset stays at the 400 of the last case.
  ScrollRectEx::ScrollTo(scroll, Node::Create("plain"), 0);
  EXPECT_NEAR(scroll.Offset().y, 400, 0.1);
}

}  // namespace
