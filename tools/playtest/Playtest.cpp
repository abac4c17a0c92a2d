/*
 * Runs a whole game offscreen in a temporary home and moves it on only when a step asks for
 * frames. Gestures forget the lines logged so far, queue their touches in the shared Input, run
 * frames until the queue is drained and then one more. Gestures and waits alike pass through
 * `RunFrame`, which takes the times for `Report`, lets answers from other threads arrive and turns
 * a logged fault into a StepFailure. The log listener fills the lines, their count and the faults
 * under `mLogMutex`, so whatever reads them takes that lock too.
 */
#include "playtest/Playtest.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "desktop/DesktopDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Widget.h"

namespace glimmora {
namespace {

constexpr double kPercentile = 0.99;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

// Made at its first use, so steps can be added before any Playtest exists, and all Playtests share
// it. A map keeps its entries in place when others are added, so the pointers that `FindStep`
// gives out stay valid.
std::map<std::string, Playtest::Handler>& Steps() {
  static std::map<std::string, Playtest::Handler> steps;
  return steps;
}

std::string MakeHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-playtest-XXXXXX").string();
  // mkdtemp writes the real name over the X's in the string itself, so `pattern` holds the path of
  // the new, empty folder afterwards.
  if (!mkdtemp(pattern.data())) throw StepFailure("cannot make a temporary home");
  return pattern;
}

// Called for each start with the same setup and home, so a restarted game finds the files that the
// one before it left there.
GameSetup SetupOf(const PlaytestSetup& setup, const std::string& home) {
  GameSetup game;
  game.size = setup.screen;
  game.level = setup.level;
  game.mode = WindowMode::Offscreen;
  game.sound = false;
  game.desktop.dataFolder = setup.contentFolder;
  game.desktop.folders = UserFolders::Below(home);
  game.desktop.settings = setup.settings;
  game.desktop.profile.apiLevel = setup.apiLevel;
  game.desktop.profile.operatingSystem = fmt::format("Android OS / API-{}", setup.apiLevel);
  if (setup.editor) game.desktop.profile.platform = Platform::MacEditor;
  // A test opens nothing outside the game: every handler is missing.
  game.desktop.launcher = [](const std::vector<std::string>&) { return false; };
  return game;
}

// Takes the nearest rank and never a value between two samples: the median of 4 values has rank 2,
// index 1, the lower of the middle two, and a share of 0.99 of 150 values gives index 148. The
// values come as a copy because they are sorted here.
double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// Where the file cannot be opened or read the answer is 0.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The middle of a mesh, or else where the UI would touch the object.
std::optional<Vec2> PlaceOnScreen(SceneObject& object) {
  const auto renderer = object.GetComponent<Renderer>();
  // A widget is placed by the UI even if it has a renderer as well, so only renderers outside the
  // UI go through the camera of their layer.
  if (!renderer || object.GetComponent<Widget>()) return ScreenPointOf(object);
  const auto camera = Camera::ForLayer(object.Layer());
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(renderer->WorldBounds().center);
  // A point behind the camera would still project to some x and y, so it counts as no place at
  // all.
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

// At least one frame, so a gesture of 0 seconds still makes a move to its end and the divisions by
// the number of frames hold.
int FramesFor(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * Playtest::kFramesPerSecond)));
}

}  // namespace

Playtest::Playtest(PlaytestSetup setup)
    : mHome(MakeHome()), mSetup(std::move(setup)), mDice(mSetup.seed), mRealTime(mSetup.realTime) {
  // Listening begins before the game starts, so faults during its start are kept too. The listener
  // only records them; `ThrowOnFault` throws later, on the thread that runs the test.
  mListener.emplace([this](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mLogMutex);
    ++mLinesLogged;
    mLinesSinceInput.emplace_back(line);
    if (level == LogLevel::Fault) mFaults.emplace_back(line);
  });
  StartGame();
}

