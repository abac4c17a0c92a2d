#pragma once

#include <optional>
#include <vector>

#include "engine/core/Routine.h"

namespace glimmora {

class Component;

// One started routine, with the routines that it is awaiting inside itself.
struct Fiber {
  enum class Awaits { Time, EndOfFrame, Routine };

  // Never resumes it again, and unwinds it as soon as it is not executing.
  void End();

  const Component* owner = nullptr;
  std::optional<Routine> root;
  Routine::Handle innermost;
  bool executing = false;
  bool ended = false;

  Awaits awaits = Awaits::Time;
  int waitingSinceFrame = 0;
  double wakeTime = 0;
  bool dueAtEndOfFrame = false;
  RunningRoutine awaited;
};

// Resumes the world's routines, always in the order in which they were started.
class Scheduler {
 public:
  RunningRoutine Start(const Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  void ResumeTimed();
  void ResumeAtEndOfFrame();

 private:
  void Resume(const std::shared_ptr<Fiber>& fiber);
  template <class Test>
  void ResumeWhere(Test isDue);
  void ResumeJoined();

  std::vector<std::shared_ptr<Fiber>> mFibers;
};

}  // namespace glimmora
