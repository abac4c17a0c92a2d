#include "app/Game.h"

#include <malloc.h>

#include <filesystem>

#include "ZuliCommon/SceneManagement/ZuliGlobalSplash.h"
#include "app/Components.h"
#include "desktop/DesktopDevice.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "game/services/SplashServices.h"

namespace glimmora {
namespace {

constexpr int kTrimThreshold = 256 << 20;
constexpr int kMapThreshold = 32 << 20;
constexpr char kTitle[] = "Glimmora";
constexpr char kIconFile[] = "app_icon.png";
constexpr char kLevelFolder[] = "levels/";
// The editor has no expansion file to wait for: its first scene passes the bridge's gate and goes on to the game.
constexpr char kEditorFirstLevel[] = "NimboFirstScene";

// Mesa's software renderer frees and takes back large blocks every frame, which costs it half its speed.
void KeepLargeBlocks() {
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
}

// Checks that the content is there before the window opens.
Window OpenWindow(const GameSetup& setup) {
  if (!std::filesystem::is_directory(setup.desktop.dataFolder + "/boot")) {
    throw ContentError("There is no content in " + setup.desktop.dataFolder + ".");
  }
  KeepLargeBlocks();
  return {kTitle, setup.size, setup.mode};
}

// The window shows the game's own icon; a damaged one leaves the system's.
void ShowIcon(Window& window) {
  if (window.IsOffscreen()) return;
  const std::optional<Bytes> bytes = Resources().ReadFile(kIconFile);
  if (!bytes) return LogWarning("There is no {} for the window.", kIconFile);
  try {
    window.SetIcon(DecodeImage(*bytes, kIconFile));
  } catch (const ContentError& error) {
    LogWarning("{}", error.what());
  }
}

}  // namespace

Game::Game(GameSetup setup)
    : mWindow(OpenWindow(setup)),
      mWorld(std::make_unique<World>(mWindow.ScreenSize().width, mWindow.ScreenSize().height)) {
  mDevice = &DesktopDevice::Install(setup.desktop);
  ShowIcon(mWindow);
  ZuliGlobalSplash::SetServices(GameSplashServices());
  if (!setup.level.empty() && !Resources().Find<Template>(kLevelFolder + setup.level)) {
    throw ContentError("There is no level \"" + setup.level + "\".");
  }
  RegisterAllComponents();
  if (setup.sound) mSound = std::make_unique<AudioOutput>();
  mScreen = std::make_unique<Screen>(mWindow);
  if (setup.level.empty()) {
    if (IsEditor()) {
      LoadLevel(kEditorFirstLevel);
    } else {
      LoadLevel(0);
    }
  } else {
    LoadLevel(setup.level);
  }
}

Game::~Game() {
  mScreen.reset();
  mSound.reset();
  mWorld.reset();
}

void Game::RunFrame(float seconds) { mWorld->RunFrame(seconds); }

void Game::SetPaused(bool paused) {
  if (std::exchange(mPaused, paused) == paused) return;
  mWorld->SetPaused(paused);
  if (mSound) mSound->SetPaused(paused);
}

std::string ContentFolderOf(const std::string& programPath) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::path program = fs::canonical(programPath, ignored);
  return (program.parent_path().parent_path() / "share" / "glimmora").lexically_normal();
}

}  // namespace glimmora
