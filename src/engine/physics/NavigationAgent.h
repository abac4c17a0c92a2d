#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Walks its object over the level's `NavigationMesh`, upright, and turns it only while it moves.
// Disabling it ends its walk.
class NavigationAgent final : public Component {
 public:
  // Finds the way at once.
  void SetDestination(Vec3 destination);
  // Exactly 0 on arrival and without a way.
  float RemainingDistance() const;

  // Units and degrees a second.
  float speed = 1;
  float angularSpeed = 360;
  // The room that it needs.
  float radius = 0.2f;
  float height = 0.8f;

 protected:
  void OnWake() override { RunDuring(Phase::Agents, &NavigationAgent::Walk); }
  void OnDisable() override { mCorners.clear(); }

 private:
  void Walk();
  void TurnToward(Vec3 heading);

  std::vector<Vec3> mCorners;
};

}  // namespace glimmora
