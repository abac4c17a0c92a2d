// Templates and levels of the content, read and built as the game builds them, with every component known.
#include "app/Components.h"
#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::optional<World> world;
  fuzz::QuietLog();
  fuzz::FreshWorld(world);
  RegisterAllComponents();
  const fuzz::Input input(data, size);
  std::shared_ptr<Template> read;
  fuzz::Read([&] { read = std::make_shared<Template>(std::make_unique<Document>("fuzzed.json", input.text)); });
  if (!read) return 0;
  fuzz::Read([&] {
    if (const auto root = Instantiate(read)) DestroyNow(root);
  });
  fuzz::Read([&] { InstantiateLevel(*read); });
  world->RunFrame(1.f / 60);
  world.reset();
  return 0;
}
