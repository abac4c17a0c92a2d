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

enum class Act { Tap, Drag, Pinch, Back };

std::vector<Vec2> TouchablePlaces() {
  std::vector<Vec2> places;
  for (const Touchable& touchable : TouchableUi()) places.push_back(touchable.screenPoint);
  return places;
}

// One back key in twenty, the rest touches; a tap is the most common.
constexpr std::array kActs{std::pair{Act::Tap, 10}, std::pair{Act::Drag, 5}, std::pair{Act::Pinch, 4},
                           std::pair{Act::Back, 1}};

class Monkey {
 public:
  Monkey(Playtest& test, float seconds) : mTest(test), mEnd(TimeSinceStart() + seconds) {}

  void Play() {
    mLastResponses = Responses();
    while (TimeSinceStart() < mEnd) {
      if (mTest.HasQuit()) throw StepFailure("the game has quit");
      const float before = TimeSinceStart();
      ActOnce();
      mTest.RunSeconds(Between(kShortestPause, kLongestPause));
      Watch(TimeSinceStart() - before);
    }
  }

 private:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(mTest.Dice()); }
  bool Toss() { return std::bernoulli_distribution(0.5)(mTest.Dice()); }

  Act Choose() {
    int total = 0;
    for (const auto& [act, weight] : kActs) total += weight;
    int pick = std::uniform_int_distribution(0, total - 1)(mTest.Dice());
    for (const auto& [act, weight] : kActs) {
      if ((pick -= weight) < 0) return act;
    }
    return Act::Tap;
  }

  // Half of the touches go where something responds, when the game tells where that is.
  Vec2 Target() {
    const auto places = mTest.Monkey().responsivePlaces ? mTest.Monkey().responsivePlaces() : TouchablePlaces();
    if (!places.empty() && Toss()) {
      return places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(mTest.Dice())];
    }
    return {Between(0, static_cast<float>(ScreenWidth() - 1)), Between(0, static_cast<float>(ScreenHeight() - 1))};
  }

  void ActOnce() {
    // A dialog gets its last button, so quitting is never confirmed.
    DesktopDevice& device = mTest.TheGame().Device();
    if (device.HasOpenDialog()) {
      const auto place = device.DialogButtonPlace(2) ? device.DialogButtonPlace(2) : device.DialogButtonPlace(1);
      if (place) mTest.Tap(*place);
      return;
    }
    switch (Choose()) {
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
};

}  // namespace

void RunMonkey(Playtest& test, float seconds) { Monkey(test, seconds).Play(); }

}  // namespace glimmora
