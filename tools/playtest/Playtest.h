#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "playtest/Script.h"

namespace glimmora {

class Playtest;

struct PlaytestSetup {
  PixelSize screen{1366, 768};
  std::uint32_t seed = 1;
  // The Android API level of the phone that the desktop passes for.
  int apiLevel = 29;
  // Or the desktop passes for the editor.
  bool editor = false;
  // The level to open, as the game's --level does; empty for the first one.
  std::string level;
  // Draws every frame, not only for shots.
  bool drawEveryFrame = false;
  // Plays no faster than the virtual clock, so that work on other threads, such as a download, takes as many frames
  // as it would on a phone.
  bool realTime = false;
  // Holds boot/, streaming/ and expansion/.
  std::string contentFolder;
  // These replace what the settings file says.
  std::map<std::string, std::string> settings;
};

// What the monkey needs to know of the game that it plays. Each may be left empty.
struct MonkeyHooks {
  // Places on the screen where a touch would make something happen; by default those of the UI's touch listeners.
  std::function<std::vector<Vec2>()> responsivePlaces;
  // Whether a switch between scenes is running.
  std::function<bool()> isSwitching;
  // Rises each time the game responds to a touch or key. Without it, what the game logs counts.
  std::function<int()> responses;
  // Whether the back key would quit without asking, as it does on the splash.
  std::function<bool()> backQuits;
  // Tells one scene from the next: it changes as soon as a switch has made the new scene.
  std::function<const void*()> currentScene;
  // Whether a panel is on its way in or out.
  std::function<bool()> panelsMoving;
  // Places on the screen where the heroine shows, her hair among them; none while she is hidden.
  std::function<std::vector<Vec2>()> characterPlaces;
};

// Runs the real game, with no display and on a virtual clock, for the steps of one script.
class Playtest {
 public:
  using Handler = std::function<void(Playtest&, const Step&)>;

  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
  static constexpr float kUntilSeconds = 120;
  static constexpr std::chrono::seconds kUntilRealTime{5};
  static constexpr float kTwoFingerGap = 120;

  explicit Playtest(PlaytestSetup setup);
  ~Playtest();
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;

  // A step of one word, or of two as in "until object"; the longer name wins.
  static void AddStep(const std::string& name, Handler handler);
  static const Handler* FindStep(const Step& step);

  Game& TheGame() { return *mGame; }
  // The temporary home of the game, with its stores and its pictures.
  const std::string& Home() const { return mHome; }
  bool HasQuit() { return mGame->TheWorld().QuitRequested(); }
  MonkeyHooks& Monkey() { return mMonkey; }
  std::mt19937& Dice() { return mDice; }

  // These play frames, and throw `StepFailure` on a fault.
  void RunFrames(int count);
  void RunSeconds(float seconds);
  // Until `done` holds; fails, naming `what`, after 120 game seconds.
  void RunUntil(const std::function<bool()>& done, std::string_view what);

  // Touches in pixels from the bottom left, which then play out.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  // One finger through the points, evenly in time from one to the next after the first, which it reaches in one
  // frame: the drag then starts exactly there.
  void DragAlong(const std::vector<Vec2>& points, float seconds);
  void Pinch(Vec2 center, float fromDistance, float toDistance, float seconds);
  // Two fingers side by side, `kTwoFingerGap` apart around the start, that move together by `move`.
  void TwoFingerDrag(Vec2 from, Vec2 move, float seconds);
  void Back();

  // Where an active object shows on the screen. Fails when there is none of that name, or it is off the screen.
  Vec2 PlaceOf(const std::string& name);
  // Lets another layer tell where objects of its own kind show; the first that answers holds.
  void AddPlaceFinder(std::function<std::optional<Vec2>(SceneObject&)> finder);

  // Whether a line with the text has been logged since the last touch or key.
  bool WasLogged(std::string_view text);
  int LinesLogged();

  // The line of JSON for `report`, on the frames since the last.
  std::string Report();

  // Closes the game as its window's closing would, pausing it first, and starts it again from level 0 in the same
  // home, so that what it stored is there.
  void Restart();

  // Ends the game, and fails on a fault that came since the last frame or while it ended.
  void Finish();

 private:
  struct Sample {
    double logic;
    double draw;
  };

  void StartGame();
  void RunFrame();
  void ThrowOnFault();
  void NoteInput();

  std::string mHome;
  PlaytestSetup mSetup;
  std::unique_ptr<Game> mGame;
  std::mt19937 mDice;
  MonkeyHooks mMonkey;
  std::vector<std::function<std::optional<Vec2>(SceneObject&)>> mPlaceFinders;

  std::mutex mLogMutex;
  std::vector<std::string> mLinesSinceInput;
  std::vector<std::string> mFaults;
  int mLinesLogged = 0;
  std::optional<LogListener> mListener;

  std::vector<Sample> mSamples;
  std::optional<double> mFloorMilliseconds;
  bool mRealTime = false;
  std::chrono::steady_clock::time_point mNextFrame;
};

}  // namespace glimmora
