/*
 * Pushes SDL events into the queue, lets WindowEvents pump them into a running Game and checks
 * what a component in the game's first level noticed. The game builds that component from JSON, so
 * the tests hold no pointer to it and read its static list of notes instead. Each test first plays
 * a few frames without events, then compares the notes or their number.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "app/Game.h"
#include "app/WindowEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Files.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// Notes what the game's fingers, its back key and its pauses do.
struct Witness : Component {
  void OnFrame() override {
    for (const Finger& finger : Shared<Input>().Fingers()) {
      if (finger.state == Finger::State::Down)
        notes.push_back(fmt::format("down {} {}", finger.position.x, finger.position.y));
      if (finger.state == Finger::State::Up)
        notes.push_back(fmt::format("up {} {}", finger.position.x, finger.position.y));
    }
    if (Shared<Input>().BackReleased()) notes.push_back("back");
  }
  void OnPause(bool paused) override { notes.push_back(paused ? "paused" : "resumed"); }

  // Static, because the game creates the witness itself; the list therefore outlives each game,
  // and the fixture empties it before a test.
  static inline std::vector<std::string> notes;
};

// A game in a window of 640 by 360 that shows nothing, whose first level holds a witness.
struct WindowInput : testing::Test {
  WindowInput() {
    std::filesystem::create_directories(mContent / "boot/levels");
    WriteWholeFile(mContent / "boot/levels/order.json", BytesOf(R"(["Start"])"));
    WriteWholeFile(mContent / "boot/levels/Start.json",
                   BytesOf(R"([{"name": "Witness", "components": {"Witness": {}}}])"));
    GameSetup setup;
    setup.size = {640, 360};
    setup.mode = WindowMode::Offscreen;
    setup.sound = false;
    setup.desktop.dataFolder = mContent.Path();
    setup.desktop.folders = UserFolders::Below(mContent / "home");
    mGame.emplace(setup);
    // The level names Witness in its JSON, so the type must be registered before the frames that
    // build the level; the constructor runs none.
    Shared<ComponentRegistry>().Add<Witness>();
    mEvents.emplace(*mGame);
    mGame->TheScreen().SetDrawing(false);
    Witness::notes.clear();
  }

  // Hands the events to the window, then plays frames.
  bool Play(std::initializer_list<SDL_Event> events, int frames = 3) {
    // All events are queued before the one Pump, so a press and its release can both arrive ahead
    // of the next frame. The frames run even when Pump returned false.
    for (SDL_Event event : events) SDL_PushEvent(&event);
    const bool open = mEvents->Pump();
    for (int i = 0; i < frames; ++i) mGame->RunFrame(1.f / 60);
    return open;
  }

  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.button = {.type = type,
                    .button = button,
                    .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .x = x,
                    .y = y};
    return event;
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.key.type = SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event WindowChange(Uint8 change) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
  }

  // Members are destroyed in reverse order: first the events, which were built from the game, then
  // the game, then the folder it reads from.
  TempFolder mContent;
  std::optional<Game> mGame;
  std::optional<WindowEvents> mEvents;
};

TEST_F(WindowInput, TheLeftButtonIsAFingerATouchIsOneAndEscapeTheBackKey) {
  Play({});
  Play({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 60)});
  SDL_Event touch{};
  touch.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.25f, .y = 0.5f};
  Play({touch});
  touch.tfinger.type = SDL_FINGERUP;
  Play({touch});
  Play({Key(SDLK_ESCAPE), Key(SDLK_SPACE)});
  // SDL counts y from the top and the game from the bottom, so a click at 60 in a window 360 high
  // is noted at 360 - 60 = 300. A touch comes in fractions of the window: 0.25 * 640 = 160 and 0.5
  // * 360 = 180. The space key leaves no note.
  EXPECT_THAT(Witness::notes, ElementsAre("down 100 300", "up 100 300", "down 160 180", "up 160 180", "back"));
}

TEST_F(WindowInput, TheRightButtonIsTwoFingersAndTheWheelAPinch) {
  const auto downs = [] {
    return std::ranges::count_if(Witness::notes, [](const auto& note) { return note.starts_with("down"); });
  };
  const auto ups = [] {
    return std::ranges::count_if(Witness::notes, [](const auto& note) { return note.starts_with("up"); });
  };
  Play({});
  Play({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 320, 180)});
  EXPECT_EQ(downs(), 2);
  Play({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 330, 180)});
  EXPECT_EQ(ups(), 2);

  SDL_Event wheel{};
  wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1, .mouseX = 320, .mouseY = 180};
  // Sixty frames make one second, long enough for the pinch to lift its fingers again. The notes
  // add up over the test: two downs from the right button and two from the wheel give four.
  Play({wheel}, 60);
  EXPECT_EQ(downs(), 4);
  EXPECT_EQ(ups(), 4);
}

TEST_F(WindowInput, MinimisingPausesAndClosingPausesFirst) {
  Play({});
  Play({WindowChange(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(mGame->IsPaused());
  // A paused game hears no touches.
  Play({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60)});
  Play({WindowChange(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_FALSE(mGame->IsPaused());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // No frame runs here, so the last "paused" note must come from within Pump, before the caller
  // learns that the window closes.
  EXPECT_FALSE(Play({quit}, 0));
  EXPECT_THAT(Witness::notes, ElementsAre("paused", "resumed", "paused"));
}

}  // namespace
}  // namespace glimmora
