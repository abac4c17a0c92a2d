/*
 * Decides which gestures may be under way together. Activation looks in the inverted map for an
 * active gesture that forbids the new one, then follows the original map to cancel what the new
 * one outranks.
 */
#include "ZuliCommon/SceneManagement/ZuliGestureType.h"

namespace glimmora {

ZuliGesturePriorityMap PriorityMapOf(const ZuliGestureInferiorityMap& inferiority) {
  ZuliGesturePriorityMap priority;
  for (const auto& [gesture, cancelled] : inferiority) {
    for (const ZuliGestureType inferior : cancelled) {
      const auto known = priority.find(inferior);
      // If Drag and Pinch both cancel Tap, Tap collects 2 | 4 = 6.
      priority[inferior] = (known == priority.end() ? ZuliGestureType::None : known->second) | gesture;
    }
  }
  return priority;
}

bool ZuliActiveGestures::HasActivedPriorityGestures(ZuliGestureType gesture) const {
  const auto outranking = mPriority.find(gesture);
  return outranking != mPriority.end() && SharesAny(outranking->second, mActive);
}

bool ZuliActiveGestures::ActivateGesture(ZuliGestureType gesture) {
  if (HasActivedPriorityGestures(gesture)) return false;
  mActive |= gesture;
  CancelMappedInferiorityrGestures(gesture);
  return true;
}

void ZuliActiveGestures::CancelMappedInferiorityrGestures(ZuliGestureType gesture) {
  const auto inferiors = mInferiority.find(gesture);
  if (inferiors == mInferiority.end()) return;
  for (const ZuliGestureType inferior : inferiors->second) {
    if (!IsActive(inferior)) continue;
    // The flag is cleared before going deeper, so a cycle in the map ends instead of coming round
    // again.
    DeactivateGesture(inferior);
    CancelMappedInferiorityrGestures(inferior);
  }
}

}  // namespace glimmora
