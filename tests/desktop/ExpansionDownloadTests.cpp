/*
 * Runs ExpansionDownload against servers on the loopback and checks its states, the target file
 * and the partial file. The download works in the background, so the tests start it, poll its
 * state through WaitFor and only then look at the files. The cases cover a dropped connection, a
 * damaged archive, pausing and aborting, blocked folders, an unreachable server and an untrusted
 * certificate. The served archive is the same on each call, so a finished file can be compared
 * byte by byte.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "desktop/DesktopTestKit.h"
#include "desktop/ExpansionDownload.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

std::string BulkContent() {
  std::string picture(200000, '\0');
  // The pattern is fixed and the archive stores it unpacked, so a little over 200000 bytes are
  // served, about 49 pieces of 4096. That leaves room to interrupt the transfer.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7919 % 251);
  return ZipOf({{"shell/title.png", picture}, {"levels/Empty.json", "[]"}});
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
  // The condition is tested before the clock, so it is checked at least once.
  for (const auto end = std::chrono::steady_clock::now() + limit; !done();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// A certificate for 127.0.0.1 that signs itself, so that no authority vouches for it.
struct SelfSignedCertificate {
  SelfSignedCertificate() : key(EVP_RSA_gen(2048)), certificate(X509_new()) {
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid for one hour from now, so the client has no expiry to object to, only the missing
    // authority.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The same name as subject and issuer makes the certificate self-signed. Signing comes last
    // because the signature covers all the fields set before it.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
  }
  ~SelfSignedCertificate() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
  // The destructor frees both raw pointers, so a copy would free them a second time.
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  EVP_PKEY* key;
  X509* certificate;
};

class ExpansionDownloadThreads : public testing::Test {
 protected:
  // A missing file reads as empty text, which the comparisons with the archive then report.
  std::string Read(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? TextOf(*bytes) : "";
  }

  // Starts the download and pauses it once some of the file has come.
  void PauseMidway(ExpansionDownload& download) {
    // The assertions in here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. Pause is only a request; the state shows when the transfer has really
    // halted.
    download.Start();
    ASSERT_TRUE(WaitFor([&] { return download.CurrentProgress().done > 0; }));
    download.Pause();
    ASSERT_TRUE(WaitFor([&] { return download.State() == ExpansionDownload::kPausedByRequest; }));
  }

  TempFolder folder;
  // Built from folder, which therefore has to be declared first.
  std::string target = folder / "obb/main.1.org.glimmora.game.obb";
};

TEST_F(ExpansionDownloadThreads, ResumesWhereTheConnectionDroppedAndNamesTheFileWhenSound) {
  const std::string content = BulkContent();
  ContentServer server(content);
  server.cutFirstAnswer = true;
  std::filesystem::create_directories(folder / "obb");
  ExpansionDownload download(target, server.Url());
  download.Start();
  // Relies on the ending states being numbered from kCompleted upwards, so the wait also ends on a
  // failure and the next line names the state.
  ASSERT_TRUE(WaitFor([&] { return download.State() >= ExpansionDownload::kCompleted; }));
  EXPECT_EQ(download.State(), ExpansionDownload::kCompleted);
  EXPECT_EQ(Read(target), content);
  EXPECT_FALSE(FileExists(download.PartPath()));
  ASSERT_FALSE(server.ranges.empty());
  // A range starting beyond zero shows that the bytes from the cut answer were kept and only the
  // rest was asked for.
  EXPECT_NE(server.ranges.front(), "bytes=0-");
  EXPECT_EQ(download.CurrentProgress().done, std::ssize(content));
  EXPECT_EQ(download.CurrentProgress().total, std::ssize(content));
}

TEST_F(ExpansionDownloadThreads, ADamagedArchiveFailsAndLeavesNothing) {
  std::string content = BulkContent();
  // The flipped bits lie in the picture's data, as the small level file comes first in the
  // archive. Length and structure stay intact, so only a check of the content can notice the
  // damage.
  content[content.size() / 3] ^= 0x5A;
  ContentServer server(content);
  ExpansionDownload download(target, server.Url());
  download.Start();
  ASSERT_TRUE(WaitFor([&] { return download.State() >= ExpansionDownload::kCompleted; }));
  EXPECT_EQ(download.State(), ExpansionDownload::kFailed);
  EXPECT_FALSE(download.IsFinished());
  EXPECT_FALSE(FileExists(target));
  EXPECT_FALSE(FileExists(download.PartPath()));
}

TEST_F(ExpansionDownloadThreads, PausesResumesAndAborts) {
  const std::string content = BulkContent();
  ContentServer server(content);
  // At 20 ms a piece the archive takes about a second, time enough to pause in the middle.
  server.slow = true;
  ExpansionDownload download(target, server.Url());
  ASSERT_NO_FATAL_FAILURE(PauseMidway(download));
  const auto paused = download.CurrentProgress().done;
  // An unpaused transfer would bring up to ten more pieces in this time.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(download.CurrentProgress().done, paused);
  download.Resume();
  ASSERT_TRUE(WaitFor([&] { return download.CurrentProgress().done > paused; }));
  download.Abort();
  ASSERT_TRUE(WaitFor([&] { return download.State() == ExpansionDownload::kFailedCancelled; }));
  EXPECT_FALSE(FileExists(target));
  EXPECT_FALSE(FileExists(download.PartPath()));

  server.slow = false;
  // The same object can start again after an abort, and it has to fetch the whole file, since the
  // partial one was removed.
  download.Start();
  ASSERT_TRUE(WaitFor([&] { return download.IsFinished(); }));
  EXPECT_EQ(Read(target), content);
}

TEST_F(ExpansionDownloadThreads, FailsWithoutEndingTheGameWhenThePartialFileCannotBeRemoved) {
  ContentServer server(BulkContent());
  server.slow = true;
  ExpansionDownload download(target, server.Url());
  ASSERT_NO_FATAL_FAILURE(PauseMidway(download));
  // A folder with something in it stands where the partial file was, and no removal takes it away.
  std::filesystem::remove(download.PartPath());
  ASSERT_TRUE(WriteWholeFile(download.PartPath() + "/kept", BytesOf("kept")));
  download.Abort();
  // An abort normally ends in kFailedCancelled. Here the leftover cannot be removed, so it ends in
  // kFailed, without an exception that would end the program.
  ASSERT_TRUE(WaitFor([&] { return download.State() == ExpansionDownload::kFailed; }));
  EXPECT_TRUE(FileExists(download.PartPath() + "/kept"));
}

TEST_F(ExpansionDownloadThreads, FailsAtOnceWithoutAnAddressOrWhereNothingCanBeWritten) {
  ExpansionDownload unset(target, "");
  unset.Start();
  // Waits only for the idle state to end, so kFailedFetchingUrl must be the first state that
  // follows.
  ASSERT_TRUE(WaitFor([&] { return unset.State() != ExpansionDownload::kIdle; }));
  EXPECT_EQ(unset.State(), ExpansionDownload::kFailedFetchingUrl);

  ContentServer server(BulkContent());
  // A file stands where the folder should be.
  ASSERT_TRUE(WriteWholeFile(folder / "locked", BytesOf("in the way")));
  ExpansionDownload locked(folder / "locked/main.obb", server.Url());
  locked.Start();
  ASSERT_TRUE(WaitFor([&] { return locked.State() >= ExpansionDownload::kCompleted; }));
  // A folder that cannot be created is reported in the same way as a full disk.
  EXPECT_EQ(locked.State(), ExpansionDownload::kFailedStorageFull);
  EXPECT_FALSE(FileExists(folder / "locked/main.obb"));
}

TEST_F(ExpansionDownloadThreads, WaitsForTheNetworkWhenNobodyAnswers) {
  ExpansionDownload download(target, "http://127.0.0.1:1/main.obb");
  download.Start();
  // A resume while it still tries counts for nothing once it waits: it waits after its five tries a second apart.
  download.Resume();
  // Five tries a second apart take about five seconds, so the limit of eight leaves some room.
  ASSERT_TRUE(WaitFor([&] { return download.State() == ExpansionDownload::kNetworkUnavailable; }, 8s));
  EXPECT_FALSE(FileExists(target));
  // Had the early resume been remembered, the download would leave the waiting state within this
  // half second.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(download.State(), ExpansionDownload::kNetworkUnavailable);
  // One while it waits tries again at once.
  download.Resume();
  EXPECT_TRUE(WaitFor([&] { return download.State() != ExpansionDownload::kNetworkUnavailable; }, 2s));
  download.Abort();
  ASSERT_TRUE(WaitFor([&] { return download.State() == ExpansionDownload::kFailedCancelled; }));
}

TEST_F(ExpansionDownloadThreads, TakesNothingFromAServerWhoseCertificateItCannotTrust) {
  SelfSignedCertificate signature;
  httplib::SSLServer server(signature.certificate, signature.key);
  // Atomic, because the handler counts on a server thread while the test reads here.
  std::atomic<int> requests = 0;
  server.Get("/main.obb", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content(BulkContent(), "application/octet-stream");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  ExpansionDownload download(target, "https://127.0.0.1:" + std::to_string(port) + "/main.obb");
  download.Start();
  // Like a network that does not answer, it is tried five times, a second apart.
  const bool waits = WaitFor([&] { return download.State() == ExpansionDownload::kNetworkUnavailable; }, 8s);
  // The download and the server end before the first assertion. An assertion that fails returns at
  // once, and destroying a thread that was not joined ends the whole program.
  download.Abort();
  server.stop();
  serving.join();
  ASSERT_TRUE(waits);
  // The client breaks off during the TLS handshake, so the handler never sees a request.
  EXPECT_EQ(requests, 0);
  EXPECT_FALSE(FileExists(target));
}

TEST_F(ExpansionDownloadThreads, AFileThatIsThereIsComplete) {
  ASSERT_TRUE(WriteWholeFile(target, BytesOf(BulkContent())));
  ExpansionDownload download(target, "http://127.0.0.1:9/never");
  download.Start();
  // Checked straight after Start without waiting: a target that exists counts as finished at once,
  // and the address is not needed.
  EXPECT_TRUE(download.IsFinished());
}

}  // namespace
}  // namespace glimmora
