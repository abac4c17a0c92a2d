#pragma once

#include "engine/core/Math.h"

// What the recognisers report. Points are pixels from the bottom left; with two fingers, the point between them.
namespace glimmora {

enum class GesturePhase { None, Started, Updated, Ended };
enum class SwipeDirection { None, Right, Left, Up, Down };

struct TapGesture {
  Vec2 position{0};
};

struct LongPressGesture {
  Vec2 position{0};
};

struct DragGesture {
  GesturePhase phase = GesturePhase::None;
  Vec2 position{0};
  Vec2 startPosition{0};
  // Since the last event. The start carries the movement that began the drag.
  Vec2 deltaMove{0};
};

struct PinchGesture {
  GesturePhase phase = GesturePhase::None;
  Vec2 position{0};
  // The change of the fingers' distance since the last event.
  float delta = 0;
};

struct SwipeGesture {
  Vec2 position{0};
  Vec2 startPosition{0};
  Vec2 move{0};
  // Pixels a second.
  float velocity = 0;
  SwipeDirection direction = SwipeDirection::None;
};

struct FingerDownEvent {
  Vec2 position{0};
};

struct FingerMotionEvent {
  GesturePhase phase = GesturePhase::None;
  Vec2 position{0};
};

}  // namespace glimmora
