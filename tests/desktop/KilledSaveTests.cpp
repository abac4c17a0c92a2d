// A game that is killed at any moment while it saves photos loses none that it reported saved, and leaves no photo
// in the album that is cut short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "desktop/Album.h"
#include "engine/assets/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

constexpr int kAttempts = 12;
constexpr int kSide = 512;

// The colours follow from the texel index alone, so the bytes compared after each kill come from
// one fixed picture.
Bytes APhoto() {
  Image image(kSide, kSide);
  for (size_t index = 0; index < image.texels.size(); ++index) {
    const auto noise = static_cast<std::uint32_t>(index * 2654435761U);
    image.texels[index] = {static_cast<std::uint8_t>(noise >> 8), static_cast<std::uint8_t>(noise >> 16),
                           static_cast<std::uint8_t>(noise >> 24), 255};
  }
  return EncodePng(image);
}

TEST(KilledSave, KeepsEveryPhotoThatWasReportedSavedAndNoneCutShort) {
  TempFolder folder;
  const std::string source = folder / "capture.png";
  const Bytes photo = APhoto();
  ASSERT_TRUE(WriteWholeFile(source, photo));
  const Album album(folder / "Pictures");
  int reportedSaves = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(reports[0]);
      for (;;) {
        const auto saved = album.Save(source, "Glimmora photo");
        // _exit leaves at once, without the exit handlers and buffered output that the child
        // inherited from the test process.
        if (!saved) _exit(1);
        const std::string line = *saved + "\n";
        if (write(reports[1], line.data(), line.size()) < 0) _exit(1);
      }
    }
    // The parent must drop its own writing end, or the reading loop after the kill would never
    // meet the end of the pipe.
    close(reports[1]);
    // However slow the disk, the kill comes after the first save, at a moment that differs from attempt to attempt.
    std::string reported;
    char buffer[4096];
    for (ssize_t got; !Contains(reported, "\n") && (got = read(reports[0], buffer, sizeof buffer)) > 0;) {
      reported.append(buffer, got);
    }
    // The pause grows from 5 ms on the first attempt to 5 + 11 * 4 = 49 ms on the last.
    usleep(static_cast<useconds_t>(5000 + attempt * 4000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Paths written before the kill are still in the pipe, so they are read to its end before the
    // album is judged.
    for (ssize_t got; (got = read(reports[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, got);
    close(reports[0]);
    std::set<std::string> named;
    // A path counts only with its closing newline; a tail without one is left out.
    for (size_t start = 0, end; (end = reported.find('\n', start)) != std::string::npos; start = end + 1) {
      named.insert(reported.substr(start, end - start));
    }
    for (const std::string& path : named) EXPECT_EQ(ReadWholeFile(path), photo) << path;
    reportedSaves += static_cast<int>(named.size());
    std::error_code none;
    // This also covers photos whose save finished but was killed before its report, and those of
    // earlier attempts, as the album is shared by them all.
    for (const auto& entry : std::filesystem::directory_iterator(album.Folder(), none)) {
      if (entry.path().extension() == ".png") {
        EXPECT_EQ(ReadWholeFile(entry.path()), photo) << entry.path();
      }
    }
    // Whatever an interrupted save leaves under another extension must not be listed as a picture.
    for (const std::string& listed : album.Pictures(1000)) {
      EXPECT_EQ(std::filesystem::path(listed).extension(), ".png") << listed;
    }
  }
  EXPECT_GE(reportedSaves, kAttempts) << "every attempt saved at least once";
}

}  // namespace
}  // namespace glimmora
