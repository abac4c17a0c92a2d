/*
 * Opens an SDL window with an OpenGL ES context and converts positions in it to the game's screen.
 * Construction starts SDL's video, then Open makes window and context and derives the screen size;
 * Close undoes this, also after a failed Open. The picture may differ in shape from the window's
 * frame, so Letterbox centres it there and FractionToScreen reverses that placement.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/render/GpuObject.h"

namespace glimmora {
namespace {

constexpr int kGlesVersion = 3;
constexpr int kColorBits = 8;

// Call it right after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void Fail(const std::string& problem) { throw DisplayError(problem + " (" + SDL_GetError() + ")."); }

constexpr char kNoDisplay[] = "There is no display to open a window on.";

// Without a display, or a driver that the player chose, SDL would try every driver in turn, and some print their own
// complaints.
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"); }

void StartVideo(WindowMode mode) {
  if (mode != WindowMode::Offscreen && !HasDisplay()) throw DisplayError(kNoDisplay);
  // The override priority is needed to win over a driver named in the environment.
  if (mode == WindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// Without a display SDL falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A hint means that the driver was asked for, by the offscreen mode or the environment, and is
  // no fallback.
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before.
void AskForGles() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kColorBits);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

// The smaller ratio makes the whole picture fit: 1600 by 900 in a frame of 800 by 600 scales by
// 0.5 to 800 by 450, placed at (0, 75). Sides are at least 1, so callers can divide by them.
PixelRect Letterbox(PixelSize picture, PixelSize frame) {
  const double scale =
      std::min(static_cast<double>(frame.width) / picture.width, static_cast<double>(frame.height) / picture.height);
  const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

Window::Window(const std::string& title, PixelSize size, WindowMode mode) : mMode(mode) {
  StartVideo(mode);
  try {
    Open(title, size);
  } catch (const DisplayError&) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::SetIcon(const Image& icon) {
  Image topDown(icon.width, icon.height);
  for (int y = 0; y < icon.height; ++y) {
    // SDL wants the top row first and the image has it last: with a height of 32, row 0 comes from
    // row 31.
    for (int x = 0; x < icon.width; ++x) topDown.At(x, y) = icon.At(x, icon.height - 1 - y);
  }
  constexpr int kTexelBytes = sizeof(Color32);
  // The surface borrows the texels, so topDown must outlive it. SDL copies the icon, and the
  // surface can go at once.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(topDown.texels.data(), icon.width, icon.height, kTexelBytes * kColorBits,
                                         kTexelBytes * icon.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(mWindow, surface);
  SDL_FreeSurface(surface);
}

Vec2 Window::PointToScreen(Vec2 point) const {
  PixelSize points;
  SDL_GetWindowSize(mWindow, &points.width, &points.height);
  return FractionToScreen(point / Vec2(points.width, points.height));
}

// Takes fractions from the top left and returns positions from the bottom left. In the example at
// Letterbox, (0.5, 0.25) is pixel (400, 450) and becomes (800, 750). Points on the bars fall
// outside the screen: (0.5, 0) gives a height of 1050.
Vec2 Window::FractionToScreen(Vec2 fraction) const {
  const PixelSize frame = FrameSize();
  const PixelRect place = Letterbox(mScreenSize, frame);
  const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(frame.width, frame.height);
  return (pixel - Vec2(place.x, place.y)) / Vec2(place.width, place.height) *
         Vec2(mScreenSize.width, mScreenSize.height);
}

PixelSize Window::FrameSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(mWindow, &size.width, &size.height);
  return size;
}

void Window::Swap() { SDL_GL_SwapWindow(mWindow); }

void Window::Open(const std::string& title, PixelSize size) {
  if (FellBackToNoDisplay()) throw DisplayError(kNoDisplay);
  AskForGles();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (mMode == WindowMode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Rect desktop;
    // If the bounds can't be read, the requested size stays.
    if (SDL_GetDisplayBounds(0, &desktop) == 0) size = {desktop.w, desktop.h};
  }
  mWindow =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
  // Without a window the context is null too, so one test covers both failures.
  if (!mContext) Fail("The display offers no window with OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  mAnnouncement = AnnounceGpuContext();

  // The desktop may already have made the window smaller, so only its density is taken from it.
  int pointsWide = 0;
  SDL_GetWindowSize(mWindow, &pointsWide, nullptr);
  const int pixelsWide = FrameSize().width;
  // Multiplies before dividing to keep densities such as 1.5. For a request of 1280 by 720 and a
  // window 1000 points and 2000 pixels wide, the screen is 2560 by 1440.
  mScreenSize = {size.width * pixelsWide / pointsWide, size.height * pixelsWide / pointsWide};
}

void Window::Close() {
  // The announcement ends while the context still exists, and the context goes before its window.
  // The tests allow for an Open that stopped halfway.
  mAnnouncement.reset();
  if (mContext) SDL_GL_DeleteContext(mContext);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace glimmora
