#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace glimmora {

// There is no display, or it has no OpenGL ES 3. The text is one line for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class WindowMode { Windowed, Fullscreen, Offscreen };

// The largest rectangle of the picture's shape in the middle of the frame.
PixelRect Letterbox(PixelSize picture, PixelSize frame);

// The game's window, with its OpenGL context. There is one at a time. It starts SDL's video and events.
class Window {
 public:
  // `size` is in the desktop's points, and does not count for a full screen. Throws `DisplayError`.
  Window(const std::string& title, PixelSize size, WindowMode mode);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The size to give the world: the pixels that the window had at first, more than its points on a dense display.
  PixelSize ScreenSize() const { return mScreenSize; }
  bool IsOffscreen() const { return mMode == WindowMode::Offscreen; }
  void SetIcon(const Image& icon);

  // From a mouse position, in points from the window's top left, to the screen's pixels from the bottom left.
  // A point on the bars lies outside the screen.
  Vec2 PointToScreen(Vec2 point) const;
  // The same from a finger's position, which runs from 0 to 1 across the window.
  Vec2 FractionToScreen(Vec2 fraction) const;

  // The pixels that the window has now.
  PixelSize FrameSize() const;
  // Shows what has been drawn, waiting for the display where it can.
  void Swap();

 private:
  void Open(const std::string& title, PixelSize size);
  void Close();

  WindowMode mMode;
  PixelSize mScreenSize;
  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  std::shared_ptr<void> mAnnouncement;
};

}  // namespace glimmora
