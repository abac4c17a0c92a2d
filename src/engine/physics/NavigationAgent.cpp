/*
 * Walks an object along the corners of a way found on a navigation mesh. SetDestination fills the
 * list, Walk spends each frame's stride on it and drops the corners it reaches, and with an empty
 * list the agent stands still.
 */
#include "engine/physics/NavigationAgent.h"

#include "engine/physics/NavigationMesh.h"

namespace glimmora {

void NavigationAgent::SetDestination(Vec3 destination) {
  const auto grounds = FindComponents<NavigationMesh>();
  // Cleared first, so a call without a mesh or on a disabled agent ends the old walk.
  mCorners.clear();
  if (IsActiveAndEnabled() && !grounds.empty())
    mCorners = grounds.front()->FindWay(Trans().Position(), destination, {radius, height});
}

float NavigationAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 place = Trans().Position();
  for (const Vec3& corner : mCorners) distance += glm::distance(std::exchange(place, corner), corner);
  return distance;
}

void NavigationAgent::Walk() {
  if (mCorners.empty()) return;
  const Vec3 start = Trans().Position();
  Vec3 place = start;
  float stride = speed * FrameTime();
  // A stride of 5 with corners after 2 and 2 more passes both and leaves 1 toward the third, so
  // corners cost no speed.
  while (!mCorners.empty() && glm::distance(place, mCorners.front()) <= stride) {
    stride -= glm::distance(place, mCorners.front());
    place = mCorners.front();
    mCorners.erase(mCorners.begin());
  }
  if (!mCorners.empty()) place += Normalized(mCorners.front() - place) * stride;
  Trans().SetPosition(place);
  TurnToward(place - start);
}

void NavigationAgent::TurnToward(Vec3 heading) {
  heading.y = 0;
  // A purely vertical step has no heading to turn to.
  if (Near(heading, kZero)) return;
  const Quat upright = AngleAxis(Trans().Euler().y, kUp);
  Trans().SetRotation(RotateTowards(upright, LookRotation(heading), angularSpeed * FrameTime()));
}

}  // namespace glimmora
