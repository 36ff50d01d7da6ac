#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/StageTest.h"

namespace {

// A dock of two buttons at the screen's right edge, as the home screen's offers and side buttons stand.
constexpr std::string_view kDock = R"(<Column name="dock" anchor="top-right" pos="-8,-338" gap="6">
  <SideDock back="#back"/>
  <SteadyColumn/>
  <Image name="back" sprite="ui_card_cream" anchor="fill" ignoreLayout="true" tapTarget="true" active="false"/>
  <Column name="list" gap="16">
    <SideButton name="mail" icon="home_mail" text="@2270001"/>
    <SideButton name="street" icon="home_street" text="@2010010"/>
  </Column>
</Column>)";

class SideDockTest : public StageTest {
 protected:
  engine::Node& AddOffer(engine::Node& dock, const std::string& name) {
    engine::Node& list = *dock.FindDeep("list");
    const engine::Ref<engine::Node> offer =
        engine::Templates::Parse("<SideButton icon='home_shop' text='@2270001'/>")->Clone(list);
    offer->SetName(name);
    offer->SetAsFirstSibling();  // the newest offer stands first
    return *offer;
  }
  static bool Reaches(const engine::Node& node) { return engine::UiQuery::TapPoint(node).has_value(); }
};

// A new offer that comes while the pointer is over the dock does not push the buttons there from under it: it waits,
// unseen and untappable, until the pointer has left and a moment has passed, as a hand that has just left may be
// coming back. One that comes while the hand rests elsewhere takes its place at once.
TEST_F(SideDockTest, ANewButtonWaitsWhileThePointerIsOverTheDockOrHasJustLeftIt) {
  engine::Node& dock = Place(kDock);
  playthrough.Step(2);
  engine::Node& street = *dock.FindDeep("street");
  const std::optional<engine::Vec2> aim = engine::UiQuery::TapPoint(street);
  ASSERT_TRUE(aim);
  const engine::Vec3 stood = street.Position();

  engine::Input::Move(*aim);
  playthrough.Step();
  engine::Node& first = AddOffer(dock, "first");
  playthrough.Wait(2);
  EXPECT_EQ(street.Position(), stood) << "the button under the pointer stays";
  EXPECT_FALSE(Reaches(first));
  const engine::Ref<engine::Node> hit = engine::EventSystem::HitTest(*aim);
  EXPECT_TRUE(hit && hit->IsUnder(street)) << "a tap now still reaches it";

  engine::Input::Move({100, 100});
  playthrough.Wait(0.5f);
  EXPECT_FALSE(Reaches(first)) << "a hand that has just left may be on its way back";
  EXPECT_EQ(street.Position(), stood);
  playthrough.Wait(1);
  EXPECT_TRUE(Reaches(first)) << "once the pointer has been away a moment, the offer comes";
  EXPECT_LT(street.Position().y, stood.y) << "and the column makes room for it";

  const engine::Vec3 before = street.Position();
  engine::Node& second = AddOffer(dock, "second");
  playthrough.Step(3);
  EXPECT_TRUE(Reaches(second));
  EXPECT_LT(street.Position().y, before.y);
}

// A hand on its way somewhere may be on its way to the dock: a button that comes meanwhile waits for it to keep still,
// and so does one that comes while a finger is down. A hand that never keeps still lets it in after a few seconds.
TEST_F(SideDockTest, ANewButtonWaitsForAHandOnItsWayOrPressing) {
  engine::Node& dock = Place(kDock);
  playthrough.Step(2);
  engine::Node& street = *dock.FindDeep("street");
  const engine::Vec3 stood = street.Position();

  // Far from the dock, moving a little every frame.
  engine::Node& moving = AddOffer(dock, "moving");
  for (int frame = 0; frame < 30; ++frame) {
    engine::Input::Move({100.0f + static_cast<float>(frame % 2) * 20, 300});
    playthrough.Step();
  }
  EXPECT_FALSE(Reaches(moving));
  EXPECT_EQ(street.Position(), stood);
  playthrough.Wait(0.6f);
  EXPECT_TRUE(Reaches(moving)) << "the hand has kept still";

  engine::Input::Press({100, 300});
  playthrough.Step();
  engine::Node& pressed = AddOffer(dock, "pressed");
  playthrough.Wait(1);
  EXPECT_FALSE(Reaches(pressed)) << "a finger is down";
  engine::Input::Release({100, 300});
  playthrough.Wait(0.6f);
  EXPECT_TRUE(Reaches(pressed));

  engine::Node& restless = AddOffer(dock, "restless");
  for (int frame = 0; frame < 60 * 7; ++frame) {
    engine::Input::Move({100.0f + static_cast<float>(frame % 2) * 20, 300});
    playthrough.Step();
  }
  EXPECT_TRUE(Reaches(restless)) << "a hand that never keeps still does not keep it out for good";
}

}  // namespace
