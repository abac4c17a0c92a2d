/*
 * Collects work from any thread under a lock and runs it, in the order it was posted, on the
 * thread that calls `Deliver`.
 */
#include "engine/core/Mailbox.h"

#include "engine/core/SceneObject.h"

namespace glimmora {

void Mailbox::Post(std::function<void()> work) {
  const std::scoped_lock lock(mMutex);
  mPosted.push_back(std::move(work));
}

void Mailbox::PostMessage(std::string objectName, std::string message, std::string text) {
  Post([objectName = std::move(objectName), message = std::move(message), text = std::move(text)] {
    const auto receiver = FindObject(objectName);
    if (!receiver || !receiver->Send(message, text)) LogWarning("No {} takes the message {}.", objectName, message);
  });
}

void Mailbox::Deliver() {
  std::vector<std::function<void()>> posted;
  {
    // Emptying the list before running it lets work post again without a deadlock; that post waits
    // for the next `Deliver`.
    const std::scoped_lock lock(mMutex);
    posted.swap(mPosted);
  }
  for (const auto& work : posted) Guarded("a message", work);
}

}  // namespace glimmora
