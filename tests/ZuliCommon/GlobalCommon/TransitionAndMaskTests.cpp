/*
 * Drives a panel's transitions and a screen mask's fade in time stepped by hand. A panel finishes
 * at once when it has nothing to play, otherwise through an animation clip or a routine supplied
 * by the scene, and its two events are collected in heard so that their order can be compared. The
 * mask's fade is a routine run by another component, and the curve arithmetic is tested alone at
 * the end.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextureWidget.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using namespace ZuliCommon::GlobalCommon;
using Status = ZuliUITransitionPlayer::GameUIPanelStatus;

// The event sits at 1, the clip's full length, so it fires as the clip ends.
std::shared_ptr<Clip> ClipWithEnd(const std::string& name, const std::string& event) {
  auto clip = std::make_shared<Clip>();
  clip->SetName(name);
  clip->length = 1;
  clip->events.push_back({1, event});
  return clip;
}

// Members are initialised before the constructor body runs, so panel is already spawned when the
// listeners are added to it.
class TransitionPlayer : public WorldTest {
 protected:
  TransitionPlayer() {
    panel->onUIAppeared.Add(&listener, [this](ZuliUITransitionPlayer&) { heard.emplace_back("appeared"); });
    panel->onUIDisappeared.Add(&listener, [this](ZuliUITransitionPlayer&) { heard.emplace_back("disappeared"); });
  }

  void GiveClips() {
    animation = panel->Object().AddComponent<Animation>();
    animation->AddClip(ClipWithEnd("in", "OnAppeared"));
    animation->AddClip(ClipWithEnd("out", "OnDisappeared"));
    panel->appearAnimationClip = "in";
    panel->disappearAnimationClip = "out";
  }

  Ref<ZuliUITransitionPlayer> panel = Spawn<ZuliUITransitionPlayer>("UI Root (2D) - Transition");
  Ref<Animation> animation;
  Tracked listener;
  std::vector<std::string> heard;
};

TEST_F(TransitionPlayer, CompletesAtOnceWithoutClipsAndRepeatsWhatIsDone) {
  panel->Disappear();
  EXPECT_THAT(heard, testing::ElementsAre("disappeared"));
  panel->Appear();
  panel->Appear();
  EXPECT_THAT(heard, testing::ElementsAre("disappeared", "appeared", "appeared"));
  EXPECT_TRUE(panel->IsShowed());
}

TEST_F(TransitionPlayer, PlaysItsClipsAndReversesFromTheMirroredPoint) {
  GiveClips();
  panel->Appear();
  EXPECT_EQ(panel->Status(), Status::Appear);
  panel->Appear();
  EXPECT_TRUE(heard.empty());
  RunSeconds(1.1f);
  EXPECT_THAT(heard, testing::ElementsAre("appeared"));
  panel->Disappear();
  RunSeconds(0.3f);
  // About 0.3 of the way out, the way in starts near 0.7. Some 0.3 seconds remain, so 0.35 are
  // enough, while a start from zero would need a whole second.
  const float through = animation->NormalizedTime("out");
  panel->Appear();
  EXPECT_TRUE(animation->IsPlaying("in"));
  EXPECT_NEAR(animation->NormalizedTime("in"), 1 - through, 0.001f);
  RunSeconds(0.35f);
  EXPECT_THAT(heard, testing::ElementsAre("appeared", "appeared"));
}

// The arguments are taken by value because the routine outlives the call that made it; a reference
// to end could dangle across the wait. The transition is complete once end is called.
Routine Transition(float start, std::function<void()> end, std::vector<float>* starts) {
  starts->push_back(start);
  co_await Seconds(0.5f);
  end();
}

TEST_F(TransitionPlayer, RunsAScenesRoutineWhenItHasNoClip) {
  std::vector<float> starts;
  panel->appearCoroutneFunc = [&](float start, std::function<void()> end) { return Transition(start, end, &starts); };
  panel->Appear();
  EXPECT_EQ(panel->Status(), Status::Appear);
  RunSeconds(0.6f);
  EXPECT_THAT(heard, testing::ElementsAre("appeared"));
  EXPECT_THAT(starts, testing::ElementsAre(0));

  // Reversed half-way, a routine without a clip to mirror starts from the beginning, and both run to their ends.
  panel->disappearCoroutneFunc = [&](float start, std::function<void()> end) {
    return Transition(start, end, &starts);
  };
  // Counted from here, the way out ends at 0.5 seconds and the way in, begun at 0.2, ends at 0.7;
  // the last check comes at 0.8.
  panel->Disappear();
  RunSeconds(0.2f);
  panel->Appear();
  RunSeconds(0.6f);
  EXPECT_THAT(starts, testing::ElementsAre(0, 0, 0));
  EXPECT_THAT(heard, testing::ElementsAre("appeared", "disappeared", "appeared"));
}

class ScreenMask : public WorldTest {
 protected:
  ScreenMask() {
    const auto object = SceneObject::Create("screen mask");
    widget = object->AddComponent<TextureWidget>();
    widget->SetTint({1, 1, 1, 0});
    object->AddComponent<BoxCollider>();
    mask = object->AddComponent<ZuliUIScreenMask>();
    mask->fadeCurve.keys = {{0, 0}, {1, 1}};
  }

  Ref<TextureWidget> widget;
  Ref<ZuliUIScreenMask> mask;
  Ref<Component> host = Spawn<ZuliUITransitionPlayer>("host");
};

TEST_F(ScreenMask, FadesAlongItsCurveAndEndsOnTheTarget) {
  host->StartRoutine(mask->FadeMask(kBlack, 1));
  EXPECT_EQ(mask->MaskColor().a, 0);
  RunFrames();
  // The tint was white, so red at 0 shows that the colour is taken whole and the alpha alone
  // fades.
  EXPECT_EQ(mask->MaskColor().r, 0);
  float last = mask->MaskColor().a;
  EXPECT_GT(last, 0);
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    EXPECT_GE(mask->MaskColor().a, last);
    last = mask->MaskColor().a;
  }
  RunSeconds(1);
  EXPECT_EQ(mask->MaskColor(), kBlack);
}

TEST_F(ScreenMask, TakesTheColourAtOnceWithoutADuration) {
  // No frame runs before the checks, so the routine must reach the target inside StartRoutine.
  host->StartRoutine(mask->FadeMask(kWhite, 0));
  EXPECT_EQ(mask->MaskColor(), kWhite);
  EXPECT_TRUE(mask->ColliderEnabled());
  mask->SetColliderEnabled(false);
  EXPECT_FALSE(mask->ColliderEnabled());
}

TEST(FadedAlpha, MapsTheCurvesEndsToTheAlphas) {
  Curve easeIn;
  // The second argument of FadedAlpha is a value of the curve, not a time. The value 3 lies
  // half-way from 2 to 4, giving 0.2 + 0.5 * 0.8 = 0.6.
  easeIn.keys = {{0, 2}, {0.5f, 2.5f}, {2, 4}};
  EXPECT_FLOAT_EQ(FadedAlpha(easeIn, 2, 0.2f, 1), 0.2f);
  EXPECT_FLOAT_EQ(FadedAlpha(easeIn, 4, 0.2f, 1), 1);
  EXPECT_FLOAT_EQ(FadedAlpha(easeIn, 3, 0.2f, 1), 0.6f);
}

}  // namespace
}  // namespace glimmora
