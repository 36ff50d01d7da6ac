/*
 * Checks clip playback on three levels: the playhead that turns elapsed distance into events, the
 * player that poses nodes from a clip, and the animator that fades between clips. The fixture
 * registers two small clips, spawns a player above a sprite node, and gathers event strings and
 * finished clip names in one text, so a single comparison proves both content and order. Frames
 * are stepped by hand, which makes each expected pose a matter of arithmetic.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The null entry that Advance hands out marks the end of a pass and is written as a dot. PingPong
// over 2.5 passes gives "abc.ba.b": the event at a turning point is heard once, not again on the
// way back.
TEST(PlayheadTest, ReportsTheSameWhateverTheStep) {
  const AnimationEvent events[] = {{0, "a"}, {0.5f, "b"}, {1, "c"}};
  const struct {
    WrapMode wrap;
    double start, distance;
    const char* heard;
  } cases[] = {{WrapMode::Once, 0, 3, "abc."},          {WrapMode::Once, 1, -3, "cba."},
               {WrapMode::ClampForever, 0.75, 3, "c."}, {WrapMode::Loop, 0, 2.25, "abc.abc.a"},
               {WrapMode::Loop, 1, -1.5, "cba.cb"},     {WrapMode::PingPong, 0, 2.5, "abc.ba.b"}};
  for (const auto& each : cases) {
    for (const int steps : {1, 3, 12, 48}) {
      Playhead playhead;
      playhead.wrap = each.wrap;
      playhead.Seek(each.start);
      std::string heard;
      for (int i = 1; i <= steps; ++i) {
        // Each step is measured from where the playhead really stands, so rounding does not pile
        // up over 48 steps.
        const double to = each.start + each.distance * i / steps;
        for (const AnimationEvent* event : playhead.Advance(to - playhead.Passes(), events))
          heard += event ? event->name : ".";
      }
      EXPECT_EQ(heard, each.heard) << steps << " steps";
    }
  }
}

class ClipTest : public EngineTest {
 protected:
  ClipTest() {
    // Key and event times are fractions of the length, so 0.25 falls at 0.05 s. The events are
    // listed late first to show that time decides their order.
    AddContent("clips/Pop.xml", R"(<Clip length="0.2">
      <track node="icon" x="0 10" scale="1 3" alpha="1 0" color="#FFFFFF #FF0000" active="0:1 0.9:0"/>
      <event at="1" string="late"/><event at="0.25" string="early"/></Clip>)");
    AddContent("clips/Rest.xml", R"(<Clip length="1" wrap="Loop"><track node="icon" x="-4"/></Clip>)");
  }

  // A second call points icon at the newer node, while both players go on writing to heard.
  Ref<ClipPlayer> SpawnPlayer(const std::string& element) {
    const Ref<Node> node = Spawn("<Node>" + element + R"(<Sprite name="icon"/></Node>)");
    icon = node->Find("icon");
    const Ref<ClipPlayer> player = node->GetComponent<ClipPlayer>();
    player->onEvent.Add([this](const AnimationEvent& event) { heard += event.stringParameter + " "; });
    player->onComplete.Add([this](const std::string& clip) { heard += clip + " "; });
    return player;
  }

  Ref<Node> icon;
  std::string heard;
};

TEST_F(ClipTest, PosesItsNodesAndReportsInOrder) {
  const Ref<ClipPlayer> player = SpawnPlayer(R"(<ClipPlayer clips="Pop Rest" autoPlay="true"/>)");
  Loop::Step(0.1);
  // 0.1 s of 0.2 s is halfway: x is 5 between 0 and 10, and green, blue and alpha have each fallen
  // from 1 to 0.5.
  EXPECT_FLOAT_EQ(icon->LocalPosition().x, 5);
  EXPECT_FLOAT_EQ(icon->LocalScale().y, 2);
  EXPECT_EQ(icon->GetComponent<SpriteRenderer>()->color, (Color{1, 0.5f, 0.5f, 0.5f}));
  Loop::Step(0.3);
  Step(3);
  EXPECT_EQ(heard, "early late Pop ");
  EXPECT_FALSE(icon->IsActiveSelf());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->Play("Other"));
}

TEST_F(ClipTest, AnEventMayCallAnActionOrDestroyThePlayer) {
  AddContent("clips/Halt.xml",
             R"(<Clip length="0.2"><event at="0.5" call="Stop" string="halt"/><event at="1" string="never"/></Clip>)");
  SpawnPlayer(R"(<ClipPlayer clips="Halt" autoPlay="true"/>)");
  const Ref<ClipPlayer> doomed = SpawnPlayer(R"(<ClipPlayer clips="Pop" autoPlay="true"/>)");
  // This listener runs after the one from SpawnPlayer, so "early" is still recorded before the
  // node goes; "late" and the completion must then stay silent.
  doomed->onEvent.Add([&] { doomed->GetNode().DestroyNow(); });
  Loop::Step(0.3);
  EXPECT_EQ(heard, "halt early ");
}

TEST_F(ClipTest, AnAnimatorFadesBetweenStatesAndFollowsOn) {
  const auto animator =
      SpawnPlayer(R"(<Animator clips="Rest Pop"><next key="Pop" value="Rest"/></Animator>)").As<Animator>();
  const int pop = Animator::StringToHash("Pop");
  animator->CrossFadeTo(pop, 0.1f);
  Loop::Step(0.05);
  EXPECT_EQ(animator->NextStateHash(), pop);
  // Halfway through the fade both states weigh the same. Pop is a quarter through, at 2.5, and
  // Rest holds -4, which gives -0.75.
  EXPECT_FLOAT_EQ(icon->LocalPosition().x, (-4 + 2.5f) / 2);
  RunFor(0.5);
  EXPECT_EQ(animator->NextStateHash(), 0);
  EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Rest"));
  EXPECT_EQ(heard, "early late Pop ");
}

TEST_F(ClipTest, BadClipsAreNamed) {
  using testing::HasSubstr, testing::ThrowsMessage;
  AddContent("clips/Empty.xml", R"(<Clip length="0"/>)");
  EXPECT_THAT([] { Clip::Find("Empty"); }, ThrowsMessage<Error>(HasSubstr("Empty.xml")));
  EXPECT_THAT([] { Spawn(R"(<ClipPlayer clips="Nope"/>)"); }, ThrowsMessage<Error>(HasSubstr("Nope")));
  // Spawned without SpawnPlayer, the player has no icon child for the clip's track to find.
  EXPECT_THAT([] { Spawn(R"(<ClipPlayer clips="Pop"/>)"); }, ThrowsMessage<Error>(HasSubstr("icon")));
}

}  // namespace
}  // namespace engine
