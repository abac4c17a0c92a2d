#include "ZuliCommon/SceneManagement/ZuliGestureType.h"

namespace glimmora {

ZuliGesturePriorityMap PriorityMapOf(const ZuliGestureInferiorityMap& inferiority) {
  ZuliGesturePriorityMap priority;
  for (const auto& [gesture, cancelled] : inferiority) {
    for (const ZuliGestureType inferior : cancelled) {
      const auto known = priority.find(inferior);
      priority[inferior] = (known == priority.end() ? ZuliGestureType::None : known->second) | gesture;
    }
  }
  return priority;
}

bool ZuliActiveGestures::Activate(ZuliGestureType gesture) {
  const auto outranking = mPriority.find(gesture);
  if (outranking != mPriority.end() && SharesAny(outranking->second, mActive)) return false;
  mActive |= gesture;
  CancelInferiors(gesture);
  return true;
}

void ZuliActiveGestures::CancelInferiors(ZuliGestureType gesture) {
  const auto inferiors = mInferiority.find(gesture);
  if (inferiors == mInferiority.end()) return;
  for (const ZuliGestureType inferior : inferiors->second) {
    if (!IsActive(inferior)) continue;
    Deactivate(inferior);
    CancelInferiors(inferior);
  }
}

}  // namespace glimmora
