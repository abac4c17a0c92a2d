#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace glimmora {

struct Fiber;

// Work that spans frames. It does nothing until a component starts it, or until another routine awaits it and so
// runs it as a part of itself.
//
// A routine takes its parameters by value and is never a capturing lambda. g++ 12 destroys some temporaries inside
// `co_await` twice (aggregates, lambdas, `?:`), so build those, or the routine, in a named local first, and await in
// a statement of its own.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
  struct ReturnToCaller : std::suspend_always {
    static std::coroutine_handle<> await_suspend(Handle ended) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    Handle caller;
    std::exception_ptr error;
  };

  struct Call : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

    Handle callee;
  };
  // NOLINTEND(readability-identifier-naming)

  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

  Call operator co_await() const { return {{}, mHandle}; }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : mHandle(handle) {}

  Handle mHandle;
};

// What a routine awaits to let time pass.
struct [[nodiscard]] Wait : std::suspend_always {
  enum class Kind { Time, EndOfFrame };

  void await_suspend(Routine::Handle waiting) const;  // NOLINT(readability-identifier-naming)

  Kind kind = Kind::Time;
  float seconds = 0;
};

// Resumes after the `OnFrame` calls of the next frame.
inline Wait NextFrame() { return {}; }
// Resumes like `NextFrame`, in the first frame by which the time has passed.
inline Wait Seconds(float seconds) { return {{}, Wait::Kind::Time, seconds}; }
// Resumes once this frame is drawn; from there, once the next one is.
inline Wait EndOfFrame() { return {{}, Wait::Kind::EndOfFrame}; }

// A started routine. Awaiting it waits until it has ended or was stopped.
class RunningRoutine {
 public:
  // NOLINTBEGIN(readability-identifier-naming)
  struct Join : std::suspend_always {
    bool await_ready() const { return !routine->IsRunning(); }
    void await_suspend(Routine::Handle waiting) const;

    const RunningRoutine* routine = nullptr;
  };
  // NOLINTEND(readability-identifier-naming)

  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<Fiber> fiber) : mFiber(std::move(fiber)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next `co_await`.
  void Stop() const;

  Join operator co_await() const { return {{}, this}; }

 private:
  std::weak_ptr<Fiber> mFiber;
};

}  // namespace glimmora
