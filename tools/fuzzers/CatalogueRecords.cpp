// The wardrobe's catalogue records, each kind read from the same text as a bundle's main asset is read.
#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"
#include "fuzzers/Harness.h"

using namespace glimmora;
using namespace glimmora::ZuliCommon::DressOrganization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& world = fuzz::LastingWorld();
  fuzz::FileSource files;
  files.files["fuzzed.record.json"] = fuzz::Input(data, size).bytes;
  const auto read = [&]<class Record>(Record*) {
    fuzz::Read([&] {
      const auto record = Record::Load(files, "fuzzed");
      if constexpr (std::is_base_of_v<ZuliDressPackInfoBase, Record>) {
        if (record) (void)record->ItemInfosToString();
      }
    });
  };
  read(static_cast<ZuliDressGlobalInfo*>(nullptr));
  read(static_cast<ZuliDressStylePackInfo*>(nullptr));
  read(static_cast<ZuliDressSkinPackInfo*>(nullptr));
  read(static_cast<ZuliDressSlotPackInfo*>(nullptr));
  read(static_cast<ZuliDressModelPackInfo*>(nullptr));
  read(static_cast<ZuliDressModelHolder*>(nullptr));
  // What the game lets go of goes at the end of a frame.
  world.RunFrame(1.f / 60);
  return 0;
}
