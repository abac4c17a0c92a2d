/*
 * Reads whole files, and writes them by way of a temporary file. Both writers go through
 * WriteThrough, which puts the bytes on the disk and then calls a publish step that gives them
 * their name. WriteWholeFile renames over whatever is there, while WriteNewFile tries numbered
 * names until one is free. The steps report failure through errno, so nothing that may change it
 * belongs between a failed step and the code that reads it.
 */
#include "engine/assets/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kReadAndWrite = 0666;

// One write may take fewer bytes than it was offered: of 10 bytes with 4 written, the loop goes on
// with the other 6. An interrupted call is simply repeated.
bool WriteAll(int file, ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes = bytes.subspan(written);
  }
  return true;
}

// Writes the bytes beside `path` and lets `publish` rename them.
template <class Publish>
bool WriteThrough(const std::string& path, ByteView bytes, Publish publish) {
  // The result is not needed here: if the folder is still missing, open fails and the warning
  // tells why.
  MakeFolders(FolderOf(path));
  // The thread's number keeps two threads that write the same path out of each other's temporary
  // file.
  const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite);
  // The chain stops at the first failure, so errno still tells of that step in the warning below.
  // The sync comes before the rename, or a crash could leave the final name on incomplete data.
  const bool done = file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && publish(temporary);
  if (!done) LogWarning("Cannot write {}: {}", path, std::generic_category().message(errno));
  if (file >= 0) close(file);
  if (!done) RemoveFile(temporary);
  return done;
}

// Fails with EEXIST where the name is taken.
bool RenameToFreeName(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Network file systems lack that flag, but have links.
  return errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream file(path, std::ios::binary);
  // An empty file succeeds with no bytes, which differs from nullopt. A file that has shrunk since
  // it was measured fails here.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::string& path, ByteView bytes) {
  return WriteThrough(path, bytes, [&](const std::string& from) { return rename(from.c_str(), path.c_str()) == 0; });
}

std::optional<std::string> WriteNewFile(const std::string& path, ByteView bytes) {
  std::string chosen = path;
  const bool written = WriteThrough(path, bytes, [&](const std::string& from) {
    for (int number = 2; !RenameToFreeName(from, chosen); ++number) {
      // Only a taken name leads to another try; without this check a full disk, say, would keep
      // the loop going.
      if (errno != EEXIST) return false;
      // Built from `path` and not from `chosen`, so after "a (2).png" comes "a (3).png" and not "a
      // (2) (3).png".
      chosen = fs::path(path).replace_filename(fmt::format("{} ({}){}", StemOf(path), number, ExtensionOf(path)));
    }
    return true;
  });
  return written ? std::optional(chosen) : std::nullopt;
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }

std::string FileNameOf(std::string_view path) { return fs::path(path).filename(); }

std::string StemOf(std::string_view path) { return fs::path(path).stem(); }

std::string ExtensionOf(std::string_view path) { return fs::path(path).extension(); }

}  // namespace glimmora
