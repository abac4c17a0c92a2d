/*
 * Reads the major version from the system's text to decide whether the dialogs are set up.
 */
#include "engine/platform/NativeDialogs.h"

#include <charconv>

#include "engine/core/Text.h"
#include "engine/platform/Device.h"

namespace glimmora {
namespace {

constexpr int kFirstThemedVersion = 4;
constexpr int kAlertTheme = 2;

}  // namespace

void PrepareNativeDialogs() {
  const std::string& system = CurrentDevice().Facts().operatingSystem;
  LogWarning("SystemInfo.operatingSystem is:{}", system);
  const std::string version = Replaced(system, "Android OS ", "");
  int major = 0;
  // Reading stops at the first character that is no digit: "10 / API-29" gives 10. Text without a
  // leading number leaves 0, which counts as too old.
  std::from_chars(version.data(), version.data() + version.size(), major);
  if (major < kFirstThemedVersion) return;
  CurrentDevice().Dialogs().StartTextToSpeech();
  CurrentDevice().Dialogs().SetAlertTheme(kAlertTheme);
}

}  // namespace glimmora
