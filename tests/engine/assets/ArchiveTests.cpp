#include <gmock/gmock.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Field.h"
#include "engine/assets/Files.h"
#include "engine/assets/Template.h"
#include "engine/platform/Device.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"
#include "support/ZipWriter.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string TextIn(ZipSource& archive, const std::string& path) { return TextOf(archive.ReadFile(path).value()); }

template <class Work>
std::string ErrorOf(Work work) {
  try {
    work();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

using Archives = WorldTest;

TEST_F(Archives, NoEntryReachesOutsideItsArchive) {
  TempFolder folder;
  const Bytes bytes = ZipWriter()
                          .Add("inside/a.txt", "a")
                          .Add("../outside.txt", "evil")
                          .Add("/etc/absolute.txt", "evil")
                          .Add("inside/../../up.txt", "evil")
                          .Finish();
  WriteWholeFile(folder / "archive.zip", bytes);
  ZipSource archive(folder / "archive.zip");
  EXPECT_EQ(TextIn(archive, "inside/a.txt"), "a");
  EXPECT_THAT(archive.Paths(), ElementsAre("inside/a.txt"));
  for (const char* path : {"../outside.txt", "/etc/absolute.txt", "inside/../../up.txt", "up.txt"}) {
    EXPECT_FALSE(archive.ReadFile(path)) << path;
  }
}

TEST_F(Archives, ADamagedArchiveIsNamedAndNeverCrashes) {
  const Bytes whole = ZipWriter().Add("a.txt", "some text that is long enough").Finish();
  Bytes flipped = whole;
  flipped[40] ^= 0xff;  // inside the stored text
  EXPECT_THAT(ErrorOf([&] { ZipSource("flipped.zip", flipped).Verify(); }), HasSubstr("flipped.zip: a.txt is damaged"));
  for (size_t length = 0; length < whole.size(); length += 7) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THAT(ErrorOf([&] { ZipSource("cut.zip", cut).Verify(); }), HasSubstr("cut.zip")) << length;
  }
  TempFolder folder;
  EXPECT_THAT(ErrorOf([&] { ZipSource(folder / "missing.zip"); }), HasSubstr("missing.zip: cannot be opened"));
  WriteWholeFile(folder / "empty.zip", {});
  EXPECT_THAT(ErrorOf([&] { ZipSource(folder / "empty.zip"); }), HasSubstr("empty.zip"));
}

TEST_F(Archives, ABundleLooksInItselfFirstThenInTheResources) {
  AddFile("shared.json", R"({"name": "from resources"})");
  AddFile("own.json", R"({"name": "hidden"})");
  const Bytes bytes = ZipWriter()
                          .Add("bundle.json", R"({"name": "styles_01", "main": "own.json"})")
                          .Add("own.json", R"({"name": "from bundle"})")
                          .Finish();
  Bundle bundle("http://host/styles_01.infab", bytes);
  EXPECT_EQ(bundle.Name(), "styles_01");
  EXPECT_EQ(bundle.MainAsset<Template>()->Root()["name"].As<std::string>(), "from bundle");
  EXPECT_EQ(bundle.Find<Template>("shared")->Root()["name"].As<std::string>(), "from resources");

  const Bytes bare = ZipWriter().Add("other.json", "{}").Finish();
  EXPECT_THAT(ErrorOf([&] { Bundle("bare.infab", bare); }), HasSubstr("bare.infab: has no bundle.json"));
  const Bytes noMain = ZipWriter().Add("bundle.json", R"({"name": "n", "main": "gone.json"})").Finish();
  EXPECT_FALSE(Bundle("n.infab", noMain).HasMainAsset());
}

TEST_F(Archives, TheCacheKeepsOneSoundVersionOfEachAddress) {
  TempFolder folder;
  DeviceFacts facts;
  facts.cacheFolder = folder.Path();
  InstallDevice(std::make_unique<Device>(facts));
  const std::string url = "http://host/a.infab";
  const Bytes first = ZipWriter().Add("bundle.json", R"({"name": "a"})").Finish();
  const Bytes second = ZipWriter().Add("bundle.json", R"({"name": "b"})").Finish();

  CacheBundle(url, 1, first);
  EXPECT_EQ(ReadCachedBundle(url, 1), first);
  CacheBundle(url, 2, second);
  EXPECT_FALSE(ReadCachedBundle(url, 1));
  EXPECT_EQ(ReadCachedBundle(url, 2), second);
  CacheBundle(url, 3, Bytes(second.begin(), second.end() - 5));
  EXPECT_FALSE(ReadCachedBundle(url, 3));
  EXPECT_FALSE(ReadCachedBundle("http://host/other.infab", 2));
}

}  // namespace
}  // namespace glimmora
