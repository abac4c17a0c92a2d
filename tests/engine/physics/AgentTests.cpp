/*
 * Lets navigation agents walk over a small L-shaped floor and checks the way they plan, how they
 * turn, the room they keep from the edges and when they stay put. The fixture builds the floor
 * from two rectangles and sets a walker on one arm. SetDestination plans at once, so
 * RemainingDistance can be read before a frame has run; the walking itself needs frames. A
 * remaining distance of 0 stands both for having arrived and for having no way.
 */
#include <gmock/gmock.h>

#include "engine/physics/NavigationAgent.h"
#include "engine/physics/NavigationMesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// A floor facing up, with its corners at (x, z) and (x + width, z + depth).
void AddFloor(Mesh& mesh, Rect area) {
  // The indices start after the vertices already present, so that several floors can share one
  // mesh.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  // This order of corners makes the floor face up: the first edge runs along +Z and the diagonal
  // along +X and +Z, and their cross product points to +Y.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.positions.emplace_back(area.x + corner.x * area.width, 0, area.y + corner.y * area.height);
  }
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

class Agents : public WorldTest {
 protected:
  Agents() {
    // An L: along +X from the start, then along +Z to the end. The way has to turn its corner.
    auto floor = std::make_shared<Mesh>();
    AddFloor(*floor, {0, 0, 6, 2});
    AddFloor(*floor, {4, 0, 2, 8});
    floor->RecalculateBounds();
    const auto ground = SceneObject::Create("ground");
    ground->AddComponent<NavigationMesh>();
    const auto shape = SceneObject::Create("shape", ground->Trans());
    shape->AddComponent<MeshRenderer>()->SetSharedMesh(floor);
    // The floor's object is hidden from here on, and the agents must still be able to walk on it.
    shape->SetActive(false);

    walker->Trans().SetPosition(kStart);
    walker->speed = 2;
  }

  static constexpr Vec3 kStart{1, 0, 1};
  static constexpr Vec3 kEnd{5, 0, 7};
  // Member initialisers run before the constructor's body, so the walker exists before there is
  // any ground and is moved to its start afterwards.
  Ref<NavigationAgent> walker = Spawn<NavigationAgent>("walker");
};

TEST_F(Agents, WalkAroundTheCornerAndArriveWithNothingLeft) {
  EXPECT_EQ(walker->RemainingDistance(), 0);
  walker->SetDestination(kEnd);
  const float way = walker->RemainingDistance();
  // The straight line, about 7.2 long, would cross the gap of the L. The way has to be clearly
  // longer, yet shorter than 4 + 6 = 10, the length of a walk along the axes.
  EXPECT_GT(way, glm::distance(kStart, kEnd) + 0.5f);
  EXPECT_LT(way, 10);

  RunSeconds(1);
  // One second at speed 2. A frame covers 2 / 60, about 0.033, so the tolerance leaves room for
  // one frame more or less.
  EXPECT_NEAR(walker->RemainingDistance(), way - 2, 0.05f);
  ASSERT_TRUE(RunUntil([&] { return walker->RemainingDistance() == 0; }, 10));
  EXPECT_TRUE(IsNear(walker->Trans().Position(), kEnd, 0.06f));
  // It never left the floor.
  EXPECT_NEAR(walker->Trans().Position().y, 0, 0.011f);
}

// A tilt given from outside stays while the agent stands. Walking sets it upright and facing its
// way, and on arrival the last rotation is kept exactly.
TEST_F(Agents, StandUprightAndTurnOnlyWhileTheyMove) {
  walker->Trans().SetEuler({20, 0, 10});
  RunSeconds(0.5f);
  EXPECT_NEAR(walker->Trans().Euler().x, 20, 0.01f);

  walker->SetDestination({5, 0, 1});
  RunSeconds(0.5f);
  EXPECT_TRUE(IsNear(walker->Trans().Up(), kUp, 0.0001f));
  EXPECT_TRUE(IsNear(walker->Trans().Forward(), kRight, 0.01f));
  ASSERT_TRUE(RunUntil([&] { return walker->RemainingDistance() == 0; }, 10));
  const Quat arrived = walker->Trans().Rotation();
  RunSeconds(0.5f);
  EXPECT_EQ(walker->Trans().Rotation(), arrived);
}

TEST_F(Agents, WalkToTheNearestGroundAndHaveNoWayFarFromIt) {
  // Beside the floor's far corner, they go as near as the room that they need lets them.
  walker->SetDestination({7, 0, 9});
  ASSERT_TRUE(RunUntil([&] { return walker->RemainingDistance() == 0; }, 10));
  // The floor's corner is at (6, 8), so 0.2 is left to either edge.
  EXPECT_TRUE(IsNear(walker->Trans().Position(), {5.8f, 0, 7.8f}, 0.06f));

  walker->SetDestination({40, 0, 40});
  EXPECT_EQ(walker->RemainingDistance(), 0);
  // Standing off the floor leaves no way either, and the agent is not pulled onto it.
  walker->Trans().SetPosition({-40, 0, -40});
  walker->SetDestination(kEnd);
  EXPECT_EQ(walker->RemainingDistance(), 0);
  RunSeconds(0.5f);
  EXPECT_EQ(walker->Trans().Position(), Vec3(-40, 0, -40));
}

TEST_F(Agents, KeepTheirRoomFromTheEdges) {
  walker->SetDestination({3, 0, 1});
  EXPECT_NEAR(walker->RemainingDistance(), 2, 0.01f);
  const auto wide = Spawn<NavigationAgent>("wide");
  wide->Trans().SetPosition(kStart);
  wide->radius = 0.6f;
  wide->SetDestination({3, 0, 1.8f});
  ASSERT_TRUE(RunUntil([&] { return wide->RemainingDistance() == 0; }, 10));
  // The floor ends at z = 2 and the radius is 0.6, so 1.4 is as near as it gets to the 1.8 it was
  // sent to.
  EXPECT_NEAR(wide->Trans().Position().z, 1.4f, 0.06f);
}

TEST_F(Agents, StopWhenSwitchedOff) {
  walker->SetDestination(kEnd);
  RunSeconds(0.25f);
  walker->SetEnabled(false);
  EXPECT_EQ(walker->RemainingDistance(), 0);
  const Vec3 stopped = walker->Trans().Position();
  RunSeconds(0.5f);
  EXPECT_EQ(walker->Trans().Position(), stopped);
  // While it is switched off, a new destination is not taken up.
  walker->SetDestination(kEnd);
  EXPECT_EQ(walker->RemainingDistance(), 0);
}

}  // namespace
}  // namespace glimmora
