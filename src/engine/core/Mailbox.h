#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace glimmora {

// The way from other threads into the world. What is posted runs on the main thread at the start of the next frame.
class Mailbox {
 public:
  void Post(std::function<void()> work);
  // Hands a message to the components of the active object with that name.
  void PostMessage(std::string objectName, std::string message, std::string text = {});

  void Deliver();

 private:
  std::mutex mMutex;
  std::vector<std::function<void()>> mPosted;
};

}  // namespace glimmora
