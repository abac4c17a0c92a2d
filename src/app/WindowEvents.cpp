/*
 * Pump drains SDL's queue once per round of the main loop, and Handle sorts each event by its
 * type. Window events pause, resume or close the game, mouse events go through mMouse, and touches
 * go straight to the shared Input. Both kinds of pointer are first turned from window to screen
 * coordinates, and a press or touch may begin only inside the screen. Once mClosed is set it stays
 * set, and no further event is taken.
 */
#include "app/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/input/MouseFingers.h"

namespace glimmora {
namespace {

constexpr int kPausedWaitMilliseconds = 100;

// The far edges are outside: with a width of 800, x = 799.5 counts and x = 800 does not.
bool IsInside(Vec2 point, int width, int height) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(width) && point.y < static_cast<float>(height);
}

}  // namespace

WindowEvents::WindowEvents(Game& game) : mGame(&game), mMouse(std::make_unique<MouseFingers>()) {}

// Defined here because the header only declares MouseFingers, and unique_ptr needs the whole type
// to delete it.
WindowEvents::~WindowEvents() = default;

bool WindowEvents::Pump() {
  SDL_Event event;
  // A paused game sleeps here for up to 100 ms instead of spinning. The event that ends the wait
  // has already left the queue, so it is handled at once and the loop below takes the rest.
  if (mGame->IsPaused() && !mClosed && SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds)) Handle(event);
  while (!mClosed && SDL_PollEvent(&event)) Handle(event);
  return !mClosed;
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      mGame->SetPaused(true);
      mClosed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    case SDL_KEYUP:
      // Acts on the release, because a held key repeats its key-down events but comes up once.
      if (event.key.keysym.sym == SDLK_ESCAPE && !mGame->IsPaused()) Shared<Input>().PushBack();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      mGame->SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      mGame->SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      mGame->SetPaused(true);
      mClosed = true;
      break;
    default:
      break;
  }
}

// Touch screens also send each touch as a mouse, which is left out here.
void WindowEvents::HandleMouse(const SDL_Event& event) {
  if (mGame->IsPaused()) return;
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) {
      mMouse->Move(mGame->TheWindow().PointToScreen(Vec2(event.motion.x, event.motion.y)));
    }
    return;
  }
  if (event.type == SDL_MOUSEWHEEL) {
    const auto place = OnScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY));
    if (place && event.wheel.which != SDL_TOUCH_MOUSEID) mMouse->Wheel(event.wheel.preciseY, *place);
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  const auto button = event.button.button == SDL_BUTTON_LEFT    ? std::optional(MouseFingers::Button::Left)
                      : event.button.button == SDL_BUTTON_RIGHT ? std::optional(MouseFingers::Button::Right)
                                                                : std::nullopt;
  if (!button) return;
  const Vec2 point(event.button.x, event.button.y);
  // A release counts wherever it happens, so a drag that ends on the bars still lifts its finger;
  // a press must start on the screen.
  if (event.type == SDL_MOUSEBUTTONUP) {
    mMouse->Release(*button, mGame->TheWindow().PointToScreen(point));
  } else if (const auto place = OnScreen(point)) {
    mMouse->Press(*button, *place);
  }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  if (mGame->IsPaused()) return;
  const Vec2 place = mGame->TheWindow().FractionToScreen(Vec2(event.tfinger.x, event.tfinger.y));
  Input& input = Shared<Input>();
  if (event.type == SDL_FINGERDOWN) {
    // A touch that starts outside gets no number, so its later moves and its lift find no entry in
    // mFingers and are dropped.
    if (!IsInside(place, ScreenWidth(), ScreenHeight())) return;
    input.PushDown(FingerNumber(event.tfinger.fingerId), place);
    return;
  }
  const auto known = mFingers.find(event.tfinger.fingerId);
  if (known == mFingers.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    input.PushMove(known->second, place);
  } else {
    input.PushUp(known->second, place);
    mFingers.erase(known);
  }
}

std::optional<Vec2> WindowEvents::OnScreen(Vec2 point) const {
  const Vec2 place = mGame->TheWindow().PointToScreen(point);
  return IsInside(place, ScreenWidth(), ScreenHeight()) ? std::optional(place) : std::nullopt;
}

// The game numbers touches from 0, the lowest number that is free.
int WindowEvents::FingerNumber(std::int64_t sdlFinger) {
  // With 0 and 2 in use the count stops at 1, and with none in use it stays at 0.
  int number = 0;
  while (std::ranges::any_of(mFingers, [&](const auto& known) { return known.second == number; })) ++number;
  mFingers[sdlFinger] = number;
  return number;
}

}  // namespace glimmora
