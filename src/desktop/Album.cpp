/*
 * Lists, reads and copies pictures between the player's folders and the game. Listing looks at
 * names, dates and headers, while full decoding waits until a thumbnail or a copy for the game is
 * asked for; both of those go through ReadPicture. A picture that cannot be read or decoded is
 * answered with nothing or false.
 */
#include "desktop/Album.h"

#include <algorithm>
#include <filesystem>

#include "desktop/PictureOrientation.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

// Goes by the name alone; lowercasing first lets PHOTO.JPG through.
bool LooksLikePicture(const fs::path& path) {
  const std::string extension = Lowercase(path.extension().string());
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// The picture, scaled down to `longestSide` and turned as its camera asks.
std::optional<Image> ReadPicture(const std::string& path, int longestSide) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  try {
    // The orientation is read from the same file bytes and applied after scaling, so fewer texels
    // have to be turned.
    return Oriented(DecodeImageScaledDown(*bytes, path, longestSide), ExifOrientation(*bytes));
  } catch (const ContentError& error) {
    LogInfo("The album leaves out {}: {}", path, error.what());
    return std::nullopt;
  }
}

// The picture files of one folder, newest first.
std::vector<fs::path> PictureFiles(const std::string& folder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code error;
  // A folder that cannot be opened gives an empty list. Subfolders are not entered, so the album
  // inside the pictures folder is not listed twice.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && LooksLikePicture(entry.path())) {
      found.emplace_back(entry.last_write_time(error), entry.path());
    }
  }
  // The time comes first in each pair, so it decides the order and the path only breaks ties.
  std::ranges::sort(found, std::greater());
  std::vector<fs::path> paths;
  paths.reserve(found.size());
  for (auto& [time, path] : found) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

std::optional<std::string> Album::Save(const std::string& path, const std::string& title) const {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  try {
    InspectImage(*bytes, path);
  } catch (const ContentError& error) {
    LogWarning("The album takes no {}: {}", path, error.what());
    return std::nullopt;
  }
  // A slash would lead into another folder, so a title such as "a/b" gives way to the same name
  // that an empty one gets.
  const std::string name = title.empty() || Contains(title, "/") ? "Glimmora" : title;
  return WriteNewFile(Folder() + "/" + name + ExtensionOf(path), *bytes);
}

std::vector<std::string> Album::Pictures(int most) const {
  std::vector<fs::path> files = PictureFiles(Folder());
  // The album's files stay ahead of these, whatever their dates.
  for (fs::path& path : PictureFiles(mPicturesFolder)) files.push_back(std::move(path));
  std::vector<std::string> pictures;
  for (const fs::path& path : files) {
    // Counts the pictures taken, so one that is left out costs no place.
    if (std::ssize(pictures) == most) break;
    // Only the header is read here; the thumbnail's maker reads the rest.
    const auto size = PeekImageSize(path.string());
    // Widened before multiplying: 60,000 x 60,000 is 3.6 billion, more than a 32-bit int holds.
    if (!size || std::int64_t{size->width} * size->height > kMostPictureTexels) {
      LogInfo("The album leaves out {}, which is no picture that it can show", path.string());
      continue;
    }
    pictures.push_back(path.string());
  }
  return pictures;
}

std::optional<Image> Album::Thumbnail(const std::string& path) { return ReadPicture(path, kThumbnailSide); }

bool Album::CopyForGame(const std::string& path, const std::string& copyPath) {
  const auto image = ReadPicture(path, kLargestPickedSide);
  return image && WriteWholeFile(copyPath, EncodePng(*image, PngChannels::Rgb));
}

}  // namespace glimmora
