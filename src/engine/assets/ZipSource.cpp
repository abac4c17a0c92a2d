/*
 * Opens a zip archive, mapped from a file or held in mBytes, and reads its files through
 * PhysicsFS. Construction first reads the archive's directory into mEntries, then mounts the same
 * bytes at a path of the object's own. ReadFile takes the expected size and checksum from mEntries
 * and the content from the library. The library reads the bytes in place, so they must stay where
 * they are until the destructor has unmounted them; the members that own them are released after
 * its body.
 */
#include "engine/assets/ZipSource.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <physfs.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

#include "engine/assets/FolderSource.h"

namespace glimmora {
namespace {

constexpr std::uint32_t kLargestFile = 256 << 20;

// The record that ends an archive, and where its numbers lie.
constexpr std::string_view kEndMark = "PK\5\6";
constexpr size_t kEndSize = 22, kEntryCountAt = 10, kDirectoryAt = 16;
// The same for an entry of the directory.
constexpr size_t kEntrySize = 46, kChecksumAt = 16, kSizeAt = 24, kNameSizeAt = 28, kExtraSizeAt = 30,
                 kCommentSizeAt = 32;

// Puts the number together from its lowest byte up, so 0x34 0x12 gives 0x1234 at any alignment.
// The caller must have checked that the bytes are there.
template <class Number>
Number NumberAt(ByteView bytes, size_t at) {
  Number number = 0;
  for (size_t i = 0; i < sizeof(Number); ++i) number |= static_cast<Number>(bytes[at + i]) << (8 * i);
  return number;
}

// The static local makes the call happen once, however many archives are opened.
void StartLibraryOnce() { [[maybe_unused]] static const int started = PHYSFS_init(nullptr); }

}  // namespace

ZipSource::ZipSource(const std::string& path) : mLabel(path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) Fail("cannot be opened");
  // An lseek that fails gives -1, which becomes 0. Mapping 0 bytes fails too, so an empty file and
  // one without a size both end in the error below.
  mMappedSize = std::max<off_t>(lseek(file, 0, SEEK_END), 0);
  void* start = mmap(nullptr, mMappedSize, PROT_READ, MAP_PRIVATE, file, 0);
  // The mapping stays valid without the descriptor.
  close(file);
  if (start == MAP_FAILED) Fail("is no zip archive");
  // Owned by a member from here on, the mapping is undone even if Mount throws, when the
  // destructor would not run.
  mMapping = {start, [size = mMappedSize](void* mapped) { munmap(mapped, size); }};
  Mount({static_cast<const std::uint8_t*>(start), mMappedSize});
}

ZipSource::ZipSource(std::string label, Bytes bytes, std::shared_ptr<AssetSource> fallback)
    : AssetSource(std::move(fallback)), mLabel(std::move(label)), mBytes(std::move(bytes)) {
  // The view must be of the member, since the parameter has been moved from.
  Mount(mBytes);
}

ZipSource::~ZipSource() { PHYSFS_unmount(mMountPoint.c_str()); }

// The library has one tree for the whole process, so each archive gets a branch of its own.
void ZipSource::Mount(ByteView archive) {
  // A bad directory throws here, before anything is mounted that would need unmounting.
  ReadDirectory(archive);
  StartLibraryOnce();
  // The object's address is unique among living archives, as in "0x5000.zip".
  mMountPoint = fmt::format("{}.zip", static_cast<const void*>(this));
  if (!PHYSFS_mountMemory(archive.data(), archive.size(), nullptr, mMountPoint.c_str(), mMountPoint.c_str(), 1)) {
    Fail("is no sound zip archive");
  }
}

// The library neither checks nor tells the checksums.
void ZipSource::ReadDirectory(ByteView archive) {
  // The search runs from the back because the record lies at the end, with at most a comment after
  // it.
  const size_t end = std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()).rfind(kEndMark);
  if (end == std::string_view::npos || end + kEndSize > archive.size()) Fail("is no complete zip archive");
  size_t at = NumberAt<std::uint32_t>(archive, end + kDirectoryAt);
  for (int left = NumberAt<std::uint16_t>(archive, end + kEntryCountAt); left > 0; --left) {
    // The fixed part of an entry must end before the end record. The reads below rely on this.
    if (at + kEntrySize > end) Fail("has a damaged directory");
    const ByteView entry = archive.subspan(at, end - at);
    const size_t nameSize = NumberAt<std::uint16_t>(entry, kNameSizeAt);
    if (kEntrySize + nameSize > entry.size()) Fail("has a damaged directory");
    const std::string name = TextOf(entry.subspan(kEntrySize, nameSize));
    // Folders and names that lead outside are passed over, but still stepped past below. If a name
    // comes twice, the later entry counts.
    if (StaysInside(name) && !name.ends_with('/')) {
      mEntries[name] = {NumberAt<std::uint32_t>(entry, kChecksumAt), NumberAt<std::uint32_t>(entry, kSizeAt)};
    }
    // An entry named "a.ogg" with no extra data or comment takes 46 + 5 = 51 bytes.
    at += kEntrySize + nameSize + NumberAt<std::uint16_t>(entry, kExtraSizeAt) +
          NumberAt<std::uint16_t>(entry, kCommentSizeAt);
  }
}

std::optional<Bytes> ZipSource::ReadFile(const std::string& path) {
  const auto entry = mEntries.find(path);
  if (entry == mEntries.end()) return std::nullopt;
  // The size is the archive's own claim, so it is checked before that much memory is taken.
  if (entry->second.size > kLargestFile) Fail(path + " is too large");
  Bytes bytes(entry->second.size);
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead((mMountPoint + "/" + path).c_str()),
                                                                   PHYSFS_close);
  const bool whole = file && PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
  // What has been copied need not stay in memory twice.
  if (mMapping) madvise(mMapping.get(), mMappedSize, MADV_DONTNEED);
  if (!whole || crc32_z(0, bytes.data(), bytes.size()) != entry->second.checksum) Fail(path + " is damaged");
  return bytes;
}

std::vector<std::string> ZipSource::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : mEntries) paths.push_back(path);
  return paths;
}

void ZipSource::Verify() {
  for (const auto& [path, entry] : mEntries) ReadFile(path);
}

void ZipSource::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", mLabel, problem)); }

}  // namespace glimmora
