/*
 * Checks the order of steps in a frame, the life of objects and components, routines, and the
 * conventions of the transforms. Components, routines and handlers write short words into one
 * shared Diary through Note, and TakeNotes empties it, so each expectation covers just what
 * happened since the previous one. Most tests set up objects, run a fixed number of frames and
 * compare the whole list, which makes a missing, extra or misplaced call visible.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/assets/Levels.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Names.h"
#include "engine/core/ScopeExit.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> entries;
};

void Note(std::string entry) { Shared<Diary>().entries.push_back(std::move(entry)); }
// The exchange leaves an empty list behind, so a test can take notes several times without seeing
// old entries again.
std::vector<std::string> TakeNotes() { return std::exchange(Shared<Diary>().entries, {}); }

struct Probe : Component {
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  bool OnMessage(std::string_view message, const std::string& text) override {
    Note(std::string(message) + text);
    return true;
  }
};

struct Host : Component {};

Routine NoteAfter(Wait wait, std::string entry) {
  co_await wait;
  Note(entry);
}

// Endless on purpose: it can only end from outside. The ScopeExit lives in the coroutine's own
// frame, so "unwound" shows that the frame was really destroyed and not just left suspended.
Routine NoteForEver(std::string entry) {
  const ScopeExit unwound([] { Note("unwound"); });
  for (;;) {
    co_await EndOfFrame();
    Note(entry);
  }
}

using Frame = WorldTest;

TEST_F(Frame, RunsItsStepsInOrder) {
  const auto probe = Spawn<Probe>("probe");
  // The phases are subscribed in the reverse of the order in which they run, so the expected list
  // cannot come from the order of subscription.
  for (const Phase phase : {Phase::Draw, Phase::Triggers, Phase::Particles, Phase::Agents, Phase::Clips, Phase::Tweens,
                            Phase::Gestures, Phase::Requests, Phase::Level}) {
    World::Current().During(phase).Add(probe.Get(), [phase] { Note(std::string(EnumName(phase))); });
  }
  probe->StartRoutine(NoteAfter(EndOfFrame(), "end"));
  probe->StartRoutine(NoteAfter(NextFrame(), "routine"));
  // Joined before the frame starts, so the message is surely waiting and its place, between Level
  // and Requests, is fixed.
  std::thread([mail = World::Current().Mail()] { mail->PostMessage("probe", "Hello", "!"); }).join();
  RunFrames();
  EXPECT_THAT(TakeNotes(),
              ElementsAre("wake", "enable", "Level", "Hello!", "Requests", "start", "Gestures", "frame", "routine",
                          "Tweens", "Clips", "Agents", "Particles", "Triggers", "after", "Draw", "end"));
}

struct Victim : Component {
  void OnFrame() override { Note("victim frame"); }
  void OnDestroy() override { Note("victim destroyed"); }
};

Routine DestroyAtEndOfFrame(Ref<SceneObject> victim) {
  co_await EndOfFrame();
  Destroy(victim);
}

// Doomed objects are cleared twice in a frame. One destroyed during Tweens is gone before Draw;
// one destroyed by a routine at the end of the frame has been through Draw but does not live into
// the next frame.
TEST_F(Frame, DestroysWhatIsDoomedBeforeTheDrawingAndAgainAtTheEnd) {
  const auto early = Spawn<Victim>("early");
  World::Current().During(Phase::Tweens).Add(early.Get(), [object = Ref<SceneObject>(&early->Object())] {
    if (object) Destroy(object);
  });
  const auto host = Spawn<Host>("host");
  World::Current().During(Phase::Draw).Add(host.Get(), [] { Note("Draw"); });
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("victim frame", "victim destroyed", "Draw"));

  const auto late = Spawn<Victim>("late");
  late->StartRoutine(DestroyAtEndOfFrame(&late->Object()));
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("victim frame", "Draw", "victim destroyed"));
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("Draw"));
}

// Waking and enabling happen at once inside GetOrAddComponent, but start, frame and after wait for
// the next frame, even though the current one still has steps to come. Maker asks again in the
// second frame and gets the same Probe, so there is no second "wake".
TEST_F(Frame, AComponentMadeLateStartsInTheNext) {
  struct Maker : Component {
    void OnFrame() override { Object().GetOrAddComponent<Probe>(); }
  };
  Spawn<Maker>();
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("wake", "enable"));
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("start", "frame", "after"));
}

// Using the empty Ref raises a fault that carries the component's name. It ends that one call, not
// the frame: the Probe still gets its turn.
TEST_F(Frame, ANullRefIsAFaultAndTheOthersGoOn) {
  struct Careless : Component {
    void OnFrame() override { Ref<Probe>()->SetEnabled(true); }
  };
  Spawn<Careless>();
  Spawn<Probe>();
  RunFrames();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Careless")));
  EXPECT_THAT(TakeNotes(), testing::Contains("frame"));
}

using Lifetime = WorldTest;

TEST_F(Lifetime, DestructionIsDeferredAndTakesTheChildren) {
  const auto parent = SceneObject::Create("parent");
  const auto probe = SceneObject::Create("child", parent->Trans())->AddComponent<Probe>();
  // Destroy only marks the parent. The child's Ref stays valid and the child goes through start,
  // frame and after before it is disabled and destroyed.
  Destroy(parent);
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_FALSE(probe);
  EXPECT_THAT(TakeNotes(), ElementsAre("wake", "enable", "start", "frame", "after", "disable", "destroy"));
  EXPECT_THAT(World::Current().Objects(), IsEmpty());
}

// An active child below an inactive parent counts as inactive: its component is not woken and
// FindObject passes it over. Waking is put off, not dropped, and comes within SetActive(true)
// without a frame being run.
TEST_F(Lifetime, NothingWakesOrIsFoundBelowAnInactiveObject) {
  const auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  SceneObject::Create("child", parent->Trans())->AddComponent<Probe>();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_FALSE(FindObject("child"));
  parent->SetActive(true);
  EXPECT_THAT(TakeNotes(), ElementsAre("wake", "enable"));
  EXPECT_TRUE(FindObject("child"));
}

Routine DestroyOwnOwner(Ref<Host> host) {
  const ScopeExit unwound([] { Note("unwound"); });
  co_await NextFrame();
  // The owner goes while this routine is running, so the coroutine's frame has to outlive the
  // call. The code goes on to its next co_await, which is why "destroyed" comes before "unwound",
  // and is not resumed after that.
  DestroyNow(host->Object());
  Note("destroyed");
  co_await NoteAfter(NextFrame(), "never");
}

TEST_F(Lifetime, ARoutineMayDestroyItsOwnOwner) {
  const auto host = Spawn<Host>();
  host->StartRoutine(DestroyOwnOwner(host));
  RunFrames(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("destroyed", "unwound"));
}

Routine DeactivateOwnOwner(Ref<Host> host) {
  const ScopeExit unwound([] { Note("unwound"); });
  co_await NextFrame();
  host->Object().SetActive(false);
  Note("deactivated");
  co_await NextFrame();
  Note("never");
}

// As with destruction, the body runs on to its next wait and is then unwound. Activating the
// object again does not bring the routine back.
TEST_F(Lifetime, ARoutineThatDeactivatesItsOwnObjectEnds) {
  const auto host = Spawn<Host>();
  const auto running = host->StartRoutine(DeactivateOwnOwner(host));
  RunFrames(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("deactivated", "unwound"));
  EXPECT_FALSE(running.IsRunning());
  host->Object().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

// Two frames with the component disabled still give two ticks. Switching the object off ends the
// routine for good, so the two frames after reactivation add nothing.
TEST_F(Lifetime, RoutinesSurviveDisablingButNotDeactivating) {
  const auto host = Spawn<Host>();
  host->StartRoutine(NoteForEver("tick"));
  host->SetEnabled(false);
  RunFrames(2);
  host->Object().SetActive(false);
  host->Object().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick", "unwound"));
}

TEST_F(Lifetime, ALevelLoadEndsTheRoutinesOfWhatIsNotKept) {
  AddFile("levels/order.json", R"(["First", "Second"])");
  AddFile("levels/Second.json", R"([{"name": "new"}])");
  Spawn<Host>()->StartRoutine(NoteForEver("old"));
  const auto kept = Spawn<Host>();
  kept->Object().KeepAcrossLevels();
  kept->StartRoutine(NoteForEver("kept"));
  // Levels are counted from zero in order.json, so 1 is "Second". The load takes place early in
  // the next frame, before the end-of-frame waits resume: the old routine is unwound without a
  // single "old", while the kept one goes on.
  LoadLevel(1);
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("unwound", "kept"));
  EXPECT_TRUE(FindObject("new"));
}

TEST_F(Lifetime, ALevelIsNamedOrNumberedAndAMissingOneIsAFault) {
  AddFile("levels/order.json", R"(["First"])");
  AddFile("levels/First.json", R"([{"name": "first", "tag": "Start"}])");
  LoadLevel(0);
  RunFrames();
  EXPECT_TRUE(FindWithTag("Start"));
  EXPECT_EQ(LoadedLevelName(), "First");
  // The order has one entry, so 1 is just past its end. Both failed loads leave the current level
  // standing, which the last expectation checks.
  LoadLevel(1);
  LoadLevel("Missing");
  RunFrames();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no level 1"), HasSubstr("levels/Missing")));
  EXPECT_TRUE(FindObject("first"));
}

TEST_F(Lifetime, AnEventMayBeChangedWhileItIsRaised) {
  Event<int> event;
  const auto first = Spawn<Host>(), destroyed = Spawn<Host>(), removed = Spawn<Host>();
  // During the first Raise this handler takes out the two behind it and replaces itself. Those
  // removed must not be called any more, and the new one must not be called yet, so 1 leaves no
  // note and 2 leaves one.
  event.Add(first.Get(), [&](int) {
    DestroyNow(destroyed);
    event.Remove(removed.Get());
    event.Remove(first.Get());
    event.Add(first.Get(), [](int value) { Note(std::to_string(value)); });
  });
  event.Add(destroyed.Get(), [](int) { Note("destroyed"); });
  event.Add(removed.Get(), [](int) { Note("removed"); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("2"));
}

using Routines = WorldTest;

Routine AwaitThenNote(RunningRoutine other, std::string entry) {
  co_await other;
  Note(entry);
}

TEST_F(Routines, AwaitingAnotherGoesOnWhenThatEndsOrIsStopped) {
  const auto host = Spawn<Host>();
  const auto timed = host->StartRoutine(NoteAfter(Seconds(1), "second"));
  host->StartRoutine(AwaitThenNote(timed, "joined"));
  // A frame lasts a sixtieth of a second here: after 59 the wait of one second is still open, and
  // the 60th ends it. The waiting routine goes on within that same frame.
  RunFrames(59);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunFrames();
  // The awaited routine has already ended, so the new one does not suspend at all and its note is
  // there before another frame runs.
  host->StartRoutine(AwaitThenNote(timed, "at once"));
  EXPECT_THAT(TakeNotes(), ElementsAre("second", "joined", "at once"));

  const auto endless = host->StartRoutine(NoteForEver("tick"));
  host->StartRoutine(AwaitThenNote(endless, "stopped"));
  // Stopping counts as ending for whoever waits. "unwound" can appear although no frame has run
  // since the start, because StartRoutine has already taken the body to its first co_await.
  endless.Stop();
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("unwound", "stopped"));
}

TEST_F(Routines, ResumeInTheOrderInWhichTheyStarted) {
  const auto first = Spawn<Host>(), second = Spawn<Host>();
  // Started on the host that was made second, so the order "b", "c" shows that the start decides
  // and not the age of the owner.
  second->StartRoutine(NoteAfter(Seconds(0.5f), "b"));
  first->StartRoutine(NoteAfter(Seconds(0.5f), "c"));
  second->StartRoutine(NoteAfter(NextFrame(), "a"));
  RunSeconds(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a", "b", "c"));
  second->StartRoutine(NoteAfter(EndOfFrame(), "1"));
  first->StartRoutine(NoteAfter(EndOfFrame(), "2"));
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "2"));
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("inner");
}

Routine CallThrow() {
  co_await Throw();
  Note("never");
}

// The exception passes through the co_await into CallThrow and ends it as well. It is reported
// once for the whole chain, not once for each routine.
TEST_F(Routines, AFailureInsideEndsTheCallerToo) {
  Spawn<Host>()->StartRoutine(CallThrow());
  RunFrames(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("inner")));
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

using Space = WorldTest;

TEST_F(Space, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Shows the order of the axes: Z turns right to up, X turns up to forward, and Y turns forward
  // to right, back where it began. With X first and Z last it would end at minus forward.
  EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * kRight, kRight));
  EXPECT_TRUE(IsNear(LookRotation({-1, 0, 0}) * kRight, kForward));
  // Angles come back between 0 and 360, so 300 must not return as -60. With 90 about X, the turns
  // about Y and Z share an axis and cannot be told apart; the whole turn is then given to Y, and Z
  // is 0.
  for (const Vec3& angles : {Vec3(7.48f, 170.37f, 354.62f), Vec3(300, 10, 0), Vec3(90, 30, 0)}) {
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(angles)), angles, 0.01f));
  }
}

TEST_F(Space, ANewParentKeepsThePlaceInTheWorld) {
  Transform& parent = SceneObject::Create("parent")->Trans();
  Transform& child = SceneObject::Create("child")->Trans();
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  child.SetPosition({4, 0, 0});
  child.SetParent(parent);
  // From the parent's side, (0, 0, 2) doubled is (0, 0, 4), and the quarter turn about Y takes
  // that to (4, 0, 0), where the child stood. The scale becomes 1 / 2 for the same reason.
  EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(0.5f)));
  EXPECT_TRUE(IsNear(child.Forward(), kForward));
  parent.SetLocalPosition(kUp);
  EXPECT_TRUE(IsNear(child.Position(), {4, 1, 0}));
}

}  // namespace
}  // namespace glimmora
