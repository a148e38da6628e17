/*
 * Loads small scenes and checks ray casts, trigger volumes, a rigid body and a path follower by
 * stepping frames and reading positions or signals. The mesh and path files are added when the
 * engine starts, before the scenes that name them. Expected numbers follow from the geometry
 * written in each scene.
 */
#include "engine/physics/physics.h"

#include "engine/physics/path_follower.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PhysicsTest : public EngineTest {
 protected:
  void OnEngineStarted() override {
    AddFile("patch.json", R"({"triangles": [0,0,0, 10,0,0, 0,0,10]})");
    // Uneven spans.
    AddFile("loop.json", R"({"points": [0,0,0, 25,0,-5, 70,0,15, 60,0,50, -10,0,40], "waypoints": [0, 1, 3]})");
  }

  // Looks straight down and gives name and distance as one text, so that a single comparison
  // checks both.
  static std::string Below(Vec3 point, float reach = 50) {
    const auto hit = Slot<Physics>().Raycast({point, -kUp}, reach);
    return hit ? fmt::format("{} {:.1f}", hit->collider->GetObject().name, hit->distance) : "nothing";
  }
};

// The floor's top lies at -2 + 1 = -1, so it is 6 below a point at height 5. Turned by 180
// degrees, the patch covers x from 90 to 100 and z from -10 to 0: (98, -2) is over it, (102, 2) is
// not. The ghost lies in the ray's way but is not solid.
TEST_F(PhysicsTest, ARayMeetsTheNearestSolidCollider) {
  LoadScene(R"(<Object name="floor" position="0 -2 0"><BoxCollider size="1000 2 1000"/></Object>
               <Object name="patch" position="100 0 0" rotation="0 180 0"><MeshCollider mesh="patch.json"/></Object>
               <Object name="ghost" position="98 2 -2"><BoxCollider solid="false"/></Object>)");
  EXPECT_EQ(Below({98, 5, -2}), "patch 5.0");
  EXPECT_EQ(Below({102, 5, 2}), "floor 6.0");
  // The patch is 5 away, just out of reach.
  EXPECT_EQ(Below({98, 5, -2}, 4.9f), "nothing");
  // The floor ends at x = 500.
  EXPECT_EQ(Below({600, 5, 0}), "nothing");
  Named("patch").SetActive(false);
  EXPECT_EQ(Below({98, 5, -2}), "floor 6.0");
}

// Turned by 45 degrees, the long gate runs along x = z. The car at (5, -5) is about 7 from that
// line, yet inside the box drawn round the gate along the world axes. The bird sits in the middle
// of the gate but lacks the tag it senses.
TEST_F(PhysicsTest, ATriggerTellsOfEachEntryAndExitOnce) {
  LoadScene(R"(<Object name="gate" rotation="0 45 0"><TriggerVolume size="1 1 20" senses="AI"/></Object>
               <Object name="car" tag="AI" position="5 0 -5"><BoxCollider solid="false"/></Object>
               <Object name="bird"><BoxCollider solid="false"/></Object>)");
  std::vector<std::string> heard;
  TriggerVolume& gate = *Find<TriggerVolume>();
  gate.entered.Connect(gate, [&](Collider& other) { heard.push_back("+" + other.GetObject().name); });
  gate.exited.Connect(gate, [&](Collider& other) { heard.push_back("-" + other.GetObject().name); });

  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre()) << "within the gate's bounds, but not the gate";
  // Enters, stays, leaves and enters again; staying must add nothing to the list.
  for (const float z : {5, 5, -5, 5}) {
    Named("car").SetPosition({5, 0, z});
    RunFrames();
  }
  // Destroying a collider inside the gate counts as an exit.
  Named("car").Destroy();
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("+car", "-car", "+car", "-car"));
}

