/*
 * Moves a small box with a kinematic body in and out of a larger trigger box and checks who is
 * told. Listen writes both sides' enter and leave events into heard, and Heard runs one frame
 * before it hands them over, since the triggers are compared once a frame. An expected list
 * therefore holds the changes of a single frame, and an empty one means that nothing changed.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public WorldTest {
 protected:
  Triggers() {
    area->isTrigger = true;
    // Half of 2 and half of 0.5 add up to 1.25: along one axis, the boxes overlap while their
    // middles are nearer than that. The visitor starts at 10, well outside.
    area->size = {2, 2, 2};
    visitor->Trans().SetPosition({10, 0, 0});
    visitor->size = {0.5f, 0.5f, 0.5f};
    visitor->Object().AddComponent<KinematicBody>();
    Listen(area, "area");
    Listen(visitor, "visitor");
  }

  void Listen(const Ref<BoxCollider>& collider, const std::string& who) {
    collider->onTriggerEnter.Add(collider.Get(), [this, who](const Ref<Collider>& other) {
      // The other side may have been destroyed by the time of the report, so the Ref is tested
      // before its name is read.
      heard.push_back(who + " meets " + (other ? other->Object().Name() : "nothing"));
    });
    collider->onTriggerLeave.Add(collider.Get(), [this, who](const Ref<Collider>& other) {
      heard.push_back(who + " leaves " + (other ? other->Object().Name() : "nothing"));
    });
  }

  std::vector<std::string> Heard() {
    RunFrames();
    return std::exchange(heard, {});
  }

  Ref<BoxCollider> area = SceneObject::Create("area")->AddComponent<BoxCollider>();
  Ref<BoxCollider> visitor = SceneObject::Create("visitor")->AddComponent<BoxCollider>();
  std::vector<std::string> heard;
};

TEST_F(Triggers, ReportEnteringAndLeavingOnBothSidesOnce) {
  EXPECT_THAT(Heard(), IsEmpty());
  visitor->Trans().SetPosition({1.2f, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("area meets visitor", "visitor meets area"));
  // Still inside, only elsewhere, so nothing is reported; 1.3 in the next step is just past the
  // limit of 1.25.
  visitor->Trans().SetPosition({0, 0.5f, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  visitor->Trans().SetPosition({1.3f, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
}

// The frame compares where the boxes stand, not the way between, so a jump counts like a slow
// move.
TEST_F(Triggers, NoticeAColliderThatJumpsInAndOut) {
  visitor->Trans().SetPosition(kZero);
  EXPECT_THAT(Heard(), ElementsAre("area meets visitor", "visitor meets area"));
  visitor->Trans().SetPosition({-50, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
}

TEST_F(Triggers, SeeAHiddenOrSwitchedOffColliderLeave) {
  visitor->Trans().SetPosition(kZero);
  Heard();
  // A collider that is hidden or switched off counts as having left, without having moved. Both
  // sides hear of it, the hidden one too.
  visitor->Object().SetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
  visitor->Object().SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("area meets visitor", "visitor meets area"));
  visitor->SetEnabled(false);
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
  visitor->SetEnabled(true);
  // Clears the report of the visitor's return, so that the next list holds only what hiding the
  // trigger itself causes.
  Heard();
  area->Object().SetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
}

TEST_F(Triggers, TellTheOtherSideOfADestroyedOne) {
  visitor->Trans().SetPosition(kZero);
  Heard();
  // The visitor's handlers go with it, so just the area reports, and the Ref it gets is already
  // empty.
  DestroyNow(visitor->Object());
  EXPECT_THAT(Heard(), ElementsAre("area leaves nothing"));
}

TEST_F(Triggers, IgnoreCollidersWithoutABody) {
  // The visitor had the only body of the two. Without it, the same overlap that counts in the
  // other tests goes unreported.
  DestroyNow(visitor->GetComponent<KinematicBody>());
  visitor->Trans().SetPosition(kZero);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Triggers, FollowTheTriggersTurnAndScale) {
  area->size = {4, 1, 1};
  // The quarter turn lays the long side along Z, where it reaches to 2. The visitor spans 1.55 to
  // 2.05 and overlaps; unturned, the area would end at 0.5.
  area->Trans().SetEuler({0, 90, 0});
  visitor->Trans().SetPosition({0, 0, 1.8f});
  EXPECT_THAT(Heard(), ElementsAre("area meets visitor", "visitor meets area"));
  // The scale applies along the area's own X, which now points along Z, so its reach shrinks from
  // 2 to 1 and the visitor is outside without having moved.
  area->Trans().SetLocalScale({0.5f, 1, 1});
  EXPECT_THAT(Heard(), ElementsAre("area leaves visitor", "visitor leaves area"));
}

}  // namespace
}  // namespace glimmora
