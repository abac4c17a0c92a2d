// Binary glTF models imported as the game imports its characters and sets, and built into objects.
#include "engine/render/Model.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& world = fuzz::LastingWorld();
  fuzz::FileSource files;
  files.files["fuzzed.glb"] = fuzz::Input(data, size).bytes;
  fuzz::Read([&] {
    if (const auto model = Model::Load(files, "fuzzed")) {
      const Ref<SceneObject> object = SceneObject::Create("model");
      model->BuildBelow(*object);
      DestroyNow(object);
    }
  });
  // What the game lets go of goes at the end of a frame.
  world.RunFrame(1.f / 60);
  return 0;
}
