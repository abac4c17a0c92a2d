/*
 * Checks the easing curves by themselves, then the tweens that move, turn and follow paths with
 * them, and last the approach functions. A tween is started once and advances as the world runs
 * its frames, whereas an approach function moves its target a little per call and is called anew
 * before each frame. The fixture provides one object to move and a counter for arrivals. Most
 * tests stop partway to compare the position, then run on to see that the tween arrives exactly
 * and reports it once.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/Path.h"
#include "engine/animation/Tween.h"
#include "engine/core/Names.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

TEST(Eases, StartAtNothingAndEndAtTheWholeWithoutJumps) {
  // The loop relies on the eases being numbered without gaps from 0, with Punch as the last; one
  // added behind Punch would go untested.
  for (int index = 0; index <= static_cast<int>(Ease::Punch); ++index) {
    const auto ease = static_cast<Ease>(index);
    const std::string name(EnumName(ease));
    EXPECT_EQ(Eased(ease, 0), 0) << name;
    // Punch swings out and comes back, so it ends at 0 where the others end at 1. Times outside 0
    // to 1 give the value of the nearer end.
    EXPECT_EQ(Eased(ease, 1), ease == Ease::Punch ? 0 : 1) << name;
    EXPECT_EQ(Eased(ease, -1), 0) << name;
    EXPECT_EQ(Eased(ease, 2), Eased(ease, 1)) << name;
    constexpr int kSteps = 1000;
    float largestStep = 0;
    for (int step = 0; step < kSteps; ++step) {
      const float now = static_cast<float>(step) / kSteps;
      largestStep = std::max(largestStep, std::abs(Eased(ease, now + 1.f / kSteps) - Eased(ease, now)));
    }
    // The bound has to let steep but unbroken curves pass. A circular ease covers sqrt(1 - 0.999 *
    // 0.999), about 0.045, in its last step of 0.001.
    EXPECT_LT(largestStep, 0.06f) << name;
  }
}

TEST(Eases, HaveTheirShapes) {
  struct Case {
    Ease ease;
    float at, expected;
  };
  // The expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
  // OutExpo is scaled to reach exactly 1, so at 0.5 it is (1 - 1 / 32) / (1 - 1 / 1024) = 0.9697,
  // where the unscaled 0.9688 would miss the tolerance. OutBounce first touches 1 at 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InQuint, 0.5f, 0.03125f},  {Ease::InSine, 1.f / 3, 0.1340f},
      {Ease::OutExpo, 0.5f, 0.9697f},    {Ease::InCirc, 0.6f, 0.2f},       {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::OutBounce, 1.f / 2.75f, 1}, {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& [ease, at, expected] : cases) EXPECT_NEAR(Eased(ease, at), expected, 0.0005f) << EnumName(ease);

  // Samples the curve in hundredths to find how far it shoots past its end. A bounce, unlike the
  // back, elastic and spring eases, must not pass 1 at all.
  const auto peak = [](Ease ease) {
    float highest = 0;
    for (float t = 0; t < 1; t += 0.01f) highest = std::max(highest, Eased(ease, t));
    return highest;
  };
  EXPECT_GT(peak(Ease::OutBack), 1.05f);
  EXPECT_GT(peak(Ease::OutElastic), 1.1f);
  EXPECT_GT(peak(Ease::Spring), 1.05f);
  EXPECT_GT(peak(Ease::Punch), 0.3f);
  EXPECT_LE(peak(Ease::OutBounce), 1);
}

class Tweens : public WorldTest {
 protected:
  Ref<Transform> mover = SceneObject::Create("mover")->Trans();
  int arrivals = 0;

  void CountArrival(Tween& tween) {
    tween.onDone.Add(&mover->Object(), [this] { ++arrivals; });
  }
};

TEST_F(Tweens, ArriveExactlyOnceAndEaseOutExponentiallyByDefault) {
  CountArrival(MoveTo(mover, {2, 0, 0}, Space::World, 1));
  RunSeconds(0.5f);
  EXPECT_NEAR(mover->Position().x, 2 * Eased(Ease::OutExpo, 0.5f), 0.001f);
  RunSeconds(0.5f);
  // The arrival is compared exactly, so rounding in the last step must not leave the object beside
  // its goal.
  EXPECT_EQ(mover->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(arrivals, 1);
  RunSeconds(1);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Tweens, ReplaceARunningOneOfTheirKindOnly) {
  CountArrival(MoveTo(mover, {2, 0, 0}, Space::World, 1));
  RotateTo(mover, {0, 90, 0}, Space::World, 1, Ease::Linear);
  RunSeconds(0.5f);
  CountArrival(MoveTo(mover, {0, 3, 0}, Space::World, 1, Ease::Linear));
  RunSeconds(1);
  // The first move was replaced halfway and must not report an arrival, so just the second one
  // counts. The turn is of another kind and runs on to its 90 degrees.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(mover->Position(), Vec3(0, 3, 0));
  EXPECT_NEAR(mover->Euler().y, 90, 0.01f);
}

TEST_F(Tweens, StandStillAndCallNothingWhileTheirObjectIsInactive) {
  struct Owner : Component {};
  const auto owner = mover->Object().AddComponent<Owner>();
  std::vector<float> applied;
  TweenValue(*owner, 0, 1, 1, Ease::Linear, [&](float value) { applied.push_back(value); });
  CountArrival(MoveTo(mover, {1, 0, 0}, Space::Local, 1, Ease::Linear));
  RunSeconds(0.5f);
  mover->Object().SetActive(false);
  // From here on the value tween must make no further call, though the two seconds that follow are
  // longer than the tween itself.
  const size_t calls = applied.size();
  RunSeconds(2);
  EXPECT_EQ(applied.size(), calls);
  EXPECT_EQ(arrivals, 0);
  EXPECT_NEAR(mover->LocalPosition().x, 0.5f, 0.001f);

  mover->Object().SetActive(true);
  // The inactive time did not count: half a second was used before it, and the other half
  // completes both tweens.
  RunSeconds(0.5f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(applied.back(), 1);
}

TEST_F(Tweens, DieWithTheirObject) {
  const auto watcher = SceneObject::Create("watcher");
  // The listener is tied to an object that lives on. Were it tied to the mover, silence could also
  // mean that the listener had gone with it.
  MoveTo(mover, {1, 0, 0}, Space::World, 0.5f).onDone.Add(watcher.Get(), [this] { ++arrivals; });
  RunSeconds(0.25f);
  Destroy(mover->Object());
  RunSeconds(1);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(Tweens, WalkAPathAtEvenSpeedThroughEveryPoint) {
  // The points lie 1, 1 and 3 apart. A walk that spent equal time between each pair would take
  // strides three times as long at the end, which the comparison of strides below rules out.
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {4, 1, 0}};
  MoveAlong(mover, points, Space::World, 1, Ease::Linear);
  // The mover is put on the first point by the call itself, before a frame runs.
  EXPECT_EQ(mover->Position(), points[0]);
  std::vector<Vec3> visited{mover->Position()};
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    visited.push_back(mover->Position());
  }
  EXPECT_TRUE(IsNear(visited.back(), points.back()));
  std::vector<float> strides;
  for (size_t i = 1; i < visited.size(); ++i) strides.push_back(glm::distance(visited[i - 1], visited[i]));
  const auto [shortest, longest] = std::ranges::minmax(strides);
  EXPECT_LT(longest / shortest, 1.05f);
  for (const Vec3& point : points) {
    const auto nearest = std::ranges::min(visited, {}, [&](Vec3 place) { return glm::distance(place, point); });
    // Frames need not land on a point, so it is enough that some visited place lies within one
    // stride of it.
    EXPECT_LT(glm::distance(nearest, point), longest);
  }
}

TEST_F(Tweens, FindTheirPathsByTheNameOfTheirObject) {
  Build(R"({"name": "camera_focus", "components": {"NamedPath": {"points": [[0, 0, 0], [1, 2, 3]]}}})");
  EXPECT_THAT(NamedPath::Points("camera_focus"), ElementsAre(Vec3(0, 0, 0), Vec3(1, 2, 3)));
  // An unknown name throws instead of giving an empty path.
  EXPECT_THROW(NamedPath::Points("camera_motion"), ContentError);
}

TEST_F(Tweens, FaceTheirLookTargetAndSendTheirMessage) {
  struct Receiver : Component {
    bool OnMessage(std::string_view message, const std::string& /*text*/) override {
      heard.emplace_back(message);
      return true;
    }
    std::vector<std::string> heard;
  };
  const auto receiver = Spawn<Receiver>("receiver");
  const Ref<Transform> target = SceneObject::Create("target")->Trans();
  target->SetPosition({0, 0, 10});
  Tween& tween = MoveAlong(mover, {{-5, 0, 0}, {5, 0, 0}}, Space::World, 1);
  tween.lookAt = target;
  tween.SendWhenDone(receiver->Object(), "OnArrived");
  RunSeconds(0.5f);
  // The expected direction is taken from where the mover is now, so it holds whatever the ease has
  // made of the half second.
  EXPECT_TRUE(IsNear(mover->Forward(), glm::normalize(target->Position() - mover->Position())));
  RunSeconds(0.5f);
  EXPECT_THAT(receiver->heard, ElementsAre("OnArrived"));
}