TEST_F(PhysicsTest, AThrownBodyComesToRestOnTheGround) {
  LoadScene(R"(<Object position="0 -1 0"><BoxCollider size="1000 2 1000"/></Object>
               <Object name="wing" position="0 2 0"><RigidBody size="2 0.2 0.5" mass="10" drag="0.1"/></Object>)");
  // An impulse of 200 on a mass of 10 gives a speed of 20.
  Find<RigidBody>()->AddImpulse({0, 0, 200});
  RunSeconds(8);
  const Vec3 rest = Named("wing").Position();
  EXPECT_GT(rest.z, 10);
  // The ground is at 0. Lying flat, the centre is at 0.1, and on its long edge at 0.25; standing
  // on end it would be at 1.
  EXPECT_THAT(rest.y, testing::AllOf(testing::Gt(0), testing::Lt(0.3f)));
  RunSeconds(1);
  // Exact equality: a body at rest must not creep.
  EXPECT_EQ(Named("wing").Position(), rest);
}

TEST_F(PhysicsTest, AFollowerKeepsAnEvenSpeedAndFacesForward) {
  LoadScene(R"(<Object name="car"/>
               <Object position="0 6 0"><PathFollower path="loop.json" target="#car" velocityBias="0.1" playing="true"/></Object>)");
  // The bias counts laps per second, so a frame covers a tenth of the path's length times the
  // frame time.
  const float expected = Find<PathFollower>()->path->Length() * 0.1f * kFrame;
  // Puts the car on the path first; the jump there must not be measured as a step.
  RunFrames();
  for (int frame = 0; frame < 700; ++frame) {
    const Vec3 before = Named("car").Position();
    RunFrames();
    const Vec3 step = Named("car").Position() - before;
    ASSERT_NEAR(glm::length(step), expected, expected * 0.02f) << frame;
    ASSERT_GT(glm::dot(glm::normalize(step), Named("car").Forward()), 0.99f) << frame;
    // The path's points are at height 0, so the 6 comes from the follower's own object.
    ASSERT_FLOAT_EQ(before.y, 6);
  }
}

TEST_F(PhysicsTest, AFollowerPassesEveryWaypointOnceAndInOrderWhateverTheStep) {
  for (const float lapsPerFrame : {0.003f, 0.25f, 1.0f, 2.7f}) {
    LoadScene(R"(<Object><PathFollower path="loop.json" playing="true"/></Object>)");
    PathFollower& follower = *Find<PathFollower>();
    // Starts just before the beginning, so waypoint 0 is the first to be passed. The gap also
    // keeps the final position clear of a waypoint.
    follower.SetPosition(-0.01f);
    follower.velocityBias = lapsPerFrame / kFrame;
    int passed = 0;
    follower.waypointPassed.Connect(follower, [&](int waypoint, float ago) {
      ASSERT_EQ(waypoint, passed++ % 3);
      // Winds the position back by the time since the passing, which must land on the waypoint
      // even when one frame covers several.
      const float then = follower.Position() - ago * follower.velocityBias;
      ASSERT_NEAR(PathGap(follower.path->Waypoints()[waypoint], then), 0, 1e-4f);
    });
    RunFrames(1000);
    // Three waypoints a lap over 1000 frames: 0.003 laps per frame makes 3 laps and 9 passings,
    // 2.7 makes 8100.
    EXPECT_EQ(passed, RoundToInt(3000 * lapsPerFrame)) << lapsPerFrame;
  }
}

TEST_F(PhysicsTest, BrokenFilesAreRefusedByName) {
  // In order: a triangle short of a corner, a list instead of an object, a repeated point, a word
  // for a number, and a waypoint index of 3 where three points allow 0 to 2.
  const std::pair<std::string, std::string> cases[] = {
      {"MeshCollider mesh", R"({"triangles": [0,0,0, 1,0,0]})"},
      {"MeshCollider mesh", "[1]"},
      {"PathFollower path", R"({"points": [0,0,0, 1,0,0, 1,0,0]})"},
      {"PathFollower path", R"({"points": [0,0,0, 1,0,0, 1,0,"far"]})"},
      {"PathFollower path", R"({"points": [0,0,0, 1,0,0, 1,0,1], "waypoints": [0, 3]})"},
  };
  for (const auto& [field, bytes] : cases) {
    AddFile("broken.json", bytes);
    // The field holds component and attribute together, so it completes the tag by itself.
    const Result<> loaded = TryLoadScene(fmt::format(R"(<Object><{}="broken.json"/></Object>)", field));
    ASSERT_FALSE(loaded) << bytes;
    EXPECT_THAT(loaded.error().message, HasSubstr("broken.json"));
  }
}

}  // namespace
}  // namespace pitwall
