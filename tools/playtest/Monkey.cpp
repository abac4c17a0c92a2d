#include "desktop/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/ui/Picking.h"
#include "playtest/GenericSteps.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

constexpr float kLongestSwitch = 30;
constexpr float kLongestSilence = 60;
constexpr float kShortestPause = 0.1f, kLongestPause = 0.8f;
constexpr float kShortestMove = 0.1f, kLongestMove = 0.6f;
constexpr float kClosestFingers = 40, kFarthestFingers = 400;
// A rushing monkey hurries for this long once a new scene has been made, and while a panel moves.
constexpr float kRushSeconds = 5;
constexpr float kShortestRushPause = 0.03f, kLongestRushPause = 0.25f;

enum class Act { Tap, Drag, Pinch, Back, Button, Character };

std::vector<Vec2> TouchablePlaces() {
  std::vector<Vec2> places;
  for (const Touchable& touchable : TouchableUi()) places.push_back(touchable.screenPoint);
  return places;
}

// One back key in twenty, the rest touches; a tap is the most common.
constexpr std::array kActs{std::pair{Act::Tap, 10}, std::pair{Act::Drag, 5}, std::pair{Act::Pinch, 4},
                           std::pair{Act::Back, 1}};
// In a rush: the new scene's buttons, the back key and the heroine, again and again.
constexpr std::array kRushActs{std::pair{Act::Button, 4}, std::pair{Act::Back, 2}, std::pair{Act::Character, 4}};

class Monkey {
 public:
  Monkey(Playtest& test, float seconds, bool rushes) : mTest(test), mEnd(TimeSinceStart() + seconds), mRushes(rushes) {}

  void Play() {
    mLastResponses = Responses();
    while (TimeSinceStart() < mEnd) {
      if (mTest.HasQuit()) throw StepFailure("the game has quit");
      const float before = TimeSinceStart();
      const bool rushing = Rushing();
      ActOnce(rushing);
      mTest.RunSeconds(rushing ? Between(kShortestRushPause, kLongestRushPause)
                               : Between(kShortestPause, kLongestPause));
      Watch(TimeSinceStart() - before);
    }
  }

 private:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(mTest.Dice()); }
  bool Toss() { return std::bernoulli_distribution(0.5)(mTest.Dice()); }

  template <size_t N>
  Act Choose(const std::array<std::pair<Act, int>, N>& acts) {
    int total = 0;
    for (const auto& [act, weight] : acts) total += weight;
    int pick = std::uniform_int_distribution(0, total - 1)(mTest.Dice());
    for (const auto& [act, weight] : acts) {
      if ((pick -= weight) < 0) return act;
    }
    return Act::Tap;
  }

  const void* CurrentScene() { return mTest.Monkey().currentScene ? mTest.Monkey().currentScene() : nullptr; }

  // A rush starts when a new scene has been made, while the switch still uncovers it, and lasts a few seconds; it
  // goes on while a panel moves. The scene that shows when the monkey starts counts as new.
  bool Rushing() {
    if (!mRushes) return false;
    if (const void* scene = CurrentScene(); scene != mScene) {
      mScene = scene;
      if (scene) mRushEnd = TimeSinceStart() + kRushSeconds;
    }
    return TimeSinceStart() < mRushEnd || (mTest.Monkey().panelsMoving && mTest.Monkey().panelsMoving());
  }

  std::optional<Vec2> AnyOf(const std::vector<Vec2>& places) {
    if (places.empty()) return std::nullopt;
    return places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(mTest.Dice())];
  }

  // Where something responds, when the game tells; else where a touch is taken.
  std::vector<Vec2> ResponsivePlaces() {
    return mTest.Monkey().responsivePlaces ? mTest.Monkey().responsivePlaces() : TouchablePlaces();
  }

  // Half of the touches go where something responds, when the game tells where that is.
  Vec2 Target() {
    if (const auto place = AnyOf(ResponsivePlaces()); place && Toss()) return *place;
    return AnyPlace();
  }

  Vec2 AnyPlace() {
    return {Between(0, static_cast<float>(ScreenWidth() - 1)), Between(0, static_cast<float>(ScreenHeight() - 1))};
  }

  void ActOnce(bool rushing) {
    // A dialog gets its last button, so quitting is never confirmed.
    DesktopDevice& device = mTest.TheGame().Device();
    if (device.HasOpenDialog()) {
      const auto place = device.DialogButtonPlace(2) ? device.DialogButtonPlace(2) : device.DialogButtonPlace(1);
      if (place) mTest.Tap(*place);
      return;
    }
    switch (rushing ? Choose(kRushActs) : Choose(kActs)) {
      case Act::Button:
        mTest.Tap(AnyOf(ResponsivePlaces()).value_or(AnyPlace()));
        break;
      case Act::Character: {
        const auto places = mTest.Monkey().characterPlaces ? mTest.Monkey().characterPlaces() : std::vector<Vec2>{};
        mTest.Tap(AnyOf(places).value_or(AnyPlace()));
        break;
      }
      case Act::Tap:
        mTest.Tap(Target());
        break;
      case Act::Drag:
        mTest.Drag(Target(), Target(), Between(kShortestMove, kLongestMove));
        break;
      case Act::Pinch:
        mTest.Pinch(Target(), Between(kClosestFingers, kFarthestFingers), Between(kClosestFingers, kFarthestFingers),
                    Between(kShortestMove, kLongestMove));
        break;
      case Act::Back:
        // A back key that would quit without asking is left out, as a tap is all that remains to play.
        if (mTest.Monkey().backQuits && mTest.Monkey().backQuits()) {
          mTest.Tap(Target());
        } else {
          mTest.Back();
        }
        break;
    }
  }

  int Responses() { return mTest.Monkey().responses ? mTest.Monkey().responses() : mTest.LinesLogged(); }

  void Watch(float seconds) {
    const bool switching = mTest.Monkey().isSwitching && mTest.Monkey().isSwitching();
    mSwitchSeconds = switching ? mSwitchSeconds + seconds : 0;
    if (mSwitchSeconds > kLongestSwitch) throw StepFailure("a switch of scenes has lasted 30 seconds");
    const int responses = Responses();
    mSilentSeconds = responses != std::exchange(mLastResponses, responses) ? 0 : mSilentSeconds + seconds;
    if (mSilentSeconds > kLongestSilence) throw StepFailure("nothing has responded for 60 seconds");
  }

  Playtest& mTest;
  float mEnd;
  float mSwitchSeconds = 0;
  float mSilentSeconds = 0;
  int mLastResponses = 0;
  bool mRushes;
  const void* mScene = nullptr;
  float mRushEnd = 0;
};

}  // namespace

void RunMonkey(Playtest& test, float seconds, bool rushes) { Monkey(test, seconds, rushes).Play(); }

}  // namespace glimmora
