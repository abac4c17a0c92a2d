/*
 * Checks references that fetch their data on demand. A query for progress or completion starts a
 * download routine on a shared host component, taking and giving back the asset tracks whether it
 * is in use, and a clean-up releases the data only when it is not. The fixture registers the host
 * before a test makes its reference, and frames carry the download on. After a release, a failure
 * or the loss of the host, the next query starts over.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliAssetBundleAssetRefData.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"
#include "support/ZipWriter.h"

namespace glimmora {
namespace {

struct Host final : Component {};

class AssetRefData : public WorldTest {
 protected:
  AssetRefData() {
    ZuliAssetRefData::SetRoutineHost(host);
    const Bytes png = EncodePng(Image(4, 2, {255, 0, 0, 255}));
    WriteWholeFile(mFolder / "red.png", png);
    const std::string pngText = TextOf(png);
    // A bundle is a zip archive whose bundle.json names, under "main", the entry that is handed
    // out.
    WriteWholeFile(
        mFolder / "hall.texab",
        ZipWriter().Add("bundle.json", R"({"name": "hall", "main": "hall.png"})").Add("hall.png", pngText).Finish());
  }

  std::string UrlOf(const std::string& file) const { return "file://" + (mFolder / file); }

  Ref<Host> host = Spawn<Host>("dressing engine");

 private:
  TempFolder mFolder;
};

TEST_F(AssetRefData, TheFirstQueryStartsTheDownload) {
  ZuliTextureRefData reference(UrlOf("red.png"), -1);
  // This query only looks, while asking for the progress also starts the download, so the same
  // check holds two lines further on.
  EXPECT_FALSE(reference.IsDownloading());
  EXPECT_EQ(reference.DownloadProgress(), 0);
  EXPECT_TRUE(reference.IsDownloading());
  EXPECT_FALSE(reference.UseTexture());
  // Between the request's end and the routine's next step the data are not there yet.
  float progressOnceDone = -1;
  World::Current().During(Phase::Touches).Add(host.Get(), [&] { progressOnceDone = reference.DownloadProgress(); });
  RunFrames();
  // The value is still -1 if the callback never ran, so this check also proves that it did.
  EXPECT_GE(progressOnceDone, 0);
  EXPECT_LT(progressOnceDone, 1);
  EXPECT_TRUE(reference.IsDownloaded());
  EXPECT_FALSE(reference.IsDownloading());
  EXPECT_TRUE(reference.IsCleaned());
  const auto texture = reference.UseTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 4);
}

TEST_F(AssetRefData, ReleasesOnlyWhatNobodyUses) {
  ZuliTextureRefData reference(UrlOf("red.png"), -1);
  // There is nothing to release before the download starts, nor while it is under way, so both
  // calls answer false.
  EXPECT_FALSE(reference.CleanAllUnusedDatas());
  reference.DownloadProgress();
  EXPECT_FALSE(reference.CleanAllUnusedDatas());
  ASSERT_TRUE(RunUntil([&] { return reference.IsDownloaded(); }, 1));
  ASSERT_TRUE(reference.UseTexture());
  EXPECT_FALSE(reference.CleanAllUnusedDatas());
  EXPECT_TRUE(reference.IsDownloaded());
  reference.UnuseTexture();
  // One use is given back twice. The surplus call must not upset the count, so the data can still
  // be released.
  reference.UnuseTexture();
  EXPECT_TRUE(reference.CleanAllUnusedDatas());
  EXPECT_FALSE(reference.UseTexture());
  // The next query fetches it again.
  EXPECT_FALSE(reference.IsDownloaded());
  EXPECT_TRUE(reference.IsDownloading());
}

TEST_F(AssetRefData, RetriesAFailedDownloadAtTheNextQuery) {
  ZuliTextureRefData reference(UrlOf("missing.png"), 3);
  reference.DownloadProgress();
  // The failure is logged once over these frames, so the reference does not try again by itself;
  // only the next query does.
  RunFrames(3);
  EXPECT_FALSE(reference.IsDownloading());
  EXPECT_EQ(Logged("WWW download: url[" + UrlOf("missing.png") + "] ver[3]: err["), 1);
  EXPECT_EQ(reference.DownloadProgress(), 0);
  EXPECT_TRUE(reference.IsDownloading());
}

TEST_F(AssetRefData, ABundleWithoutItsAssetCountsAsDownloadedAndHandsOutNothing) {
  // The file is a picture and no bundle. Its download still counts as done, which keeps later
  // queries from fetching it again and again.
  ZuliAssetBundleAssetRefData<Texture> reference(UrlOf("red.png"), -1);
  ASSERT_TRUE(RunUntil([&] { return reference.IsDownloaded(); }, 1));
  EXPECT_EQ(Logged("AssetBundleAssetRefData<Texture>->ObtainDatasFromWWW: can NOT got assetbundle."), 1);
  EXPECT_FALSE(reference.UseAsset());
  EXPECT_TRUE(reference.CleanAllUnusedDatas());
}

TEST_F(AssetRefData, HandsOutABundlesMainAssetAndUnloadsItWhenUnused) {
  ZuliAssetBundleAssetRefData<Texture> reference(UrlOf("hall.texab"), 2);
  ASSERT_TRUE(RunUntil([&] { return reference.IsDownloaded(); }, 1));
  ASSERT_TRUE(reference.AssetBundle());
  const auto texture = reference.UseAsset();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_FALSE(reference.CleanAllUnusedDatas());
  EXPECT_TRUE(reference.AssetBundle());
  reference.UnuseAsset();
  EXPECT_TRUE(reference.CleanAllUnusedDatas());
  EXPECT_FALSE(reference.AssetBundle());
  EXPECT_FALSE(reference.UseAsset());
}

TEST_F(AssetRefData, StartsAgainWhenItsHostWentAway) {
  ZuliTextureRefData reference(UrlOf("red.png"), -1);
  reference.DownloadProgress();
  // The routine dies with its host in the middle of the download. A reference that trusted its old
  // state would wait for it forever.
  DestroyNow(&host->Object());
  ZuliAssetRefData::SetRoutineHost(Spawn<Host>("next engine"));
  EXPECT_EQ(reference.DownloadProgress(), 0);
  EXPECT_TRUE(RunUntil([&] { return reference.IsDownloaded(); }, 1));
}

}  // namespace
}  // namespace glimmora
