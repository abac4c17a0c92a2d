#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace glimmora {

// A finger on the screen, as it is in this frame. Points are pixels from the bottom left.
struct Finger {
  // `Cancelled` ends a touch that was taken away before the finger lifted.
  enum class State { Down, Moved, Still, Up, Cancelled };

  bool Ended() const { return state == State::Up || state == State::Cancelled; }

  int id = 0;
  State state = State::Down;
  Vec2 position{0};
  Vec2 startPosition{0};
  // Since the last frame.
  Vec2 motion{0};
};

// The one door for touches and the back key: `Shared<Input>()`.
// What is pushed shows in the next frame. A finger does one thing a frame, so what is pushed in a burst is spread
// over as many frames as it needs, and nothing is lost.
class Input final : public Tracked {
 public:
  // While one of these lives, the game gets neither touches nor the back key; the overlay still does.
  using Capture = std::shared_ptr<const void>;

  Input();

  void PushDown(int finger, Vec2 position);
  void PushMove(int finger, Vec2 position);
  void PushUp(int finger, Vec2 position);
  void PushBack();
  // Whether everything that was pushed has shown.
  bool IsDrained() const { return mQueue.empty(); }

  // The game's fingers, oldest first. One that lifts is listed for that frame.
  const std::vector<Finger>& Fingers() const { return mGameFingers; }
  // Where the game's oldest finger is, or last was.
  bool BackReleased() const { return mBack && !mCapturedThisFrame; }

  // For a modal dialog. The game's running touches are cancelled.
  [[nodiscard]] Capture CaptureAll();
  bool IsCaptured() const { return !mCapture.expired(); }
  // Every finger, captured or not.
  const std::vector<Finger>& AllFingers() const { return mFingers; }
  bool CapturedBackReleased() const { return mBack && mCapturedThisFrame; }

 private:
  struct Pushed {
    enum class Kind { Down, Move, Up, Back };

    Kind kind;
    int finger;
    Vec2 position;
  };

  void Advance();
  // Answers false for what has to wait for the next frame.
  bool Apply(const Pushed& pushed);
  void PassToGame();

  std::deque<Pushed> mQueue;
  std::vector<Finger> mFingers;
  std::vector<Finger> mGameFingers;
  bool mBack = false;
  std::weak_ptr<const void> mCapture;
  bool mCapturedThisFrame = false;
};

// How many pixels a finger may stray before it counts as moving.
float TouchSlop();

}  // namespace glimmora
