#pragma once

#include "engine/platform/Java.h"

namespace glimmora {

// The SDK's way to reach the event hub at once, from its own thread. Handlers that touch the game are handed to the
// main thread; the text queries answer on the calling one.
class VelkinSyncDelegate {
 public:
  static constexpr char kInterface[] = "com.wendle.nimbokit.services.VelkinSyncDelegate";

  // The proxy that the SDK calls, with "sendSyncMessage" and "sendSyncMessageWithReturn".
  static JavaRef Make();

  static void sendSyncMessage(const std::optional<std::string>& methodName, const std::optional<std::string>& message);
  static std::optional<std::string> sendSyncMessageWithReturn(const std::optional<std::string>& methodName,
                                                              const std::optional<std::string>& message);
};

}  // namespace glimmora