void Playtest::StartGame() {
  mGame = std::make_unique<Game>(SetupOf(mSetup, mHome));
  // Seeded again at each start, so a restarted game begins with the same draws. `mDice` is apart
  // from this and goes on where it was.
  SeedRandom(mSetup.seed);
  mGame->TheScreen().SetDrawing(mSetup.drawEveryFrame);
  // Frames are drawn, and measured, without anti-aliasing; shots and the game's photos have it.
  mGame->TheScreen().SetAntiAliasing(false);
}

void Playtest::Restart() {
  NoteInput();
  // The game is told of the pause while it is still whole, and `Finish` then throws if that or the
  // teardown logged a fault.
  mGame->SetPaused(true);
  Finish();
  // The times and the floor were measured on the screen of the game that has just ended.
  mSamples.clear();
  mFloorMilliseconds.reset();
  StartGame();
}

Playtest::~Playtest() {
  // The order matters: the listener still hears what the game logs while it ends, and the home
  // goes last, when the game no longer uses it. Faults logged here are not thrown, as a destructor
  // must not throw; to see them, call `Finish` first.
  mGame.reset();
  mListener.reset();
  std::error_code ignored;
  std::filesystem::remove_all(mHome, ignored);
}

void Playtest::AddStep(const std::string& name, Handler handler) { Steps()[name] = std::move(handler); }

const Playtest::Handler* Playtest::FindStep(const Step& step) {
  // The first two words are tried before the first alone: `until log "x"` is found as "until log",
  // while `tap 100 200` misses as "tap 100" and is found as "tap". If neither is known the answer
  // is null.
  for (const std::string& name : {step.Word(0) + " " + (step.words.size() > 1 ? step.words[1] : ""), step.Word(0)}) {
    const auto found = Steps().find(name);
    if (found != Steps().end()) return &found->second;
  }
  return nullptr;
}

