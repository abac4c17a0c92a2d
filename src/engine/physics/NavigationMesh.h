#pragma once

#include "engine/core/SceneObject.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace glimmora {

// The ground that agents walk on: the meshes at and below this object, hidden ones too, where they are at first use.
class NavigationMesh final : public Component {
 public:
  // The corners of the shortest way, from the ground nearest to `from` to the reachable ground nearest to `to`.
  // Empty when there is no ground near either.
  std::vector<Vec3> FindWay(Vec3 from, Vec3 to);

  void Describe(Fields& fields) override;

  float cellSize = 0.05f;
  // The room that an agent needs.
  float agentRadius = 0.2f;
  float agentHeight = 0.8f;

 private:
  void Build();

  std::shared_ptr<dtNavMesh> mPolygons;
  std::shared_ptr<dtNavMeshQuery> mQuery;
};

}  // namespace glimmora
