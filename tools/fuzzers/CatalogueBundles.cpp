// Catalogue bundles as they arrive from the web: the archive, its manifest, every file it offers, and its main asset
// as each kind that the wardrobe asks for.
#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "fuzzers/Harness.h"

using namespace glimmora;
using namespace glimmora::ZuliCommon::DressOrganization;

namespace {

template <class... Kinds>
void ReadMainAsset(Bundle& bundle) {
  (fuzz::Read([&] { (void)bundle.MainAsset<Kinds>(); }), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& world = fuzz::LastingWorld();
  std::shared_ptr<Bundle> bundle;
  fuzz::Read([&] {
    bundle = std::make_shared<Bundle>("https://fuzzed.invalid/items/fuzzed.infab", fuzz::Input(data, size).bytes);
  });
  if (!bundle) return 0;
  for (const std::string& path : bundle->Paths()) fuzz::Read([&] { bundle->ReadFile(path); });
  ReadMainAsset<ZuliDressGlobalInfo, ZuliDressStylePackInfo, ZuliDressSkinPackInfo, ZuliDressSlotPackInfo,
                ZuliDressModelPackInfo, ZuliDressModelHolder, Texture, Material, Model>(*bundle);
  // What the game lets go of goes at the end of a frame.
  bundle.reset();
  world.RunFrame(1.f / 60);
  return 0;
}
