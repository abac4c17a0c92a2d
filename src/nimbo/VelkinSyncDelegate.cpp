/*
 * Builds the Java object through which the SDK calls into the event hub, and answers those calls.
 * Both proxy methods pass a handler name and a text to NimboEventSystem::CallSyncHandler: one
 * drops the answer, the other hands it back to Java. Nothing is stored here, so the calls share no
 * state beyond the hub's. Java can pass null for either text; a null name ends the call before the
 * hub is asked.
 */
#include "nimbo/VelkinSyncDelegate.h"

#include "engine/core/Log.h"
#include "nimbo/NimboEventSystem.h"

namespace glimmora {

JavaRef VelkinSyncDelegate::Make() {
  auto proxy = std::make_shared<JavaObject>(kInterface);
  proxy->Define("sendSyncMessage", [](const std::optional<std::string>& name, const std::optional<std::string>& text) {
    sendSyncMessage(name, text);
  });
  proxy->Define("sendSyncMessageWithReturn",
                [](const std::optional<std::string>& name, const std::optional<std::string>& text) {
                  return JavaValue(sendSyncMessageWithReturn(name, text));
                });
  return proxy;
}

void VelkinSyncDelegate::sendSyncMessage(const std::optional<std::string>& methodName,
                                         const std::optional<std::string>& message) {
  LogInfo("VelkinSyncDelegate::sendSyncMessage - {} - {}", methodName.value_or(""), message.value_or(""));
  if (!methodName) return;
  std::optional<std::string> unused;
  if (NimboEventSystem::CallSyncHandler(*methodName, message, unused) == NimboEventSystem::SyncCall::WrongArguments) {
    LogError("VelkinSyncDelegate::sendSyncMessage - {} takes no argument", *methodName);
  }
}

std::optional<std::string> VelkinSyncDelegate::sendSyncMessageWithReturn(const std::optional<std::string>& methodName,
                                                                         const std::optional<std::string>& message) {
  LogInfo("VelkinSyncDelegate::sendSyncMessageWithReturn - {} - {}", methodName.value_or(""), message.value_or(""));
  if (!methodName) {
    LogInfo("VelkinSyncDelegate::sendSyncMessageWithReturn - methodName is null.");
    return std::nullopt;
  }
  std::optional<std::string> answer;
  // Java gets a text only when a handler ran at once and gave one; the other outcomes become null
  // and differ just in what is logged.
  switch (NimboEventSystem::CallSyncHandler(*methodName, message, answer)) {
    case NimboEventSystem::SyncCall::NotFound:
      LogInfo("VelkinSyncDelegate::sendSyncMessageWithReturn - method info is null.");
      return std::nullopt;
    case NimboEventSystem::SyncCall::WrongArguments:
      LogError(
          "VelkinSyncDelegate::sendSyncMessageWithReturn - invocation failed. Exception - Parameter count "
          "mismatch., {}",
          *methodName);
      return std::nullopt;
    case NimboEventSystem::SyncCall::Answered:
      // An empty text still counts as an answer and is returned; only a handler that gave none
      // falls through to the posted case.
      if (answer) return answer;
      [[fallthrough]];
    case NimboEventSystem::SyncCall::Posted:
      LogInfo("VelkinSyncDelegate::sendSyncMessageWithReturn - return object is not of type string or null.");
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace glimmora
