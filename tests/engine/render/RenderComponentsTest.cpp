/*
 * Runs cameras, isometric objects and particle systems inside a running engine and compares them
 * with positions and counts worked out by hand. Scenes are mostly spawned from markup, and time
 * moves only through Loop::Step, in quarters of a second. The expected values therefore depend on
 * the number and length of the steps.
 */
#include "engine/render/Camera.h"

#include "engine/core/Loop.h"
#include "engine/render/IsoObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderComponentsTest = EngineTest;

TEST_F(RenderComponentsTest, CameraConvertsBetweenWorldAndScreen) {
  Spawn(R"(<Node><Camera name="ui" depth="-1"/>
                        <Camera name="world" tag="MainCamera" pos="10,20,-10" orthographicSize="4.8"/></Node>)");
  // The point lies 4.8 below the camera's centre, its orthographic size, so it lands on the bottom
  // edge; the depth 10 is its distance from z -10.
  EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint({11, 15.2f, 0}), Vec3(740, 0, 10)), 0.01f);
  EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(Vec2(740, 0)), Vec3(11, 15.2f, -10)), 0.001f);
}

TEST_F(RenderComponentsTest, BrainFollowsAndBlendsToTheCameraEnabledLast) {
  const Ref<Node> root = Spawn(R"(<Node>
      <Camera name="eye"><CameraBrain blendStyle="Linear" blendTime="1"/></Camera>
      <Node name="target" pos="2,0"/>
      <VirtualCamera name="far" pos="10,0" orthographicSize="5"/>
      <VirtualCamera name="near" follow="#target" orthographicSize="9"/></Node>)");
  const Ref<Node> eye = root->Find("eye");
  // Switching a camera off and on makes it the one enabled last.
  const auto enliven = [&](const char* name) {
    for (const bool active : {false, true}) root->Find(name)->SetActive(active);
  };
  Loop::Step(0.25);
  EXPECT_EQ(eye->Position().x, 2);

  // A quarter of the blend: 2 + (10 - 2) / 4 = 4, and size 9 + (5 - 9) / 4 = 8.
  enliven("far");
  Loop::Step(0.25);
  EXPECT_EQ(eye->Position().x, 4);
  EXPECT_EQ(eye->GetComponent<Camera>()->orthographicSize, 8);

  // A blend cut short starts from where the eye is: 4 + (2 - 4) / 4 = 3.5.
  enliven("near");
  Loop::Step(0.25);
  EXPECT_EQ(eye->Position().x, 3.5f);
  for (int frame = 0; frame < 3; ++frame) Loop::Step(0.25);
  EXPECT_EQ(eye->Position().x, 2);
}

TEST_F(RenderComponentsTest, IsoObjectRisesOnTheScreenButKeepsItsFootprint) {
  const Ref<IsoObject> plate = Node::Create("plate")->AddComponent<IsoObject>();
  plate->SetPosition(IsoWorld::ScreenToIso({3, 2}, 1));
  EXPECT_LT(glm::distance(plate->GetNode().Position(), Vec3(3, 2, 0)), 0.001f);
  const Vec2 footprint = plate->Box().min;
  plate->SetPosition(plate->Position() + Vec3(0, 0, 1));
  EXPECT_NEAR(plate->GetNode().Position().y, 2 + IsoWorld::kHeightUnit, 0.001f);
  EXPECT_LT(glm::distance(Vec2(plate->Box().min), footprint), 0.001f);
}

TEST_F(RenderComponentsTest, ParticlesWaitKeepToTheirCapAndDieOut) {
  const auto particles = Spawn(R"(<ParticleSystem startDelay="0.4" duration="0.5" burst="3" rate="8"
      maxParticles="6" startLifetime="1"/>)")
                             ->GetComponent<ParticleSystem>();
  std::vector<int> counts;
  while (particles->IsPlaying() && counts.size() < 20) {
    Loop::Step(0.25);
    counts.push_back(particles->ParticleCount());
  }
  // The second step passes the delay and adds the burst and 8 * 0.25 = 2 more; the third would
  // reach 7 but for the cap. Five die at 1.5 seconds and the last at 1.75, which ends play.
  EXPECT_EQ(counts, (std::vector{0, 5, 6, 6, 6, 1, 0}));
}

}  // namespace
}  // namespace engine
