#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

union SDL_Event;

namespace glimmora {

class Game;
class MouseFingers;

// Turns the window's events into what a phone would give the game: fingers, pinches, the back key, pause and resume.
// The left button is a finger, the wheel a pinch, a drag with the right button two fingers, Escape the back key.
class WindowEvents {
 public:
  explicit WindowEvents(Game& game);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  // Handles what has come, waiting for something while the game is paused. Answers false once the window closes,
  // which pauses the game first.
  bool Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  // The screen's point under the mouse; nothing when it lies on the bars.
  std::optional<Vec2> OnScreen(Vec2 point) const;
  int FingerNumber(std::int64_t sdlFinger);

  Game* mGame;
  std::unique_ptr<MouseFingers> mMouse;
  std::map<std::int64_t, int> mFingers;
  bool mClosed = false;
};

}  // namespace glimmora
