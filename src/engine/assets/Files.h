#pragma once

#include <span>
#include <string_view>

#include "engine/assets/AssetSource.h"

// Whole files on the disk, by path.
namespace glimmora {

using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// Whether a plain file, or a link to one, is there.
bool FileExists(const std::string& path);
// Nothing when there is no plain file or it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::string& path);

// Both write a temporary file, sync it and only then give it its name, so nobody ever sees half of one. They make
// missing folders. A failure is logged as a warning and leaves nothing behind.
bool WriteWholeFile(const std::string& path, ByteView bytes);
// Never overwrites: "a.png" becomes "a (2).png" when it must. Answers the path that the file got.
std::optional<std::string> WriteNewFile(const std::string& path, ByteView bytes);

bool MakeFolders(const std::string& path);
void RemoveFile(const std::string& path);

// For "a/b.c.png" these are "a", "b.c.png", "b.c" and ".png".
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);

}  // namespace glimmora
