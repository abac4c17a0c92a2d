/*
 * Walks bodies into a trigger area and checks who sets off its interaction, where the target must
 * stand, and how a run ends. The fixture places a turned trigger box and a capsule on a kinematic
 * body, and moves bodies by setting their position and then running frames, during which the area
 * notices entries and exits. The area passes these on once its contentInteraction is set, so the
 * order of that assignment and the walks matters. Runs start directly through TriggerInteraction,
 * without a walk.
 */
#include "app/Components.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "game/show/GameSceneContentInteraction.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// A kind that runs for a few frames, or until it is asked to stop.
class Stroll final : public GameSceneContentInteraction {
 public:
  int entries = 0;
  int exits = 0;
  void OnTriggerAreaEnter() override {
    GameSceneContentInteraction::OnTriggerAreaEnter();
    ++entries;
  }
  void OnTriggerAreaExit() override {
    GameSceneContentInteraction::OnTriggerAreaExit();
    ++exits;
  }

 protected:
  Routine ProcessInteraction() override {
    for (int frame = 0; frame < 5; ++frame) {
      // The request is taken before each wait, so one made between frames ends the run at the next
      // resume. Left alone, the loop waits for five frames, which is why six are enough to see it
      // end.
      if (TakeInterruption()) co_return;
      co_await NextFrame();
    }
  }
};

class InteractionTest : public WorldTest {
 protected:
  InteractionTest() {
    RegisterAllComponents();
    const auto area = SceneObject::Create("area");
    area->Trans().SetPosition({2, 0, -3});
    area->Trans().SetEuler({0, 90, 0});
    const auto volume = area->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    trigger = area->AddComponent<GameSceneContentInteractionArea>();
    stroll = Spawn<Stroll>("stroll");
    stroll->triggerArea = trigger;
    walker = Mover("heroine root");
    // The target is matched by this transform. A second body from Mover is alike in shape and
    // start, and differs in not being set here.
    stroll->targetTrans = &walker->Trans();
  }

  static Ref<Collider> Mover(const std::string& name) {
    const auto object = SceneObject::Create(name);
    object->Trans().SetPosition({0, 0, 5});
    object->AddComponent<KinematicBody>();
    const auto capsule = object->AddComponent<CapsuleCollider>();
    capsule->radius = 0.1f;
    capsule->height = 0.6f;
    return capsule;
  }

  void Walk(const Ref<Collider>& who, Vec3 to) {
    who->Trans().SetPosition(to);
    RunFrames(2);
  }

  Ref<GameSceneContentInteractionArea> trigger;
  Ref<Stroll> stroll;
  Ref<Collider> walker;
};

TEST_F(InteractionTest, TheAreaPassesOnlyItsTargetsEntriesAndOnlyOnceItServesAnInteraction) {
  Walk(walker, {2, 0, -3});
  EXPECT_EQ(stroll->entries, 0) << "not yet set up";
  Walk(walker, {0, 0, 5});
  trigger->contentInteraction = stroll;

  const auto stranger = Mover("another character");
  // The stranger stays inside while the walker enters below, so the single entry counted there is
  // the walker's.
  Walk(stranger, {2, 0, -3});
  EXPECT_EQ(stroll->entries, 0);
  Walk(walker, {2, 0, -3});
  EXPECT_EQ(stroll->entries, 1);
  EXPECT_TRUE(stroll->IsInTriggerArea());
  Walk(walker, {0, 0, 5});
  EXPECT_EQ(stroll->exits, 1);
  EXPECT_FALSE(stroll->IsInTriggerArea());
}

TEST_F(InteractionTest, TheTriggerPointIsTheAreasOwnOrOneRelativeToItAndAPointMustBeMetExactly) {
  stroll->triggerRelativePosition = {1, 0, 0};
  EXPECT_TRUE(IsNear(stroll->TargetTriggerPosition(), {2, 0, -3}));
  stroll->triggerType = GameSceneInteractTriggerType::All;
  // The area is turned a quarter: its +X points along the world's -Z.
  EXPECT_TRUE(IsNear(stroll->TargetTriggerPosition(), {2, 0, -4}));

  stroll->triggerType = GameSceneInteractTriggerType::ReachLocation;
  trigger->contentInteraction = stroll;
  Walk(walker, {2, 0, -3});
  EXPECT_FALSE(stroll->IsTriggerLocationReached()) << "inside the area is not enough";
  // The point counts as met within a very small distance: 0.00002 off is still too far, while
  // 0.000005 off below is accepted.
  Walk(walker, {2.00002f, 0, -4});
  EXPECT_FALSE(stroll->IsTriggerLocationReached());
  Walk(walker, {2.000005f, 0, -4});
  EXPECT_TRUE(stroll->IsTriggerLocationReached());

  stroll->triggerType = GameSceneInteractTriggerType::InArea;
  // With InArea, being inside is enough: this is 0.2 from the area's centre and 0.8 from the
  // relative point.
  Walk(walker, {2, 0, -3.2f});
  EXPECT_TRUE(stroll->IsTriggerLocationReached());
}

TEST_F(InteractionTest, ALaunchedProcessReportsItsEndAndWhetherItWasInterrupted) {
  std::vector<bool> ends;
  stroll->InterruptInteraction();
  EXPECT_FALSE(stroll->WantsInterruption()) << "nothing runs";
  stroll->onInteractionFinished.Add(
      walker.Get(), [&](GameSceneContentInteraction&, bool interrupted) { ends.push_back(interrupted); });

  stroll->TriggerInteraction();
  EXPECT_TRUE(stroll->IsProcessing());
  RunFrames(6);
  EXPECT_FALSE(stroll->IsProcessing());

  stroll->TriggerInteraction();
  RunFrames();
  stroll->InterruptInteraction();
  // Asking twice for the same run must still give one end, so the list below holds a single true.
  stroll->InterruptInteraction();
  EXPECT_TRUE(stroll->WantsInterruption());
  RunFrames(2);
  EXPECT_TRUE(stroll->IsInterrupted());
  EXPECT_FALSE(stroll->WantsInterruption());
  EXPECT_EQ(ends, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace glimmora
