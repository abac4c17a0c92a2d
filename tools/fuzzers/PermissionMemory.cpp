// The desktop's memory of the player's permission answers, as the prompts read it when the game starts.
#include "desktop/PermissionPrompts.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LastingWorld();
  static DialogLayer layer;
  const std::string path = fuzz::Home() + "/state/permissions.json";
  WriteWholeFile(path, fuzz::Input(data, size).bytes);
  const PermissionPrompts prompts(layer, path, {"android.permission.RECORD_AUDIO"});
  for (const char* permission : {"android.permission.CAMERA", "android.permission.READ_EXTERNAL_STORAGE",
                                 "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.RECORD_AUDIO"}) {
    (void)prompts.IsGranted(permission);
    (void)prompts.ShouldShowRationale(permission);
  }
  return 0;
}
