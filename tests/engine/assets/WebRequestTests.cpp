#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Files.h"
#include "engine/assets/WebRequest.h"
#include "engine/audio/Sound.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"
#include "support/ZipWriter.h"

namespace glimmora {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

std::string TextOfBytes(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

struct WebRequests : WorldTest {
  WebRequests() {
    DeviceFacts facts;
    facts.cacheFolder = mCache.Path();
    InstallDevice(std::make_unique<Device>(facts));
  }

  // Runs frames, a millisecond apart, until `done` holds; answers whether it did within ten real seconds.
  bool RunUntilReally(const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + 10s; !done(); RunFrames()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  bool Finish(const std::shared_ptr<WebRequest>& request) {
    return RunUntilReally([&] { return request->IsDone(); });
  }

  TempFolder mCache;
  TestServer mServer;
};

struct Fetcher : Component {
  static Routine Fetch(Ref<Fetcher> self, std::string url) {
    const auto request = WebRequest::Get(url);
    const Routine finished = request->Finished();
    co_await finished;
    self->text = request->Text();
    self->frame = FrameNumber();
  }

  std::string text;
  int frame = 0;
};

TEST_F(WebRequests, ARoutineAwaitsTextOverHttp) {
  mServer.Serve("/hello.txt", {"hello"});
  const auto fetcher = Spawn<Fetcher>();
  fetcher->StartRoutine(Fetcher::Fetch(fetcher, mServer.Url("/hello.txt")));
  EXPECT_TRUE(RunUntilReally([&] { return !fetcher->text.empty(); }));
  EXPECT_EQ(fetcher->text, "hello");
}

TEST_F(WebRequests, FailuresAreToldAndNeverThrow) {
  mServer.Serve("/gone", {"", 404});
  mServer.Serve("/broken", {"", 500});
  const std::pair<std::string, std::string> cases[] = {{mServer.Url("/gone"), "404"},
                                                       {mServer.Url("/broken"), "500"},
                                                       {"", "No address is set"},
                                                       {"ftp://host/file", "names no host or file"},
                                                       {"file:///no/such/file", "Cannot read /no/such/file"},
                                                       {"http://127.0.0.1:1/closed", "onnect"}};
  for (const auto& [url, error] : cases) {
    const auto request = WebRequest::Get(url);
    EXPECT_TRUE(Finish(request)) << url;
    EXPECT_TRUE(request->Failed()) << url;
    EXPECT_THAT(request->Error(), HasSubstr(error));
    EXPECT_TRUE(request->Body().empty());
  }
}

TEST_F(WebRequests, AnAnswerBecomesATextureOrASoundOrIsNamedAsUnsound) {
  const Bytes png = EncodePng(Image(4, 2));
  const Bytes ogg = ReadWholeFile(GLIMMORA_SOURCE_FOLDER "/tests/engine/audio/tone.ogg").value();
  mServer.Serve("/picture.png", {TextOfBytes(png)});
  mServer.Serve("/cut.png", {TextOfBytes(png).substr(0, png.size() / 2)});
  mServer.Serve("/tone.ogg", {TextOfBytes(ogg)});
  mServer.Serve("/cut.ogg", {TextOfBytes(ogg).substr(0, ogg.size() / 2)});
  const auto fetch = [&](const std::string& path) {
    auto request = WebRequest::Get(mServer.Url(path));
    EXPECT_TRUE(Finish(request));
    return request;
  };
  EXPECT_EQ(fetch("/picture.png")->AsTexture()->Width(), 4);
  EXPECT_NEAR(fetch("/tone.ogg")->AsSound()->Length(), 0.5f, 0.01f);
  EXPECT_FALSE(fetch("/cut.png")->AsTexture());
  EXPECT_FALSE(fetch("/cut.ogg")->AsSound());
  EXPECT_FALSE(fetch("/tone.ogg")->AsBundle());
  EXPECT_EQ(Logged("cut.png"), 1);
  EXPECT_EQ(Logged("cut.ogg"), 1);
  EXPECT_EQ(Logged("tone.ogg"), 1);
}

TEST_F(WebRequests, LocalFilesArriveInTheNextFrame) {
  TempFolder folder;
  WriteWholeFile(folder / "a b.txt", BytesOf("local"));
  const auto byUrl = WebRequest::Get("file://" + (folder / "a b.txt"));
  const auto byPath = WebRequest::Get(folder / "a b.txt");
  EXPECT_FALSE(byUrl->IsDone());
  RunFrames();
  EXPECT_EQ(byUrl->Text(), "local");
  EXPECT_EQ(byPath->Text(), "local");
}

TEST_F(WebRequests, ASlowAnswerNeverHoldsAFrameUp) {
  mServer.Serve("/slow", {"late", 200, 600ms});
  const auto request = WebRequest::Get(mServer.Url("/slow"));
  auto longest = 0ms;
  while (!request->IsDone()) {
    const auto start = std::chrono::steady_clock::now();
    RunFrames();
    longest = std::max(longest,
                       std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
  }
  EXPECT_EQ(request->Text(), "late");
  EXPECT_LT(longest, 100ms);
}

TEST_F(WebRequests, AReadThatMustHoldTheFrameUpWaitsNoLongerThanItsLimit) {
  mServer.Serve("/now", {"now"});
  mServer.Serve("/never", {"never", 200, 500ms});
  const auto now = WebRequest::Get(mServer.Url("/now"));
  EXPECT_TRUE(now->Wait(5s));
  EXPECT_EQ(now->Text(), "now");
  const auto never = WebRequest::Get(mServer.Url("/never"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(never->Wait(100ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
}

TEST_F(WebRequests, ABundleComesFromTheCacheForItsVersion) {
  const Bytes bytes = ZipWriter().Add("bundle.json", R"({"name": "pack"})").Finish();
  mServer.Serve("/pack.infab", {TextOfBytes(bytes)});
  const std::string url = mServer.Url("/pack.infab");
  for (const int version : {3, 3, 4}) {
    const auto request = WebRequest::GetCached(url, version);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->AsBundle()->Name(), "pack");
  }
  EXPECT_EQ(mServer.RequestsFor("/pack.infab"), 2);
  EXPECT_FALSE(ReadCachedBundle(url, 3));
  EXPECT_TRUE(ReadCachedBundle(url, 4));
}

TEST_F(WebRequests, ADownloadThatBreaksOffLeavesNothingInTheCache) {
  const Bytes bytes = ZipWriter().Add("bundle.json", R"({"name": "pack"})").Add("big", std::string(5000, 'x')).Finish();
  mServer.Serve("/cut.infab", {TextOfBytes(bytes), 200, 0ms, bytes.size() / 2});
  const std::string url = mServer.Url("/cut.infab");
  const auto request = WebRequest::GetCached(url, 1);
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->Failed());
  EXPECT_FALSE(ReadCachedBundle(url, 1));

  // What arrives whole but is no bundle is told as an error, and is not kept either.
  mServer.Serve("/junk.infab", {"no zip at all"});
  const auto junk = WebRequest::GetCached(mServer.Url("/junk.infab"), 1);
  ASSERT_TRUE(Finish(junk));
  EXPECT_FALSE(junk->AsBundle());
  EXPECT_EQ(Logged("junk.infab"), 1);
  EXPECT_FALSE(ReadCachedBundle(mServer.Url("/junk.infab"), 1));
}

TEST_F(WebRequests, LettingGoInTheMiddleAbandonsTheRequest) {
  mServer.Serve("/slow", {"late", 200, 300ms});
  auto request = WebRequest::Get(mServer.Url("/slow"));
  EXPECT_TRUE(RunUntilReally([&] { return mServer.RequestsFor("/slow") == 1; }));
  request.reset();
  RunFrames(3);
  // The abandoned transfer holds nothing up: the next request is answered, with its own body.
  mServer.Serve("/quick", {"soon"});
  const auto next = WebRequest::Get(mServer.Url("/quick"));
  ASSERT_TRUE(Finish(next));
  EXPECT_FALSE(next->Failed()) << next->Error();
  EXPECT_EQ(next->Text(), "soon");
}

}  // namespace
}  // namespace glimmora