void Playtest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Rounds to whole frames and, unlike `FramesFor`, may come to none when the time is less than half
// a frame.
void Playtest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void Playtest::RunUntil(const std::function<bool()>& done, std::string_view what) {
  // Answers from other threads come in real time, which a busy machine can hold back for longer than the virtual
  // limit takes to run through; so a wait ends in failure only once real time has passed as well.
  const auto begun = std::chrono::steady_clock::now();
  // Asked before the first frame, so a condition that already holds costs no frame.
  for (int frame = 0; !done(); ++frame) {
    if (frame >= static_cast<int>(kUntilSeconds * kFramesPerSecond)) {
      if (std::chrono::steady_clock::now() - begun >= kUntilRealTime) {
        throw StepFailure(fmt::format("{} did not come within {} seconds", what, kUntilSeconds));
      }
      // Past the virtual limit frames go on, but slowly, which leaves the processor to the threads
      // that are awaited.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunFrame();
  }
}

void Playtest::Tap(Vec2 point) {
  NoteInput();
  Input& input = Shared<Input>();
  input.PushDown(kFirstFinger, point);
  input.PushUp(kFirstFinger, point);
  // Both events are already queued, and it takes frames to hand them on. The one frame after that
  // lets the game act on the last event before the next step looks at it.
  RunUntil([&] { return input.IsDrained(); }, "the tap");
  RunFrame();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  NoteInput();
  Input& input = Shared<Input>();
  input.PushDown(kFirstFinger, from);
  const int frames = FramesFor(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    // One move for each frame, beginning a step away from `from` and ending exactly at `to`: four
    // frames go to 25, 50, 75 and 100 percent of the way.
    input.PushMove(kFirstFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrame();
  }
  input.PushUp(kFirstFinger, to);
  RunUntil([&] { return input.IsDrained(); }, "the drag's end");
  RunFrame();
}

void Playtest::DragAlong(const std::vector<Vec2>& points, float seconds) {
  if (points.size() < 3) throw StepFailure("a drag along a way needs three points at least");
  NoteInput();
  Input& input = Shared<Input>();
  input.PushDown(kFirstFinger, points.front());
  RunFrame();
  input.PushMove(kFirstFinger, points[1]);
  RunFrame();
  // The way from the first point to the second is done in a single move and is not part of
  // `seconds`. The remaining legs share the time evenly, however long each is: 5 points in 3
  // seconds make 3 legs of 1 second.
  const int legs = static_cast<int>(points.size()) - 2;
  const int frames = std::max(FramesFor(seconds / static_cast<float>(legs)), 1);
  for (size_t leg = 2; leg < points.size(); ++leg) {
    for (int frame = 1; frame <= frames; ++frame) {
      input.PushMove(kFirstFinger,
                     Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(frames)));
      RunFrame();
    }
  }
  input.PushUp(kFirstFinger, points.back());
  RunUntil([&] { return input.IsDrained(); }, "the drag's end");
  RunFrame();
}

void Playtest::Pinch(Vec2 center, float fromDistance, float toDistance, float seconds) {
  NoteInput();
  Input& input = Shared<Input>();
  // The distance is that between the fingers, half of it to each side of the center: 200 around x
  // 500 puts them at 400 and 600.
  const auto offset = [](float distance) { return Vec2(distance / 2, 0); };
  input.PushDown(kFirstFinger, center - offset(fromDistance));
  input.PushDown(kSecondFinger, center + offset(fromDistance));
  const int frames = FramesFor(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    const float distance = Lerp(fromDistance, toDistance, static_cast<float>(frame) / static_cast<float>(frames));
    input.PushMove(kFirstFinger, center - offset(distance));
    input.PushMove(kSecondFinger, center + offset(distance));
    RunFrame();
  }
  input.PushUp(kFirstFinger, center - offset(toDistance));
  input.PushUp(kSecondFinger, center + offset(toDistance));
  RunUntil([&] { return input.IsDrained(); }, "the pinch's end");
  RunFrame();
}

void Playtest::TwoFingerDrag(Vec2 from, Vec2 move, float seconds) {
  NoteInput();
  Input& input = Shared<Input>();
  const Vec2 half(kTwoFingerGap / 2, 0);
  input.PushDown(kFirstFinger, from - half);
  input.PushDown(kSecondFinger, from + half);
  const int frames = FramesFor(seconds);
  // `move` is a way and not an end point: from (300, 400) with a move of (0, -100) the middle ends
  // at (300, 300). `at` lives outside the loop so that the fingers lift where they last were.
  Vec2 at = from;
  for (int frame = 1; frame <= frames; ++frame) {
    at = from + move * (static_cast<float>(frame) / static_cast<float>(frames));
    input.PushMove(kFirstFinger, at - half);
    input.PushMove(kSecondFinger, at + half);
    RunFrame();
  }
  input.PushUp(kFirstFinger, at - half);
  input.PushUp(kSecondFinger, at + half);
  RunUntil([&] { return input.IsDrained(); }, "the two fingers' end");
  RunFrame();
}

void Playtest::Back() {
  NoteInput();
  Shared<Input>().PushBack();
  RunUntil([] { return Shared<Input>().IsDrained(); }, "the back key");
  RunFrame();
}

Vec2 Playtest::PlaceOf(const std::string& name) {
  const auto object = FindObject(name);
  if (!object) throw StepFailure(fmt::format("there is no active object \"{}\"", name));
  std::optional<Vec2> place;
  // The finders are asked in the order they were added, and the first that answers decides; the
  // general rule comes only after them.
  for (const auto& finder : mPlaceFinders) {
    if ((place = finder(*object))) break;
  }
  if (!place) place = PlaceOnScreen(*object);
  // The far edges are outside: on a screen 1080 wide, x 1079.5 passes and 1080 fails. Failing here
  // keeps a gesture from touching nothing without a word.
  const bool onScreen = place && place->x >= 0 && place->y >= 0 && place->x < static_cast<float>(ScreenWidth()) &&
                        place->y < static_cast<float>(ScreenHeight());
  if (!onScreen) throw StepFailure(fmt::format("\"{}\" is not on the screen", name));
  return *place;
}

void Playtest::AddPlaceFinder(std::function<std::optional<Vec2>(SceneObject&)> finder) {
  mPlaceFinders.push_back(std::move(finder));
}

bool Playtest::WasLogged(std::string_view text) {
  const std::scoped_lock lock(mLogMutex);
  return std::ranges::any_of(mLinesSinceInput, [&](const std::string& line) { return Contains(line, text); });
}

// Counts from the start of the test; neither a new input nor a restart sets it back, so a
// difference between two calls is the number of lines between them.
int Playtest::LinesLogged() {
  const std::scoped_lock lock(mLogMutex);
  return mLinesLogged;
}

// Covers the frames since the last report or restart, as it clears the samples at its end. The
// floor is measured once for each game and then kept.
std::string Playtest::Report() {
  if (!mFloorMilliseconds) mFloorMilliseconds = mGame->TheScreen().MeasureFloorMilliseconds();
  std::vector<double> logic, draw;
  for (const Sample& sample : mSamples) {
    logic.push_back(sample.logic);
    // A frame with a draw time of 0 stays out of the draw figure, which it would pull down, but
    // still counts in the frames and the logic times.
    if (sample.draw > 0) draw.push_back(sample.draw);
  }
  const auto& objects = mGame->TheWorld().Objects();
  const auto alive = std::ranges::count_if(objects, [](const auto& object) { return object->IsAlive(); });
  nlohmann::ordered_json line{{"frames", mSamples.size()},
                              {"logic_ms", Rounded(Quantile(logic, 0.5))},
                              {"logic_ms_p99", Rounded(Quantile(logic, kPercentile))},
                              {"draw_ms", Rounded(Quantile(draw, 0.5))},
                              {"floor_ms", Rounded(*mFloorMilliseconds)},
                              {"rss_mb", Rounded(ResidentMegabytes())},
                              {"objects", alive},
                              {"textures", Texture::LiveCount()}};
  mSamples.clear();
  return line.dump();
}

void Playtest::RunFrame() {
  if (mRealTime) {
    std::this_thread::sleep_until(mNextFrame);
    // After a late frame the next is due one frame from now and not from the missed time, so a
    // slow stretch is not followed by a burst of frames catching up.
    mNextFrame =
        std::max(mNextFrame, std::chrono::steady_clock::now()) +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  }
  const auto start = std::chrono::steady_clock::now();
  mGame->RunFrame(kFrameSeconds);
  const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double draw = mGame->TheScreen().LastDrawMilliseconds();
  // What is not drawing counts as logic: 9 ms in all with 6 ms of drawing leave 3. It is kept from
  // going below 0, as the two times are measured separately.
  mSamples.push_back({std::max(0.0, total - draw), draw});
  // An answer from another thread arrives at the next frame, however fast that thread runs: the random draws, and
  // so the whole run, are then the same each time.
  mGame->Device().FinishDeliveries();
  ThrowOnFault();
}

void Playtest::Finish() {
  // Checked before and after, since ending the game can log faults of its own. If this first check
  // throws, the game is left for the destructor.
  ThrowOnFault();
  mGame.reset();
  ThrowOnFault();
}

void Playtest::ThrowOnFault() {
  const std::scoped_lock lock(mLogMutex);
  // Faults are never cleared, so once there is one each later frame fails too, with the first
  // fault as the message.
  if (!mFaults.empty()) throw StepFailure("a fault: " + mFaults.front());
}

void Playtest::NoteInput() {
  const std::scoped_lock lock(mLogMutex);
  mLinesSinceInput.clear();
}

}  // namespace glimmora
