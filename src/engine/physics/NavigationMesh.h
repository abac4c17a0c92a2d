#pragma once

#include "engine/core/SceneObject.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace glimmora {

// The triangles of the ground, in the world.
struct NavigationGround;

// How much room an agent needs: how far it keeps from edges, and how low a ceiling it passes under.
struct AgentRoom {
  float radius = 0.2f;
  float height = 0.8f;

  bool operator==(const AgentRoom&) const = default;
};

// The ground that agents walk on: the meshes at and below this object, hidden ones too, where they are at first use.
class NavigationMesh final : public Component {
 public:
  NavigationMesh();
  ~NavigationMesh() override;

  // The corners of the shortest way for an agent of that room, from the ground nearest to `from` to the reachable
  // ground nearest to `to`. Empty when there is no ground near either.
  std::vector<Vec3> FindWay(Vec3 from, Vec3 to, AgentRoom room);

  void Describe(Fields& fields) override;

  float cellSize = 0.05f;

 private:
  // The ground as an agent of one room sees it.
  struct Walkable {
    AgentRoom room;
    std::shared_ptr<dtNavMesh> polygons;
    std::shared_ptr<dtNavMeshQuery> query;
  };

  const Walkable& WalkableFor(AgentRoom room);

  std::unique_ptr<NavigationGround> mGround;
  std::vector<Walkable> mWalkables;
};

}  // namespace glimmora
