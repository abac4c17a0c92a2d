/*
 * Passes control between nested routines that share one fiber. Awaiting a routine makes it the
 * fiber's innermost and jumps into it; when it ends, its caller becomes the innermost again and
 * goes on. `Wait` and `Join` instead note on the fiber what it waits for and suspend the whole
 * chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

std::coroutine_handle<> ContinueWith(Fiber& fiber, Routine::Handle next) {
  // Resuming the no-op coroutine returns control to whoever resumed the fiber. This happens when
  // the fiber was stopped or its outermost routine has ended.
  if (fiber.ended || !next) return std::noop_coroutine();
  fiber.innermost = next;
  return next;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle ended) noexcept {
  return ContinueWith(*ended.promise().fiber, ended.promise().caller);
}

std::coroutine_handle<> Routine::Call::await_suspend(Handle caller) const {
  callee.promise().fiber = caller.promise().fiber;
  callee.promise().caller = caller;
  return ContinueWith(*caller.promise().fiber, callee);
}

void Routine::Call::await_resume() const {
  // An exception that ended the callee continues in the caller, at its `co_await`, and so climbs
  // the chain one routine at a time.
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
  Fiber& fiber = *waiting.promise().fiber;
  fiber.awaits = kind == Kind::Time ? Fiber::Awaits::Time : Fiber::Awaits::EndOfFrame;
  fiber.waitingSinceFrame = FrameNumber();
  fiber.wakeTime = World::Current().Time() + seconds;
}

void RunningRoutine::Join::await_suspend(Routine::Handle waiting) const {
  Fiber& fiber = *waiting.promise().fiber;
  fiber.awaits = Fiber::Awaits::Routine;
  fiber.awaited = *routine;
}

bool RunningRoutine::IsRunning() const {
  // An expired fiber counts as ended, and so does the empty one of a default `RunningRoutine`.
  const auto fiber = mFiber.lock();
  return fiber && !fiber->ended;
}

void RunningRoutine::Stop() const {
  if (const auto fiber = mFiber.lock()) fiber->End();
}

}  // namespace glimmora
