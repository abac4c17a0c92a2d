#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopOptions.h"
#include "engine/platform/Window.h"

namespace glimmora {

class AudioOutput;
class DesktopDevice;
class Screen;
class World;

struct GameSetup {
  // In the desktop's points; a full screen takes the display's size.
  PixelSize size{1366, 768};
  WindowMode mode = WindowMode::Windowed;
  DesktopOptions desktop;
  // Without sound the mixer is never pulled.
  bool sound = true;
  // The level to open, by name; empty for the first one.
  std::string level;
};

// One run of the game: its window, world, device, sound and screen, in the order in which they must end.
class Game {
 public:
  // Throws `DisplayError` when there is no display or no OpenGL ES 3, and `ContentError` for unsound settings.
  explicit Game(GameSetup setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Window& TheWindow() { return mWindow; }
  World& TheWorld() { return *mWorld; }
  Screen& TheScreen() { return *mScreen; }
  DesktopDevice& Device() { return *mDevice; }

  // Plays one frame of that many seconds; the world caps it.
  void RunFrame(float seconds);
  // Minimising the window pauses the game and its sound; restoring it resumes them.
  void SetPaused(bool paused);
  bool IsPaused() const { return mPaused; }

 private:
  Window mWindow;
  std::unique_ptr<World> mWorld;
  DesktopDevice* mDevice = nullptr;
  std::unique_ptr<AudioOutput> mSound;
  std::unique_ptr<Screen> mScreen;
  bool mPaused = false;
};

// Where the baked content lies: beside the program, in ../share/glimmora.
std::string ContentFolderOf(const std::string& programPath);

}  // namespace glimmora
