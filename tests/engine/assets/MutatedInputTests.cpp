// Damaged copies of sound bundles, templates and stores, as a fuzzer would make them, are refused with an error that
// names them, or read; nothing crashes, and under the sanitizers nothing reads outside its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Bundle.h"
#include "engine/assets/Field.h"
#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/Template.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"
#include "support/ZipWriter.h"

namespace glimmora {
namespace {

constexpr int kMutants = 400;

// A few of the bundles that the build bakes: a picture, a model and an item record.
std::vector<std::string> BakedBundles() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(GLIMMORA_BUILD_FOLDER) / "share/glimmora/streaming/assetbundles";
  std::vector<std::string> chosen;
  for (const char* kind : {"bgs", "infos", "models", "slots"}) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder / kind, error)) files.push_back(entry.path());
    std::ranges::sort(files, {}, [](const fs::path& path) { return fs::file_size(path); });
    if (!files.empty()) chosen.push_back(files.front());
  }
  return chosen;
}

// Everything that a bundle offers, read as the game would read it.
void ReadAll(Bundle& bundle) {
  for (const std::string& path : bundle.Paths()) {
    try {
      bundle.ReadFile(path);
    } catch (const ContentError&) {
    }
  }
}

using MutatedInput = WorldTest;

TEST_F(MutatedInput, ADamagedBundleIsRefusedOrRead) {
  const auto baked = BakedBundles();
  ASSERT_EQ(baked.size(), 4U) << "the build has baked the bundles";
  std::uint32_t seed = 1;
  for (const std::string& path : baked) {
    const Bytes sound = ReadWholeFile(path).value();
    int refused = 0;
    for (const Bytes& bytes : Mutants(sound, kMutants, seed++)) {
      try {
        Bundle bundle(path, bytes);
        ReadAll(bundle);
      } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        ++refused;
      }
    }
    EXPECT_GT(refused, 0) << path;
  }
}

TEST_F(MutatedInput, ADamagedManifestIsRefusedOrRead) {
  const std::string manifest = R"({"name": "bg_garden_1x", "main": "bg_garden_1x.txt", "version": 3})";
  for (const std::string& text : Mutants(manifest, kMutants, 7)) {
    const Bytes bytes = ZipWriter().Add("bundle.json", text).Add("bg_garden_1x.txt", "a picture").Finish();
    try {
      Bundle bundle("mutant.texab", bytes);
      ReadAll(bundle);
      (void)bundle.HasMainAsset();
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find("mutant.texab"), std::string::npos) << error.what();
    }
  }
}

TEST_F(MutatedInput, ADamagedTemplateIsAFaultThatLeavesNothingBehind) {
  const std::string sound = R"({
    "name": "stage", "layer": 5, "position": [0, 1.5, -2], "rotation": [0, 90, 0], "scale": [1, 1, 1],
    "components": {"Widget": {"size": [200, 114], "depth": 3, "tint": [1, 0.5, 0.25, 1], "pivot": [0.5, 0.5]},
                   "BoxCollider": {"size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true}},
    "children": [{"name": "label", "active": false, "components": {"Label": {"text": "No.1", "fontSize": 40}}},
                 {"name": "path", "parts": {"x": {"position": [1, 2, 3]}}, "children": [{"name": "x"}]}]})";
  const auto whole = Build(sound);
  ASSERT_TRUE(whole);
  DestroyNow(whole);
  RunFrames();
  // The widgets' layer keeps its root.
  const size_t kept = World::Current().Objects().size();
  for (const std::string& text : Mutants(sound, kMutants, 11)) {
    try {
      if (const auto root = Build(text)) {
        RunFrames();
        DestroyNow(root);
      }
    } catch (const ContentError&) {
    }
    RunFrames();
    ASSERT_EQ(World::Current().Objects().size(), kept) << text;
  }
  TakeFaults();
}

TEST_F(MutatedInput, ADamagedStoreIsSetAsideOrRead) {
  TempFolder folder;
  const std::string path = folder / "store.json";
  {
    KeyValueStore store(path);
    store.SetInt("record_version", 3);
    store.SetText("character", "zuli \"star\" \\ \u00e9");
    store.SetInt("popularity", 2147483647);
    store.Flush();
  }
  const Bytes sound = ReadWholeFile(path).value();
  for (const Bytes& bytes : Mutants(sound, kMutants / 4, 13)) {
    WriteWholeFile(path, bytes);
    KeyValueStore store(path);
    store.SetInt("after", 1);
    store.Flush();
    EXPECT_EQ(KeyValueStore(path).GetInt("after"), 1);
    std::filesystem::remove(path + ".unreadable");
  }
}

}  // namespace
}  // namespace glimmora
