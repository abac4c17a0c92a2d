#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/assets/KeyValueStore.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using Store = WorldTest;

TEST_F(Store, ChangesReachTheDiskOnlyAtAFlush) {
  TempFolder folder;
  const std::string path = folder / "state/store.json";
  {
    KeyValueStore store(path);
    store.SetInt("record_version", 1);
    store.SetText("name", "Zuli \"the\" star");
    store.SetInt("name_count", 2);
    store.SetText("name_count", "two");
    EXPECT_FALSE(FileExists(path));
    store.Flush();
    store.SetInt("unflushed", 1);
  }
  KeyValueStore again(path);
  EXPECT_EQ(again.GetInt("record_version"), 1);
  EXPECT_EQ(again.GetText("name"), "Zuli \"the\" star");
  EXPECT_EQ(again.GetText("name_count"), "two");
  EXPECT_EQ(again.GetInt("name_count", -1), -1);
  EXPECT_FALSE(again.HasKey("unflushed"));
  again.Delete("name");
  again.Flush();
  EXPECT_FALSE(KeyValueStore(path).HasKey("name"));
}

TEST_F(Store, AnUnreadableStoreIsSetAsideAndTheGameStarts) {
  TempFolder folder;
  const std::string path = folder / "store.json";
  for (const char* damaged : {"{\"a\": 1", "[1, 2]", "{\"a\": {\"b\": 1}}", "\xff\xfe", "{\"a\": 1e99}"}) {
    WriteWholeFile(path, BytesOf(damaged));
    KeyValueStore store(path);
    EXPECT_FALSE(store.HasKey("a")) << damaged;
    EXPECT_TRUE(FileExists(path + ".unreadable")) << damaged;
    EXPECT_FALSE(FileExists(path)) << damaged;
    store.SetInt("a", 2);
    store.Flush();
    EXPECT_EQ(KeyValueStore(path).GetInt("a"), 2);
  }
  EXPECT_GE(Logged("set aside"), 5);
}

TEST_F(Store, KeepsTheLastThreeDamagedCopiesTheNewestFirst) {
  TempFolder folder;
  const std::string path = folder / "store.json";
  for (const char* damaged : {"first", "second", "third", "fourth"}) {
    WriteWholeFile(path, BytesOf(damaged));
    KeyValueStore store(path);
  }
  const auto text = [](const std::string& file) { return TextOf(ReadWholeFile(file).value_or(Bytes())); };
  EXPECT_EQ(text(path + ".unreadable"), "fourth");
  EXPECT_EQ(text(path + ".unreadable.1"), "third");
  EXPECT_EQ(text(path + ".unreadable.2"), "second");
  EXPECT_FALSE(FileExists(path + ".unreadable.3"));
}

// A process that is killed at any moment of a flush leaves the old store or the new one, never a mixture.
TEST_F(Store, AKilledFlushLeavesTheOldStoreOrTheNew) {
  TempFolder folder;
  const std::string path = folder / "store.json";
  const std::string oldText(20000, 'o'), newText(40000, 'n');
  for (int attempt = 0; attempt < 20; ++attempt) {
    {
      KeyValueStore store(path);
      store.SetText("value", oldText);
      store.Flush();
    }
    const pid_t child = fork();
    if (child == 0) {
      KeyValueStore store(path);
      for (int round = 0;; ++round) {
        store.SetText("value", round % 2 ? oldText : newText);
        store.Flush();
      }
    }
    usleep(static_cast<useconds_t>(200 + attempt * 150));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string value = KeyValueStore(path).GetText("value");
    EXPECT_TRUE(value == oldText || value == newText) << "after " << attempt;
    EXPECT_FALSE(FileExists(path + ".unreadable"));
  }
  const auto files = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
  EXPECT_EQ(files, 1) << "nothing but the store is left";
}

}  // namespace
}  // namespace glimmora
