#pragma once

#include <nlohmann/json.hpp>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "engine/core/Component.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora::ZuliCommon::DressOrganization {

using nlohmann::json;

// A world whose device streams from a folder of its own, with a host for the downloads.
class DressTest : public WorldTest {
 protected:
  explicit DressTest(int screenHeight = 768);

  // Below the streaming folder, or an absolute path.
  void WriteFile(const std::string& path, const Bytes& bytes);
  void WriteRecord(const std::string& path, const json& record);
  std::string StreamingFolder() const { return mFolder / "streaming"; }
  std::string CacheFolder() const { return mFolder / "cache"; }

  ZuliDressAssetManager& Store() { return ZuliDressAssetManager::SharedManager(); }
  // Runs frames, each after a short pause, until `done` holds or that much real time has passed, as downloads need.
  bool RunUntilReal(const std::function<bool()>& done, float seconds = 5);
  // Reads the five loading steps until each is done, in their order.
  bool LoadPacks(float seconds = 5) { return LoadPacks(Store(), seconds); }
  bool LoadPacks(ZuliDressAssetManager& store, float seconds = 5);

 private:
  TempFolder mFolder;
};

// Records of a small catalogue, which a test changes before it writes them.
struct TestCatalogue {
  TestCatalogue();
  // Writes every bundle below `assetbundles/`, each pack in its folder.
  void Write(const std::function<void(const std::string&, const Bytes&)>& write) const;

  static json Entry(int id, const std::string& name, bool embedded = true, int version = 1);
  static json Category(const std::string& name, const std::string& slot, int weight = 1);
  static json Slot(const std::string& name, std::vector<std::pair<int, int>> slotLayers);
  static json StyleItem(int id, const std::string& name, const std::string& category, bool basic = false);
  static json Properties(const std::vector<std::string>& textures = {});
  static json ModelItem(const std::string& name, const std::string& shader, const std::vector<std::string>& textures);
  static json Asset(const std::string& name, const std::string& slot = "", const std::string& wornOn = "");

  json index, style, skins, slots, models;
  // Bundles beside the model pack: file name to contents.
  std::map<std::string, Bytes> modelFolder;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
