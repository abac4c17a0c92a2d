/*
 * Queues pushed touches and back presses and turns them into one state per finger and frame.
 * Advance resets the last frame's states, applies the queue from its front until an entry has to
 * wait, and then copies the outcome to the game's own list. The queue keeps its order, so an entry
 * that waits holds back the ones behind it, other fingers' too. Capture is read once at the start,
 * so that answer holds for the whole frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace glimmora {
namespace {

// A screen 768 pixels high gives a slop of 10 pixels, one of 1536 gives 20.
constexpr float kSlopPerScreenHeight = 10.f / 768;

Finger* Find(std::vector<Finger>& fingers, int id) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  return found == fingers.end() ? nullptr : &*found;
}

void ForgetEnded(std::vector<Finger>& fingers) {
  std::erase_if(fingers, [](const Finger& finger) { return finger.Ended(); });
  for (Finger& finger : fingers) {
    finger.state = Finger::State::Still;
    finger.motion = Vec2(0);
  }
}

}  // namespace

Input::Input() { World::Current().During(Phase::Touches).Add(this, &Input::Advance); }

void Input::PushDown(int finger, Vec2 position) { mQueue.push_back({Pushed::Kind::Down, finger, position}); }

void Input::PushMove(int finger, Vec2 position) { mQueue.push_back({Pushed::Kind::Move, finger, position}); }

void Input::PushUp(int finger, Vec2 position) {
  PushMove(finger, position);
  mQueue.push_back({Pushed::Kind::Up, finger, position});
}

void Input::PushBack() { mQueue.push_back({Pushed::Kind::Back, 0, Vec2(0)}); }

Input::Capture Input::CaptureAll() {
  Capture capture = mCapture.lock();
  if (!capture) mCapture = capture = std::make_shared<bool>();
  return capture;
}

void Input::Advance() {
  mBack = false;
  mCapturedThisFrame = IsCaptured();
  ForgetEnded(mFingers);
  while (!mQueue.empty() && Apply(mQueue.front())) mQueue.pop_front();
  PassToGame();
}

bool Input::Apply(const Pushed& pushed) {
  if (pushed.kind == Pushed::Kind::Back) return !std::exchange(mBack, true);

  Finger* finger = Find(mFingers, pushed.finger);
  if (!finger) {
    // Moves and lifts of an unknown finger are dropped; making them wait would block the queue for
    // good.
    if (pushed.kind == Pushed::Kind::Down) {
      mFingers.push_back({.id = pushed.finger, .position = pushed.position, .startPosition = pushed.position});
    }
    return true;
  }
  if (pushed.kind == Pushed::Kind::Move) {
    // Comes before the test for waiting, so the move that PushUp adds costs no frame when the
    // finger kept its place: a tap takes two frames, Down and Up.
    if (pushed.position == finger->position) return true;
    if (finger->state == Finger::State::Down || finger->Ended()) return false;
    finger->state = Finger::State::Moved;
    finger->motion += pushed.position - finger->position;
    finger->position = pushed.position;
    return true;
  }
  if (finger->state != Finger::State::Still) return false;
  // A finger that comes down twice has lost its release on the way.
  finger->state = pushed.kind == Pushed::Kind::Up ? Finger::State::Up : Finger::State::Cancelled;
  // The second press stays queued and starts a new finger once the cancelled one is forgotten.
  return pushed.kind == Pushed::Kind::Up;
}

void Input::PassToGame() {
  ForgetEnded(mGameFingers);
  if (mCapturedThisFrame) {
    for (Finger& finger : mGameFingers) finger.state = Finger::State::Cancelled;
    return;
  }
  for (const Finger& finger : mFingers) {
    // Only a Down adds a finger here, so one still held when a capture ends stays unknown to the
    // game until it is pressed anew.
    if (finger.state == Finger::State::Down) {
      mGameFingers.push_back(finger);
    } else if (Finger* known = Find(mGameFingers, finger.id)) {
      *known = finger;
    }
  }
}

float TouchSlop() { return kSlopPerScreenHeight * static_cast<float>(ScreenHeight()); }

}  // namespace glimmora
