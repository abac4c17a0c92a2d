#pragma once

#include "engine/assets/Files.h"

namespace glimmora {

// The files in a zip archive, each checked against its checksum when it is read. Entries whose names would lead out
// of the archive do not count. The constructors throw `ContentError` for what is no complete archive.
class ZipSource : public AssetSource {
 public:
  explicit ZipSource(const std::string& path);
  // `label` names the archive in errors.
  ZipSource(std::string label, Bytes bytes, std::shared_ptr<AssetSource> fallback = nullptr);
  ZipSource(const ZipSource&) = delete;
  ZipSource& operator=(const ZipSource&) = delete;
  ~ZipSource() override;

  std::optional<Bytes> ReadFile(const std::string& path) override;
  std::vector<std::string> Paths() const;
  // Reads every file, and throws `ContentError` for the first that is damaged.
  void Verify();

 private:
  struct Entry {
    std::uint32_t checksum;
    std::uint32_t size;
  };

  void Mount(ByteView archive);
  void ReadDirectory(ByteView archive);
  [[noreturn]] void Fail(std::string_view problem) const;

  std::string mLabel;
  Bytes mBytes;
  std::shared_ptr<void> mMapping;
  size_t mMappedSize = 0;
  std::string mMountPoint;
  std::map<std::string, Entry> mEntries;
};

}  // namespace glimmora
