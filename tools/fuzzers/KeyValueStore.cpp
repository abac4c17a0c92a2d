// The key-value store as a run of the game finds it on the disk: read, asked, changed, written and read again.
#include "engine/assets/KeyValueStore.h"

#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LastingWorld();
  const std::string path = fuzz::Home() + "/state/store.json";
  WriteWholeFile(path, fuzz::Input(data, size).bytes);
  {
    KeyValueStore store(path);
    for (const char* key : {"zuli_ad_update_version", "zuli_ad_update_time", "record_version", "popularity"}) {
      if (store.HasKey(key)) store.SetInt(key, ~store.GetInt(key));
      (void)store.GetText(key);
    }
    store.Flush();
  }
  const KeyValueStore again(path);
  if (!again.HasKey("popularity") && again.HasKey("record_version")) (void)again.GetInt("record_version");
  return 0;
}
