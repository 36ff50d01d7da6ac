#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/StageTest.h"

namespace {

// A dock of two buttons at the screen's right edge, as the home screen's offers and side buttons stand.
constexpr std::string_view kDock = R"(<Column name="dock" anchor="top-right" pos="-8,-338" gap="6">
  <SideDock back="#back"/>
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
// unseen and untappable, until the pointer leaves. One that comes while the pointer is elsewhere takes its place at
// once.
TEST_F(SideDockTest, ANewButtonWaitsWhileThePointerIsOverTheDockSoNoneMovesUnderIt) {
  engine::Node& dock = Place(kDock);
  playthrough.Step(2);
  engine::Node& street = *dock.FindDeep("street");
  const std::optional<engine::Vec2> aim = engine::UiQuery::TapPoint(street);
  ASSERT_TRUE(aim);
  const engine::Vec3 stood = street.Position();

  engine::Input::Move(*aim);
  playthrough.Step();
  engine::Node& first = AddOffer(dock, "first");
  playthrough.Step(3);
  EXPECT_EQ(street.Position(), stood) << "the button under the pointer stays";
  EXPECT_FALSE(Reaches(first));
  const engine::Ref<engine::Node> hit = engine::EventSystem::HitTest(*aim);
  EXPECT_TRUE(hit && hit->IsUnder(street)) << "a tap now still reaches it";

  engine::Input::Move({100, 100});
  playthrough.Step(3);
  EXPECT_TRUE(Reaches(first)) << "once the pointer has left, the offer comes";
  EXPECT_LT(street.Position().y, stood.y) << "and the column makes room for it";

  const engine::Vec3 before = street.Position();
  engine::Node& second = AddOffer(dock, "second");
  playthrough.Step(3);
  EXPECT_TRUE(Reaches(second));
  EXPECT_LT(street.Position().y, before.y);
}

}  // namespace
