#pragma once

#include <map>
#include <vector>

namespace glimmora {

// The gestures that a scene listens to, as flags. `Down` is no gesture of its own: a scene that has all of Drag,
// Pinch and TwoFingerDrag also hears every finger that comes down.
enum class ZuliGestureType { None = 0, Tap = 1, Drag = 2, Pinch = 4, Swipe = 8, Down = 22, TwoFingerDrag = 16 };

constexpr ZuliGestureType operator|(ZuliGestureType a, ZuliGestureType b) {
  return static_cast<ZuliGestureType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ZuliGestureType operator&(ZuliGestureType a, ZuliGestureType b) {
  return static_cast<ZuliGestureType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ZuliGestureType Without(ZuliGestureType from, ZuliGestureType removed) {
  return static_cast<ZuliGestureType>(static_cast<int>(from) & ~static_cast<int>(removed));
}
inline ZuliGestureType& operator|=(ZuliGestureType& a, ZuliGestureType b) { return a = a | b; }
// Every bit of `wanted` is among `types`.
constexpr bool HasAll(ZuliGestureType types, ZuliGestureType wanted) { return (types & wanted) == wanted; }
constexpr bool SharesAny(ZuliGestureType a, ZuliGestureType b) { return (a & b) != ZuliGestureType::None; }

// From a gesture to those that it cancels.
using ZuliGestureInferiorityMap = std::map<ZuliGestureType, std::vector<ZuliGestureType>>;
// From a gesture to all those that cancel it.
using ZuliGesturePriorityMap = std::map<ZuliGestureType, ZuliGestureType>;

// Turns the map of what each gesture cancels into the map of what cancels each gesture.
ZuliGesturePriorityMap PriorityMapOf(const ZuliGestureInferiorityMap& inferiority);

// Under way: the gestures that have started and not been ended or cancelled.
class ZuliActiveGestures {
 public:
  ZuliActiveGestures(const ZuliGestureInferiorityMap& inferiority, const ZuliGesturePriorityMap& priority)
      : mInferiority(inferiority), mPriority(priority) {}

  ZuliGestureType Active() const { return mActive; }
  bool IsActive(ZuliGestureType gesture) const { return HasAll(mActive, gesture); }
  // Refuses a gesture while one that cancels it is under way; else starts it and cancels those that it outranks.
  bool ActivateGesture(ZuliGestureType gesture);
  void DeactivateGesture(ZuliGestureType gesture) { mActive = Without(mActive, gesture); }
  // A gesture that cancels this one is under way.
  bool HasActivedPriorityGestures(ZuliGestureType gesture) const;

 private:
  void CancelMappedInferiorityrGestures(ZuliGestureType gesture);

  const ZuliGestureInferiorityMap& mInferiority;
  const ZuliGesturePriorityMap& mPriority;
  ZuliGestureType mActive = ZuliGestureType::None;
};

}  // namespace glimmora