TEST_F(Tweens, WaitWhilePaused) {
  MoveTo(mover, {1, 0, 0}, Space::World, 1, Ease::Linear);
  RunSeconds(0.25f);
  PauseTweens(mover, true);
  RunSeconds(1);
  EXPECT_NEAR(mover->Position().x, 0.25f, 0.001f);
  PauseTweens(mover, false);
  // The second spent paused adds nothing: 0.25 before it and 0.75 after it make up the whole
  // duration.
  RunSeconds(0.75f);
  EXPECT_EQ(mover->Position().x, 1);
}

TEST_F(Tweens, ApproachAMovingTargetWithoutOvershooting) {
  const Vec3 goal(1, 0, 0);
  float gap = 1;
  for (int frame = 0; frame < 30; ++frame) {
    ApproachPosition(mover, goal, 0.5f);
    RunFrames();
    const float now = glm::distance(mover->Position(), goal);
    // The distance may shrink or stay but not grow, which would show a swing past the goal.
    EXPECT_LE(now, gap);
    gap = now;
  }
  // Critically damped: most of the way in the given time, none of it beyond.
  EXPECT_LT(gap, 0.06f);
  EXPECT_LE(mover->Position().x, 1);
  for (int frame = 0; frame < 120; ++frame) {
    // The goal jumps while the object is still settling on the old one, and it must come to rest
    // at the new one as well.
    ApproachPosition(mover, {1, 2, 0}, 0.5f);
    RunFrames();
  }
  EXPECT_TRUE(IsNear(mover->Position(), {1, 2, 0}, 0.001f));
}

TEST_F(Tweens, ApproachALookAndATurn) {
  for (int frame = 0; frame < 120; ++frame) {
    ApproachLookAt(mover, {5, 0, 0}, 0.5f);
    RunFrames();
  }
  EXPECT_TRUE(IsNear(mover->Forward(), kRight, 0.001f));
  // Half a turn about z leaves the object's up pointing down, and this starts from the look along
  // x reached above.
  const Quat upsideDown = FromEuler({0, 0, 180});
  for (int frame = 0; frame < 120; ++frame) {
    ApproachRotation(mover, upsideDown, 0.5f);
    RunFrames();
  }
  EXPECT_TRUE(IsNear(mover->Up(), -kUp, 0.001f));
}

}  // namespace
}  // namespace glimmora
