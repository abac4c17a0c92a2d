/*
 * Runs routines as fibers, kept in one list in the order of their start. `Start` lists a fiber and
 * runs it at once; later the timed and the end-of-frame pass resume those whose wait is over. An
 * ended fiber stays listed until the end-of-frame pass drops it, so the index loops stay valid
 * while routines start and stop others.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Names.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

// Frame times add up with rounding, which must not cost a wait one more frame.
constexpr double kClockTolerance = 0.00001;

}  // namespace

void Fiber::End() {
  ended = true;
  if (executing) return;
  // Unwinding may come back here, so the routine is taken out first.
  const std::optional<Routine> unwinding = std::move(root);
  // A moved-from optional still counts as full; emptied, it leaves a second `End` nothing to
  // unwind.
  root.reset();
}

RunningRoutine Scheduler::Start(const Component& owner, Routine routine) {
  const auto fiber = std::make_shared<Fiber>();
  fiber->owner = &owner;
  fiber->innermost = routine.mHandle;
  fiber->innermost.promise().fiber = fiber.get();
  fiber->root.emplace(std::move(routine));
  // Listed before its first run, so that routines which it starts come after it.
  mFibers.push_back(fiber);
  Resume(fiber);
  return RunningRoutine(fiber);
}

void Scheduler::StopAllOf(const Component& owner) {
  for (size_t i = 0; i < mFibers.size(); ++i) {  // NOLINT(modernize-loop-convert): unwinding may start routines.
    if (mFibers[i]->owner == &owner) mFibers[i]->End();
  }
}

void Scheduler::ResumeTimed() {
  const World& world = World::Current();
  ResumeWhere([&](const Fiber& fiber) {
    // A wait begun in this frame is held back, even one of zero seconds. With the tolerance, a
    // wake time of 1.0 is met at 0.999995.
    return fiber.awaits == Fiber::Awaits::Time && fiber.waitingSinceFrame < world.FrameNumber() &&
           fiber.wakeTime <= world.Time() + kClockTolerance;
  });
  // `StopAllOf` resumes nobody, so routines that awaited a stopped one go on from here.
  ResumeJoined();
}

void Scheduler::ResumeAtEndOfFrame() {
  // Marked beforehand, so a routine that begins this wait during the pass stays until the next
  // frame.
  for (const auto& fiber : mFibers) fiber->dueAtEndOfFrame = fiber->awaits == Fiber::Awaits::EndOfFrame;
  ResumeWhere([](const Fiber& fiber) { return fiber.dueAtEndOfFrame; });
  std::erase_if(mFibers, [](const auto& fiber) { return fiber->ended; });
}

void Scheduler::Resume(const std::shared_ptr<Fiber>& fiber) {
  fiber->dueAtEndOfFrame = false;
  fiber->executing = true;
  fiber->innermost.resume();
  fiber->executing = false;

  const Routine::Handle root = fiber->root->mHandle;
  // The error lives in the promise, which `End` destroys, so it is reported first.
  if (root.promise().error) {
    const Component& owner = *fiber->owner;
    Guarded("a routine of " + TypeName(typeid(owner)), [&] { std::rethrow_exception(root.promise().error); });
  }
  if (root.done() || fiber->ended) {
    fiber->End();
    ResumeJoined();
  }
}

template <class Test>
void Scheduler::ResumeWhere(Test isDue) {
  for (size_t i = 0; i < mFibers.size(); ++i) {  // NOLINT(modernize-loop-convert): routines start routines.
    // A copy, because a routine started meanwhile may move the list's storage.
    const auto fiber = mFibers[i];
    if (!fiber->ended && !fiber->executing && isDue(*fiber)) Resume(fiber);
  }
}

void Scheduler::ResumeJoined() {
  ResumeWhere([](const Fiber& fiber) { return fiber.awaits == Fiber::Awaits::Routine && !fiber.awaited.IsRunning(); });
}

}  // namespace glimmora
