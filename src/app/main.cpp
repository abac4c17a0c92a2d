// The game in a window of the desktop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/WindowEvents.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the display does not hold frames back, they come no faster than this.
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 60);

// The events object holds a pointer to the game, so it is made after it and destroyed before it.
void Play(glimmora::GameSetup setup) {
  glimmora::Game game(std::move(setup));
  glimmora::WindowEvents events(game);
  auto last = Clock::now();
  while (events.Pump() && !game.TheWorld().QuitRequested()) {
    // 1,000,000 / 60 gives 16,666 microseconds: after a round of 10 ms this sleeps for about 6.7
    // ms, after one of 20 ms it returns at once.
    std::this_thread::sleep_until(last + kShortestFrame);
    const auto now = Clock::now();
    // The exchange stores the new time and gives back the old one, in paused rounds too, so a long
    // pause does not pile up into one long frame.
    const float seconds = std::chrono::duration<float>(now - std::exchange(last, now)).count();
    // A paused game runs no frames, and the time that it was paused does not count.
    if (!game.IsPaused()) game.RunFrame(seconds);
  }
}

int Run(int argc, char** argv) {
  CLI::App app("Glimmora, a fashion game for children.", "glimmora");
  std::string size = glimmora::kDefaultSize;
  bool fullscreen = false;
  std::string level;
  std::string publisherConfig;
  app.add_option("--size", size, "The screen's size in points, as WxH")->capture_default_str();
  app.add_flag("--fullscreen", fullscreen, "Fills the display");
  app.add_option("--level", level, "Opens this level instead of the first");
  app.add_option("--publisher-config", publisherConfig, "Gives the publisher's SDK this configuration")
      ->check(CLI::ExistingFile);
  // The macro returns from Run with CLI11's exit code after --help or a bad argument, so nothing
  // below runs then.
  CLI11_PARSE(app, argc, argv);

  glimmora::GameSetup setup;
  setup.size = glimmora::ParseSize(size);
  setup.mode = fullscreen ? glimmora::WindowMode::Fullscreen : glimmora::WindowMode::Windowed;
  setup.level = level;
  setup.desktop.dataFolder = glimmora::ContentFolderOf("/proc/self/exe");
  setup.desktop.folders = glimmora::UserFolders::OfUser();
  // Without the option the key stays absent instead of holding an empty path.
  if (!publisherConfig.empty()) setup.desktop.settings["publisher_config"] = publisherConfig;
  Play(std::move(setup));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Whatever is thrown as a std::exception ends here, after Play's objects are destroyed, as a
    // message on stderr and exit code 1.
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimmora: %s\n", error.what());
    return 1;
  }
}
