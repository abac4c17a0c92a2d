/*
 * Runs the dress asset store against a real HTTP server on the loopback interface, to check when
 * packs are fetched, cached and asked for again. The fixture writes the index into the game's
 * files and hands the bundles it names to the server. The tests load the packs through one or more
 * stores, then compare the server's request counts with the contents that arrived. Requests come
 * in on the server's own thread while the test's thread adds files and reads counts, so both go
 * through one mutex.
 */
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "BundleFiles.h"
#include "DressTest.h"
#include "engine/assets/Files.h"
#include "engine/render/Image.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Number of one-millisecond sleeps, so the constructor waits about two seconds or a little more
// before it goes on regardless.
constexpr int kReadyWaits = 2000;

// Serves bundles on the loopback interface, and counts what it is asked for.
class PackServer {
 public:
  // Port 0 takes any free port, while another value asks for exactly that one. A port that cannot
  // be bound shows up as a port below 1, so a test should check Port() before it uses Url().
  explicit PackServer(int port = 0) {
    mServer.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mMutex);
      // Counted before the lookup, so a request that ends in a 404 counts as well.
      ++mRequests[request.path];
      const auto file = mFiles.find(request.path);
      if (file == mFiles.end()) {
        response.status = 404;
        return;
      }
      response.set_content(std::string(file->second.begin(), file->second.end()), "application/octet-stream");
    });
    mPort = port == 0 ? mServer.bind_to_any_port("127.0.0.1") : (mServer.bind_to_port("127.0.0.1", port) ? port : -1);
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    // Binding is already done here, so the port is known, but listening starts on the other
    // thread. A failed bind skips the wait, since there is nothing to wait for.
    for (int wait = 0; wait < kReadyWaits && mPort > 0 && !mServer.is_running(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~PackServer() {
    // Stopping makes the listening call return, so the join can end. The thread works on the
    // members of this object and has to be finished before they are destroyed.
    mServer.stop();
    mThread.join();
  }
  PackServer(const PackServer&) = delete;
  PackServer& operator=(const PackServer&) = delete;

  int Port() const { return mPort; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
  void Serve(const std::string& path, Bytes bytes) {
    const std::scoped_lock lock(mMutex);
    mFiles[path] = std::move(bytes);
  }
  // A path that was never asked for gives 0. The lookup adds an entry for it, which is why the
  // method is not const.
  int Requests(const std::string& path) {
    const std::scoped_lock lock(mMutex);
    return mRequests[path];
  }

 private:
  httplib::Server mServer;
  int mPort = -1;
  std::thread mThread;
  std::mutex mMutex;
  std::map<std::string, Bytes> mFiles;
  std::map<std::string, int> mRequests;
};

// The packs come from the server; the index ships with the game.
class DressDownloads : public DressTest {
 protected:
  // The version goes into the index entries and also into the style pack's contents, so a test can
  // tell which pack a store really read: version 2 gives "bg_v2". Publishing again replaces the
  // earlier files under the same paths.
  void Publish(PackServer& server, int version) {
    TestCatalogue catalogue;
    for (const char* kind : {"stylePack", "modelPack", "skinPack", "slotPack"}) {
      catalogue.index[std::string(kind) + "BaseUrl"] = server.Url() + "/v/";
      for (auto& entry : catalogue.index[std::string(kind) + "Infos"]) {
        entry["embedded"] = false;
        entry["version"] = version;
      }
    }
    catalogue.style["prioBgs"] = {"bg_v" + std::to_string(version)};
    catalogue.Write([&](const std::string& path, const Bytes& bytes) {
      if (path.starts_with("assetbundles/infos/")) {
        WriteFile(path, bytes);
      } else {
        // The folders are dropped, so that each bundle lies directly under the base URL written
        // into the index above.
        server.Serve("/v/" + FileNameOf(path), bytes);
      }
    });
  }
  // The backgrounds of the first style pack as the store loaded it.
  static std::vector<std::string> PrioBackgrounds(ZuliDressAssetManager& store) {
    // The pack is reached through the first item of the tops, so the links between items and packs
    // are made before they are followed. Without tops, or with a pack of another type, the result
    // is empty.
    store.CreatePackDataRelationships();
    const auto* tops = store.StyleCategoryData("tops");
    if (!tops || tops->ItemDatas.empty()) return {};
    const auto* pack = dynamic_cast<const ZuliDressStylePackInfo*>(
        tops->ItemDatas.begin()->second->linkedIconPackBundleData->IconPackInfo());
    return pack ? pack->prioBgs : std::vector<std::string>{};
  }
};

TEST_F(DressDownloads, DownloadsPacksOnceAndAgainForANewVersion) {
  PackServer server;
  ASSERT_GT(server.Port(), 0);
  Publish(server, 1);
  ASSERT_TRUE(LoadPacks());
  EXPECT_EQ(server.Requests("/v/everyday.infab"), 1);
  EXPECT_EQ(server.Requests("/v/wardrobe.modab"), 1);
  EXPECT_EQ(PrioBackgrounds(Store()), std::vector<std::string>{"bg_v1"});
  // An item's bundles lie beside its pack on the server.
  const Bytes png = EncodePng(Image(2, 2, {255, 255, 255, 255}));
  server.Serve("/v/tee_print.texab", BundleBytes("tee_print", {{"tee_print.png", TextOf(png)}}));
  auto* tee =
      dynamic_cast<ZuliDressStyleCategoryItemData*>(Store().StyleCategoryData("tops")->ItemDatas.at("tee").get());
  ASSERT_TRUE(RunUntilReal([&] { return tee->linkedModelPackBundleData->IsTextureLoaded("tee_print"); }));
  // The texture's address is the pack's base URL followed by its file name, and its version is the
  // 1 that the packs were published with.
  EXPECT_EQ(Store().LoadedTextureBundleDatas().at("tee_print")->Url(), server.Url() + "/v/tee_print.texab");
  EXPECT_EQ(Store().LoadedTextureBundleDatas().at("tee_print")->Version(), 1);
  // A name with a blank and letters of another script reaches the server as it is.
  server.Serve("/v/robe été.texab", BundleBytes("robe été", {{"robe été.png", TextOf(png)}}));
  ASSERT_TRUE(RunUntilReal([&] { return tee->linkedModelPackBundleData->IsTextureLoaded("robe été"); }));
  EXPECT_EQ(server.Requests("/v/robe été.texab"), 1);

  // The next run takes the same version from the cache.
  ZuliDressAssetManager nextRun;
  // A new store has nothing in memory, so a count that stays at 1 means that the bundle came from
  // a cache that outlives the first store.
  ASSERT_TRUE(LoadPacks(nextRun));
  EXPECT_EQ(server.Requests("/v/everyday.infab"), 1);
  EXPECT_EQ(PrioBackgrounds(nextRun), std::vector<std::string>{"bg_v1"});

  // A new version is downloaded again.
  Publish(server, 2);
  ZuliDressAssetManager updated;
  ASSERT_TRUE(LoadPacks(updated));
  // The counts run over the whole test: one request for version 1 and one for version 2, at the
  // same address. The cache must therefore tell versions apart and not only addresses.
  EXPECT_EQ(server.Requests("/v/everyday.infab"), 2);
  EXPECT_EQ(server.Requests("/v/slots.infab"), 2);
  EXPECT_EQ(PrioBackgrounds(updated), std::vector<std::string>{"bg_v2"});
}

TEST_F(DressDownloads, GoesOnWhenTheServerIsBack) {
  int port = 0;
  {
    // Takes a free port and gives it up at the end of the block, so that nothing listens there
    // although the number is known.
    PackServer probe;
    port = probe.Port();
  }
  TestCatalogue catalogue;
  catalogue.index["stylePackBaseUrl"] = "http://127.0.0.1:" + std::to_string(port) + "/v/";
  catalogue.index["stylePackInfos"][0]["embedded"] = false;
  catalogue.Write([&](const std::string& path, const Bytes& bytes) { WriteFile(path, bytes); });
  ASSERT_TRUE(RunUntil([&] { return Store().GlobalDataProgress() >= 1; }, 1));
  // Nobody answers: the game goes on, frame after frame, and the pack keeps being asked for.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_LT(Store().StylePackDatasProgress(), 1);
    RunFrames();
  }
  // Failed connections must not hold up the frames: all thirty together have to stay below two
  // seconds of real time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_GE(Logged("WWW download: url[http://127.0.0.1:" + std::to_string(port) + "/v/everyday.infab]"), 2);

  PackServer server(port);
  ASSERT_EQ(server.Port(), port);
  server.Serve("/v/everyday.infab", RecordBundle("everyday", catalogue.style.dump()));
  EXPECT_TRUE(RunUntilReal([&] { return Store().StylePackDatasProgress() >= 1; }));
  // Attempts made while the port was closed never reached this server, so only the successful one
  // is counted.
  EXPECT_EQ(server.Requests("/v/everyday.infab"), 1);
}

}  // namespace
}  // namespace glimmora::ZuliCommon::DressOrganization
